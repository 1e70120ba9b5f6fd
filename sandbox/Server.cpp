#include "sandbox/Server.h"

#include "sandbox/Faults.h"
#include "sandbox/Handlers/Rankings.h"
#include "sandbox/JsonSize.h"
#include "sandbox/RequestGatherer.h"
#include "sandbox/RequestHead.h"
#include "sandbox/RequestLog.h"

#include "Engine/Data/Crypto.h"
#include "Engine/Data/Files.h"
#include "Engine/Data/Url.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <httplib.h>
#include <malloc.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <ranges>
#include <thread>

namespace Sandbox
{
namespace
{

constexpr char Loopback[] = "127.0.0.1";
constexpr char UserPath[] = "/api/user/api/";
constexpr char MasterPath[] = "/api/master/api/";
constexpr char JsonType[] = "application/json";
/// What the client asks for before anything else, with nothing but its address.
constexpr std::string_view EntrancePaths[] = {"/accesspoint", "/serverlist"};
/// A thread answers a request once it has arrived whole, so that slow or idle connections hold none. The way in and
/// batches have threads apart from the files', since a client that reads a file slowly holds its thread for as long
/// as it keeps taking bytes, and one that takes none up to the write timeout. The way in has its own, since batches
/// wait for the game. Each thread keeps memory of its own, which is why there are not more.
/// A client asks for the way in at each start, one path after the other, and each answer is a few hundred bytes that
/// its socket takes whole: a thread is held for moments, or for the whole of an answer that a fault trickles. Two a
/// path let another start come in beside one held so.
constexpr int EntranceThreads = 2 * std::ssize(EntrancePaths);
constexpr int BatchThreads = 16;
/// From its connection, a whole request must arrive within this, however slowly it trickles in. The client's largest
/// takes milliseconds on loopback.
constexpr std::chrono::seconds RequestDeadline{5};
/// After its answer, for the client to stop sending what the server left unread.
constexpr std::chrono::seconds Linger{2};
/// For a client to take any of what its answer's socket holds; one that takes none for this long has gone.
constexpr std::chrono::milliseconds WriteTimeout{5'000};
/// What of an answer may wait in memory for a slow client, beyond what its socket holds: a batch of twenty master
/// tables, the largest answer but a file's, comes to under half a megabyte.
constexpr std::size_t MostUnsentBytes = 4 << 20;
/// The request line and headers: the client's come to a few hundred bytes in some ten lines.
constexpr std::size_t MostHeadBytes = 8 << 10;
constexpr std::size_t MostHeadLines = 64;
/// What the requests still arriving or being answered may hold at once; beyond it, those that have waited longest
/// make room.
constexpr std::size_t MostHeldBytes = 64 << 20;
/// Beyond this, the memory of a request and its answer goes back to the system once they are done.
constexpr std::size_t LargeExchangeBytes = 256 << 10;

// Under the address sanitizer the C library's allocator holds nothing to give back, and trimming its unused arena
// reads through a null pointer.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define SANDBOX_ALLOCATOR_REPLACED 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define SANDBOX_ALLOCATOR_REPLACED 1
#endif

void ReturnFreedMemory()
{
#ifndef SANDBOX_ALLOCATOR_REPLACED
    ::malloc_trim(0);
#endif
}
constexpr int EncryptedIdentity = 2;
/// Twice the client's largest body: an outfit saved with its two pictures, which come to under 1 MB.
constexpr std::size_t MostBodyBytes = 2 << 20;
/// Far more than any batch of the client's holds, and few enough that parsing a body of the smallest values, a few
/// bytes of text each, takes a few megabytes, where a body of the longest size could take over a hundred.
constexpr std::size_t MostBodyValues = 20'000;
constexpr int PartialContent = 206;
constexpr int LengthRequired = 411;
constexpr int PayloadTooLarge = 413;
constexpr int UnsupportedMediaType = 415;
constexpr int HeadersTooLarge = 431;
constexpr int RangeNotSatisfiable = 416;
/// The store's requirement that the version notice names.
constexpr char MinimumOsVersion[] = "8.0";

/// A file is sent a piece of this at a time, so that a large package never sits whole in memory.
constexpr std::size_t FilePieceBytes = 64 << 10;

/// A file descriptor, closed with its owner.
class Descriptor
{
public:
    explicit Descriptor(int number) : number(number) {}
    Descriptor(Descriptor&& other) noexcept : number(std::exchange(other.number, -1)) {}
    Descriptor& operator=(Descriptor&& other) noexcept
    {
        std::swap(number, other.number);
        return *this;
    }
    ~Descriptor()
    {
        if (number >= 0)
            ::close(number);
    }

    int Number() const { return number; }
    explicit operator bool() const { return number >= 0; }

private:
    int number;
};

/// A file opened for an answer, read at any offset as the answer is sent.
class OpenFile
{
public:
    OpenFile(Descriptor descriptor, std::size_t size) : descriptor(std::move(descriptor)), size(size) {}

    std::size_t Size() const { return size; }

    /// False when the file ends before the bytes do, as one cut short since it was opened does.
    bool Read(std::size_t offset, std::span<char> bytes) const
    {
        while (!bytes.empty())
        {
            const ssize_t read = ::pread(descriptor.Number(), bytes.data(), bytes.size(), static_cast<off_t>(offset));
            if (read < 0 && errno == EINTR)
                continue;
            if (read <= 0)
                return false;
            bytes = bytes.subspan(static_cast<std::size_t>(read));
            offset += static_cast<std::size_t>(read);
        }
        return true;
    }

private:
    Descriptor descriptor;
    std::size_t size;
};

struct Reply
{
    int status = 200;
    std::string body;
    std::string type = JsonType;
    std::string range; ///< The Content-Range of a part.
    /// In place of `body`, `size` bytes of this file from `offset`, read as they are sent.
    std::shared_ptr<const OpenFile> file;
    std::size_t offset = 0, size = 0;

    std::size_t Size() const { return file ? size : body.size(); }

    void Cut(std::size_t first, std::size_t count)
    {
        if (file)
            std::tie(offset, size) = std::tuple(offset + first, count);
        else
            body = body.substr(first, count);
    }
};

struct PendingFault
{
    Fault fault;
    std::string target;
    int times;
};

/// A request that has arrived whole, read from memory, and its answer, written to its socket. What the socket does not
/// take at once waits in memory, as far as the bounds allow, so that a client that reads slowly holds no thread.
class ArrivedStream final : public httplib::Stream
{
public:
    ArrivedStream(socket_t peer, std::string request, RequestGatherer& gatherer)
        : peer(peer), request(std::move(request)), gatherer(gatherer), uptake(peer), traffic(this->request.size())
    {
    }

    ~ArrivedStream() override { gatherer.Release(unsent.size()); }

    bool is_readable() const override { return next < request.size(); }
    bool is_writable() const override { return unsent.size() < MostUnsentBytes || AwaitRoom(); }

    ssize_t read(char* bytes, size_t size) override
    {
        const std::size_t taken = std::min(size, request.size() - next);
        std::memcpy(bytes, request.data() + next, taken);
        next += taken;
        if (next == request.size()) // Its memory goes once the library has its own copy.
            std::tie(request, next) = std::tuple(std::string(), 0);
        return static_cast<ssize_t>(taken);
    }

    ssize_t write(const char* bytes, size_t size) override
    {
        std::size_t done = 0;
        if (unsent.empty())
        {
            const ssize_t sent = ::send(peer, bytes, size, MSG_NOSIGNAL);
            if (sent < 0 && !WouldBlock())
                return -1;
            done = static_cast<std::size_t>(std::max<ssize_t>(sent, 0));
            uptake.Sent(done);
        }
        if (done < size && Keep(bytes + done, size - done))
            done = size;
        // Beyond the bounds, the thread waits for the client, as far as the timeout.
        if (done == 0 && !Drain())
            return -1;
        traffic += done;
        return static_cast<ssize_t>(done);
    }

    /// What the socket has yet to take, with its bytes still reserved.
    std::string TakeUnsent() { return std::exchange(unsent, {}); }

    void get_remote_ip_and_port(std::string& ip, int& port) const override { AddressOf(::getpeername, ip, port); }
    void get_local_ip_and_port(std::string& ip, int& port) const override { AddressOf(::getsockname, ip, port); }
    socket_t socket() const override { return peer; }

    /// The bytes received and sent.
    std::size_t Traffic() const { return traffic; }

private:
    /// Waits for the socket to have room, for as long as its client takes some of what it holds in each timeout.
    bool AwaitRoom() const
    {
        uptake.HasMoved();
        pollfd ready{.fd = peer, .events = POLLOUT};
        for (;;)
        {
            const int events = ::poll(&ready, 1, static_cast<int>(WriteTimeout.count()));
            if (events > 0)
                return true;
            const bool isInterrupted = events < 0 && errno == EINTR;
            if (!isInterrupted && (events < 0 || !uptake.HasMoved()))
                return false;
        }
    }

    template <class Lookup>
    void AddressOf(Lookup lookup, std::string& ip, int& port) const
    {
        sockaddr_in address{};
        socklen_t length = sizeof address;
        std::array<char, INET_ADDRSTRLEN> text{};
        if (lookup(peer, reinterpret_cast<sockaddr*>(&address), &length) != 0 ||
            !::inet_ntop(AF_INET, &address.sin_addr, text.data(), text.size()))
            return;
        ip = text.data();
        port = ntohs(address.sin_port);
    }

    static bool WouldBlock() { return errno == EAGAIN || errno == EWOULDBLOCK; }

    bool Keep(const char* bytes, std::size_t size)
    {
        if (unsent.size() + size > MostUnsentBytes || !gatherer.Reserve(size))
            return false;
        unsent.append(bytes, size);
        return true;
    }

    /// Waits until the socket has taken what waits in memory, or has room when nothing does.
    bool Drain()
    {
        if (unsent.empty())
            return AwaitRoom();
        std::size_t sent = 0;
        while (sent < unsent.size() && AwaitRoom())
        {
            const ssize_t taken = ::send(peer, unsent.data() + sent, unsent.size() - sent, MSG_NOSIGNAL);
            if (taken < 0 && !WouldBlock())
                break;
            const auto moved = static_cast<std::size_t>(std::max<ssize_t>(taken, 0));
            sent += moved;
            uptake.Sent(moved);
        }
        gatherer.Release(sent);
        unsent.erase(0, sent);
        return unsent.empty();
    }

    socket_t peer;
    std::string request;
    RequestGatherer& gatherer;
    mutable Uptake uptake;
    std::string unsent;
    std::size_t next = 0, traffic = 0;
};

/// Answers requests that have arrived whole, one a connection, and lets its handler reach the socket, which the faults
/// need, and the byte ranges asked for, which it applies itself.
class OneShotServer : public httplib::Server
{
public:
    static inline thread_local socket_t connection = INVALID_SOCKET;
    static inline thread_local httplib::Ranges ranges;

    int Bind(int port)
    {
        set_socket_options([](socket_t socket) {
            const int on = 1;
            setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        });
        const int bound = port == 0 ? bind_to_any_port(Loopback) : bind_to_port(Loopback, port) ? port : -1;
        if (bound < 0)
            throw std::runtime_error(fmt::format("The sandbox cannot listen on port {}", port));
        ::listen(svr_sock_, SOMAXCONN); // The library's own backlog is too short for parallel downloads.
        return bound;
    }

    socket_t Listening() const { return svr_sock_; }

    void Answer(ArrivedStream& stream)
    {
        connection = stream.socket();
        bool closed = false;
        process_request(stream, true, closed,
                        [](httplib::Request& request) { ranges = std::exchange(request.ranges, {}); });
    }
};

/// The refusals of a request that the client never sends.
struct RequestRefusal
{
    int status;
    const char* message;
    const char* reason = ""; ///< Of a status that the server writes itself, where the library does not.
    const char* game = Status::TooLarge;
};

constexpr RequestRefusal RequestRefusals[] = {
    {PayloadTooLarge, "請求的內容太長。"},
    {LengthRequired, "請求必須註明內容的長度。"},
    {UnsupportedMediaType, "請求的內容不可壓縮。"},
    {HeadersTooLarge, "請求的標頭太長。", "Request Header Fields Too Large"},
    {BadRequest, "請求的格式不正確。", "Bad Request", Status::BadParameter},
    {ExpectationFailed, "伺服器無法滿足請求的期待。", "Expectation Failed", Status::BadParameter}};

/// The refusal of a body whose size shows only once it has been read: a chunked or compressed one, or a POST's
/// without a length. The client sends none of them, and a few kilobytes of gzip grow into gigabytes.
std::optional<int> UnboundedBody(const httplib::Request& request)
{
    if (request.has_header("Transfer-Encoding") || (request.method == "POST" && !request.has_header("Content-Length")))
        return LengthRequired;
    const std::string coding = request.get_header_value("Content-Encoding");
    if (!coding.empty() && coding != "identity")
        return UnsupportedMediaType;
    return std::nullopt;
}

/// A single range of a whole answer: its part, or a refusal when it starts beyond the end. Several ranges get the
/// whole answer, as the standard allows.
Reply Ranged(Reply reply, const httplib::Ranges& ranges)
{
    if (reply.status != 200 || ranges.size() != 1)
        return reply;
    const auto size = static_cast<ssize_t>(reply.Size());
    auto [first, last] = ranges.front();
    if (first < 0) // The last bytes, as many as the second number says.
        std::tie(first, last) = std::tuple(std::max<ssize_t>(0, size - last), size - 1);
    else if (last < 0 || last >= size)
        last = size - 1;
    if (first > last)
        return {.status = RangeNotSatisfiable, .type = reply.type, .range = fmt::format("bytes */{}", size)};
    reply.Cut(first, last - first + 1);
    reply.status = PartialContent;
    reply.range = fmt::format("bytes {}-{}/{}", first, last, size);
    return reply;
}

std::string TypeOf(const std::filesystem::path& file)
{
    static const std::map<std::filesystem::path, std::string> types{{".html", "text/html; charset=utf-8"},
                                                                    {".css", "text/css"},
                                                                    {".js", "text/javascript"},
                                                                    {".json", JsonType},
                                                                    {".png", "image/png"},
                                                                    {".jpg", "image/jpeg"}};
    const auto type = types.find(file.extension());
    return type == types.end() ? "application/octet-stream" : type->second;
}

/// Empty when the header has none, or one that does not decrypt.
std::string IdentityOf(Row header, const std::string& secret)
{
    try
    {
        if (header.Int("request_encrypt_type") != EncryptedIdentity)
            return header.Text("uuid");
        return Crypto::AesDecrypt(Crypto::FromBase64(header.Text("uuid")).value_or(""), secret,
                                  Crypto::FromBase64(header.Text("iv")).value_or(""));
    }
    catch (const Crypto::Error&)
    {
        return "";
    }
    catch (const Refusal&) // A mode beyond any number that the client has.
    {
        return "";
    }
}

JsonObject Masked(JsonObject data)
{
    for (auto& member : data)
        if (member.key().starts_with("password"))
            member.value() = "***";
    return data;
}

/// The answer's own bytes, from memory or read from its file as they are sent.
SpoiledAnswer::Reader ReaderOf(Reply& reply, const std::shared_ptr<const std::string>& body)
{
    if (!reply.file)
        return [body](std::size_t offset, std::span<char> bytes) {
            std::memcpy(bytes.data(), body->data() + offset, bytes.size());
            return true;
        };
    // A file cut short since it was opened ends the answer early, as a broken connection would.
    return [file = reply.file, start = reply.offset](std::size_t offset, std::span<char> bytes) {
        return file->Read(start + offset, bytes);
    };
}

/// How many bytes may go now: 0 ends the answer. None sends them as fast as the connection takes them.
using Pace = std::function<std::size_t()>;

/// Writes an answer's bytes as the connection takes them, a piece at a time, until it breaks off.
class AnswerWriter
{
public:
    AnswerWriter(std::shared_ptr<const SpoiledAnswer> answer, Pace pace)
        : answer(std::move(answer)), pace(std::move(pace))
    {
    }

    bool operator()(std::size_t offset, std::size_t length, httplib::DataSink& sink)
    {
        if (offset >= answer->End())
            return false;
        const std::size_t allowed = pace ? pace() : FilePieceBytes;
        if (allowed == 0)
            return false;
        piece.resize(std::min({length, answer->End() - offset, FilePieceBytes, allowed}));
        return answer->Read(offset, piece) && sink.write(piece.data(), piece.size());
    }

private:
    std::shared_ptr<const SpoiledAnswer> answer;
    Pace pace;
    std::string piece;
};

void Send(httplib::Response& response, Reply reply, std::optional<Fault> fault, Pace pace)
{
    if (reply.status != 200)
        response.status = reply.status;
    if (!reply.range.empty())
        response.set_header("Content-Range", reply.range);
    if (fault && IsShapeFault(*fault))
        reply = {.status = reply.status, .body = Reshaped(reply.file ? "" : reply.body, *fault), .type = JsonType};
    const std::size_t size = reply.Size();
    const auto body = std::make_shared<const std::string>(std::exchange(reply.body, {}));
    auto answer = std::make_shared<const SpoiledAnswer>(size, ReaderOf(reply, body), fault, *body);
    if (answer->Size() == 0)
        return;
    // Unlike a plain body, a provider's is never compressed.
    response.set_content_provider(answer->Size(), reply.type, AnswerWriter(std::move(answer), std::move(pace)));
}

}

struct Server::Listener
{
    Server& server;
    std::filesystem::path content;
    std::filesystem::path database;
    OneShotServer http;
    std::unique_ptr<RequestGatherer> gatherer;
    httplib::ThreadPool entrance{EntranceThreads};
    httplib::ThreadPool batches{BatchThreads};
    httplib::ThreadPool files{Server::FileThreads};
    std::atomic<int> releases = 0;
    std::atomic<bool> stopping = false;

