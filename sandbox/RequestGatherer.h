#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace Sandbox
{

/// A request as it arrived: its head whole, and its body as far as the server reads it.
struct GatheredRequest
{
    int socket = -1;
    std::string bytes;
    /// Set when the head passed its bounds, and the request is to be refused unread with this status.
    std::optional<int> refusal;
    /// Counts the bytes against the gatherer's bound until the request is done with.
    std::shared_ptr<void> share;
};

/// Tells whether a client takes what is sent to it, by what its socket has yet to deliver. The kernel calls a socket
/// writable again only once much of its buffer has drained, which a client that reads slowly but steadily may take
/// longer than a stall's window to do.
class Uptake
{
public:
    explicit Uptake(int socket);

    /// Counts bytes handed to the socket.
    void Sent(std::size_t bytes) { handed += static_cast<std::int64_t>(bytes); }
    /// Whether the client has taken any bytes since this was last asked, or since it began.
    bool HasMoved();
    /// Whether the socket still holds bytes that the client has not taken.
    bool IsHolding() const;

private:
    int socket;
    std::int64_t handed = 0;
    /// Of what was handed since it began; it starts below 0 by what the socket held then.
    std::int64_t taken;
};

/// Accepts connections and reads each one's request on a thread of its own, without a thread for each connection, so
/// that slow or idle ones hold nothing but their socket and what they sent; a request is handed on once it is in.
class RequestGatherer
{
public:
    struct Bounds
    {
        std::size_t headBytes; ///< The request line and headers.
        std::size_t headLines;
        std::size_t bodyBytes;              ///< A longer body is left unread, for the handler to refuse.
        std::size_t heldBytes;              ///< What all connections may hold at once.
        int connections;                    ///< Open at once, arriving, served or closing.
        std::chrono::milliseconds deadline; ///< For a request to arrive whole, however slowly it trickles in.
        std::chrono::milliseconds stall;    ///< For what is left of an answer to move on.
        std::chrono::milliseconds linger;   ///< For a client to stop sending once it is answered.
    };
    using Serve = std::function<void(GatheredRequest)>;

    /// Accepts on `listening`, a bound socket, until `Stop`; `serve` is called on the gatherer's thread.
    RequestGatherer(int listening, Bounds bounds, Serve serve);
    ~RequestGatherer();

    void Stop();
    /// Takes back an answered connection, to send the rest of its answer as the client takes it, with its bytes
    /// reserved, and to close once the client has stopped sending, since closing a socket with bytes still unread
    /// resets it, and the client may lose the answer.
    void Close(int socket, std::string unsent = {});
    /// Counts bytes against the bound of what all connections hold; false when they do not fit. Any thread may call.
    bool Reserve(std::size_t bytes);
    void Release(std::size_t bytes);

private:
    using Clock = std::chrono::steady_clock;
    struct Connection;

    void Run();
    void Accept();
    void Receive(int socket);
    void SendRest(int socket);
    void Renew(int socket, Connection& connection, Clock::time_point deadline);
    void ReadHead(int socket, Connection& connection);
    void HandOver(int socket, std::optional<int> refusal = std::nullopt);
    bool Hold(int socket, std::size_t bytes);
    bool MakeRoom(int keep, std::size_t bytes);
    bool Evict(int keep);
    void Watch(int socket, Clock::time_point deadline, bool closing, std::string unsent = {});
    void Drop(int socket);
    void TakeClosing();
    void Expire();
    int WaitMilliseconds() const;

    int listening;
    Bounds bounds;
    Serve serve;
    int events = -1;
    int wake = -1;
    std::atomic<bool> stopping = false;
    std::atomic<int> open = 0;
    std::shared_ptr<std::atomic<std::size_t>> held = std::make_shared<std::atomic<std::size_t>>(0);
    std::optional<Clock::time_point> acceptPaused;

    // The gatherer's thread alone uses these.
    std::map<int, Connection> connections;
    std::set<std::pair<Clock::time_point, int>> deadlines;

    std::mutex mutex; // Guards what follows.
    std::vector<std::pair<int, std::string>> closing;
    bool stopped = false;

    std::thread thread;
};

}
