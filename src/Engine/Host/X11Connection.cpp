#include "Engine/Host/X11Connection.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xutil.h>

#include <poll.h>

namespace Engine
{

struct X11Connection::Parts
{
    Display* display;
    ::Window window;
    GC context = nullptr;
    /// Describes the window's surface, whose pixels it points at without owning them.
    XImage* image = nullptr;

    void ForgetImage()
    {
        if (!image)
            return;
        image->data = nullptr;
        XDestroyImage(image);
        image = nullptr;
    }

    XImage& ImageOf(SDL_Surface& surface)
    {
        if (image && image->data == surface.pixels && image->width == surface.w && image->height == surface.h)
            return *image;
        ForgetImage();
        XWindowAttributes attributes;
        if (!XGetWindowAttributes(display, window, &attributes))
            throw std::runtime_error("cannot find the window's visual");
        image = XCreateImage(display, attributes.visual, static_cast<unsigned>(attributes.depth), ZPixmap, 0,
                             static_cast<char*>(surface.pixels), static_cast<unsigned>(surface.w),
                             static_cast<unsigned>(surface.h), 32, surface.pitch);
        if (!image)
            throw std::runtime_error("cannot describe the window's pixels");
        return *image;
    }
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

X11Connection::~X11Connection()
{
    parts->ForgetImage();
    if (parts->context)
        XFreeGC(parts->display, parts->context);
}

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

void X11Connection::Send(SDL_Surface& surface, std::span<const SDL_Rect> rects)
{
    if (!parts->context)
        parts->context = XCreateGC(parts->display, parts->window, 0, nullptr);
    XImage& image = parts->ImageOf(surface);
    for (const SDL_Rect& rect : rects)
    {
        XPutImage(parts->display, parts->window, parts->context, &image, rect.x, rect.y, rect.x, rect.y,
                  static_cast<unsigned>(rect.w), static_cast<unsigned>(rect.h));
    }
    XFlush(parts->display);
}

}
