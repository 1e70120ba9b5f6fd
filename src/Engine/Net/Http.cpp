/*
 * Carries out web requests with curl on one shared multi handle, moved forward by Pump from the
 * runtime's Input phase or from Wait. A Transfer joins the pool's list when it is made, and curl's
 * callbacks fill its headers and its text or file while Pump runs. Every ending goes through
 * Finish, which takes the transfer off the list, and then End, which settles the outcome and sets
 * done. For a download that arrived whole, End comes later, when the file writer calls back.
 * WebRequest only reads the transfer's fields or aborts it, so its outcome and error are settled
 * once IsDone is true.
 */
#include "Engine/Net/Http.h"

#include "Engine/Core/Clock.h"
#include "Engine/Core/Container.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Data/FileWriter.h"
#include "Engine/Data/Files.h"
#include "Engine/Data/Strings.h"
#include "Engine/Data/Url.h"

#include <curl/curl.h>

#include <fstream>

namespace Engine
{

namespace
{

constexpr long MaxRedirects = 8;
// A status from here up is an answer, not a network error: a 404 gives the error "HTTP 404", and a
// download that gets one is not kept.
constexpr int FirstErrorStatus = 400;
/// Each exchange has a buffer of its own, and many may be under way at once: the largest that the library takes would
/// give every one ten megabytes.
constexpr long ReceiveBufferBytes = 256 << 10;

bool IsLoopback(std::string_view url)
{
    return url.starts_with("http://127.0.0.1:") || url.starts_with("http://localhost:");
}

}

// Owned jointly by Http and each transfer, so the multi handle is cleaned up only after the last
// transfer has taken its own handle off it.
struct Http::Pool
{
    CURLM* const multi = curl_multi_init();
    // Not owned. The constructor adds an entry and Finish removes it, and the destructor calls
    // Finish, so no entry outlives its transfer.
    std::vector<WebRequest::Transfer*> active;

    ~Pool() { curl_multi_cleanup(multi); }
};

class WebRequest::Transfer
{
public:
    // The object's address goes to curl and into the pool's list, so a transfer must stay where it
    // was made: WebRequest holds it by pointer. The options come before the handle joins the multi
    // handle, which may start it at the next Pump.
    Transfer(HttpRequest what, std::shared_ptr<Http::Pool> owner) : request(std::move(what)), pool(std::move(owner))
    {
        SetOptions();
        SetHeaders();
        if (ToFile())
            file.open(PartialPath(), std::ios::binary | std::ios::trunc);
        curl_multi_add_handle(pool->multi, easy);
        pool->active.push_back(this);
        startedAt = paceSince = Time::Now();
    }

    ~Transfer()
    {
        // Does nothing if the exchange has ended. Otherwise it takes the handle off the multi
        // handle, which must happen before the handle is cleaned up, and removes a partial
        // download. The header list goes last, as curl uses it without copying.
        Finish(CURLE_ABORTED_BY_CALLBACK);
        curl_easy_cleanup(easy);
        curl_slist_free_all(headerList);
    }

    void Finish(CURLcode result)
    {
        // The first ending wins: aborting a download that is already with the writer changes
        // nothing.
        if (std::exchange(finished, true))
            return;
        curl_multi_remove_handle(pool->multi, easy);
        std::erase(pool->active, this);
        // Refusing bytes in OnBody makes curl report a write error. This turns it into the code
        // curl itself gives when the announced length is too large, so both cases look the same to
        // callers.
        if (isTooLarge)
            result = CURLE_FILESIZE_EXCEEDED;

        long code = 0;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &code);
        status = static_cast<int>(code);
        if (!ToFile())
            return End(result);
        // Closing writes out what is still buffered, so a full disk may show only here. That is
        // why the stream is tested after it, and a failure becomes a write error even if curl
        // reported success.
        file.close();
        const bool keep = result == CURLE_OK && status < FirstErrorStatus;
        if (!keep || !file)
        {
            Files::Remove(PartialPath());
            return End(keep ? CURLE_WRITE_ERROR : result);
        }
        // Syncing a large file takes long, so the exchange ends once the writer has put it in place.
        const auto placed = [this, alive = std::weak_ptr(life), result](bool isPlaced) {
            // The writer may answer after the request is gone. The weak pointer is the lambda's
            // own copy, so it can be asked before any member is touched.
            if (alive.expired())
                return;
            if (!isPlaced)
                Files::Remove(PartialPath());
            End(isPlaced ? result : CURLE_WRITE_ERROR);
        };
        // From here until the callback, finished is true and done is false, so waiters keep
        // waiting.
        Files::Save({.file = request.downloadTo, .from = PartialPath(), .then = placed});
    }

