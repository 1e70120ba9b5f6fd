/*
 * Measures memory through Linux's `/proc`, as the peak since construction less the resident size
 * at that time.
 */
#include "Support/MemoryPeak.h"

#include <fstream>
#include <string>

namespace
{

/// A figure of the process's status, in bytes.
std::int64_t StatusBytes(const std::string& name)
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
    {
        // The kernel gives kilobytes: `VmHWM: 1234 kB` becomes 1234 * 1024 = 1263616.
        if (line.starts_with(name + ":"))
            return std::stoll(line.substr(name.size() + 1)) << 10;
    }
    return 0;
}

}

MemoryPeak::MemoryPeak()
{
    // The temporary stream closes with this statement, so the reset has been written before the
    // size is read.
    std::ofstream("/proc/self/clear_refs") << "5";
    start = StatusBytes("VmRSS");
}

std::int64_t MemoryPeak::Rise() const
{
    return StatusBytes("VmHWM") - start;
}
