#pragma once

#include "Engine/Data/SharedBytes.h"

#include <cstdint>
#include <span>

namespace Engine
{

/// Decodes the mono or stereo Vorbis stream of an Ogg file in memory.
class VorbisDecoder
{
public:
    explicit VorbisDecoder(SharedBytes ogg);
    VorbisDecoder(const VorbisDecoder&) = delete;
    ~VorbisDecoder();

    /// False when there is no such stream; the other operations then give nothing.
    bool IsOpen() const { return channels > 0; }
    int Channels() const { return channels; }
    int Rate() const { return rate; }

    /// Fills `samples`, interleaved, and answers how many it wrote: fewer only at the end. A loop has no end.
    std::size_t Read(std::span<std::int16_t> samples, bool loop);

private:
    struct Reader;

    std::unique_ptr<Reader> reader;
    int channels = 0;
    int rate = 0;
};

}
