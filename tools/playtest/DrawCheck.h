#pragma once

#include "Engine/Host/DrawPacer.h"
#include "Engine/Render/Bitmap.h"

#include <filesystem>

namespace Playtest
{

using namespace Engine;

/// Draws the frames as a window does, keeping what the window would hold, and now and then draws the same frame
/// afresh, whole, with a renderer of its own that knows nothing of the frames before and takes no shortcut, to compare
/// them pixel for pixel.
/// Unless `LP_PERF` says otherwise, it turns off the software renderer's shortcut for rectangles before the driver
/// loads: that shortcut alone makes a region drawn in part differ from the same drawn whole.
class DrawCheck
{
public:
    struct Options
    {
        /// Of the frames drawn, every so many is compared; none when 0.
        int every = 0;
        /// Where the pictures of a difference go.
        std::filesystem::path folder;
        /// Names the pictures apart from those of other runs.
        std::string name;
    };

    /// `CHECK_DRAWING`, when set to a number, says how often.
    static int EveryFromEnvironment();

    explicit DrawCheck(Options options);

    /// After each frame's logic, which stands for a frame at the screen's rate: draws when the window would. Throws a
    /// `Failure` that names the pictures when the one drawn afresh differs.
    void AfterFrame();
    /// Draws at once, as for a screenshot, so that the window's copy keeps up with the renderer.
    void Draw();

    int Drawn() const { return drawn; }
    int Compared() const { return compared; }

private:
    /// Colour alone, as the window takes it: blue first, the top row first.
    struct Window
    {
        PixelSize size;
        std::vector<std::uint32_t> pixels;
    };

    void Compare();
    [[noreturn]] void Fail(const Window& afresh, std::string_view what);

    Options options;
    DrawPacer pacer;
    Window window;
    int drawn = 0;
    int compared = 0;
};

}
