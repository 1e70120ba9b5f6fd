#pragma once

#include "Engine/Core/Object.h"
#include "Engine/Core/Routine.h"
#include "Engine/Net/HttpHeaders.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>

namespace Engine
{

struct HttpRequest
{
    /// http or https. Spaces and other bytes that may not appear in an address are escaped.
    std::string url;
    /// Makes the request a POST.
    std::optional<std::string> body;
    HttpHeaders headers;
    /// Stores the answer here instead of in memory. The file appears only once it is whole.
    std::filesystem::path downloadTo;
    /// Fails as a network error after this long without data; zero waits for ever.
    std::chrono::seconds stallLimit{60};
    /// Fails as timed out when no whole answer has come this long after the start, in frame time, however it
    /// trickles; zero bounds nothing.
    std::chrono::seconds timeLimit{};
    /// Fails as timed out when fewer bytes than this moved in a whole window of frame time, counted from the start;
    /// a trickle never stalls. Zero sets no floor.
    struct Pace
    {
        std::int64_t bytesPerSecond = 0;
        std::chrono::seconds window{30};
    } leastPace;
    /// Fails as too large once the answer passes this many bytes, before it takes more memory; zero bounds nothing.
    std::int64_t answerLimit = 0;
};

/// A download may take long, but one that moves less than a kilobyte a second for half a minute has stalled.
inline constexpr HttpRequest::Pace LeastDownloadPace{.bytesPerSecond = 1 << 10, .window = std::chrono::seconds(30)};

/// One exchange, which starts when this is made and is aborted when it is destroyed.
class WebRequest
{
public:
    explicit WebRequest(HttpRequest request);
    ~WebRequest();
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

    /// Awaiting a request resumes in the frame in which it ends.
    Wait WaitForEnd() const;
    /// Ends the exchange as a network error, unless it is over already.
    void Abort();

    bool IsDone() const;
    /// No complete answer came, or it could not be stored.
    bool IsNetworkError() const;
    /// A network error: the exchange stalled, ran past its time limit or fell below its least pace.
    bool IsTimedOut() const;
    /// A network error: the answer passed its limit, and none of it is kept.
    bool IsTooLarge() const;
    /// The server answered with a status of 400 or more.
    bool IsHttpError() const;
    bool IsSucceeded() const { return IsDone() && !IsNetworkError() && !IsHttpError(); }

    const std::string& Url() const;
    /// Where the redirects have led.
    std::string FinalUrl() const;
    /// Zero without an answer.
    int Status() const;
    /// Empty unless one of the two errors holds.
    const std::string& Error() const;
    const HttpHeaders& Headers() const;
    const std::string& Text() const;

    std::int64_t SentBytes() const;
    std::int64_t ReceivedBytes() const;

private:
    friend class Http;
    class Transfer;
    std::unique_ptr<Transfer> transfer;
};

/// Moves every exchange along once a frame. The first `WebRequest` makes it, so `TryResolve<Http>()` may find none.
class Http : public Object
{
public:
    Http();

    int ActiveTransfers() const;
    /// Sleeps until a socket has something or the time is up, and moves the exchanges along without a frame passing.
    void Wait(std::chrono::milliseconds longest);

    /// When off, only `Wait` moves the exchanges, so the frame in which one ends does not depend on real time.
    bool movesWithFrames = true;

private:
    friend class WebRequest;
    struct Pool;

    void Pump();
    /// Once a frame, moving or not: the time limit and the least pace are kept in frame time alone.
    void CheckTime();

    /// Shared with the exchanges, which may outlive the engine's services.
    std::shared_ptr<Pool> pool;
};

}