    std::mutex watcherMutex;
    std::function<void(const LoggedRequest&)> watcher;

    std::mutex mutex; // Guards what follows.
    std::vector<PendingFault> faults;
    /// Each held connection, with the count of releases when it came.
    std::map<socket_t, int> stalls;
    RequestLog requests;
    bool maintenance = false;
    std::string storeVersion;

    void Start()
    {
        http.Get(".*", [this](const auto& request, auto& response) { Get(request, response); });
        http.Post(UserPath, [this](const auto& request, auto& response) { Post(Api::User, request, response); });
        http.Post(MasterPath, [this](const auto& request, auto& response) { Post(Api::Master, request, response); });
        http.set_payload_max_length(MostBodyBytes);
        // Runs before the body is read.
        http.set_pre_routing_handler([](const httplib::Request& request, httplib::Response& response) {
            const std::optional<int> refusal = UnboundedBody(request);
            if (!refusal)
                return httplib::Server::HandlerResponse::Unhandled;
            response.status = *refusal;
            return httplib::Server::HandlerResponse::Handled;
        });
        // A 400 is also the game's refusal of a batch, which has an answer of its own.
        http.set_error_handler(httplib::Server::HandlerWithResponse([this](const auto&, auto& response) {
            const auto* refusal = std::ranges::find(RequestRefusals, response.status, &RequestRefusal::status);
            if (refusal == std::end(RequestRefusals) || response.status == BadRequest)
                return httplib::Server::HandlerResponse::Unhandled;
            response.set_content(WriteJson(server.World().Refused(refusal->game, refusal->message)), JsonType);
            return httplib::Server::HandlerResponse::Handled;
        }));
        const RequestGatherer::Bounds bounds{.headBytes = MostHeadBytes,
                                             .headLines = MostHeadLines,
                                             .bodyBytes = MostBodyBytes,
                                             .heldBytes = MostHeldBytes,
                                             .connections = Server::MostConnections,
                                             .deadline = RequestDeadline,
                                             .stall = WriteTimeout,
                                             .linger = Linger};
        gatherer = std::make_unique<RequestGatherer>(http.Listening(), bounds, [this](GatheredRequest request) {
            PoolOf(request.bytes).enqueue([this, request = std::move(request)] { Answer(request); });
        });
    }

