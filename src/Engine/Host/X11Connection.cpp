#include "Engine/Host/X11Connection.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>

#include <poll.h>
#include <sys/ipc.h>
#include <sys/shm.h>
#include <sys/socket.h>

namespace Engine
{

namespace
{

/// What the window's images are made of.
struct Look
{
    Visual* visual;
    unsigned depth;
};

/// Memory can be shared only with a server on this machine, which a local socket reaches.
bool IsLocal(Display* display)
{
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    return getsockname(ConnectionNumber(display), reinterpret_cast<sockaddr*>(&address), &length) == 0 &&
           address.ss_family == AF_UNIX;
}

/// Whether the image's pixels are laid out as the renderer reads a picture back: four bytes, blue first.
bool TakesWindowPixels(const XImage& image)
{
    return image.bits_per_pixel == 32 && image.byte_order == LSBFirst && image.red_mask == 0xff0000 &&
           image.green_mask == 0xff00 && image.blue_mask == 0xff;
}

/// Catches the errors of the requests sent while it lives, which would otherwise end the process.
class ErrorTrap
{
public:
    explicit ErrorTrap(Display* display) : display(display), previous(XSetErrorHandler(Record)) { hasFailed = false; }
    ErrorTrap(const ErrorTrap&) = delete;
    ~ErrorTrap() { XSetErrorHandler(previous); }

    /// Waits for the server to have answered every request so far.
    bool HasFailed() const
    {
        XSync(display, False);
        return hasFailed;
    }

private:
    static int Record(Display*, XErrorEvent*)
    {
        hasFailed = true;
        return 0;
    }

    static inline bool hasFailed = false;
    Display* display;
    XErrorHandler previous;
};

/// An image whose pixels the server reads from this process's memory itself, rather than from the connection.
class SharedImage
{
public:
    /// Nothing where the memory cannot be had or the server does not take it.
    static std::unique_ptr<SharedImage> Make(Display* display, const Look& look, int width, int height)
    {
        std::unique_ptr<SharedImage> made(new SharedImage(display));
        return width > 0 && height > 0 && made->Attach(look, width, height) ? std::move(made) : nullptr;
    }

    SharedImage(const SharedImage&) = delete;

    ~SharedImage()
    {
        if (surface)
            SDL_FreeSurface(surface);
        // The server lets go of the memory after the puts sent before, and it is freed once both sides have.
        if (isAttached)
            XShmDetach(display, &segment);
        if (image)
        {
            image->data = nullptr;
            XDestroyImage(image);
        }
        if (segment.shmaddr)
            shmdt(segment.shmaddr);
    }

    XImage& Image() const { return *image; }
    SDL_Surface& Surface() const { return *surface; }
    bool HasSize(int width, int height) const { return image->width == width && image->height == height; }

private:
    explicit SharedImage(Display* display) : display(display) {}

    bool Attach(const Look& look, int width, int height)
    {
        image = XShmCreateImage(display, look.visual, look.depth, ZPixmap, nullptr, &segment,
                                static_cast<unsigned>(width), static_cast<unsigned>(height));
        if (!image || !TakesWindowPixels(*image))
            return false;
        segment.shmid =
            shmget(IPC_PRIVATE, static_cast<std::size_t>(image->bytes_per_line) * image->height, IPC_CREAT | 0600);
        if (segment.shmid < 0)
            return false;
        void* const memory = shmat(segment.shmid, nullptr, 0);
        if (memory != reinterpret_cast<void*>(-1))
        {
            segment.shmaddr = image->data = static_cast<char*>(memory);
            segment.readOnly = True;
            const ErrorTrap trap(display);
            // A server elsewhere, or of another user, refuses it.
            isAttached = XShmAttach(display, &segment) && !trap.HasFailed();
        }
        // Marked to go once both sides let go, so that it does not outlive a process that ends unexpectedly.
        shmctl(segment.shmid, IPC_RMID, nullptr);
        if (!isAttached)
            return false;
        surface = SDL_CreateRGBSurfaceWithFormatFrom(image->data, width, height, 32, image->bytes_per_line,
                                                     SDL_PIXELFORMAT_XRGB8888);
        return surface != nullptr;
    }

    Display* display;
    XShmSegmentInfo segment{.shmseg = 0, .shmid = -1, .shmaddr = nullptr, .readOnly = True};
    XImage* image = nullptr;
    bool isAttached = false;
    SDL_Surface* surface = nullptr;
};

/// A connection of its own to the window's server, for pixels that the server reads from shared memory. Its word
/// that it has read them comes through this connection, so that it wakes no rest that waits on the window's: it is
/// taken in when the pixels are to be written again, a drawing later.
class SharingConnection
{
public:
    /// Nothing where the server runs elsewhere or shares no memory.
    static std::unique_ptr<SharingConnection> Open(Display* windowDisplay, ::Window window)
    {
        if (!IsLocal(windowDisplay))
            return nullptr;
        Display* const display = XOpenDisplay(DisplayString(windowDisplay));
        if (!display)
            return nullptr;
        std::unique_ptr<SharingConnection> opened(new SharingConnection(display, window));
        return XShmQueryExtension(display) ? std::move(opened) : nullptr;
    }

