/*
 * Gathers HTTP requests for many sockets on one epoll thread and hands each on to `serve` once its
 * head and bounded body are in. A connection goes from `Accept` through `Receive` and `ReadHead`
 * to `HandOver`, which takes it out of the thread's maps while it is served. It returns through
 * `Close`, which queues it under the mutex and wakes the thread, so that `TakeClosing` watches it
 * again until its answer is sent and the client is done. `connections` and `deadlines` must change
 * together, since each watched socket has an entry in both. `open` counts a socket from its
 * acceptance to its closing, served ones included.
 */
#include "sandbox/RequestGatherer.h"

#include "sandbox/RequestHead.h"

#include <fcntl.h>
#include <linux/sockios.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <stdexcept>

namespace Sandbox
{
namespace
{

constexpr int HeadersTooLarge = 431;
constexpr std::string_view Continue = "HTTP/1.1 100 Continue\r\n\r\n";
/// Read at a time; the client's requests but for a saved outfit come in one.
constexpr std::size_t PieceBytes = 16 << 10;
/// How long accepting waits when the process has no descriptor left, for a connection to close.
constexpr std::chrono::milliseconds AcceptPause{50};

void Check(bool done, const char* what)
{
    if (!done)
        throw std::runtime_error(what);
}

/// The bytes that a socket has yet to deliver: unsent, or sent and not yet acknowledged.
std::int64_t Queued(int socket)
{
    int queued = 0;
    // A failed query counts as nothing queued, so `IsHolding` is false and `Expire` drops the
    // connection instead of renewing it.
    return ::ioctl(socket, SIOCOUTQ, &queued) == 0 ? queued : 0;
}

}

// With 500 bytes already queued, `taken` starts at -500. When the queue falls to 300 with nothing
// more handed over, `HasMoved` finds -300, which is more, and reports progress.
Uptake::Uptake(int socket) : socket(socket), taken(-Queued(socket)) {}

bool Uptake::HasMoved()
{
    const std::int64_t now = handed - Queued(socket);
    // Stores the higher mark and compares the old one with the new in one step, so asking again
    // without progress gives false.
    return std::exchange(taken, std::max(taken, now)) < now;
}

bool Uptake::IsHolding() const
{
    return Queued(socket) > 0;
}

// Serves both phases of a watched socket: a request arriving, and then, in a fresh entry made by
// `Watch`, an answer going out.
struct RequestGatherer::Connection
{
    // Must equal the time in this socket's `deadlines` entry, which is found by it; change it
    // through `Renew`.
    Clock::time_point deadline;
    bool closing = false;
    /// What has arrived of the request, or what is left to send of the answer.
    std::string bytes;
    // `scanned` is the offset just past the last complete line, and `lines` counts those lines, so
    // a head that comes in pieces is not parsed again from its start.
    std::size_t scanned = 0, lines = 0;
    /// The head and the part of the body to be read; 0 while the head is arriving.
    std::size_t wanted = 0;
    /// Of the answer's bytes.
    std::size_t sent = 0;
    /// Whether the client has stopped sending while its answer is still going.
    bool finished = false;
    /// Of an answered connection.
    std::optional<Uptake> uptake;
};

RequestGatherer::RequestGatherer(int listening, Bounds bounds, Serve serve)
    : listening(listening), bounds(bounds), serve(std::move(serve)), events(::epoll_create1(EPOLL_CLOEXEC)),
      wake(::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC))
{
    Check(events >= 0 && wake >= 0, "The sandbox cannot wait for its connections");
    ::fcntl(listening, F_SETFL, ::fcntl(listening, F_GETFL) | O_NONBLOCK);
    for (const int socket : {listening, wake})
    {
        epoll_event interest{.events = EPOLLIN, .data = {.fd = socket}};
        Check(::epoll_ctl(events, EPOLL_CTL_ADD, socket, &interest) == 0, "The sandbox cannot wait for connections");
    }
    // Started last, since `Run` uses both descriptors and the registered interests at once.
    thread = std::thread([this] { Run(); });
}

RequestGatherer::~RequestGatherer()
{
    // The thread must be joined before the descriptors it waits on are closed.
    Stop();
    ::close(events);
    ::close(wake);
}

void RequestGatherer::Stop()
{
    // Makes a second call harmless, as when the destructor follows an explicit `Stop`.
    if (!thread.joinable())
        return;
    // Set before the write below, so that the woken thread finds it; without the write, a wait
    // with no deadline would not end.
    stopping = true;
    const std::uint64_t one = 1;
    [[maybe_unused]] const auto written = ::write(wake, &one, sizeof one);
    thread.join();
}

