#include "tools/playtest/DrawCheck.h"

#include "Engine/Core/Runtime.h"
#include "Engine/Data/Files.h"
#include "Engine/Render/Device.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Scene/Screen.h"
#include "tools/playtest/Player.h"

#include <charconv>
#include <cstring>

namespace Playtest
{

namespace
{

/// The byte that the window leaves out: it shows colour alone.
constexpr std::uint32_t ColourBits = 0x00ffffff;

float FrameLength()
{
    const int rate = Service<Screen>().targetFrameRate;
    return 1.0f / static_cast<float>(rate > 0 ? rate : 30);
}

PixelRect Whole(PixelSize size)
{
    return {0, 0, size.width, size.height};
}

Color ColourOf(std::uint32_t pixel)
{
    const auto channel = [pixel](int shift) { return static_cast<float>((pixel >> shift) & 0xff) / 255; };
    return {channel(16), channel(8), channel(0), 1};
}

int LargestChannelDifference(std::uint32_t one, std::uint32_t other)
{
    int largest = 0;
    for (const int shift : {0, 8, 16})
        largest = std::max(
            largest, std::abs(static_cast<int>((one >> shift) & 0xff) - static_cast<int>((other >> shift) & 0xff)));
    return largest;
}

}

int DrawCheck::EveryFromEnvironment()
{
    const char* value = std::getenv("CHECK_DRAWING");
    int every = 0;
    if (value)
        std::from_chars(value, value + std::strlen(value), every);
    return std::max(every, 0);
}

DrawCheck::DrawCheck(Options options) : options(std::move(options))
{
    // The software renderer's shortcut for rectangles steps through a scaled picture from the corner of the region
    // drawn, so that one drawn in part may differ by one in a channel from the same drawn whole. Without it, the two
    // must be equal. It must be said before the driver loads.
    setenv("LP_PERF", "no_rast_linear", 0);
}

void DrawCheck::AfterFrame()
{
    // The first frame is shown whole, whatever the pace.
    if (!pacer.IsDue(FrameLength(), FrameLength()) && !window.pixels.empty())
        return;
    Draw();
    const Renderer& renderer = Service<Renderer>();
    if (const TexturePtr& picture = renderer.Picture())
        pacer.OnDrawn(static_cast<float>(renderer.LivelyRedrawn()) /
                      static_cast<float>(picture->Width() * picture->Height()));
}

void DrawCheck::Draw()
{
    Renderer& renderer = Service<Renderer>();
    renderer.DrawFrame();
    if (!renderer.Picture())
        return;
    Texture& picture = *renderer.Picture();
    const PixelSize size{picture.Width(), picture.Height()};
    const auto copy = [&](PixelRect region) {
        const int top = size.height - region.y - region.height;
        Device::Current().ReadLikeWindow(picture, region, window.pixels.data() + top * size.width + region.x,
                                         size.width);
    };
    if (window.size != size)
    {
        window = {size, std::vector<std::uint32_t>(static_cast<std::size_t>(size.width) * size.height)};
        copy(Whole(size));
    }
    else
        std::ranges::for_each(renderer.Redrawn(), copy);

    // A frame that redrew nothing is compared too: a change that the renderer was not told of shows there.
    if (options.every > 0 && ++drawn % options.every == 0)
        Compare();
}

void DrawCheck::Compare()
{
    Runtime& runtime = Runtime::Current();
    const std::uint64_t revision = runtime.Revision();
    Window afresh{window.size, std::vector<std::uint32_t>(window.pixels.size())};
    {
        Renderer fresh;
        fresh.takesShortcuts = false;
        fresh.DrawFrame();
        Texture& picture = *fresh.Picture();
        if (picture.Width() != window.size.width || picture.Height() != window.size.height)
            Fail(afresh, "is not the size of the one drawn afresh");
        Device::Current().ReadLikeWindow(picture, Whole(window.size), afresh.pixels.data(), window.size.width);
    }
    ++compared;
    // Drawing afresh must find everything up to date, or the window shows something stale.
    if (runtime.Revision() != revision)
        Fail(afresh, "left something to draw that a renderer drawing afresh brought up to date");
    const auto differs = [](std::uint32_t one, std::uint32_t other) { return ((one ^ other) & ColourBits) != 0; };
    if (!std::ranges::equal(window.pixels, afresh.pixels, [&](auto one, auto other) { return !differs(one, other); }))
        Fail(afresh, "differs from the same frame drawn afresh");
}

void DrawCheck::Fail(const Window& afresh, std::string_view what)
{
    const auto [width, height] = window.size;
    Bitmap shown(width, height), fresh(width, height), difference(width, height);
    int count = 0, largest = 0;
    PixelRect bounds;
    for (int y = 0; y < height; ++y)
    {
        for (int x = 0; x < width; ++x)
        {
            const std::size_t index = static_cast<std::size_t>(y) * width + x;
            const std::uint32_t one = window.pixels[index], other = afresh.pixels[index];
            shown.Set(x, y, ColourOf(one));
            fresh.Set(x, y, ColourOf(other));
            const int by = LargestChannelDifference(one, other);
            // What differs shows bright over a dim copy of the rest.
            difference.Set(x, y, by > 0 ? Color(1, 0, 1) : ColourOf(other) * Color(0.3f, 0.3f, 0.3f));
            if (by == 0)
                continue;
            ++count;
            largest = std::max(largest, by);
            bounds = bounds.IsEmpty() ? PixelRect{x, y, 1, 1} : bounds.Union({x, y, 1, 1});
        }
    }
    const std::filesystem::path stem =
        std::filesystem::absolute(options.folder / fmt::format("{}-frame{}", options.name, drawn));
    std::filesystem::create_directories(options.folder);
    const std::pair<const char*, const Bitmap*> pictures[] = {
        {"window", &shown}, {"afresh", &fresh}, {"difference", &difference}};
    for (const auto& [suffix, picture] : pictures)
        Files::Write(stem.string() + "-" + suffix + ".png", picture->EncodePng());
    throw Failure(fmt::format("the window after drawn frame {} {}: {} pixels differ, by up to {}, within {} x {} at "
                              "{}, {} from the top left; see {}-window.png, -afresh.png and -difference.png",
                              drawn, what, count, largest, bounds.width, bounds.height, bounds.x, bounds.y,
                              stem.string()));
}

}
