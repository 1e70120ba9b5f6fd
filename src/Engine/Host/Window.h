#pragma once

#include "Engine/Host/LaunchPicture.h"
#include "Engine/Host/Presenter.h"
#include "Engine/Host/X11Connection.h"

namespace Engine
{

/// A resizable window with a graphics context. The picture keeps its portrait shape in the middle of it.
class Window
{
public:
    /// Throws when there is no display or no OpenGL ES 3.
    Window(const std::string& title, const LaunchPicture& launchPicture);
    Window(const Window&) = delete;
    ~Window();

    /// The window's pixels that the picture takes.
    PixelRect PictureArea() const;
    /// From a window position, as in mouse events, to pixels from the picture's lower left corner, and back.
    Vec2 ToPicture(Vec2 windowPoint) const;
    Vec2 ToWindow(Vec2 picturePoint) const;

    void Show(Texture& picture) { presenter->Show(picture, PictureArea()); }
    /// `Show` for a picture that has changed only in these regions.
    void Update(Texture& picture, std::span<const PixelRect> regions)
    {
        presenter->Update(picture, PictureArea(), regions);
    }
    void SetVerticalSync(int interval) { presenter->SetVerticalSync(interval); }
    /// Waits until events come or the time is up, and tells whether any wait to be taken. Takes none.
    bool WaitForEvents(int milliseconds) const;

private:
    struct Video
    {
        Video();
        Video(const Video&) = delete;
        ~Video();
    };

    PixelSize Pixels() const;
    /// More than 1 on a high-density display.
    float PixelsPerPoint() const;

    Video video;
    bool copiesPixels;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
    std::unique_ptr<X11Connection> connection;
    std::unique_ptr<Presenter> presenter;
};

}