void RequestGatherer::Close(int socket, std::string unsent)
{
    if (unsent.empty())
        ::shutdown(socket, SHUT_WR); // The client sees the answer end at once.
    {
        // Checking `stopped` and queueing under one lock leaves no gap: a socket is either in the
        // list that `Run` takes at its end, or closed here by the caller.
        const std::scoped_lock lock(mutex);
        if (!stopped)
        {
            closing.emplace_back(socket, std::move(unsent));
            const std::uint64_t one = 1;
            [[maybe_unused]] const auto written = ::write(wake, &one, sizeof one);
            return;
        }
    }
    Release(unsent.size());
    ::close(socket);
    --open;
}

bool RequestGatherer::Reserve(std::size_t bytes)
{
    // A failed exchange reloads `before`, so the bound is tested again with the current count.
    // With 90 of 100 held, 10 more fit and 20 do not.
    std::size_t before = *held;
    do
        if (before + bytes > bounds.heldBytes)
            return false;
    while (!held->compare_exchange_weak(before, before + bytes));
    return true;
}

void RequestGatherer::Release(std::size_t bytes)
{
    *held -= bytes;
}

void RequestGatherer::Run()
{
    std::array<epoll_event, 64> ready{};
    while (!stopping)
    {
        const int count = ::epoll_wait(events, ready.data(), static_cast<int>(ready.size()), WaitMilliseconds());
        for (int index = 0; index < count; ++index)
        {
            const int socket = ready[index].data.fd;
            const std::uint32_t happened = ready[index].events;
            if (socket == wake)
                TakeClosing();
            else if (socket == listening)
                Accept();
            // Looked up for each event, because an earlier one in the same round may have dropped
            // this socket, by `Evict` or `MakeRoom`.
            if (connections.contains(socket) && (happened & EPOLLOUT) != 0)
                SendRest(socket);
            // Looked up again, since `SendRest` may just have dropped it. Errors and hang-ups come
            // here too, for `recv` to report.
            if (connections.contains(socket) && (happened & ~EPOLLOUT) != 0)
                Receive(socket);
        }
        Expire();
    }
    std::vector<std::pair<int, std::string>> answered;
    {
        const std::scoped_lock lock(mutex);
        // Set together with taking the list, so that any later `Close` closes its socket itself
        // instead of queueing it for a thread that has ended.
        stopped = true;
        answered.swap(closing);
    }
    // These were not yet watched again, so `Drop`, which needs an entry in `connections`, cannot
    // close them.
    for (const auto& [socket, unsent] : answered)
    {
        Release(unsent.size());
        ::close(socket);
        --open;
    }
    while (!connections.empty())
        Drop(connections.begin()->first);
}

int RequestGatherer::WaitMilliseconds() const
{
    std::optional<Clock::time_point> next = acceptPaused;
    if (!deadlines.empty())
        next = std::min(next.value_or(Clock::time_point::max()), deadlines.begin()->first);
    if (!next)
        return -1;
    // Rounded up, so that 0.4 ms left waits 1 ms rather than spinning on waits of 0; a time
    // already past gives 0.
    return static_cast<int>(
        std::max<std::int64_t>(0, std::chrono::ceil<std::chrono::milliseconds>(*next - Clock::now()).count()));
}