    /// The threads that answer a request, by its request line.
    httplib::ThreadPool& PoolOf(std::string_view request)
    {
        if (request.starts_with("POST "))
            return batches;
        constexpr std::string_view Get = "GET ";
        if (!request.starts_with(Get))
            return files;
        const std::string_view target =
            request.substr(Get.size(), request.find_first_of(" ?\r\n", Get.size()) - Get.size());
        return std::ranges::find(EntrancePaths, target) != std::end(EntrancePaths) ? entrance : files;
    }

    /// The pools' threads start with them: a server that fails to start, or throws while it does, must stop them too,
    /// or their pool waits for them for ever.
    ~Listener() { Stop(); }

    void Stop()
    {
        if (stopping.exchange(true))
            return;
        if (gatherer)
            gatherer->Stop();
        entrance.shutdown();
        batches.shutdown();
        files.shutdown();
        if (http.Listening() != INVALID_SOCKET)
            ::close(http.Listening());
    }

    void Answer(const GatheredRequest& request)
    {
        ArrivedStream stream(request.socket, request.bytes, *gatherer);
        if (request.refusal)
            Refuse(stream, *request.refusal);
        else
            http.Answer(stream);
        // The allocator keeps what each thread frees for that thread, which over many threads would come to
        // gigabytes.
        if (stream.Traffic() > LargeExchangeBytes)
            ReturnFreedMemory();
        gatherer->Close(request.socket, stream.TakeUnsent());
    }

