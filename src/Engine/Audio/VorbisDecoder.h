#pragma once

#include "Engine/Data/SharedBytes.h"

#include <cstdint>
#include <span>

namespace Engine
{

/// Decodes the mono or stereo Vorbis stream of an Ogg file in memory, always to stereo.
class VorbisDecoder
{
public:
    static constexpr int Channels = 2;

    explicit VorbisDecoder(SharedBytes ogg);
    ~VorbisDecoder();

    int Rate() const;

    /// Fills `samples`, interleaved, and answers how many it wrote: fewer only at the end. A loop has no end.
    /// A file without such a stream gives none.
    std::size_t Read(std::span<std::int16_t> samples, bool loop);

private:
    class Reader;

    SharedBytes ogg;
    std::unique_ptr<Reader> reader;
};

}