    /// Ends the exchange as timed out past its time limit, or once a whole window of frame time has passed with too
    /// few bytes moved.
    void CheckTime()
    {
        const double now = Time::Now();
        if (const auto limit = request.timeLimit.count(); limit > 0 && Time::HasReached(startedAt + limit))
            return TimeOut(fmt::format("no whole answer within {} seconds", limit));

        const HttpRequest::Pace& least = request.leastPace;
        if (least.bytesPerSecond <= 0 || !Time::HasReached(paceSince + static_cast<double>(least.window.count())))
            return;
        // Both directions count, so a long upload keeps the pace too. With 1000 bytes a second and
        // a window of 10 seconds, 9999 bytes end the exchange, while 10000 start a new window from
        // the present time and count.
        const std::int64_t moved = SentBytes() + received;
        if (moved - movedSince < least.bytesPerSecond * least.window.count())
            return TimeOut(fmt::format("slower than {} bytes a second", least.bytesPerSecond));
        paceSince = now;
        movedSince = moved;
    }

    void TimeOut(std::string why)
    {
        // Set before Finish, because End reads it to word the error.
        whyTimedOut = std::move(why);
        Finish(CURLE_OPERATION_TIMEDOUT);
    }

    void End(CURLcode result)
    {
        // An HTTP error leaves the outcome as success and networkError false. The cases below run
        // from the most specific reason to the least, and done comes last, when all else is
        // settled.
        outcome = result;
        networkError = result != CURLE_OK;
        if (result == CURLE_FILESIZE_EXCEEDED)
        {
            // Swapping gives the memory back, where clearing would keep the capacity.
            std::string().swap(text);
            error = fmt::format("the answer is larger than {} bytes", request.answerLimit);
        }
        else if (!whyTimedOut.empty())
            error = whyTimedOut;
        else if (networkError)
            error = curl_easy_strerror(result);
        else if (status >= FirstErrorStatus)
            error = fmt::format("HTTP {}", status);
        done = true;
    }

    std::int64_t SentBytes() const
    {
        curl_off_t sent = 0;
        curl_easy_getinfo(easy, CURLINFO_SIZE_UPLOAD_T, &sent);
        return sent;
    }

    std::string FinalUrl() const
    {
        const char* url = nullptr;
        curl_easy_getinfo(easy, CURLINFO_EFFECTIVE_URL, &url);
        return url ? url : request.url;
    }

    const HttpRequest request;
    /// The answer has come, or the exchange has failed.
    bool finished = false;
    /// And what it brought is in place.
    bool done = false;
    bool networkError = false;
    CURLcode outcome = CURLE_OK;
    int status = 0;
    std::int64_t received = 0;
    std::string error;
    std::string text;
    HttpHeaders headers;

private:
    bool ToFile() const { return !request.downloadTo.empty(); }
    // Appends to the name without a separator: "maps/a.zip" becomes "maps/a.zip.part", in the same
    // folder as the target.
    std::filesystem::path PartialPath() const { return std::filesystem::path(request.downloadTo) += ".part"; }

