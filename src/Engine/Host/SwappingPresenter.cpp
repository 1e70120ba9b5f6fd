/*
 * Draws the picture through an OpenGL ES 3 context that belongs to the window, and swaps buffers
 * to show it. `PrepareWindow` has to run before the window is created, `Make` after it, since the
 * context is made for an existing window.
 */
#include "Engine/Host/Presenter.h"
#include "Engine/Render/Device.h"

#include <SDL.h>

namespace Engine::SwappingPresenter
{

namespace
{

void* CreateContext(SDL_Window& window)
{
    if (void* context = SDL_GL_CreateContext(&window))
        return context;
    throw std::runtime_error(fmt::format("cannot start OpenGL ES 3: {}", SDL_GetError()));
}

class Swapping final : public Presenter
{
public:
    explicit Swapping(SDL_Window& window) : window(window) {}

    void Show(Texture& picture, PixelRect area) override
    {
        PixelSize size;
        SDL_GL_GetDrawableSize(&window, &size.width, &size.height);
        device->Present(picture, area, size);
        SDL_GL_SwapWindow(&window);
    }

    // A swap doesn't promise to keep what the back buffer held, so the whole picture is drawn
    // again whatever the regions are.
    void Update(Texture& picture, PixelRect area, std::span<const PixelRect>) override { Show(picture, area); }
    void ShowEarly(const Bitmap&, Color, PixelRect, float) override {}
    void SetVerticalSync(int interval) override { SDL_GL_SetSwapInterval(interval); }

private:
    SDL_Window& window;
    // Members are made in this order and destroyed in reverse: the device comes after the context
    // it draws with, and lets go of its share before the context is deleted.
    std::unique_ptr<void, void (*)(void*)> context{CreateContext(window), SDL_GL_DeleteContext};
    std::shared_ptr<Device> device = Device::ForWindow();
};

}

std::uint32_t PrepareWindow()
{
    // SDL reads these attributes when it creates the window, so setting them later would not
    // change its pixel format.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    return SDL_WINDOW_OPENGL;
}

std::unique_ptr<Presenter> Make(SDL_Window& window)
{
    return std::make_unique<Swapping>(window);
}

}
