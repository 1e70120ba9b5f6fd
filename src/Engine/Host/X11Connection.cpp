#include "Engine/Host/X11Connection.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <poll.h>

namespace Engine
{

struct X11Connection::Parts
{
    Display* display;
    ::Window window;
};

std::unique_ptr<X11Connection> X11Connection::Of(SDL_Window& window)
{
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(&window, &info) || info.subsystem != SDL_SYSWM_X11)
        return nullptr;
    return std::unique_ptr<X11Connection>(
        new X11Connection(std::make_unique<Parts>(Parts{info.info.x11.display, info.info.x11.window})));
}

X11Connection::X11Connection(std::unique_ptr<Parts> parts) : parts(std::move(parts)) {}

X11Connection::~X11Connection() = default;

bool X11Connection::HasEvents() const
{
    return XEventsQueued(parts->display, QueuedAfterFlush) > 0;
}

bool X11Connection::WaitForEvents(int milliseconds) const
{
    if (HasEvents())
        return true;
    pollfd connection{ConnectionNumber(parts->display), POLLIN, 0};
    // A signal ends the wait early, as an event would.
    return poll(&connection, 1, milliseconds) != 0;
}

}