    /// Answers a request that is refused before the library reads it.
    void Refuse(ArrivedStream& stream, int status)
    {
        const auto* refusal = std::ranges::find(RequestRefusals, status, &RequestRefusal::status);
        const std::string body = WriteJson(server.World().Refused(refusal->game, refusal->message));
        const std::string answer =
            fmt::format("HTTP/1.1 {} {}\r\nContent-Type: {}\r\nContent-Length: {}\r\nConnection: close\r\n\r\n{}",
                        status, refusal->reason, JsonType, body.size(), body);
        for (std::size_t sent = 0; sent < answer.size();)
        {
            const ssize_t written = stream.write(answer.data() + sent, answer.size() - sent);
            if (written < 0)
                return;
            sent += static_cast<std::size_t>(written);
        }
    }

    void Get(const httplib::Request& request, httplib::Response& response)
    {
        Serve({{.path = request.path}}, response, [&](std::string& status) -> std::optional<Reply> {
            Reply reply = Ranged(Document(request), OneShotServer::ranges);
            status = std::to_string(reply.status);
            return reply;
        });
    }

    void Post(Api api, const httplib::Request& request, httplib::Response& response)
    {
        if (!BuildsAtMost(request.body, MostBodyValues))
        {
            response.status = PayloadTooLarge;
            return;
        }
        const Json envelope = ParseJson(request.body).value_or(Json());
        const std::string identity = IdentityOf(Row(envelope)["header"], server.secret);
        const std::string scene = request.get_header_value("X-QV-Scene");
        std::vector<Action> actions;
        // One more than the game takes is enough for its refusal.
        for (const Row action : Row(envelope).List("requests") | std::views::take(Game::MostActions + 1))
            actions.push_back({action.Text("action"), action["data"].Object()});
        std::vector<LoggedRequest> entries;
        if (actions.size() > Game::MostActions) // It is refused; one line says so.
            entries.push_back({.path = request.path, .identity = identity, .scene = scene});
        else
            for (const Action& action : actions)
                entries.push_back({request.path, action.name, Masked(action.data), identity, scene});

        Serve(std::move(entries), response, [&](std::string& status) -> std::optional<Reply> {
            Json answer = JsonObject{{"header", JsonObject{{"status", "503"}}}};
            try
            {
                if (!AnnounceService(response))
                    answer = server.World().Answer(api, identity, actions);
            }
            catch (const Crowded&)
            {
                // Closed unanswered, which the client offers to send again, where a refusal would end on its notice.
                return std::nullopt;
            }
            status = Row(answer)["header"].Text("status");
            return Reply{status == "200" || status == "503" ? 200 : 400, WriteJson(answer)};
        });
    }

