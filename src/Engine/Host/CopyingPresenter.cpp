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
/// Without memory shared with the window's server, SDL copies through shared memory of its own and waits for the server
/// to have read it. A few pixels, such as a bouncing cursor's, cost less sent through the connection than that round
/// trip. At about twelve thousand the two cost the same.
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

int Area(std::span<const SDL_Rect> rects)
{
    return std::transform_reduce(rects.begin(), rects.end(), 0, std::plus(),
                                 [](const SDL_Rect& rect) { return rect.w * rect.h; });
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
        const Pixels pixels = WindowPixels();
        if (area != PixelRect{0, 0, pixels.surface.w, pixels.surface.h})
            Fill(pixels.surface, nullptr, Color::Black());
        Copy(pixels.surface, picture, area, {0, 0, picture.Width(), picture.Height()});
        PresentWhole(pixels);
    }

    void Update(Texture& picture, PixelRect area, std::span<const PixelRect> regions) override
    {
        const Pixels pixels = WindowPixels();
        std::vector<SDL_Rect> copied;
        for (const PixelRect& region : regions)
        {
            if (const SDL_Rect target = Copy(pixels.surface, picture, area, region); target.w > 0 && target.h > 0)
                copied.push_back(target);
        }
        if (!copied.empty())
            Present(pixels, copied);
    }

    void ShowEarly(const Bitmap& logo, Color background, PixelRect area, float scale) override
    {
        const Pixels pixels = WindowPixels();
        const SDL_Rect whole = FromTop(area, pixels.surface);
        Fill(pixels.surface, &whole, background);

        const glm::ivec2 size = glm::round(Vec2(logo.width, logo.height) * scale);
        SDL_Rect middle{whole.x + (whole.w - size.x) / 2, whole.y + (whole.h - size.y) / 2, size.x, size.y};
        const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> source(
            SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(logo.pixels.data()), logo.width, logo.height,
                                               32, logo.width * 4, SDL_PIXELFORMAT_RGBA32),
            SDL_FreeSurface);
        SDL_BlitScaled(source.get(), nullptr, &pixels.surface, &middle);
        PresentWhole(pixels);

        driverStart = std::jthread(Device::LoadOffscreenDriver);
    }

    void SetVerticalSync(int) override {}

private:
    /// Where the window's pixels are written.
    struct Pixels
    {
        SDL_Surface& surface;
        /// The server reads them from memory that it shares with this process.
        bool isShared;
    };

    /// Shared with the server where it can, so that they need neither be copied through the connection nor waited
    /// for; otherwise SDL's surface of the window.
    Pixels WindowPixels() const
    {
        PixelSize size;
        SDL_GetWindowSizeInPixels(&window, &size.width, &size.height);
        if (SDL_Surface* shared = connection ? connection->SharedSurface(size.width, size.height) : nullptr)
            return {*shared, true};
        if (SDL_Surface* surface = SDL_GetWindowSurface(&window))
            return {*surface, false};
        throw std::runtime_error(fmt::format("cannot draw into the window: {}", SDL_GetError()));
    }

    void Present(const Pixels& pixels, std::span<const SDL_Rect> rects) const
    {
        if (pixels.isShared)
            connection->Put(rects);
        else if (connection && Area(rects) <= MostPixelsSent)
            connection->Send(pixels.surface, rects);
        else
            SDL_UpdateWindowSurfaceRects(&window, rects.data(), static_cast<int>(rects.size()));
    }

    void PresentWhole(const Pixels& pixels) const
    {
        const SDL_Rect whole{0, 0, pixels.surface.w, pixels.surface.h};
        Present(pixels, std::span(&whole, 1));
    }

    /// Gives the window's pixels that it has changed.
    static SDL_Rect Copy(SDL_Surface& surface, Texture& picture, PixelRect area, PixelRect region)
    {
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