    void SetOptions()
    {
        // Pump gets the transfer back from curl's message through this pointer.
        curl_easy_setopt(easy, CURLOPT_PRIVATE, this);
        curl_easy_setopt(easy, CURLOPT_URL, Engine::Url::EscapeAddress(request.url).c_str());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        // A request begun over https may not be redirected down to http, while one begun over http
        // may move up to https.
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, request.url.starts_with("https:") ? "https" : "http,https");
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, MaxRedirects);
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_BUFFERSIZE, ReceiveBufferBytes);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::OnBody);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
        curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &Transfer::OnHeader);
        curl_easy_setopt(easy, CURLOPT_HEADERDATA, this);
        if (IsLoopback(request.url))
            curl_easy_setopt(easy, CURLOPT_PROXY, "");
        // One limit covers both connecting and then a flow below one byte a second for that long.
        // Curl reports either as a timeout, so IsTimedOut is true for them as well. At zero,
        // neither option is set.
        if (const long limit = request.stallLimit.count(); limit > 0)
        {
            curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, limit);
            curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
            curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, limit);
        }
        if (request.answerLimit > 0)
            curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request.answerLimit));
        if (request.body)
        {
            curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body->size()));
            // Curl keeps the pointer and does not copy the body, so the body must stay unchanged
            // while the handle lives; request is const for the transfer's whole life.
            curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request.body->data());
        }
    }

    void SetHeaders()
    {
        // Asking leave before a large body would cost a round trip.
        headerList = curl_slist_append(headerList, "Expect:");
        for (const auto& [name, value] : request.headers.fields)
        {
            // "Name;" is the library's spelling of a field without a value.
            std::string line = value.empty() ? name + ";" : name + ": " + value;
            // Keeps each field on one line: a value of "a\r\nB: c" is sent as "aB: c" and cannot
            // begin a second field.
            std::erase_if(line, [](char c) { return c == '\r' || c == '\n'; });
            headerList = curl_slist_append(headerList, line.c_str());
        }
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headerList);
    }

    // Curl's element size, the unnamed parameter, is always 1, so size is the number of bytes.
    // Returning any other count ends the transfer with a write error.
    static std::size_t OnBody(char* data, std::size_t, std::size_t size, void* context)
    {
        Transfer& self = *static_cast<Transfer*>(context);
        self.received += static_cast<std::int64_t>(size);
        // An answer without its length announced is refused here, as it passes the limit.
        if (self.request.answerLimit > 0 && self.received > self.request.answerLimit)
        {
            self.isTooLarge = true;
            return 0;
        }
        if (self.ToFile())
            return self.file.write(data, static_cast<std::streamsize>(size)) ? size : 0;
        if (self.text.empty())
            self.MakeRoomForBody();
        self.text.append(data, size);
        return size;
    }

    /// Room for all of a bounded answer that announces its length, as its first bytes come: grown by doubling, a body
    /// of megabytes holds up to three times its size while it is copied over.
    void MakeRoomForBody()
    {
        curl_off_t length = -1;
        if (request.answerLimit > 0 &&
            curl_easy_getinfo(easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length) == CURLE_OK && length > 0 &&
            length <= request.answerLimit)
            text.reserve(static_cast<std::size_t>(length));
    }

    // Called once for each header line, the status line included. The split is at the first colon,
    // so a value may hold colons of its own; lines without one, such as the blank last line, are
    // passed over. Repeated names stay as separate fields.
    static std::size_t OnHeader(char* data, std::size_t, std::size_t size, void* context)
    {
        auto& fields = static_cast<Transfer*>(context)->headers.fields;
        const std::string_view line(data, size);
        if (line.starts_with("HTTP/"))
            fields.clear(); // Only the last answer of a redirect counts.
        else if (const std::size_t colon = line.find(':'); colon != std::string_view::npos)
            fields.emplace_back(line.substr(0, colon), Strings::Trim(line.substr(colon + 1)));
        return size;
    }

    const std::shared_ptr<Http::Pool> pool;
    CURL* const easy = curl_easy_init();
    curl_slist* headerList = nullptr;
    std::ofstream file;
    bool isTooLarge = false;
    std::string whyTimedOut;
    double startedAt = 0;
    /// Where the window of the least pace began, and the bytes moved by then.
    double paceSince = 0;
    std::int64_t movedSince = 0;
    /// Tells a late outcome of the writer that this is gone.
    const std::shared_ptr<bool> life = std::make_shared<bool>();
};