    /// Logs the request and answers it, unless a fault gets in the way or there is no answer, which closes the
    /// connection unanswered.
    void Serve(std::vector<LoggedRequest> entries, httplib::Response& response,
               const std::function<std::optional<Reply>(std::string& status)>& answer)
    {
        const int releasesBefore = releases;
        if (const std::scoped_lock lock(watcherMutex); watcher && !entries.empty())
            watcher(entries.front());
        const std::optional<Fault> fault = TakeFault(entries);
        const auto logged = Remember(std::move(entries));
        if (fault == Fault::Drop || (fault == Fault::Stall && !WaitForRelease(releasesBefore)))
            return HangUp();

        std::string status;
        std::optional<Reply> reply = answer(status);
        if (!reply)
            return HangUp();
        Send(response, std::move(*reply), fault, fault == Fault::Trickle ? Trickle() : Pace());
        const std::scoped_lock lock(mutex);
        requests.Conclude(logged, status);
    }

    /// Ends the connection with no answer at all, as a network failure would.
    static void HangUp() { ::shutdown(OneShotServer::connection, SHUT_RDWR); }

    RequestLog::Entries Remember(std::vector<LoggedRequest> entries)
    {
        const std::scoped_lock lock(mutex);
        return requests.Add(std::move(entries));
    }

