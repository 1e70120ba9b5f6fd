/*
 * Starts an Xvfb server, reads its screen through a mapped file and clicks with xdotool. The
 * constructor changes this process's environment, so programs meant for the display must start
 * after it.
 */
#include "tools/bench/Display.h"

namespace Bench
{

Display::Display()
    : server({"Xvfb", "-displayfd", "1", "-screen", "0", fmt::format("{}x{}x24", Whole.width, Whole.height), "-fbdir",
              folder.Path(), "-nolisten", "tcp", "-nocursor", "-noreset"})
{
    // Xvfb prints the number it chose once it is ready, so this read also waits for the start; 99
    // becomes ":99".
    setenv("DISPLAY", (":" + server.ReadLine()).c_str(), true);
    setenv("SDL_VIDEODRIVER", "x11", true);
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", true);
    screenFile = SharedBytes::Map(folder.Path() / "Xvfb_screen0");
    if (screenFile.View().size() < Whole.Area() * 4u)
        throw std::runtime_error("the display's pixels cannot be read");
}

Bitmap Display::Look(PixelRect region) const
{
    // The file ends with the screen's rows, blue first.
    const auto pixels = AsBytes(screenFile.View()).last(Whole.Area() * 4u);
    Bitmap seen(region.width, region.height);
    auto to = seen.pixels.begin();
    for (int y = region.y; y < region.y + region.height; ++y)
    {
        for (int x = region.x; x < region.x + region.width; ++x)
        {
            // Pixel (10, 2) starts at byte (2 * 750 + 10) * 4 = 6040. The region must lie within
            // Whole, as nothing here clips it.
            const auto from = pixels.subspan((y * Whole.width + x) * 4u);
            to = std::ranges::copy(std::array<std::uint8_t, 4>{from[2], from[1], from[0], 255}, to).out;
        }
    }
    return seen;
}

void Display::Click(Vec2 point) const
{
    // Fractions are cut off: 10.9 becomes 10.
    const glm::ivec2 pixel = point;
    Process({"xdotool", "mousemove", std::to_string(pixel.x), std::to_string(pixel.y), "click", "--delay", "0", "1"})
        .WaitForEnd();
}

}
