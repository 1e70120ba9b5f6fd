#pragma once

#include <memory>
#include <span>

struct SDL_Rect;
struct SDL_Surface;
struct SDL_Window;

namespace Engine
{

/// The window system beneath SDL, where SDL's own ways cost more than a window at rest needs: SDL waits for input with
/// many reads of the connection that find nothing, and copies pixels through shared memory with a round trip to the
/// server for each copy, so that it may write into that memory again at once.
class X11Connection
{
public:
    enum class Sharing
    {
        /// Pixels go through memory shared with the server where it runs on this machine and can.
        WhereLocal,
        Never,
    };

    /// Nothing where the window is not on X.
    static std::unique_ptr<X11Connection> Of(SDL_Window& window, Sharing sharing = Sharing::WhereLocal);
    X11Connection(const X11Connection&) = delete;
    ~X11Connection();

    /// Sends what is queued, and tells whether events have come: reads the connection once, without waiting.
    bool HasEvents() const;
    /// Waits until the server sends something or the time is up: false if nothing came.
    bool WaitForEvents(int milliseconds) const;
    /// Sends these rectangles of the surface, which is the window's own, into the window through the connection
    /// itself. The pixels are copied as they are sent, so the surface may change at once, and nothing waits for the
    /// server.
    void Send(SDL_Surface& surface, std::span<const SDL_Rect> rects);

    /// Pixels of that size, laid out as the window's, that the server reads from this process's memory, or nothing
    /// where it cannot. They may be written into: what was last put from them, the server has read.
    SDL_Surface* SharedSurface(int width, int height);
    /// Puts these rectangles of the shared surface into the window. Nothing waits: the server reads them when it comes
    /// to them and says so through a connection of its own, which no rest waits on, and the surface is not given out
    /// again until it has.
    void Put(std::span<const SDL_Rect> rects);

private:
    struct Parts;

    explicit X11Connection(std::unique_ptr<Parts> parts);

    std::unique_ptr<Parts> parts;
};

}