    std::optional<Fault> TakeFault(const std::vector<LoggedRequest>& entries)
    {
        const std::scoped_lock lock(mutex);
        for (PendingFault& pending : faults)
            for (const LoggedRequest& entry : entries)
                if (pending.times > 0 &&
                    (entry.action == pending.target || entry.path.find(pending.target) != std::string::npos))
                {
                    --pending.times;
                    return pending.fault;
                }
        return std::nullopt;
    }

    /// False when the client has gone or the server stops. `isOver` may end the wait sooner.
    bool WaitForRelease(int releasesBefore, const std::function<bool()>& isOver = {})
    {
        std::unique_lock lock(mutex);
        const auto stall = stalls.emplace(OneShotServer::connection, releasesBefore).first;
        lock.unlock();
        while (IsHeld(*stall, 2) && !(isOver && isOver()))
            continue;
        lock.lock();
        stalls.erase(stall);
        return releases != releasesBefore;
    }

    /// A byte each `TrickleSeconds` of the server's clock, held as a stall in between, until the stalls are released.
    Pace Trickle()
    {
        struct State
        {
            int releasesBefore;
            Time next;
        };
        auto state = std::make_shared<State>(releases, server.World().Now() + TrickleSeconds);
        return [this, state] {
            const auto isDue = [&] { return server.World().Now() >= state->next; };
            if (state->releasesBefore != releases || WaitForRelease(state->releasesBefore, isDue))
                return FilePieceBytes;
            if (!isDue())
                return std::size_t(0);
            state->next += TrickleSeconds;
            return std::size_t(1);
        };
    }

    bool IsHeld(const std::pair<const socket_t, int>& stall, int waitMilliseconds) const
    {
        pollfd peer{.fd = stall.first, .events = POLLRDHUP};
        return releases == stall.second && !stopping && ::poll(&peer, 1, waitMilliseconds) <= 0;
    }

    /// Sets the version and maintenance headers. True during maintenance.
    bool AnnounceService(httplib::Response& response)
    {
        const std::scoped_lock lock(mutex);
        response.set_header("Mainte-Mode", maintenance ? "true" : "false");
        if (maintenance)
        {
            response.set_header("Mainte-Title", Url::Escape("維護中"));
            response.set_header("Mainte-Message", Url::Escape("小鎮正在整修燈塔，請稍後再來。"));
        }
        if (!storeVersion.empty())
        {
            response.set_header("Binary-Version", storeVersion);
            response.set_header("Binary-Url", server.url + "/web/");
            response.set_header("Minimum-OS-Version", MinimumOsVersion);
        }
        return maintenance;
    }

