#include "Engine/Host/X11Connection.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xutil.h>
#include <xcb/xcb.h>
#include <xcb/xcbext.h>

#include <poll.h>
#include <sys/ipc.h>
#include <sys/shm.h>
#include <sys/socket.h>

namespace Engine
{

namespace
{

/// Memory can be shared only with a server on this machine, which a local socket reaches.
bool IsLocal(Display* display)
{
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    return getsockname(ConnectionNumber(display), reinterpret_cast<sockaddr*>(&address), &length) == 0 &&
           address.ss_family == AF_UNIX;
}

/// The window system's extension for pixels in shared memory, whose requests are sent raw: the protocol library
/// speaks them without reading the connection after each flush, as the window system's own library does.
xcb_extension_t SharedMemory{"MIT-SHM", 0};

enum class SharedMemoryRequest : std::uint8_t
{
    Attach = 1,
    Detach = 2,
    PutImage = 3,
};

/// The requests as the extension lays them out; the library fills in the first four bytes.
struct AttachRequest
{
    std::uint8_t major = 0, minor = 0;
    std::uint16_t length = 0;
    std::uint32_t segment, id;
    std::uint8_t isReadOnly, pad[3]{};
};

struct DetachRequest
{
    std::uint8_t major = 0, minor = 0;
    std::uint16_t length = 0;
    std::uint32_t segment;
};

struct PutImageRequest
{
    std::uint8_t major = 0, minor = 0;
    std::uint16_t length = 0;
    std::uint32_t drawable, context;
    std::uint16_t totalWidth, totalHeight, sourceX, sourceY, width, height;
    std::int16_t x, y;
    std::uint8_t depth, format, sendsEvent, pad = 0;
    std::uint32_t segment, offset = 0;
};
static_assert(sizeof(AttachRequest) == 16 && sizeof(DetachRequest) == 8 && sizeof(PutImageRequest) == 40);

/// Gives the request's sequence number.
template <class Request>
unsigned Send(xcb_connection_t* connection, SharedMemoryRequest kind, Request request, int flags = 0)
{
    // The library writes a header of its own into the two parts before the request's.
    iovec parts[3]{{}, {}, {&request, sizeof request}};
    const xcb_protocol_request_t protocol{
        .count = 1, .ext = &SharedMemory, .opcode = static_cast<std::uint8_t>(kind), .isvoid = 1};
    return xcb_send_request(connection, flags, parts + 2, &protocol);
}

template <class Reply>
using Owned = std::unique_ptr<Reply, decltype(&std::free)>;

template <class Reply>
Owned<Reply> Own(Reply* reply)
{
    return {reply, &std::free};
}

/// What the window's images are made of.
struct Look
{
    xcb_visualid_t visual;
    std::uint8_t depth;
};

const xcb_visualtype_t* VisualOf(const xcb_setup_t& setup, xcb_visualid_t id)
{
    for (auto screens = xcb_setup_roots_iterator(&setup); screens.rem; xcb_screen_next(&screens))
    {
        for (auto depths = xcb_screen_allowed_depths_iterator(screens.data); depths.rem; xcb_depth_next(&depths))
        {
            for (auto visuals = xcb_depth_visuals_iterator(depths.data); visuals.rem; xcb_visualtype_next(&visuals))
            {
                if (visuals.data->visual_id == id)
                    return visuals.data;
            }
        }
    }
    return nullptr;
}

/// Whether images of the window are laid out as the renderer reads a picture back: four bytes, blue first.
bool TakesWindowPixels(const xcb_setup_t& setup, const Look& look)
{
    bool hasFourBytes = false;
    for (auto formats = xcb_setup_pixmap_formats_iterator(&setup); formats.rem; xcb_format_next(&formats))
        hasFourBytes = hasFourBytes || (formats.data->depth == look.depth && formats.data->bits_per_pixel == 32);
    const xcb_visualtype_t* visual = VisualOf(setup, look.visual);
    return hasFourBytes && setup.image_byte_order == XCB_IMAGE_ORDER_LSB_FIRST && visual &&
           visual->red_mask == 0xff0000 && visual->green_mask == 0xff00 && visual->blue_mask == 0xff;
}

/// An image whose pixels the server reads from this process's memory itself, rather than from the connection.
class SharedImage
{
public:
    /// Nothing where the memory cannot be had or the server does not take it.
    static std::unique_ptr<SharedImage> Make(xcb_connection_t* connection, int width, int height)
    {
        std::unique_ptr<SharedImage> made(new SharedImage(connection, width, height));
        return width > 0 && height > 0 && made->Attach() ? std::move(made) : nullptr;
    }

    SharedImage(const SharedImage&) = delete;

    ~SharedImage()
    {
        if (surface)
            SDL_FreeSurface(surface);
        // The server lets go of the memory after the puts sent before, and it is freed once both sides have.
        if (isAttached)
            Send(connection, SharedMemoryRequest::Detach, DetachRequest{.segment = segment});
        if (memory)
            shmdt(memory);
    }

    SDL_Surface& Surface() const { return *surface; }
    std::uint32_t Segment() const { return segment; }
    bool HasSize(int width, int height) const { return surface->w == width && surface->h == height; }

private:
    SharedImage(xcb_connection_t* connection, int width, int height)
        : connection(connection), width(width), height(height)
    {
    }

