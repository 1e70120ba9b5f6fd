#pragma once

#include <cstdint>

/// How far the memory that the process holds has risen above where it stood when this was made, at its highest.
class MemoryPeak
{
public:
    /// Starts the kernel's count of the highest afresh.
    MemoryPeak();

    std::int64_t Rise() const;

private:
    std::int64_t start;
};

/// Far more than a client may take whole from any answer: the padding that makes an answer huge.
inline constexpr std::int64_t HugePadding = 128 << 20;
/// What refusing a huge answer once it passes a bound of some megabytes may cost at most.
inline constexpr std::int64_t LowMemoryRise = 48 << 20;