    Reply Document(const httplib::Request& request)
    {
        const std::string& url = server.url;
        if (request.path == "/accesspoint")
            return {.body = WriteJson(JsonObject{{"body", JsonObject{{"dir", ""},
                                                                     {"api", url + "/api/"},
                                                                     {"usr", url + UserPath},
                                                                     {"mst", url + MasterPath},
                                                                     {"web", url + "/web/"},
                                                                     {"res", url + "/userdata/"}}}})};
        if (request.path == "/serverlist")
        {
            const JsonArray servers(1, JsonObject{{"version", request.get_param_value("ver")},
                                                  {"apiUrl", url + "/api/"},
                                                  {"userdataUrl", url + "/userdata/"}});
            return {.body = WriteJson(JsonObject{{"google", servers}, {"apple", servers}})};
        }
        if (const Row document = server.World().Tables().Table("promotion")[request.path])
            return {.body = WriteJson(document.Object())};
        if (const std::optional<std::string> code = ThumbnailCode(request.path))
        {
            if (std::optional<std::string> picture = server.World().AvatarThumbnail(*code))
                return {.body = std::move(*picture), .type = "image/png"};
            if (const std::optional<std::string> sample = RivalThumbnailPath(*code))
                return File(*sample);
            // The town's other players have a portrait of the sample game.
            return File("/avatar_thumbnails/" + *code + ".png");
        }
        if (Reply reply = File(request.path); reply.status != 404)
            return reply;
        return File(OriginalOfCopy(request.path));
    }

    /// A copy's file, such as "thumbnail/card_1_5~12.png" of a card that a grown master copied, is its original's.
    static std::string OriginalOfCopy(std::string_view path)
    {
        const std::size_t name = path.rfind('/') + 1, mark = path.rfind('~'), dot = path.rfind('.');
        if (mark == std::string_view::npos || mark < name || dot == std::string_view::npos || dot < mark + 2 ||
            !std::all_of(path.begin() + mark + 1, path.begin() + dot, [](char c) { return c >= '0' && c <= '9'; }))
            return std::string(path);
        return fmt::format("{}{}", path.substr(0, mark), path.substr(dot));
    }

    /// The friend search code of "/userdata/avatar/thumbnail/{its last character}/{it}_s.png".
    static std::optional<std::string> ThumbnailCode(std::string_view path)
    {
        constexpr std::string_view Folder = "/userdata/avatar/thumbnail/", Suffix = "_s.png";
        if (!path.starts_with(Folder) || !path.ends_with(Suffix))
            return std::nullopt;
        path.remove_prefix(Folder.size());
        path.remove_suffix(Suffix.size());
        const std::size_t slash = path.find('/');
        if (slash == std::string_view::npos || slash + 1 >= path.size())
            return std::nullopt;
        const std::string_view last = path.substr(0, slash), code = path.substr(slash + 1);
        if (last.size() != 1 || code.back() != last.front())
            return std::nullopt;
        return std::string(code);
    }

    Reply File(const std::string& path) const
    {
        const std::optional<std::filesystem::path> inner = Servable(path);
        const std::shared_ptr<const OpenFile> file = inner ? OpenedBelow(*inner) : nullptr;
        if (!file)
            return {404, "Not found: " + path, "text/plain"};
        return {.type = TypeOf(*inner), .file = file, .size = file->Size()};
    }

    /// Below the content folder, the path of a path's file once its links are followed, when it lies in the folder.
    std::optional<std::filesystem::path> Servable(const std::string& path) const
    {
        auto file = Files::Below(content, path);
        std::error_code error;
        if (file && std::filesystem::is_directory(*file, error))
            *file /= "index.html";
        const std::filesystem::path folder = std::filesystem::canonical(content, error);
        const std::filesystem::path real = file && !error ? std::filesystem::canonical(*file, error) : "";
        const auto [outside, inside] = std::mismatch(folder.begin(), folder.end(), real.begin(), real.end());
        if (error || outside != folder.end() || inside == real.end())
            return std::nullopt;
        return real.lexically_relative(folder);
    }

