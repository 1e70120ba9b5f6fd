#pragma once

#include "Engine/Render/Texture.h"

struct SDL_Window;

namespace Engine
{

class X11Connection;

/// The way from the renderer's picture into a window. Rectangles count rows from the bottom.
class Presenter
{
public:
    virtual ~Presenter() = default;

    /// Shows the picture in that area of the window, and blackens the rest.
    virtual void Show(Texture& picture, PixelRect area) = 0;
    /// The same, for a picture that differs from the one shown only in these regions.
    virtual void Update(Texture& picture, PixelRect area, std::span<const PixelRect> regions) = 0;
    /// Shows a logo in the middle of the area, if that can be done before the graphics driver has started.
    virtual void ShowEarly(const Bitmap& logo, Color background, PixelRect area, float scale) = 0;
    virtual void SetVerticalSync(int interval) = 0;
};

/// Swaps the buffers of a context of the window's own: the way of a graphics card.
namespace SwappingPresenter
{
/// Before the window is made. Gives the flags that it needs.
std::uint32_t PrepareWindow();
/// Throws when there is no OpenGL ES 3.
std::unique_ptr<Presenter> Make(SDL_Window& window);
}

/// Draws off screen and copies only the changed pixels into the window. Where the processor does the drawing, a swap
/// would copy the whole picture twice for every blink of a cursor.
namespace CopyingPresenter
{
/// Whether there is no graphics card to use, and the display takes the picture's pixels as they are.
bool IsBetter();
/// With the window's connection, the pixels go through memory shared with its server where they can, and otherwise a
/// few changed pixels are sent through the connection.
std::unique_ptr<Presenter> Make(SDL_Window& window, X11Connection* connection);
}

}