    bool Attach()
    {
        const int id = shmget(IPC_PRIVATE, static_cast<std::size_t>(width) * 4 * height, IPC_CREAT | 0600);
        if (id < 0)
            return false;
        if (void* const attached = shmat(id, nullptr, 0); attached != reinterpret_cast<void*>(-1))
        {
            memory = attached;
            segment = xcb_generate_id(connection);
            // A server elsewhere, or of another user, refuses it.
            const unsigned request =
                Send(connection, SharedMemoryRequest::Attach,
                     AttachRequest{.segment = segment, .id = static_cast<std::uint32_t>(id), .isReadOnly = 1},
                     XCB_REQUEST_CHECKED);
            isAttached = segment != std::uint32_t(-1) && !Own(xcb_request_check(connection, {request}));
        }
        // Marked to go once both sides let go, so that it does not outlive a process that ends unexpectedly.
        shmctl(id, IPC_RMID, nullptr);
        if (!isAttached)
            return false;
        surface = SDL_CreateRGBSurfaceWithFormatFrom(memory, width, height, 32, width * 4, SDL_PIXELFORMAT_XRGB8888);
        return surface != nullptr;
    }

    xcb_connection_t* connection;
    int width;
    int height;
    void* memory = nullptr;
    std::uint32_t segment = 0;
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
        std::unique_ptr<SharingConnection> opened(
            new SharingConnection(xcb_connect(DisplayString(windowDisplay), nullptr), window));
        if (xcb_connection_has_error(opened->connection))
            return nullptr;
        const xcb_query_extension_reply_t* extension = xcb_get_extension_data(opened->connection, &SharedMemory);
        return extension && extension->present ? std::move(opened) : nullptr;
    }

    SharingConnection(const SharingConnection&) = delete;

    ~SharingConnection()
    {
        image.reset();
        if (context)
            xcb_free_gc(connection, context);
        xcb_disconnect(connection);
    }

    /// Nothing where no image of that size can be shared, or the connection is lost.
    SDL_Surface* Surface(int width, int height)
    {
        if (xcb_connection_has_error(connection))
            return nullptr;
        if (!image || !image->HasSize(width, height))
        {
            if (unshareable == std::pair{width, height})
                return nullptr;
            image.reset();
            if (TakesWindowPixels(*xcb_get_setup(connection), LookOfWindow()))
                image = SharedImage::Make(connection, width, height);
            if (!image)
            {
                unshareable = {width, height};
                return nullptr;
            }
        }
        return UntilRead() ? &image->Surface() : nullptr;
    }

    void Put(std::span<const SDL_Rect> rects)
    {
        if (!image || rects.empty())
            return;
        if (!context)
        {
            context = xcb_generate_id(connection);
            xcb_create_gc(connection, context, window, 0, nullptr);
        }
        for (std::size_t index = 0; index < rects.size(); ++index)
        {
            // The server reads requests in turn, so its word that it has read the last put tells of them all.
            const bool isLast = index + 1 == rects.size();
            lastPut = Send(connection, SharedMemoryRequest::PutImage, PutOf(rects[index], isLast));
        }
        xcb_flush(connection);
    }

private:
    SharingConnection(xcb_connection_t* connection, ::Window window) : connection(connection), window(window) {}

    PutImageRequest PutOf(const SDL_Rect& rect, bool sendsEvent)
    {
        const SDL_Surface& surface = image->Surface();
        const auto x = static_cast<std::uint16_t>(rect.x);
        const auto y = static_cast<std::uint16_t>(rect.y);
        return {.drawable = static_cast<std::uint32_t>(window),
                .context = context,
                .totalWidth = static_cast<std::uint16_t>(surface.w),
                .totalHeight = static_cast<std::uint16_t>(surface.h),
                .sourceX = x,
                .sourceY = y,
                .width = static_cast<std::uint16_t>(rect.w),
                .height = static_cast<std::uint16_t>(rect.h),
                .x = static_cast<std::int16_t>(x),
                .y = static_cast<std::int16_t>(y),
                .depth = LookOfWindow().depth,
                .format = XCB_IMAGE_FORMAT_Z_PIXMAP,
                .sendsEvent = sendsEvent,
                .segment = image->Segment()};
    }

    const Look& LookOfWindow()
    {
        if (look)
            return *look;
        const auto id = static_cast<xcb_window_t>(window);
        const auto attributes =
            Own(xcb_get_window_attributes_reply(connection, xcb_get_window_attributes(connection, id), nullptr));
        const auto geometry = Own(xcb_get_geometry_reply(connection, xcb_get_geometry(connection, id), nullptr));
        if (!attributes || !geometry)
            throw std::runtime_error("cannot find the window's visual");
        return look.emplace(Look{attributes->visual, geometry->depth});
    }

    /// Normally the server has long said that it has read the last put, and one read takes that in. False once the
    /// connection is lost.
    bool UntilRead()
    {
        while (!HasRead())
        {
            xcb_generic_event_t* event = xcb_poll_for_event(connection);
            if (!event)
                event = xcb_wait_for_event(connection);
            if (!event)
                return false;
            Take(event);
        }
        // Words that came along the way are dropped too, or they would pile up.
        while (xcb_generic_event_t* event = xcb_poll_for_queued_event(connection))
            Take(event);
        return true;
    }

    bool HasRead() const
    {
        // Requests are counted up from the connection's start: the difference holds even where the count wraps.
        return static_cast<std::int32_t>(lastRead - lastPut) >= 0;
    }

    /// Only the server's words that it has read shared pixels come, or errors: each tells which request it
    /// answers, and the server answers them in turn.
    void Take(xcb_generic_event_t* event) { lastRead = Own(event)->full_sequence; }

    xcb_connection_t* connection;
    ::Window window;
    xcb_gcontext_t context = 0;
    std::optional<Look> look;
    std::unique_ptr<SharedImage> image;
    /// No image could be shared of this size: it is tried again at another.
    std::pair<int, int> unshareable{0, 0};
    /// The request that last put shared pixels, and the last that the server is known to have read.
    std::uint32_t lastPut = 0;
    std::uint32_t lastRead = 0;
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