    /// The file at a path below the content folder, opened without following a link at any step, so that a name
    /// swapped for a link since the path was resolved is refused rather than followed out of the folder. None unless
    /// it is a regular file and none of the database's: closing a file of the database in this process would drop
    /// SQLite's locks on it, so the name is checked before it is opened, and the file opened must be the one checked.
    std::shared_ptr<const OpenFile> OpenedBelow(const std::filesystem::path& inner) const
    {
        const Descriptor folder = FolderBelow(inner.parent_path());
        const std::filesystem::path name = inner.filename();
        struct stat named{};
        if (!folder || ::fstatat(folder.Number(), name.c_str(), &named, AT_SYMLINK_NOFOLLOW) != 0 ||
            !S_ISREG(named.st_mode) || IsOfTheDatabase(named))
            return nullptr;
        // Without blocking, should a pipe take the name's place before it opens.
        Descriptor file(::openat(folder.Number(), name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
        struct stat opened{};
        if (!file || ::fstat(file.Number(), &opened) != 0 || !IsSameFile(opened, named))
            return nullptr;
        return std::make_shared<const OpenFile>(std::move(file), static_cast<std::size_t>(opened.st_size));
    }

    /// A folder below the content folder, each step a folder of its own rather than a link.
    Descriptor FolderBelow(const std::filesystem::path& inner) const
    {
        Descriptor folder(::open(content.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
        for (auto name = inner.begin(); folder && name != inner.end(); ++name)
            folder =
                Descriptor(::openat(folder.Number(), name->c_str(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        return folder;
    }

    static bool IsSameFile(const struct stat& one, const struct stat& other)
    {
        return one.st_dev == other.st_dev && one.st_ino == other.st_ino;
    }

    bool IsOfTheDatabase(const struct stat& file) const
    {
        if (database.empty())
            return false;
        return std::ranges::any_of(std::array{"", "-wal", "-shm", "-journal"}, [&](const char* suffix) {
            struct stat own{};
            return ::stat((database.string() + suffix).c_str(), &own) == 0 && IsSameFile(file, own);
        });
    }
};

Server::Server(Options options)
    : secret(options.secret), listener(std::make_unique<Listener>(*this, options.content, options.database))
{
    url = fmt::format("http://{}:{}", Loopback, listener->http.Bind(options.port));
    game = std::make_unique<Game>(std::move(options), url);
    listener->Start();
}

// The listener stops its threads as it goes, before the game that they serve.
Server::~Server() = default;

JsonObject Server::ClientSettings() const
{
    const JsonObject endpoints{{"ConfName", "production"},
                               {"ApiUrl", url + "/api/"},
                               {"UserApiUrl", url + UserPath},
                               {"MasterApiUrl", url + MasterPath},
                               {"WebviewSiteUrl", url + "/web/"},
                               {"UserdataSiteUrl", url + "/userdata/"},
                               {"AccessPointCheckUrl", url + "/accesspoint"},
                               {"ServerListCheckUrl", url + "/serverlist"},
                               {"EncryptType", EncryptedIdentity},
                               {"Dri", 1},
                               {"Secret", secret}};
    return {{"HttpConfRepositoryData", JsonObject{{"ConfDatas", JsonArray(1, endpoints)}}},
            {"contactUrl", url + "/web/contact.html?"},
            {"contactusUrl", url + "/web/contact.html?id={0}"},
            {"contactusMinorityUrl", url + "/web/contact-minor.html"},
            {"contactusDeleteAccountUrl", url + "/web/delete-account.html?id={0}"},
            {"webPaymentUrl", url + "/web/payment/index.html"}};
}

void Server::Inject(Fault fault, std::string target, int times)
{
    const std::scoped_lock lock(listener->mutex);
    listener->faults.push_back({fault, std::move(target), times});
}

void Server::Watch(std::function<void(const LoggedRequest&)> watcher)
{
    const std::scoped_lock lock(listener->watcherMutex);
    listener->watcher = std::move(watcher);
}

void Server::ClearFaults()
{
    game->ClearFailures();
    const std::scoped_lock lock(listener->mutex);
    listener->faults.clear();
    ReleaseStalls();
}

void Server::ReleaseStalls()
{
    ++listener->releases;
}

int Server::StalledCount() const
{
    // Asked afresh, so that the answer does not wait for a held thread to notice its end.
    const std::scoped_lock lock(listener->mutex);
    return static_cast<int>(
        std::ranges::count_if(listener->stalls, [this](const auto& stall) { return listener->IsHeld(stall, 0); }));
}

void Server::SetMaintenance(bool on)
{
    const std::scoped_lock lock(listener->mutex);
    listener->maintenance = on;
}

void Server::SetStoreVersion(std::string version)
{
    const std::scoped_lock lock(listener->mutex);
    listener->storeVersion = std::move(version);
}

std::vector<LoggedRequest> Server::Requests() const
{
    const std::scoped_lock lock(listener->mutex);
    return listener->requests.Copies();
}

JsonObject Server::Last(std::string_view action) const
{
    const std::scoped_lock lock(listener->mutex);
    std::optional<JsonObject> data = listener->requests.LastData(action);
    if (!data)
        throw std::runtime_error(fmt::format("The client never sent {}", action));
    return std::move(*data);
}

int Server::Count(std::string_view action) const
{
    const std::scoped_lock lock(listener->mutex);
    return listener->requests.Count(action);
}

std::string Server::LastIdentity() const
{
    return game->LastIdentity();
}

void Server::ClearRequests()
{
    const std::scoped_lock lock(listener->mutex);
    listener->requests.Clear();
}

}