WebRequest::WebRequest(HttpRequest request)
    : transfer(std::make_unique<Transfer>(std::move(request), Service<Http>().pool))
{
}

WebRequest::~WebRequest() = default;

Wait WebRequest::WaitForEnd() const
{
    // The condition holds this request's address, so the request must outlive the wait.
    return WaitForWork([this] { return IsDone(); });
}

void WebRequest::Abort()
{
    // An exchange still under way is done, with a network error, when this returns.
    transfer->Finish(CURLE_ABORTED_BY_CALLBACK);
}

bool WebRequest::IsDone() const
{
    return transfer->done;
}

bool WebRequest::IsNetworkError() const
{
    return transfer->networkError;
}

bool WebRequest::IsTimedOut() const
{
    return transfer->outcome == CURLE_OPERATION_TIMEDOUT;
}

bool WebRequest::IsTooLarge() const
{
    return transfer->outcome == CURLE_FILESIZE_EXCEEDED;
}

bool WebRequest::IsHttpError() const
{
    // An error status whose body was then cut off counts as a network error only.
    return !transfer->networkError && transfer->status >= FirstErrorStatus;
}

const std::string& WebRequest::Url() const
{
    return transfer->request.url;
}

std::string WebRequest::FinalUrl() const
{
    return transfer->FinalUrl();
}

int WebRequest::Status() const
{
    return transfer->status;
}

const std::string& WebRequest::Error() const
{
    return transfer->error;
}

const HttpHeaders& WebRequest::Headers() const
{
    return transfer->headers;
}

const std::string& WebRequest::Text() const
{
    return transfer->text;
}

std::int64_t WebRequest::SentBytes() const
{
    return transfer->SentBytes();
}

std::int64_t WebRequest::ReceivedBytes() const
{
    return transfer->received;
}

Http::Http()
{
    // Being static, this runs once however many Http objects are made.
    [[maybe_unused]] static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
    pool = std::make_shared<Pool>();
    Runtime::Current().On(Phase::Input).Add(this, [this] {
        // Moving comes before the time check, so an answer that completes in this frame is not
        // counted as late. With movesWithFrames off, transfers move only in Wait, but their limits
        // are still checked here.
        if (movesWithFrames)
            Pump();
        CheckTime();
    });
}

int Http::ActiveTransfers() const
{
    return static_cast<int>(pool->active.size());
}

void Http::Wait(std::chrono::milliseconds longest)
{
    // If the first Pump already ended something, or nothing was under way, there is no reason to
    // sleep. Otherwise this sleeps once, until a socket is ready or the time is up, so it may
    // return with nothing finished.
    const int before = ActiveTransfers();
    Pump();
    if (before == 0 || ActiveTransfers() != before)
        return;
    curl_multi_poll(pool->multi, nullptr, 0, static_cast<int>(longest.count()), nullptr);
    Pump();
}

void Http::Pump()
{
    if (pool->active.empty())
        return;

    // One round reads a socket only once, so a fast download gets more rounds while data keeps waiting.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(8);
    int running = 0;
    int ready = 0;
    do
    {
        curl_multi_perform(pool->multi, &running);
        // With a timeout of zero this does not block; it only tells whether more data is waiting
        // for another round.
        curl_multi_wait(pool->multi, nullptr, 0, 0, &ready);
    } while (running > 0 && ready > 0 && std::chrono::steady_clock::now() < deadline);

    int queued = 0;
    while (const CURLMsg* message = curl_multi_info_read(pool->multi, &queued))
    {
        WebRequest::Transfer* transfer = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        // Finish removes the handle, after which curl's message is no longer valid, so the result
        // is passed by value and the message is not touched again.
        transfer->Finish(message->data.result);
    }
}

void Http::CheckTime()
{
    // Finishing takes a transfer off the list.
    for (WebRequest::Transfer* transfer : std::vector(pool->active))
        transfer->CheckTime();
}

}
