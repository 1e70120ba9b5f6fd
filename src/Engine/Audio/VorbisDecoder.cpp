/*
 * Decodes with libvorbisfile from bytes in memory. `Supply` hands the library the next bytes, and
 * `Reader` turns its float planes into interleaved 16-bit stereo. `VorbisDecoder` repeats such
 * reads until the caller's buffer is full, and loops by starting a new `Reader` on the same bytes.
 */
#include "Engine/Audio/VorbisDecoder.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <algorithm>

namespace Engine
{

/// One pass through the file. It offers the library no seeking, with which it loses the sound of a short movie.
class VorbisDecoder::Reader
{
public:
    explicit Reader(std::string_view bytes) : rest(bytes)
    {
        // The library keeps `this` for its reads, so a reader must stay where it is. If opening
        // fails, `rate` stays 0 and `Read` gives nothing.
        if (ov_open_callbacks(this, &file, nullptr, 0, {.read_func = Supply}) == 0)
            rate = static_cast<int>(ov_info(&file, -1)->rate);
    }

    Reader(const Reader&) = delete;
    ~Reader() { ov_clear(&file); }

    /// The number of samples written; 0 at the end.
    std::size_t Read(std::span<std::int16_t> samples)
    {
        float** planes = nullptr;
        // `OV_HOLE` reports a gap in the data, which is skipped by reading on; other errors count
        // as the end.
        long frames = rate > 0 ? OV_HOLE : 0;
        while (frames == OV_HOLE)
            frames = ov_read_float(&file, &planes, static_cast<int>(samples.size() / Channels), nullptr);
        if (frames <= 0)
            return 0;

        // The comparison serves as an index: mono takes plane 0 for both sides, stereo takes plane
        // 1.
        const float* right = planes[ov_info(&file, -1)->channels > 1];
        for (long i = 0; i < frames; ++i)
        {
            samples[i * Channels] = ToSample(planes[0][i]);
            samples[i * Channels + 1] = ToSample(right[i]);
        }
        return frames * Channels;
    }

    int rate = 0;

private:
    static std::int16_t ToSample(float value)
    {
        // Clamped first, since decoded peaks can pass 1 and would overflow: 1.2 becomes 32767.
        return static_cast<std::int16_t>(std::min(1.0f, std::max(-1.0f, value)) * 32767);
    }

    static std::size_t Supply(void* target, std::size_t size, std::size_t count, void* source)
    {
        std::string_view& rest = static_cast<Reader*>(source)->rest;
        const std::size_t copied = rest.copy(static_cast<char*>(target), size * count);
        rest.remove_prefix(copied);
        // The library takes an empty read for a failure whenever this is set.
        errno = 0;
        return copied / size;
    }

    std::string_view rest;
    OggVorbis_File file{};
};

// `ogg` is declared before `reader`, so the view is taken from the stored bytes, which also
// outlive the reader.
VorbisDecoder::VorbisDecoder(SharedBytes bytes) : ogg(std::move(bytes)), reader(std::make_unique<Reader>(ogg.View())) {}

VorbisDecoder::~VorbisDecoder() = default;

int VorbisDecoder::Rate() const
{
    return reader->rate;
}

std::size_t VorbisDecoder::Read(std::span<std::int16_t> samples, bool loop)
{
    std::size_t filled = 0;
    // One read often gives fewer frames than there is room for.
    while (filled + Channels <= samples.size())
    {
        std::size_t count = reader->Read(samples.subspan(filled));
        if (count == 0 && loop)
        {
            reader = std::make_unique<Reader>(ogg.View());
            // Tried only once, so a stream without sound ends the loop instead of spinning.
            count = reader->Read(samples.subspan(filled));
        }
        if (count == 0)
            break;
        filled += count;
    }
    return filled;
}

}
