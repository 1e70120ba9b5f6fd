#pragma once

#include <memory>

struct SDL_Window;

namespace Engine
{

/// The window system beneath SDL, where SDL's own ways cost more than a window at rest needs: SDL waits for input with
/// many reads of the connection that find nothing.
class X11Connection
{
public:
    /// Nothing where the window is not on X.
    static std::unique_ptr<X11Connection> Of(SDL_Window& window);
    X11Connection(const X11Connection&) = delete;
    ~X11Connection();

    /// Sends what is queued, and tells whether events have come: reads the connection once, without waiting.
    bool HasEvents() const;
    /// Waits until the server sends something or the time is up: false if nothing came.
    bool WaitForEvents(int milliseconds) const;

private:
    struct Parts;

    explicit X11Connection(std::unique_ptr<Parts> parts);

    std::unique_ptr<Parts> parts;
};

}