    SharingConnection(const SharingConnection&) = delete;

    ~SharingConnection()
    {
        image.reset();
        if (context)
            XFreeGC(display, context);
        XCloseDisplay(display);
    }

    /// Nothing where no image of that size can be shared.
    SDL_Surface* Surface(int width, int height)
    {
        if (!image || !image->HasSize(width, height))
        {
            if (unshareable == std::pair{width, height})
                return nullptr;
            image.reset();
            image = SharedImage::Make(display, LookOfWindow(), width, height);
            if (!image)
            {
                unshareable = {width, height};
                return nullptr;
            }
        }
        UntilRead();
        return &image->Surface();
    }

    void Put(std::span<const SDL_Rect> rects)
    {
        if (!image || rects.empty())
            return;
        if (!context)
            context = XCreateGC(display, window, 0, nullptr);
        for (std::size_t index = 0; index < rects.size(); ++index)
        {
            const SDL_Rect& rect = rects[index];
            // The server reads requests in turn, so its word that it has read the last put tells of them all.
            const bool isLast = index + 1 == rects.size();
            XShmPutImage(display, window, context, &image->Image(), rect.x, rect.y, rect.x, rect.y,
                         static_cast<unsigned>(rect.w), static_cast<unsigned>(rect.h), isLast ? True : False);
        }
        lastPut = NextRequest(display) - 1;
        XFlush(display);
    }

private:
    SharingConnection(Display* display, ::Window window) : display(display), window(window) {}

    const Look& LookOfWindow()
    {
        if (look)
            return *look;
        XWindowAttributes attributes;
        if (!XGetWindowAttributes(display, window, &attributes))
            throw std::runtime_error("cannot find the window's visual");
        return look.emplace(Look{attributes.visual, static_cast<unsigned>(attributes.depth)});
    }

    /// Normally the server has long said that it has read the last put, and one read takes that in.
    void UntilRead()
    {
        if (!HasRead())
            TakeEvents(QueuedAfterReading);
        if (!HasRead())
            XSync(display, False);
        // Words that a flush took in along the way are dropped too, or they would pile up.
        TakeEvents(QueuedAlready);
    }

    bool HasRead() const
    {
        // Requests are counted up from the connection's start: the difference holds even where the count wraps.
        return static_cast<long>(LastKnownRequestProcessed(display) - lastPut) >= 0;
    }

    /// Only the server's words that it has read shared pixels come.
    void TakeEvents(int mode) const
    {
        XEvent event;
        for (int count = XEventsQueued(display, mode); count > 0; --count)
            XNextEvent(display, &event);
    }

    Display* display;
    ::Window window;
    GC context = nullptr;
    std::optional<Look> look;
    std::unique_ptr<SharedImage> image;
    /// No image could be shared of this size: it is tried again at another.
    std::pair<int, int> unshareable{0, 0};
    /// The request that last put shared pixels.
    unsigned long lastPut = 0;
};

}

struct X11Connection::Parts
{
    Display* display;
    ::Window window;
    GC context = nullptr;
    /// Describes the window's surface, whose pixels it points at without owning them.
    XImage* image = nullptr;
    std::unique_ptr<SharingConnection> sharing;
    /// The request that would come next when a look found nothing queued, nor a wait after it anything come.
    std::optional<unsigned long> quietAt;

    /// Nothing has come since then unseen: a look at the events, or a flush, queues all that it reads, and anything
    /// else that reads the connection sends a request first.
    bool IsQuiet() const { return quietAt == NextRequest(display) && XEventsQueued(display, QueuedAlready) == 0; }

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

std::unique_ptr<X11Connection> X11Connection::Of(SDL_Window& window, Sharing sharing)
{
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(&window, &info) || info.subsystem != SDL_SYSWM_X11)
        return nullptr;
    auto parts = std::make_unique<Parts>(Parts{.display = info.info.x11.display, .window = info.info.x11.window});
    if (sharing == Sharing::WhereLocal)
        parts->sharing = SharingConnection::Open(parts->display, parts->window);
    return std::unique_ptr<X11Connection>(new X11Connection(std::move(parts)));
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
    // Each look reads the connection twice; a rest that follows a quiet one has nothing to look for.
    if (!parts->IsQuiet() && HasEvents())
        return true;
    pollfd connection{ConnectionNumber(parts->display), POLLIN, 0};
    // A signal ends the wait early, as an event would.
    const bool hasEnded = poll(&connection, 1, milliseconds) != 0;
    parts->quietAt = hasEnded ? std::nullopt : std::optional(NextRequest(parts->display));
    return hasEnded;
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

SDL_Surface* X11Connection::SharedSurface(int width, int height)
{
    return parts->sharing ? parts->sharing->Surface(width, height) : nullptr;
}

void X11Connection::Put(std::span<const SDL_Rect> rects)
{
    if (parts->sharing)
        parts->sharing->Put(rects);
}

}
