#include "Engine/Audio/VorbisDecoder.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <bit>

namespace Engine
{

struct VorbisDecoder::Reader
{
    static std::size_t Read(void* target, std::size_t size, std::size_t count, void* source)
    {
        auto& self = *static_cast<Reader*>(source);
        const std::size_t copied = self.bytes.View().copy(static_cast<char*>(target), size * count, self.position);
        self.position += copied;
        return size > 0 ? copied / size : 0;
    }

    static int Seek(void* source, ogg_int64_t offset, int origin)
    {
        auto& self = *static_cast<Reader*>(source);
        const ogg_int64_t size = std::ssize(self.bytes.View());
        const ogg_int64_t base = origin == SEEK_END ? size : origin == SEEK_CUR ? Tell(source) : 0;
        self.position = std::clamp<ogg_int64_t>(base + offset, 0, size);
        return 0;
    }

    static long Tell(void* source) { return static_cast<long>(static_cast<Reader*>(source)->position); }

    SharedBytes bytes;
    std::size_t position = 0;
    OggVorbis_File file{};
};

VorbisDecoder::VorbisDecoder(SharedBytes ogg) : reader(std::make_unique<Reader>(std::move(ogg)))
{
    if (ov_open_callbacks(reader.get(), &reader->file, nullptr, 0, {Reader::Read, Reader::Seek, nullptr, Reader::Tell}))
        return;
    if (const vorbis_info* info = ov_info(&reader->file, -1); info && info->channels <= 2)
    {
        channels = info->channels;
        rate = static_cast<int>(info->rate);
    }
}

VorbisDecoder::~VorbisDecoder()
{
    ov_clear(&reader->file);
}

std::size_t VorbisDecoder::Read(std::span<std::int16_t> samples, bool loop)
{
    constexpr int SampleSize = sizeof(std::int16_t);
    std::size_t filled = 0;
    bool justRewound = false;
    while (IsOpen() && filled < samples.size())
    {
        const auto rest = samples.subspan(filled);
        const long bytes =
            ov_read(&reader->file, reinterpret_cast<char*>(rest.data()), static_cast<int>(rest.size_bytes()),
                    std::endian::native == std::endian::big, SampleSize, 1, nullptr);
        if (bytes > 0)
        {
            filled += bytes / SampleSize;
            justRewound = false;
        }
        else if (bytes != OV_HOLE && (!loop || std::exchange(justRewound, true) || ov_raw_seek(&reader->file, 0) != 0))
            break;
    }
    return filled;
}

}
