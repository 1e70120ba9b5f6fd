#pragma once

#include "Engine/Render/Texture.h"

struct SDL_Window;

namespace Engine
{

class Device;

/// A resizable window with a graphics context. The picture keeps its portrait shape in the middle of it.
class Window
{
public:
    /// Throws when there is no display or no OpenGL ES 3.
    explicit Window(const std::string& title);
    Window(const Window&) = delete;
    ~Window();

    /// The window's pixels that the picture takes.
    PixelRect PictureArea() const;
    /// From a window position, as in mouse events, to pixels from the picture's lower left corner, and back.
    Vec2 ToPicture(Vec2 windowPoint) const;
    Vec2 ToWindow(Vec2 picturePoint) const;

    void Show(Texture& picture);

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
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
    std::unique_ptr<void, void (*)(void*)> context;
    std::shared_ptr<Device> device;
};

}