void RequestGatherer::Accept()
{
    // Takes all that is queued; the listening socket is non-blocking, so an empty queue ends the
    // loop with an error.
    for (;;)
    {
        const int socket = ::accept4(listening, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (socket < 0)
        {
            if (errno != EMFILE && errno != ENFILE)
                return;
            // No socket is -1, so none is spared. Closing one frees a descriptor, and accepting is
            // tried again.
            if (Evict(-1))
                continue;
            // Out of descriptors with none to close: the queue waits in the kernel for a while.
            ::epoll_ctl(events, EPOLL_CTL_DEL, listening, nullptr);
            // The listening socket is out of epoll until `Expire` puts it back; left in, its
            // waiting queue would wake the thread at once every time.
            acceptPaused = Clock::now() + AcceptPause;
            return;
        }
        // At the bound the watched connection nearest its deadline gives way. If all are being
        // served there is none to evict, and the new one is closed uncounted.
        if (open >= bounds.connections && !Evict(-1))
        {
            ::close(socket);
            continue;
        }
        ++open;
        const int on = 1;
        ::setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
        // Set once for the whole request: `Receive` does not renew it, so trickling bytes buys no
        // more time.
        Watch(socket, Clock::now() + bounds.deadline, false);
    }
}

void RequestGatherer::Watch(int socket, Clock::time_point deadline, bool closing, std::string unsent)
{
    const bool sending = !unsent.empty();
    Connection& connection =
        connections
            .insert_or_assign(socket, Connection{.deadline = deadline, .closing = closing, .bytes = std::move(unsent)})
            .first->second;
    // Begins from what the socket still holds of the answer's earlier part, so that those bytes
    // count as progress when they drain.
    if (closing)
        connection.uptake.emplace(socket);
    deadlines.emplace(deadline, socket);
    // Writability is asked for only with something to send, since an idle socket is nearly always
    // writable and would wake the thread endlessly.
    epoll_event interest{.events = EPOLLIN | EPOLLRDHUP | (sending ? EPOLLOUT : 0u), .data = {.fd = socket}};
    ::epoll_ctl(events, EPOLL_CTL_ADD, socket, &interest);
}

void RequestGatherer::Renew(int socket, Connection& connection, Clock::time_point deadline)
{
    // Must come before the assignment, as the old deadline is part of the key.
    deadlines.erase({connection.deadline, socket});
    connection.deadline = deadline;
    deadlines.emplace(deadline, socket);
}

void RequestGatherer::SendRest(int socket)
{
    Connection& connection = connections.at(socket);
    if (connection.sent == connection.bytes.size())
        return;
    const ssize_t sent = ::send(socket, connection.bytes.data() + connection.sent,
                                connection.bytes.size() - connection.sent, MSG_NOSIGNAL);
    if (sent < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR))
        return;
    if (sent < 0)
        return Drop(socket);
    connection.sent += static_cast<std::size_t>(sent);
    connection.uptake->Sent(static_cast<std::size_t>(sent));
    if (connection.sent < connection.bytes.size())
        return Renew(socket, connection, Clock::now() + bounds.stall);
    // The answer's bytes are given back in one go at its end. Emptying `bytes` next keeps `Drop`
    // from giving them back twice.
    Release(connection.bytes.size());
    connection.bytes = {};
    connection.sent = 0;
    ::shutdown(socket, SHUT_WR);
    if (connection.finished)
        return Drop(socket);
    Renew(socket, connection, Clock::now() + bounds.linger);
    epoll_event interest{.events = EPOLLIN | EPOLLRDHUP, .data = {.fd = socket}};
    ::epoll_ctl(events, EPOLL_CTL_MOD, socket, &interest);
}

void RequestGatherer::Receive(int socket)
{
    Connection& connection = connections.at(socket);
    std::array<char, PieceBytes> piece{};
    // Once the head is known, reads no further than the request: with 5000 wanted and 4200 in, at
    // most 800.
    const std::size_t room = connection.wanted == 0 ? piece.size() : connection.wanted - connection.bytes.size();
    const ssize_t received = ::recv(socket, piece.data(), std::min(room, piece.size()), 0);
    if (received < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR))
        return;
    if (received == 0 && connection.closing && !connection.bytes.empty() && !connection.finished)
    {
        // It has stopped sending, but may still read the rest of its answer.
        connection.finished = true;
        // Reading is no longer watched, because the end of the stream stays readable and would be
        // reported again and again.
        epoll_event interest{.events = EPOLLOUT, .data = {.fd = socket}};
        ::epoll_ctl(events, EPOLL_CTL_MOD, socket, &interest);
        return;
    }
    if (received <= 0) // Gone before its request was in, or after its answer.
        return Drop(socket);
    if (connection.closing)
        return; // What an answered client still sends is of no use.
    // `Hold` has dropped the connection when it fails, so `connection` no longer refers to
    // anything.
    if (!Hold(socket, static_cast<std::size_t>(received)))
        return;
    connection.bytes.append(piece.data(), static_cast<std::size_t>(received));
    if (connection.wanted == 0)
        ReadHead(socket, connection);
    else if (connection.bytes.size() >= connection.wanted)
        HandOver(socket);
}

void RequestGatherer::ReadHead(int socket, Connection& connection)
{
    for (std::size_t end; (end = connection.bytes.find('\n', connection.scanned)) != std::string::npos;)
    {
        const std::string_view line(connection.bytes.data() + connection.scanned, end - connection.scanned);
        connection.scanned = end + 1;
        // Tests the offset of the line's end, not all that has arrived, since the same piece may
        // already carry body bytes.
        if (++connection.lines > bounds.headLines || connection.scanned > bounds.headBytes)
            return HandOver(socket, HeadersTooLarge);
        if (!line.empty() && line != "\r")
            continue;
        const RequestFraming framing = FramingOf(std::string_view(connection.bytes).substr(0, connection.scanned));
        if (framing.refusal)
            return HandOver(socket, framing.refusal);
        // A longer body than the bound is left unread, for the handler to refuse at once.
        const std::size_t body = framing.bodyBytes <= bounds.bodyBytes ? framing.bodyBytes : 0;
        // A client that waits to be asked for its body is asked here, once, where it is read.
        const std::size_t erased = EraseExpectations(connection.bytes, connection.scanned);
        connection.scanned -= erased;
        connection.wanted = connection.scanned + body;
        // A short body often comes with its head, and a body over the bound counts as 0 here;
        // neither needs the client to be told to continue.
        if (connection.bytes.size() >= connection.wanted)
            return HandOver(socket);
        if (framing.waitsToContinue)
            ::send(socket, Continue.data(), Continue.size(), MSG_NOSIGNAL);
        return;
    }
    // Catches a line that has not ended, which the loop above cannot count.
    if (connection.bytes.size() > bounds.headBytes)
        HandOver(socket, HeadersTooLarge);
}

