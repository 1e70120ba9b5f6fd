/*
 * Opens the window, picks the way pictures get into it, and converts between its coordinates and
 * the picture's. The picture is the largest concern of the geometry: `PictureArea` centres it in
 * the window's pixels, and both conversions start from that area, so they follow a change of size
 * without stored state. Window positions are in points with rows from the top, picture positions
 * in pixels with rows from the bottom.
 */
#include "Engine/Host/Window.h"

#include "Engine/Render/Canvas.h"

#include <SDL.h>

namespace Engine
{

namespace
{

const Vec2 Shape = CanvasScaler().referenceResolution;

// Takes anything that is false on failure, a pointer or a plain bool, and passes it through so
// that it can stand inside an initialiser.
template <class Pointer>
Pointer Checked(Pointer made, std::string_view what)
{
    if (!made)
        throw std::runtime_error(fmt::format("cannot {}: {}", what, SDL_GetError()));
    return made;
}

/// The reference size, or less on a display that is too low for it.
glm::ivec2 FirstSize()
{
    // The width shrinks by the same factor as the height. On a display with 800 usable rows, the
    // window gets 800 * 0.94 = 752, and the rest is left for its title bar and borders.
    constexpr float RoomForFrame = 0.94f;
    SDL_Rect display;
    if (SDL_GetDisplayUsableBounds(0, &display) != 0 || display.h >= Shape.y)
        return Shape;
    return glm::round(Shape * (static_cast<float>(display.h) * RoomForFrame / Shape.y));
}

SDL_Window* Open(const std::string& title, std::uint32_t flags)
{
    const glm::ivec2 size = FirstSize();
    return SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                            flags | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
}

}

Window::Video::Video()
{
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    Checked(SDL_InitSubSystem(SDL_INIT_VIDEO) == 0, "open the display");
}

Window::Video::~Video()
{
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// The order of the members matters. Video starts first, as choosing the presenter asks SDL about
// the display; that choice then decides the window's flags, and the presenter comes last because
// it uses the window and the connection. Destruction runs backwards, so video ends after all of
// them.
Window::Window(const std::string& title, const LaunchPicture& launchPicture)
    : copiesPixels(CopyingPresenter::IsBetter()),
      window(Checked(Open(title, copiesPixels ? 0 : SwappingPresenter::PrepareWindow()), "open a window"),
             SDL_DestroyWindow),
      connection(X11Connection::Of(*window)),
      presenter(copiesPixels ? CopyingPresenter::Make(*window, connection.get()) : SwappingPresenter::Make(*window))
{
    SDL_SetWindowMinimumSize(window.get(), static_cast<int>(Shape.x / 4), static_cast<int>(Shape.y / 4));
    const PixelRect area = PictureArea();
    presenter->ShowEarly(launchPicture.logo, launchPicture.background, area, static_cast<float>(area.width) / Shape.x);
}

Window::~Window() = default;

bool Window::WaitForEvents(int milliseconds) const
{
    // What SDL has already queued is reported at once, without starting a wait.
    if (SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT))
        return true;
    return connection ? connection->WaitForEvents(milliseconds) : SDL_WaitEventTimeout(nullptr, milliseconds) == 1;
}

PixelSize Window::Pixels() const
{
    PixelSize size;
    SDL_GetWindowSizeInPixels(window.get(), &size.width, &size.height);
    return size;
}

float Window::PixelsPerPoint() const
{
    int width = 0;
    SDL_GetWindowSize(window.get(), &width, nullptr);
    return static_cast<float>(Pixels().width) / static_cast<float>(std::max(width, 1));
}

PixelRect Window::PictureArea() const
{
    const auto [width, height] = Pixels();
    // At least one pixel each way, so a tiny window never gives an empty picture.
    const glm::ivec2 size = glm::max(glm::round(Shape * CanvasScaler().PixelsPerUnit({width, height})), 1.0f);
    return {(width - size.x) / 2, (height - size.y) / 2, size.x, size.y};
}

Vec2 Window::ToPicture(Vec2 windowPoint) const
{
    const PixelRect area = PictureArea();
    // The half moves the point to the middle of its pixel. In a window 800 pixels high at one
    // pixel per point, row 0 becomes 0.5 and, counted from the bottom, 799.5, before the area's
    // corner is taken off.
    const Vec2 pixel = windowPoint * PixelsPerPoint() + 0.5f;
    return Vec2(pixel.x, static_cast<float>(Pixels().height) - pixel.y) - Vec2(area.x, area.y);
}

Vec2 Window::ToWindow(Vec2 picturePoint) const
{
    const PixelRect area = PictureArea();
    const Vec2 pixel = picturePoint + Vec2(area.x, area.y);
    return Vec2(pixel.x, static_cast<float>(Pixels().height) - pixel.y) / PixelsPerPoint();
}

}
