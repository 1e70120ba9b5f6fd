/*
 * Answers device questions from the host system through `uname` and `backtrace`, and passes a
 * request for free memory on to the engine's caches and heap.
 */
#include "Platform/Desktop/DesktopDevice.h"

#include "Engine/Core/Container.h"
#include "Engine/Core/Heap.h"
#include "Engine/Data/SharedBytes.h"
#include "Engine/Text/GlyphAtlas.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <array>
#include <span>

#include <execinfo.h>
#include <sys/utsname.h>

namespace Platform::Desktop
{

namespace
{

utsname SystemNames()
{
    utsname names{};
    // The struct starts zeroed, so the names are empty strings if this call fails.
    uname(&names);
    return names;
}

}

std::string DesktopDevice::OperatingSystem() const
{
    const utsname names = SystemNames();
    return fmt::format("{} {}", std::string_view(names.sysname), std::string_view(names.release));
}

std::string DesktopDevice::ProcessorType() const
{
    return SystemNames().machine;
}

void DesktopDevice::ReturnFreeMemory()
{
    // The atlas may not be bound yet. The heap is trimmed after the atlas and the fonts, so that
    // blocks they release can be given back too.
    if (auto* atlas = TryResolve<GlyphAtlas>())
        atlas->Trim();
    FontFace::CloseUnused();
    Heap::Trim();
    Heap::ReleaseProgramCode();
    SharedBytes::ReleaseMappedPages();
}

std::string DesktopDevice::CaptureStackTrace() const
{
    std::array<void*, 32> frames{};
    const int depth = backtrace(frames.data(), static_cast<int>(frames.size()));
    // Gives up to 32 raw addresses, innermost first, one per line and without function names.
    return fmt::format("{}", fmt::join(std::span(frames).first(depth), "\n"));
}

}
