#include "Engine/Host/Presenter.h"
#include "Engine/Host/X11Connection.h"
#include "Engine/Render/Device.h"

#include <SDL.h>

#include <thread>

namespace Engine::CopyingPresenter
{

namespace
{

/// None: the picture is drawn on the thread that asks for it. Threads of its own would finish a whole picture sooner,
/// but they cost more processor time in all (a fifth more for two), and the heaviest animation still draws in time.
constexpr const char* RasteriserThreads = "0";
/// A few pixels, such as a bouncing cursor's, cost less sent through the connection than the round trip to the server
/// that shared memory needs before it may be written into again. At about twelve thousand the two cost the same.
constexpr int MostPixelsSent = 8 * 1024;

bool HasGraphicsCard()
{
    if (SDL_getenv("LIBGL_ALWAYS_SOFTWARE"))
        return !SDL_GetHintBoolean("LIBGL_ALWAYS_SOFTWARE", SDL_TRUE);
    std::error_code error;
    return std::ranges::any_of(std::array{"/dev/dri", "/dev/nvidiactl", "/dev/dxg"},
                               [&](const char* path) { return std::filesystem::exists(path, error); });
}

SDL_Rect FromTop(PixelRect region, const SDL_Surface& surface)
{
    return {region.x, surface.h - region.y - region.height, region.width, region.height};
}

void Fill(SDL_Surface& surface, const SDL_Rect* rect, Color color)
{
    const auto byte = [](float channel) { return static_cast<Uint8>(std::lround(channel * 255)); };
    SDL_FillRect(&surface, rect, SDL_MapRGB(surface.format, byte(color.r), byte(color.g), byte(color.b)));
}

class Copying final : public Presenter
{
public:
    Copying(SDL_Window& window, X11Connection* connection) : window(window), connection(connection)
    {
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        SDL_setenv("LP_NUM_THREADS", RasteriserThreads, false);
    }

    void Show(Texture& picture, PixelRect area) override
    {
        SDL_Surface& surface = Surface();
        if (area != PixelRect{0, 0, surface.w, surface.h})
            Fill(surface, nullptr, Color::Black());
        Copy(picture, area, {0, 0, picture.Width(), picture.Height()});
        SDL_UpdateWindowSurface(&window);
    }

    void Update(Texture& picture, PixelRect area, std::span<const PixelRect> regions) override
    {
        std::vector<SDL_Rect> copied;
        int pixels = 0;
        for (const PixelRect& region : regions)
        {
            copied.push_back(Copy(picture, area, region));
            pixels += copied.back().w * copied.back().h;
        }
        if (connection && pixels <= MostPixelsSent)
            connection->Send(Surface(), copied);
        else
            SDL_UpdateWindowSurfaceRects(&window, copied.data(), static_cast<int>(copied.size()));
    }

    void ShowEarly(const Bitmap& logo, Color background, PixelRect area, float scale) override
    {
        SDL_Surface& surface = Surface();
        const SDL_Rect whole = FromTop(area, surface);
        Fill(surface, &whole, background);

        const glm::ivec2 size = glm::round(Vec2(logo.width, logo.height) * scale);
        SDL_Rect middle{whole.x + (whole.w - size.x) / 2, whole.y + (whole.h - size.y) / 2, size.x, size.y};
        const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> source(
            SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(logo.pixels.data()), logo.width, logo.height,
                                               32, logo.width * 4, SDL_PIXELFORMAT_RGBA32),
            SDL_FreeSurface);
        SDL_BlitScaled(source.get(), nullptr, &surface, &middle);
        SDL_UpdateWindowSurface(&window);

        driverStart = std::jthread(Device::LoadOffscreenDriver);
    }

    void SetVerticalSync(int) override {}

private:
    SDL_Surface& Surface() const
    {
        if (SDL_Surface* surface = SDL_GetWindowSurface(&window))
            return *surface;
        throw std::runtime_error(fmt::format("cannot draw into the window: {}", SDL_GetError()));
    }

    /// Gives the window's pixels that it has changed.
    SDL_Rect Copy(Texture& picture, PixelRect area, PixelRect region) const
    {
        SDL_Surface& surface = Surface();
        // The window may have changed its size since the picture was drawn.
        region = region.Intersection({-area.x, -area.y, surface.w, surface.h});
        const SDL_Rect target = FromTop({area.x + region.x, area.y + region.y, region.width, region.height}, surface);
        if (!region.IsEmpty())
        {
            const int stride = surface.pitch / 4;
            auto* const corner = static_cast<std::uint32_t*>(surface.pixels) + target.y * stride + target.x;
            Device::Current().ReadLikeWindow(picture, region, corner, stride);
        }
        return target;
    }

    SDL_Window& window;
    X11Connection* connection;
    /// The driver takes long to load, and the app can boot meanwhile.
    std::jthread driverStart;
};

}

bool IsBetter()
{
    SDL_DisplayMode mode;
    return std::string_view(SDL_GetCurrentVideoDriver()) == "x11" && SDL_GetDesktopDisplayMode(0, &mode) == 0 &&
           mode.format == SDL_PIXELFORMAT_XRGB8888 && !HasGraphicsCard();
}

std::unique_ptr<Presenter> Make(SDL_Window& window, X11Connection* connection)
{
    return std::make_unique<Copying>(window, connection);
}

}