void RequestGatherer::HandOver(int socket, std::optional<int> refusal)
{
    // Taken out of the maps and epoll before `serve` is called, since from then on the socket may
    // come back through `Close` at any moment.
    auto node = connections.extract(socket);
    deadlines.erase({node.mapped().deadline, socket});
    ::epoll_ctl(events, EPOLL_CTL_DEL, socket, nullptr);
    std::string bytes = std::move(node.mapped().bytes);
    const std::size_t size = bytes.size();
    if (refusal)
    {
        *held -= size;
        bytes.clear();
    }
    const std::size_t shared = refusal ? 0 : size;
    // The pointer is null, but its deleter still runs when the last copy goes. It holds `held` by
    // shared ownership, so the counter outlives the gatherer if a request does.
    serve({.socket = socket,
           .bytes = std::move(bytes),
           .refusal = refusal,
           .share = std::shared_ptr<void>(nullptr, [held = held, shared](void*) { *held -= shared; })});
}

bool RequestGatherer::Hold(int socket, std::size_t bytes)
{
    if (*held + bytes > bounds.heldBytes && !MakeRoom(socket, bytes))
    {
        Drop(socket);
        return false;
    }
    *held += bytes;
    return true;
}

/// Closes the connections that have waited longest for their requests, until these bytes fit.
bool RequestGatherer::MakeRoom(int keep, std::size_t bytes)
{
    // Collected first and dropped afterwards, as `Drop` erases from the set being walked.
    std::vector<int> oldest;
    std::size_t freed = 0;
    for (const auto& [deadline, socket] : deadlines)
    {
        // Adding `freed` to the bound avoids subtracting unsigned counts. With 95 held, 10 to come
        // and a bound of 100, the walk stops once 5 are freed.
        if (*held + bytes <= bounds.heldBytes + freed)
            break;
        const std::size_t size = connections.at(socket).bytes.size();
        if (socket == keep || size == 0)
            continue;
        oldest.push_back(socket);
        freed += size;
    }
    for (const int socket : oldest)
        Drop(socket);
    return *held + bytes <= bounds.heldBytes;
}

/// Closes the connection that has waited longest, to make room for a new one.
bool RequestGatherer::Evict(int keep)
{
    const auto oldest = std::ranges::find_if(deadlines, [&](const auto& entry) { return entry.second != keep; });
    if (oldest == deadlines.end())
        return false;
    Drop(oldest->second);
    return true;
}

void RequestGatherer::Drop(int socket)
{
    // The socket must be watched, as the result is not tested. References to its `Connection` are
    // invalid afterwards, so callers return at once.
    const auto connection = connections.find(socket);
    deadlines.erase({connection->second.deadline, socket});
    *held -= connection->second.bytes.size();
    connections.erase(connection);
    ::close(socket);
    --open;
}

void RequestGatherer::TakeClosing()
{
    std::uint64_t count = 0;
    // Resets the wake counter before the list is taken. In the other order, a `Close` between the
    // two would have its wake swallowed and its socket left waiting.
    [[maybe_unused]] const auto read = ::read(wake, &count, sizeof count);
    std::vector<std::pair<int, std::string>> answered;
    {
        const std::scoped_lock lock(mutex);
        answered.swap(closing);
    }
    for (auto& [socket, unsent] : answered)
        Watch(socket, Clock::now() + (unsent.empty() ? bounds.linger : bounds.stall), true, std::move(unsent));
}

void RequestGatherer::Expire()
{
    const auto now = Clock::now();
    while (!deadlines.empty() && deadlines.begin()->first <= now)
    {
        const int socket = deadlines.begin()->second;
        // Only answered connections have an `uptake`, so a request that is late is dropped
        // whatever has arrived of it.
        Connection& connection = connections.at(socket);
        // A client still taking its answer, however slowly, has another window; only one that took nothing goes.
        if (connection.uptake && connection.uptake->IsHolding() && connection.uptake->HasMoved())
            Renew(socket, connection, now + bounds.stall);
        else
            Drop(socket);
    }
    if (acceptPaused && *acceptPaused <= now)
    {
        acceptPaused.reset();
        // Connections that queued in the kernel during the pause are reported by the next wait.
        epoll_event interest{.events = EPOLLIN, .data = {.fd = listening}};
        ::epoll_ctl(events, EPOLL_CTL_ADD, listening, &interest);
    }
}

}
