/*
 * Starts real servers inside the test process and talks to them over loopback: through an HTTP
 * client where the answer counts, and through raw sockets where the timing or the exact bytes of a
 * request do. After a request, tests also look at the server from within, at its log, its players
 * and its count of stalled answers. Faults are set up by injection or by a command before the
 * request they are meant for. Client and server share one process, so a memory reading covers
 * both, and tests that measure memory must not collect large answers themselves.
 */
#include "sandbox/Server.h"

#include "Engine/Data/Crypto.h"
#include "Engine/Data/Gzip.h"
#include "Engine/Data/TemporaryFolder.h"
#include "Engine/Render/Bitmap.h"
#include "Sandbox/GameHolder.h"
#include "sandbox/Commands.h"
#include "sandbox/Pictures.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <httplib.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <malloc.h>
#include <poll.h>
#include <sys/stat.h>

#include <cstdio>
#include <fstream>
#include <future>
#include <thread>

namespace Sandbox
{
namespace
{

/// How long a test waits for what must come, however loaded the machine, where how soon it comes is not the point.
constexpr std::chrono::minutes Patience{1};

/// A connection of its own, which sends what it is told when it is told.
class RawConnection
{
public:
    /// A `receiveBuffer` other than 0 sets how much its socket takes before the client reads.
    explicit RawConnection(const std::string& url, int receiveBuffer = 0) : peer(::socket(AF_INET, SOCK_STREAM, 0))
    {
        // This has to come before connecting, because TCP settles the window it offers from the
        // buffer size as the connection is made. Set later, it would not reliably keep the kernel
        // from taking in more of an answer than the test means it to.
        if (receiveBuffer > 0)
            ::setsockopt(peer, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
        sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(std::stoi(url.substr(url.rfind(':') + 1)))};
        ::inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
        if (::connect(peer, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
            throw std::runtime_error("Cannot connect");
    }
    // The moved-from object is left with -1, which the destructor skips, so that one descriptor is
    // closed once. Vectors of connections rely on this: as they grow they move their elements and
    // destroy the old ones, which would otherwise close sockets still in use.
    RawConnection(RawConnection&& other) noexcept : peer(std::exchange(other.peer, -1)) {}
    ~RawConnection()
    {
        if (peer >= 0)
            ::close(peer);
    }

    // Some tests go on sending to connections that the server has closed. Without MSG_NOSIGNAL
    // such a send would raise SIGPIPE and end the whole test process. Its result is ignored, as
    // tests judge by what the server answers.
    void Send(std::string_view text) const { ::send(peer, text.data(), text.size(), MSG_NOSIGNAL); }
    /// Tells the server that nothing more comes.
    void Finish() const { ::shutdown(peer, SHUT_WR); }

    /// What arrives until the server closes, or until `longest` has passed.
    std::string Answer(std::chrono::milliseconds longest) const
    {
        return Receive(longest, [](std::string_view) { return false; });
    }

    /// What arrives until it comes to `bytes`, the server closes, or `longest` has passed.
    std::string Receive(std::size_t bytes, std::chrono::milliseconds longest = Patience) const
    {
        return Receive(longest, [&](std::string_view answer) { return answer.size() >= bytes; });
    }

    /// What arrives until it holds a whole head.
    std::string ReceiveHead() const
    {
        return Receive(Patience,
                       [](std::string_view answer) { return answer.find("\r\n\r\n") != std::string_view::npos; });
    }

    /// What arrives until it is enough, the server closes, or `longest` has passed.
    std::string Receive(std::chrono::milliseconds longest, const std::function<bool(std::string_view)>& isEnough) const
    {
        // Waits in slices of 10 ms, so that the deadline is checked even when nothing arrives. The
        // condition is tested between reads of up to 4096 bytes, so the result may run past what
        // was asked for, and it is shorter when the server closes or time runs out. Callers have
        // to check what they got. A condition that holds from the start reads nothing.
        std::string answer;
        const auto deadline = std::chrono::steady_clock::now() + longest;
        for (std::array<char, 4096> buffer{}; !isEnough(answer) && std::chrono::steady_clock::now() < deadline;)
        {
            pollfd ready{.fd = peer, .events = POLLIN};
            if (::poll(&ready, 1, 10) <= 0)
                continue;
            const ssize_t received = ::recv(peer, buffer.data(), buffer.size(), 0);
            if (received <= 0)
                break;
            answer.append(buffer.data(), static_cast<std::size_t>(received));
        }
        return answer;
    }

    /// Up to `most` bytes of what has arrived, without waiting; none once the server has closed.
    std::optional<std::string> Take(std::size_t most) const
    {
        std::string bytes(most, '\0');
        const ssize_t received = ::recv(peer, bytes.data(), bytes.size(), MSG_DONTWAIT);
        // Zero bytes mean that the server has closed its side, and an error other than "would
        // block" that the connection is gone. When there is simply nothing to read yet, the result
        // is an empty string instead, so callers can tell a slow server from a closed connection.
        if (received == 0 || (received < 0 && errno != EAGAIN && errno != EWOULDBLOCK))
            return std::nullopt;
        bytes.resize(static_cast<std::size_t>(std::max<ssize_t>(received, 0)));
        return bytes;
    }

    /// Whatever the server answers on the way.
    bool IsClosedWithin(std::chrono::milliseconds longest) const
    {
        // Reads and throws away what still arrives, because the close shows only behind the data
        // sent before it. An error such as a reset counts as closed too. The connection's answer
        // cannot be read afterwards.
        const auto deadline = std::chrono::steady_clock::now() + longest;
        for (std::array<char, 512> buffer{}; std::chrono::steady_clock::now() < deadline;)
        {
            pollfd ready{.fd = peer, .events = POLLIN};
            if (::poll(&ready, 1, 10) > 0 && ::recv(peer, buffer.data(), buffer.size(), 0) <= 0)
                return true;
        }
        return false;
    }

private:
    int peer;
};

// A line of this file reads like "VmHWM:    20480 kB". The number is parsed from behind the key,
// skipping the blanks and stopping at the unit, and the division turns kilobytes into megabytes:
// 20480 becomes 20. The key is given with its colon, so that it matches a whole name.
double StatusMegabytes(std::string_view key)
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with(key))
            return std::stod(line.substr(key.size())) / 1024;
    throw std::runtime_error(fmt::format("No {} in the process status", key));
}

/// This process's highest resident memory so far.
double PeakMegabytes()
{
    // The mark does not fall when memory is freed, so the difference between two readings is how
    // far the peak rose in between, including what has been given back since.
    return StatusMegabytes("VmHWM:");
}

/// The resident memory once the allocator has given back what its threads freed. The address sanitizer's allocator
/// cannot be trimmed.
double HeldMegabytes()
{
#if defined(__has_feature)
#if !__has_feature(address_sanitizer)
    ::malloc_trim(0);
#endif
#elif !defined(__SANITIZE_ADDRESS__)
    ::malloc_trim(0);
#endif
    return StatusMegabytes("VmRSS:");
}

// Holds a server on default options, made anew for each test, so that players, log and pending
// faults do not carry over. Its requests go out as encrypted batches for a player named "ME"
// unless a test says otherwise, and each call opens a client of its own.
class SandboxServer : public testing::Test
{
protected:
    httplib::Result Get(const std::string& path) { return httplib::Client(server.Url()).Get(path); }

    httplib::Result Post(const char* action, JsonObject data = {}, const char* api = "user",
                         const std::string& identity = "ME")
    {
        return PostBatch(JsonArray(1, JsonObject{{"action", action}, {"data", data}}), api, identity);
    }

    // Builds the envelope around the actions: the identity is encrypted with the secret of default
    // options, which the fixture's server runs on too, and travels in base64 beside its vector.
    // The vector has 16 characters because AES works on blocks of 16 bytes. The result is empty
    // when the server closes without an answer, so tests that expect this must check it before
    // they look inside.
    httplib::Result PostBatch(JsonArray requests, const char* api = "user", const std::string& identity = "ME")
    {
        const std::string vector = "0123456789abcdef";
        const JsonObject header{{"uuid", Crypto::ToBase64(Crypto::AesEncrypt(identity, Options().secret, vector))},
                                {"request_encrypt_type", 2},
                                {"iv", Crypto::ToBase64(vector)}};
        const JsonObject envelope{{"header", header}, {"requests", std::move(requests)}};
        // A batch that waits for the game is not given up on, so that only the server ends it unanswered.
        httplib::Client client(server.Url());
        client.set_read_timeout(Patience);
        return client.Post(fmt::format("/api/{}/api/", api), WriteJson(envelope), "application/json");
    }

    // Reads the status the game writes into its JSON header, which is apart from the HTTP status.
    // A body that is not JSON is read as an empty document. The result must hold an answer, since
    // it is dereferenced unchecked.
    static std::string StatusOf(const httplib::Result& answer)
    {
        return Row(ParseJson(answer->body).value_or(Json()))["header"].Text("status");
    }

    Server server;
};

TEST_F(SandboxServer, LogsBatchesUnderTheDecryptedIdentityWithoutPasswords)
{
    EXPECT_EQ(Post("takeover/confirm", {{"take_over_id", "X"}, {"password", "tide1234"}})->status, 200);
    EXPECT_EQ(server.LastIdentity(), "ME");
    EXPECT_EQ(server.Last("takeover/confirm")["take_over_id"], "X");
    EXPECT_EQ(RunCommand(server, "log").find("tide1234"), std::string::npos);
    EXPECT_EQ(httplib::Client(server.Url()).Post("/api/user/api/", "{", "application/json")->status, 400);
}

TEST_F(SandboxServer, AnIdentityThatDecryptsToNoTextIsRefusedRatherThanMadeAPlayer)
{
    // These bytes form no UTF-8 text, so the decryption itself works and its outcome is what gets
    // refused. The empty last identity shows that the request was not put down to any player.
    const auto answer = Post("user/status", {}, "user", "\xFF\xFE\xFD");
    EXPECT_EQ(answer->status, 400);
    EXPECT_EQ(Row(ParseJson(answer->body).value())["header"].Text("status"), "9001");
    EXPECT_EQ(server.LastIdentity(), "");

    // The mode is the largest unsigned 64-bit number, which no signed 64-bit integer can hold. It
    // has to be refused like an unknown mode, although the identity beside it would be readable as
    // plain text.
    const auto unknownMode = httplib::Client(server.Url())
                                 .Post("/api/user/api/",
                                       R"({"header": {"request_encrypt_type": 18446744073709551615, "uuid": "ME"},
                                           "requests": [{"action": "user/status", "data": {}}]})",
                                       "application/json");
    EXPECT_EQ(unknownMode->status, 400);
    EXPECT_EQ(Row(ParseJson(unknownMode->body).value())["header"].Text("status"), "9001");
}

TEST_F(SandboxServer, RefusesMoreActionsOrALongerBodyThanTheClientSendsAndAnswersARepeatedMasterOnce)
{
    // The same master action over and over: at the bound it is answered with one response for the
    // whole batch, and one action more has the batch refused.
    const auto voices = [](std::size_t count) {
        return JsonArray(count, JsonObject{{"action", "voice/mst"}, {"data", JsonObject()}});
    };
    const auto most = PostBatch(voices(Game::MostActions), "master");
    EXPECT_EQ(most->status, 200);
    EXPECT_EQ(Row(ParseJson(most->body).value()).List("response").size(), 1);

    const auto tooMany = PostBatch(voices(Game::MostActions + 1), "master");
    EXPECT_EQ(tooMany->status, 400);
    EXPECT_EQ(StatusOf(tooMany), Status::TooLarge);

    const auto tooLong = Post("user/savename", {{"name", std::string(3 << 20, 'a')}});
    EXPECT_EQ(tooLong->status, 413);
    EXPECT_EQ(StatusOf(tooLong), Status::TooLarge);
    EXPECT_EQ(server.Count("user/savename"), 0);

    // Within the length, but a tree of hundreds of thousands of values, which would take a hundred megabytes to parse.
    const auto tree = Post("user/status", {{"tree", JsonArray(400'000, JsonArray{0})}});
    EXPECT_EQ(tree->status, 413);
    EXPECT_EQ(StatusOf(tree), Status::TooLarge);
    EXPECT_EQ(server.Count("user/status"), 0);
    EXPECT_EQ(Post("user/status", {{"list", JsonArray(2'000, JsonObject{{"card_id", 1}})}})->status, 200);
}

TEST_F(SandboxServer, ABodyWhoseSizeIsKnownOnlyOnceItIsReadIsRefusedUnread)
{
    // A few kilobytes of gzip grow to a gigabyte, and a body without a length runs on until the client stops.
    const std::string body =
        WriteJson(JsonObject{{"header", JsonObject{{"uuid", "ME"}}},
                             {"requests", JsonArray{JsonObject{{"action", "user/status"}, {"data", JsonObject()}}}}});
    const std::string packed = Gzip::Compress(body);
    // The headers passed in bring their own line ends, as the format adds just the blank line that
    // closes the head. The chunked case is a single chunk, led by its size in hexadecimal, and
    // then the chunk of size zero that ends the body.
    const auto request = [](std::string_view headers, std::string_view content) {
        return fmt::format("POST /api/user/api/ HTTP/1.1\r\nHost: here\r\nContent-Type: application/json\r\n{}\r\n{}",
                           headers, content);
    };
    const struct
    {
        const char* what;
        std::string request;
        std::string_view status;
    } cases[] = {
        {"plain", request(fmt::format("Content-Length: {}\r\n", body.size()), body), "200"},
        {"chunked",
         request("Transfer-Encoding: chunked\r\n", fmt::format("{:x}\r\n{}\r\n0\r\n\r\n", body.size(), body)), "411"},
        {"without a length", request("", body), "411"},
        {"compressed", request(fmt::format("Content-Encoding: gzip\r\nContent-Length: {}\r\n", packed.size()), packed),
         "415"},
    };
    for (const auto& [what, text, status] : cases)
    {
        // Emptied before each case, so that the count below is this case's own: one for the
        // request let through, none for a refused one.
        server.ClearRequests();
        const RawConnection connection(server.Url());
        connection.Send(text);
        // Closing the sending side gives the body without a length an end, so that a server which
        // did read it would finish and be found out by its status, not by a timeout.
        connection.Finish();
        const std::string answer = connection.Answer(std::chrono::seconds(8));
        EXPECT_TRUE(answer.starts_with(fmt::format("HTTP/1.1 {} ", status))) << what << ": " << answer.substr(0, 40);
        const bool refused = status != "200";
        EXPECT_EQ(server.Count("user/status"), refused ? 0 : 1) << what;
        if (refused)
            EXPECT_NE(answer.find(fmt::format(R"("status":"{}")", Status::TooLarge)), std::string::npos) << what;
    }
}

TEST_F(SandboxServer, TheLogKeepsTheLatestRequestsWithinItsBoundsAndNoDataOfARefusedOne)
{
    EXPECT_EQ(Post("no/such", {{"note", "kept out"}})->status, 400);
    EXPECT_TRUE(server.Last("no/such").empty());
    EXPECT_EQ(server.Requests().back().status, Status::UnknownAction);

    // Twenty requests of a megabyte each go beyond what the log keeps. The latest must survive
    // with its data, fewer than 16 may remain, and the refused request from before them must have
    // been pushed out.
    const std::string padding(1 << 20, 'a');
    for (int request = 0; request < 20; ++request)
        Post("user/status", {{"padding", padding}, {"request", request}});
    EXPECT_EQ(server.Last("user/status")["request"], 19);
    EXPECT_LT(server.Count("user/status"), 16);
    EXPECT_EQ(server.Count("no/such"), 0);

    // Data of many small values takes far more memory than its text.
    server.ClearRequests();
    const double before = HeldMegabytes();
    const JsonObject tree{{"tree", JsonArray(400, JsonArray{0})}};
    const JsonArray batch(Game::MostActions, JsonObject{{"action", "user/badge"}, {"data", tree}});
    // Counts in whole batches and runs on at the bound itself, so that more requests are sent than
    // the log may keep. With a bound of 1000 and batches of 50, for example, it would send 21
    // batches, or 1050 requests.
    for (std::size_t count = 0; count <= Server::MostLoggedRequests; count += batch.size())
        PostBatch(batch);
    // The shift turns the bound from bytes into megabytes, and the log may cost up to twice that.
    // Together with the next check this binds it from both sides: it must not outgrow its bound,
    // nor stay small by throwing away more than half of the requests it may hold.
    EXPECT_LT(HeldMegabytes() - before, 2 * (Server::MostLoggedBytes >> 20)) << "megabytes more";
    const auto requests = server.Requests();
    EXPECT_GT(requests.size(), Server::MostLoggedRequests / 2);
    EXPECT_EQ(requests.back().data, tree);
}

TEST_F(SandboxServer, ServesThePackagesOfItsManifestAndNothingOutsideItsFolder)
{
    const Json answer = ParseJson(Post("manifest/resource", {}, "master")->body).value();
    // The manifest gives full addresses on this server. Cutting the server's own address off the
    // front leaves the path to ask for, and the body that comes back must be as long as the
    // manifest says.
    const Row partition =
        Row(answer).List("response")[0]["data"].Find("index", "code", "PackageTextureItem").List("partitions").at(0);
    ASSERT_TRUE(partition.Text("url").starts_with(server.Url()));
    EXPECT_EQ(std::ssize(Get(partition.Text("url").substr(server.Url().size()))->body), partition.Int("size"));
    EXPECT_EQ(Get("/web//terms_of_service/")->status, 200);
    EXPECT_EQ(Get("/promotion/event/get/now.json?t=1")->status, 200);
    EXPECT_EQ(Get("/../resources/stringsdata.csv")->status, 404);
    EXPECT_EQ(Post("story/ticket", {{"ticket_cd", "../catalog"}}, "master")->status, 400);
}

TEST_F(SandboxServer, APartIsCutToTheEndAndOneBeyondItIsRefused)
{
    // Positions in a range count from zero and include the last one. For a document of 100 bytes,
    // "bytes=2-999999999" is cut to "bytes 2-99/100" and brings 98 bytes, while "bytes=-3" brings
    // the last three. A start past the end is refused with 416, and the answer then tells the
    // whole size alone.
    const std::string whole = Get("/accesspoint")->body;
    const auto part = [&](const char* range) {
        return httplib::Client(server.Url()).Get("/accesspoint", {{"Range", range}});
    };
    const auto beyond = part("bytes=999999999-");
    ASSERT_TRUE(beyond);
    EXPECT_EQ(beyond->status, 416);
    EXPECT_EQ(beyond->get_header_value("Content-Range"), fmt::format("bytes */{}", whole.size()));
    const auto tail = part("bytes=2-999999999");
    EXPECT_EQ(tail->status, 206);
    EXPECT_EQ(tail->get_header_value("Content-Range"), fmt::format("bytes 2-{}/{}", whole.size() - 1, whole.size()));
    EXPECT_EQ(tail->body, whole.substr(2));
    EXPECT_EQ(part("bytes=-3")->body, whole.substr(whole.size() - 3));
}

/// A content folder whose entries link to the packed content, so that a server can start on it.
void LinkPackedContent(const std::filesystem::path& folder)
{
    // Links just the top entries, so nothing is copied and whole subfolders come along behind one
    // link. A test can add files beside them or remove a link without touching the packed content.
    for (const auto& entry : std::filesystem::directory_iterator(PackedContent()))
        std::filesystem::create_symlink(entry.path(), folder / entry.path().filename());
}

/// What a server on these options throws as it starts: "started" when it starts, and "still starting" when it has done
/// neither in time. A start that hangs cannot be ended, so the try is left to itself.
std::string StartError(Options options)
{
    // The promise is shared with the detached thread, which may outlive this call when a start
    // hangs. A future from std::async would not do, as its destructor waits for the task and would
    // hang along with it. The options are moved into the thread for the same reason: nothing there
    // may refer to the caller's variables.
    auto told = std::make_shared<std::promise<std::string>>();
    std::future<std::string> error = told->get_future();
    std::thread([told, options = std::move(options)]() mutable {
        try
        {
            const Server server(std::move(options));
            told->set_value("started");
        }
        catch (const std::exception& failure)
        {
            told->set_value(failure.what());
        }
    }).detach();
    return error.wait_for(Patience) == std::future_status::ready ? error.get() : "still starting";
}

TEST(SandboxServerStart, AServerThatCannotStartFailsAtOnceWithItsError)
{
    const Engine::TemporaryFolder empty, withoutMasters;
    LinkPackedContent(withoutMasters.Path());
    // Removes the link, not the folder it points to.
    std::filesystem::remove(withoutMasters.Path() / "masters");
    // This server stays up for the whole test, so that its port is still taken when the last case
    // tries to listen on it.
    const Server running;
    const int taken = std::stoi(running.Url().substr(running.Url().rfind(':') + 1));

    const struct
    {
        Options options;
        std::string error;
    } cases[] = {{{.content = empty.Path()}, "manifest.json is missing or is not JSON"},
                 {{.content = withoutMasters.Path()}, "masters"},
                 {{.port = taken}, fmt::format("cannot listen on port {}", taken)}};
    for (const auto& [options, error] : cases)
        EXPECT_THAT(StartError(options), testing::HasSubstr(error));
}

TEST(SandboxServerFiles, AFileIsSentFromTheDiskAPieceAtATimeWholeOrInPart)
{
    // The packed content beside a package far larger than the sample game's, sparse so that it takes no disk.
    const Engine::TemporaryFolder content;
    LinkPackedContent(content.Path());
    constexpr std::size_t Huge = 256 << 20;
    const std::string end = "the end";
    // Seeking past the end and then writing leaves a hole, so the file measures exactly 256 MB
    // while just its last bytes are stored. They spell a known text, which shows that an answer
    // really reached the end.
    std::ofstream(content.Path() / "huge.cpk", std::ios::binary).seekp(Huge - end.size()) << end;

    Server server({.content = content.Path()});
    // Counts the bytes and keeps no more than the last seven, the length of the closing text.
    // Collecting the body would add 256 MB to the very process whose peak is measured, and the
    // limit of 64 MB below would say nothing about the server.
    const auto fetch = [&](const httplib::Headers& headers) {
        std::size_t size = 0;
        std::string last;
        const auto answer =
            httplib::Client(server.Url()).Get("/huge.cpk", headers, [&](const char* bytes, std::size_t length) {
                size += length;
                last.append(bytes, length);
                last.erase(0, last.size() - std::min(last.size(), end.size()));
                return true;
            });
        return std::tuple(answer ? answer->status : 0, size, last);
    };
    const double before = PeakMegabytes();
    EXPECT_EQ(fetch({}), std::tuple(200, Huge, end));
    EXPECT_EQ(fetch({{"Range", "bytes=-7"}}), std::tuple(206, end.size(), end));
    EXPECT_EQ(std::get<0>(fetch({{"Range", "bytes=999999999999-"}})), 416);
    EXPECT_LT(PeakMegabytes() - before, 64) << "megabytes more at the peak, for a file of " << (Huge >> 20);
}

TEST(SandboxServerFiles, OnlyRegularFilesThatLieInTheFolderAreServedAndNoneOfTheDatabase)
{
    const Engine::TemporaryFolder content, outside;
    LinkPackedContent(content.Path());
    const auto write = [](const std::filesystem::path& file) { std::ofstream(file) << file.filename().string(); };
    write(content.Path() / "inside.txt");
    write(outside.Path() / "secret.txt");
    const auto link = [&](const std::filesystem::path& target, const char* name) {
        std::filesystem::create_symlink(target, content.Path() / name);
    };
    link(content.Path() / "inside.txt", "linked-inside.txt");
    link(outside.Path() / "secret.txt", "planted.txt");
    link(outside.Path(), "planted-folder");
    // Opening a pipe for reading blocks until somebody writes to it, so a server that simply
    // opened it would hang instead of answering 404.
    ASSERT_EQ(::mkfifo((content.Path() / "pipe").c_str(), 0600), 0);

    Server server({.content = content.Path(), .database = content.Path() / "players.db"});
    // The database's side files exist once the server has opened it, so the links to them are made
    // after the start.
    ASSERT_TRUE(std::filesystem::exists(content.Path() / "players.db-wal"));
    // A hard link is the same file under a name that has nothing to do with the database's, and it
    // is a regular file inside the folder. Refusing it takes a comparison of the files themselves,
    // since neither the name nor the place gives it away.
    std::filesystem::create_hard_link(content.Path() / "players.db", content.Path() / "copy.db");
    link(content.Path() / "players.db-wal", "linked.db-wal");

    const struct
    {
        const char* path;
        int status;
    } cases[] = {{"/inside.txt", 200},     {"/linked-inside.txt", 200},
                 {"/planted.txt", 404},    {"/planted-folder/secret.txt", 404},
                 {"/pipe", 404},           {"/players.db", 404},
                 {"/players.db-wal", 404}, {"/players.db-shm", 404},
                 {"/copy.db", 404},        {"/linked.db-wal", 404}};
    for (const auto& [path, status] : cases)
    {
        const auto answer = httplib::Client(server.Url()).Get(path);
        ASSERT_TRUE(answer) << path;
        EXPECT_EQ(answer->status, status) << path;
    }
}

TEST(SandboxServerFiles, AFolderSwappedForALinkWhileItsFilesAreFetchedNeverLeadsOutOfTheFolder)
{
    const Engine::TemporaryFolder content, outside;
    LinkPackedContent(content.Path());
    std::filesystem::create_directory(content.Path() / "folder");
    for (const char* name : {"file.txt", "pipe.txt"})
        std::ofstream(content.Path() / "folder" / name) << "inner";
    std::ofstream(outside.Path() / "file.txt") << "outer";
    // Both folders hold the same two names. Inside, "pipe.txt" is an ordinary file; outside it is
    // a pipe, so that a server which checks the one and then opens the other hangs on it, while
    // "file.txt" would betray itself by its text.
    const std::filesystem::path pipe = outside.Path() / "pipe.txt";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    std::filesystem::create_symlink(outside.Path(), content.Path() / "stand-in");
    Server server({.content = content.Path()});

    // The folder and a link out of the content folder trade places over and over, each time at once.
    std::jthread swapper([&](const std::stop_token& stop) {
        while (!stop.stop_requested())
            ::renameat2(AT_FDCWD, (content.Path() / "folder").c_str(), AT_FDCWD, (content.Path() / "stand-in").c_str(),
                        RENAME_EXCHANGE);
    });
    httplib::Client client(server.Url());
    client.set_read_timeout(std::chrono::seconds(2));
    // Turns an outcome into one word to count: the text of the file, the status of a refusal, or
    // "no answer" when two seconds pass, which is how a thread stuck on the pipe shows.
    const auto fetch = [&](const char* path) -> std::string {
        const auto answer = client.Get(path);
        return !answer ? "no answer" : answer->status == 200 ? answer->body : std::to_string(answer->status);
    };
    std::map<std::string, int> seen;
    for (int round = 0; round < 1000 && !seen.contains("outer") && !seen.contains("no answer"); ++round)
        for (const char* path : {"/folder/file.txt", "/folder/pipe.txt"})
            ++seen[fetch(path)];
    swapper.request_stop();
    // A thread of the server left waiting on the pipe would hold up its end for good: a writer lets it go.
    ::close(::open(pipe.c_str(), O_WRONLY | O_NONBLOCK));

    // Proves that some requests did reach the real folder; a server that refused everything would
    // pass the last check too. A 404 is a fair answer while the link is in place, so it is dropped
    // with the inner text, and whatever is left over is an error that the failure message will
    // name.
    EXPECT_GT(seen["inner"], 0);
    std::erase_if(seen, [](const auto& kind) { return kind.first == "inner" || kind.first == "404"; });
    EXPECT_EQ(seen, (std::map<std::string, int>()));
}

/// The packed content beside a package of `bytes`, sparse so that it takes no disk, named "large.cpk".
void WithLargePackage(const std::filesystem::path& content, std::size_t bytes)
{
    LinkPackedContent(content);
    // Writes one byte at the last position, so that the file is exactly `bytes` long, which must
    // be at least 1.
    std::ofstream(content / "large.cpk", std::ios::binary).seekp(static_cast<std::streamoff>(bytes) - 1) << 'x';
}

/// Takes a little of each connection's answer now and then, as clients on a slow line would, until it ends.
class SteadyReaders
{
public:
    // The thread goes through the caller's vector by reference, so the vector must be complete
    // before this is made and must not change or go away while it runs. Declared after the vector,
    // it is destroyed first, and the jthread then asks its loop to stop and waits for it.
    SteadyReaders(std::vector<RawConnection>& readers, std::size_t bytes, std::chrono::milliseconds every)
        : thread([&readers, bytes, every](const std::stop_token& stop) {
              while (!stop.stop_requested())
              {
                  for (const RawConnection& reader : readers)
                      reader.Take(bytes);
                  std::this_thread::sleep_for(every);
              }
          })
    {
    }

private:
    std::jthread thread;
};

/// Waits until the log holds that many requests of a path that the server has begun to answer.
bool UntilAnswering(const Server& server, std::string_view path, long count)
{
    // A request's status stays empty in the log until its answer begins, so this passes over
    // requests that are still waiting. The result asks for exactly the given number: more answers
    // under way than expected count as a failure too, which lets a caller show that the rest are
    // still queued.
    const auto answering = [&] {
        return std::ranges::count_if(server.Requests(), [&](const LoggedRequest& request) {
            return request.path == path && !request.status.empty();
        });
    };
    for (const auto deadline = std::chrono::steady_clock::now() + Patience;
         answering() < count && std::chrono::steady_clock::now() < deadline;)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return answering() == count;
}

TEST(SandboxServerFiles, AClientThatTakesItsFileSlowlyButSteadilyGetsItWholeAndOneThatTakesNothingIsCutOff)
{
    // More than the sockets hold, so that the rest waits in the server until its client takes what they hold.
    const Engine::TemporaryFolder content;
    constexpr std::size_t Size = 6 << 20;
    WithLargePackage(content.Path(), Size);
    Server server({.content = content.Path()});
    RawConnection steady(server.Url()), idle(server.Url());
    for (const RawConnection* reader : {&steady, &idle})
        reader->Send("GET /large.cpk HTTP/1.1\r\n\r\n");

    // 50 KB a second, far more slowly than the kernel takes to call a full socket writable again, for longer than
    // the server waits for an answer to move on, both while its thread sends it and after. The other takes nothing
    // for as long.
    std::string answer;
    // 5 KB every 100 ms come to about 750 KB in 15 seconds, so most of the 6 MB is still to come
    // when the slow phase ends. An empty piece is fine here, as it means that nothing has arrived
    // yet; a closed connection ends the test.
    for (const auto slowUntil = std::chrono::steady_clock::now() + std::chrono::seconds(15);
         std::chrono::steady_clock::now() < slowUntil;)
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        const std::optional<std::string> taken = steady.Take(5 << 10);
        ASSERT_TRUE(taken) << "closed after " << answer.size() << " bytes";
        answer += *taken;
    }
    const std::size_t head = answer.find("\r\n\r\n") + 4;
    // When no head was found, adding 4 to npos wraps around to 3. The comparison wraps the same
    // way, so it still recognises the failure.
    ASSERT_NE(head, std::string::npos + 4);
    // The total is the head plus the file, less what the slow phase has already taken, so this
    // waits for precisely the rest.
    answer += steady.Receive(head + Size - answer.size());
    EXPECT_EQ(answer.size() - head, Size);
    EXPECT_TRUE(answer.ends_with('x'));
    EXPECT_LT(idle.Answer(std::chrono::seconds(10)).size(), Size);
}

TEST(SandboxServerFiles, ClientsThatReadTheirAnswersSlowlyHoldUpNoPlayer)
{
    const Engine::TemporaryFolder content;
    WithLargePackage(content.Path(), 64 << 20);
    Server server({.content = content.Path()});
    // Repeats the list of actions four times, so the five masters below make a batch of 20. The
    // log has an entry for each action, hence the 4 * 5 * 40 = 800 entries awaited for the 40
    // batches.
    const auto batch = [](const std::string& identity, std::initializer_list<const char*> actions) {
        JsonArray requests;
        for (int copy = 0; copy < 4; ++copy)
            for (const char* action : actions)
                requests.push_back(JsonObject{{"action", action}, {"data", JsonObject()}});
        return WriteJson(JsonObject{{"header", JsonObject{{"uuid", identity}}}, {"requests", requests}});
    };

    // More batches than the server has threads for them, each of a player of its own, none of whose answers is read:
    // the game answers them all, and what their clients leave unread waits for them without a thread.
    std::vector<RawConnection> unread;
    for (int count = 0; count < 40; ++count)
    {
        // Some hundreds of kilobytes, more than a socket holds for a client that does not read.
        const std::string masters =
            batch(fmt::format("PLAYER-{}", count), {"voice/mst", "card/mst", "event/mst", "collect/mst", "avatar/mst"});
        unread.emplace_back(server.Url())
            .Send(
                fmt::format("POST /api/master/api/ HTTP/1.1\r\nContent-Length: {}\r\n\r\n{}", masters.size(), masters));
    }
    ASSERT_TRUE(UntilAnswering(server, "/api/master/api/", 4 * 5 * 40));
    // More readers of a file than the server has threads for files, each taking a little now and then, so that
    // none is cut off and every file thread stays with one of them.
    std::vector<RawConnection> readers;
    // Eight more readers than there are threads for files, each with a small receive buffer so
    // that the kernel cannot swallow much of the file for it. The wait below wants exactly as many
    // answers begun as there are threads, which shows that they are taken and the other eight
    // requests queued.
    for (int count = 0; count < Server::FileThreads + 8; ++count)
        readers.emplace_back(server.Url(), 4 << 10).Send("GET /large.cpk HTTP/1.1\r\n\r\n");
    const SteadyReaders reading(readers, 4 << 10, std::chrono::milliseconds(100));
    ASSERT_TRUE(UntilAnswering(server, "/large.cpk", Server::FileThreads));

    // The way in and a player's batch are answered at once all the same: as soon as by a twin server that nobody
    // reads from, asked in turn with it, so that what a loaded machine adds to both is not counted. Without threads of
    // their own they would wait for a file's for minutes.
    const Server quiet({.content = content.Path()});
    const std::pair<const char*, std::function<httplib::Result(httplib::Client&)>> requests[] = {
        {"the access point", [](httplib::Client& client) { return client.Get("/accesspoint"); }},
        {"the server list", [](httplib::Client& client) { return client.Get("/serverlist?ver=1"); }},
        {"a batch", [&](httplib::Client& client) {
             return client.Post("/api/user/api/", batch("ME", {"user/access"}), "application/json");
         }}};
    for (const auto& [name, request] : requests)
    {
        // Times one request on a client of its own. A missing or unsuccessful answer gives no time
        // at all, so that a quick refusal cannot pass for a quick answer.
        const auto timeOf = [&](const Server& asked) {
            httplib::Client client(asked.Url());
            client.set_read_timeout(Patience);
            const auto start = std::chrono::steady_clock::now();
            const auto answer = request(client);
            const auto taken = std::chrono::steady_clock::now() - start;
            return answer && answer->status == 200 ? std::optional(taken) : std::nullopt;
        };
        // The middle of a few tries, which a moment's stall of the machine in one of them does not move.
        constexpr int Tries = 5;
        std::vector<std::chrono::steady_clock::duration> held, alone;
        for (int attempt = 0; attempt < Tries; ++attempt)
        {
            const auto heldTime = timeOf(server), aloneTime = timeOf(quiet);
            ASSERT_TRUE(heldTime) << name << " unanswered";
            ASSERT_TRUE(aloneTime) << name << " unanswered by the quiet server";
            held.push_back(*heldTime);
            alone.push_back(*aloneTime);
        }
        const auto middle = [](auto& times) {
            // Puts the median in its place without sorting the rest: with five tries it is the one
            // at index 2. It reorders the times, which does no harm, as nothing else reads them.
            // Durations are signed, so the difference may well be negative when the busy server
            // happens to be faster.
            std::ranges::nth_element(times, times.begin() + Tries / 2);
            return times[Tries / 2];
        };
        EXPECT_LT(middle(held) - middle(alone), std::chrono::seconds(1)) << name;
    }
}

TEST_F(SandboxServer, SlowClientsAreCutOffWithoutHoldingUpOthers)
{
    // Many more than the server has threads.
    std::vector<RawConnection> slow;
    for (int count = 0; count < 300; ++count)
        slow.emplace_back(server.Url()).Send("GET /accesspoint HTTP/1.1\r\n");
    // Sends another header line to every connection twice a second and never the blank line that
    // would end the head. A limit on silence alone would not cut these clients off; it takes a
    // limit on how long a whole head may need.
    const std::jthread trickle([&](const std::stop_token& stop) {
        while (!stop.stop_requested())
        {
            for (const RawConnection& connection : slow)
                connection.Send("X-Slow: 1\r\n");
            std::this_thread::sleep_for(std::chrono::milliseconds(500));
        }
    });

    const auto start = std::chrono::steady_clock::now();
    const auto answer = Post("user/access");
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->status, 200);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
    for (const RawConnection& connection : slow)
        EXPECT_TRUE(connection.IsClosedWithin(std::chrono::seconds(8)));
}

TEST_F(SandboxServer, AtTheBoundTheConnectionThatHasWaitedLongestMakesRoom)
{
    // These connections send nothing and fill the server to its bound, so the request after them
    // is one too many. It must be let in at the cost of the first one opened, while the last one
    // opened stays connected.
    std::vector<RawConnection> idle;
    for (int count = 0; count < Server::MostConnections; ++count)
        idle.emplace_back(server.Url());
    const auto start = std::chrono::steady_clock::now();
    const auto answer = Post("user/access");
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->status, 200);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
    EXPECT_TRUE(idle.front().IsClosedWithin(std::chrono::milliseconds(500)));
    EXPECT_FALSE(idle.back().IsClosedWithin(std::chrono::milliseconds(100)));
}

TEST_F(SandboxServer, WhatRequestsStillArrivingHoldIsBoundedAndThoseThatWaitedLongestMakeRoom)
{
    // Forty bodies, each all but whole, come to more than the server holds of them.
    const std::string body(1'900'000, 'a');
    std::vector<RawConnection> arriving;
    for (int count = 0; count < 40; ++count)
        arriving.emplace_back(server.Url())
            .Send("POST /api/user/api/ HTTP/1.1\r\nContent-Length: 2000000\r\n\r\n" + body);
    EXPECT_TRUE(arriving.front().IsClosedWithin(std::chrono::seconds(1)));
    EXPECT_FALSE(arriving.back().IsClosedWithin(std::chrono::milliseconds(100)));
    EXPECT_EQ(Post("user/access")->status, 200);
}

TEST_F(SandboxServer, ARequestIsRefusedAsSoonAsItsHeadPassesABound)
{
    const std::string line = "GET /accesspoint HTTP/1.1\r\nHost: here\r\n";
    std::string lines = line;
    for (int count = 0; count < 100; ++count)
        lines += fmt::format("X-Line-{}: 1\r\n", count);
    // Neither of the two heads that break a bound has its closing blank line, and the body too
    // long has sent one brace of its 3 MB. A server that waited for the end of the head or of the
    // body would not answer these at all.
    const struct
    {
        const char* what;
        std::string request;
        std::string_view status;
    } cases[] = {
        {"within the bounds", line + "X-Header: 1\r\n\r\n", "200"},
        {"too many lines", lines, "431"},
        {"too long", line + "X-Long: " + std::string(20'000, 'a'), "431"},
        {"a body far too long", fmt::format("POST /api/user/api/ HTTP/1.1\r\nContent-Length: {}\r\n\r\n{{", 3 << 20),
         "413"},
    };
    for (const auto& [what, text, status] : cases)
    {
        // The rest never comes, and the answer may not wait for it.
        const RawConnection connection(server.Url());
        connection.Send(text);
        const auto start = std::chrono::steady_clock::now();
        // Returns once the server closes, or after two seconds. The limit of one second below
        // therefore covers the closing too: an answer that came at once on a connection left open
        // would fail, even for the request within the bounds.
        const std::string answer = connection.Answer(std::chrono::seconds(2));
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1)) << what;
        EXPECT_TRUE(answer.starts_with(fmt::format("HTTP/1.1 {} ", status))) << what << ": " << answer.substr(0, 40);
        if (status != "200")
            EXPECT_NE(answer.find(fmt::format(R"("status":"{}")", Status::TooLarge)), std::string::npos) << what;
    }
}

TEST_F(SandboxServer, AClientThatWaitsToBeAskedForItsBodyIsAskedOnce)
{
    const std::string body = R"({"header": {"uuid": "ME"}, "requests": [{"action": "user/status", "data": {}}]})";
    // Expect holds a list, which may come in one header or several.
    for (const std::string_view expect :
         {"Expect: 100-continue\r\n", "EXPECT: 100-Continue\r\n", "Expect: 100-continue\r\nExpect: 100-continue\r\n",
          "Expect: 100-continue, 100-continue\r\n", "Expect: ,100-continue ,\r\n"})
    {
        server.ClearRequests();
        const RawConnection connection(server.Url());
        connection.Send(fmt::format("POST /api/user/api/ HTTP/1.1\r\n{}Content-Type: application/json\r\n"
                                    "Content-Length: {}\r\n\r\n",
                                    expect, body.size()));
        const std::string_view asked = "HTTP/1.1 100 Continue\r\n\r\n", answered = "HTTP/1.1 200 ";
        // The body is held back until the invitation has come, as a client that sends this header
        // would do. If the server asked twice, the second invitation would stand in front of the
        // answer read next, which then would not start with the 200 looked for.
        EXPECT_EQ(connection.Receive(asked.size()), asked) << expect;
        connection.Send(body);
        const std::string answer = connection.Receive(answered.size());
        EXPECT_TRUE(answer.starts_with(answered)) << expect << answer.substr(0, 40);
        EXPECT_EQ(server.Count("user/status"), 1) << expect;
    }
}

TEST_F(SandboxServer, ALengthThatIsNotOneNumberOrAnExpectationOtherThanToContinueIsRefusedUnread)
{
    const std::string body =
        WriteJson(JsonObject{{"header", JsonObject{{"uuid", "ME"}}},
                             {"requests", JsonArray{JsonObject{{"action", "user/status"}, {"data", JsonObject()}}}}});
    const std::string length = std::to_string(body.size());
    // Blanks around the number and zeros in front of it are accepted; a sign, a prefix, a list or
    // a second header is not, even when both lengths agree. For a body of 90 bytes "0090" passes
    // and "90, 90" does not. A number too big for 64 bits is still well formed, so it is refused
    // as too long with 413 and not as malformed with 400.
    const struct
    {
        std::string headers;
        std::string_view status;
    } cases[] = {
        {"Content-Length: " + length, "200"},
        {"content-length:\t " + length + " \t", "200"},
        {"Content-Length: 00" + length, "200"},
        {"Content-Length: " + length + ", " + length, "400"},
        {"Content-Length: " + length + "abc", "400"},
        {"Content-Length: " + length + "\r\nContent-Length: " + length, "400"},
        {"Content-Length: " + length + "\r\nContent-Length: 5", "400"},
        {"Content-Length: +" + length, "400"},
        {"Content-Length: -" + length, "400"},
        {"Content-Length: 0x" + length, "400"},
        {"Content-Length: " + length + " 1", "400"},
        // HTTP's blanks are spaces and tabs alone: a length beside any other is no run of digits.
        {"Content-Length: \u00A0" + length, "400"},
        {"Content-Length: " + length + "\u3000", "400"},
        // Bytes past ASCII name another field, which bears no length.
        {"Cont\xC9nt-Length: 5\r\nContent-Length: " + length, "200"},
        {"Content-Length: " + length + "\r\nExpect: 100-\xC3\xA7ontinue", "417"},
        {"Content-Length:", "400"},
        {"Content-Length: 99999999999999999999999999", "413"},
        {"Content-Length: " + length + "\r\nExpect: foo", "417"},
        {"Content-Length: " + length + "\r\nExpect: 100-continue, foo", "417"},
        {"Content-Length: " + length + "\r\nExpect: 100-continue=1", "417"},
        {"Content-Length: " + length + "\r\nExpect: 100-continue\r\nExpect: foo", "417"},
    };
    for (const auto& [headers, status] : cases)
    {
        server.ClearRequests();
        const RawConnection connection(server.Url());
        connection.Send(
            fmt::format("POST /api/user/api/ HTTP/1.1\r\nHost: here\r\nContent-Type: application/json\r\n{}\r\n\r\n{}",
                        headers, body));
        connection.Finish();
        const std::string answer = connection.Answer(std::chrono::seconds(8));
        EXPECT_TRUE(answer.starts_with(fmt::format("HTTP/1.1 {} ", status))) << headers << ": " << answer.substr(0, 40);
        EXPECT_EQ(server.Count("user/status"), status == "200" ? 1 : 0) << headers;
        // No case asks merely to be told to continue: those with an Expect header also expect
        // something else, and none of them may be invited to send a body that is going to be
        // refused.
        EXPECT_EQ(answer.find("100 Continue"), std::string::npos) << headers;
        if (status == "400" || status == "417")
            EXPECT_NE(answer.find(fmt::format(R"("status":"{}")", Status::BadParameter)), std::string::npos) << headers;
    }
}

TEST_F(SandboxServer, APlayersBatchBeyondWhatTheyMayHaveUnderWayIsClosedUnansweredAndAnothersLetIn)
{
    const auto post = [&](const char* identity) {
        return std::async(std::launch::async, [this, identity] { return Post("user/status", {}, "user", identity); });
    };
    // Before the holder, which lets them go first should the test end early.
    std::vector<std::future<httplib::Result>> waiting;
    // While the holder has the game, batches pile up behind it, which makes the number under way
    // certain instead of a matter of timing.
    GameHolder holder(server.World(), "HOLDER");
    for (int batch = 0; batch < PlayerLocks::MostHolders; ++batch)
        waiting.push_back(post("ME"));
    ASSERT_TRUE(UntilUnderWay(server.World(), PlayerLocks::MostHolders));

    // With no answer at all, which the client offers to send again.
    auto refused = post("ME");
    // A future from std::async waits for its task when destroyed, and this one, declared after the
    // holder, is destroyed before it. Were the batch waiting for the game, leaving the test here
    // would wait forever, so the holder is released before the assertion can end the test.
    const bool isAnswered = refused.wait_for(Patience) == std::future_status::ready;
    if (!isAnswered)
        holder.Release();
    ASSERT_TRUE(isAnswered) << "The batch waited with the others";
    const httplib::Result unanswered = refused.get();
    EXPECT_FALSE(unanswered);
    auto others = post("OTHER");
    // Expected and not asserted, for the same reason: returning here would destroy the other
    // player's future while the holder still keeps the game from it. The extra one in the count is
    // that player's batch, let in although the first player has reached the bound.
    EXPECT_TRUE(UntilUnderWay(server.World(), PlayerLocks::MostHolders + 1));

    holder.Release();
    const auto isAccepted = [](std::future<httplib::Result>& batch) {
        const httplib::Result answer = batch.get();
        return answer && answer->status == 200;
    };
    EXPECT_TRUE(std::ranges::all_of(waiting, isAccepted));
    EXPECT_TRUE(isAccepted(others));
    // A request closed without an answer keeps an empty status in the log. Exactly one such entry
    // means that the surplus batch was logged and that the others were all answered.
    const auto statuses = server.Requests() | std::views::transform(&LoggedRequest::status);
    EXPECT_EQ(std::ranges::count(statuses, ""), 1);
}

TEST_F(SandboxServer, ADroppedRequestHasNoEffectButATruncatedOneHas)
{
    // To the client both faults look alike, as neither brings a usable answer. The nickname tells
    // them apart: a dropped request leaves it empty, while a truncated one has been carried out
    // and loses just its answer. That is the case in which sending a request again would repeat
    // its effect.
    server.Inject(Fault::Drop, "user/savename");
    EXPECT_FALSE(Post("user/savename", {{"name", "一"}}));
    EXPECT_EQ(server.World().PlayerOf("ME").nickname, "");
    RunCommand(server, "truncate /api/");
    EXPECT_FALSE(Post("user/savename", {{"name", "二"}}));
    EXPECT_EQ(server.World().PlayerOf("ME").nickname, "二");

    RunCommand(server, "fail user/status 0108");
    // The failure is used up by the first request, so the second goes through.
    EXPECT_EQ(Post("user/status")->status, 400);
    EXPECT_EQ(Post("user/status")->status, 200);
}

TEST_F(SandboxServer, APurseGivesTheGemsAndCoinsOfAnySizeWhoseSumItCanTell)
{
    ASSERT_EQ(Post("user/status")->status, 200);
    // The amounts are free gems, paid gems and coins, in that order. The odd 1 at the end shows
    // that they stay whole numbers throughout, as a double would round it away at this size. The
    // gems add up to 8'000'000'000'000'000'001, still below the 64-bit limit of about 9.22 *
    // 10^18, which the coins reach exactly.
    RunCommand(server, "purse 4000000000000000000 4000000000000000001 9223372036854775807");
    const Json status = ParseJson(Post("user/status")->body).value();
    const Row data = Row(status).List("response")[0]["data"];
    EXPECT_EQ(data.Int("point_free"), 4'000'000'000'000'000'000);
    EXPECT_EQ(data.Int("point_purchased"), 4'000'000'000'000'000'001);
    EXPECT_EQ(data.Int("point"), 8'000'000'000'000'000'001);
    EXPECT_EQ(data.Int("gold"), std::numeric_limits<std::int64_t>::max());

    // Here the sum would be one past that limit, so the command is refused, and the check after it
    // shows that it changed nothing.
    EXPECT_THROW(RunCommand(server, "purse 9223372036854775807 1 0"), std::invalid_argument);
    EXPECT_EQ(server.World().PlayerOf("ME").paidGems, 4'000'000'000'000'000'001);
}

TEST_F(SandboxServer, AStallLastsUntilItIsReleased)
{
    server.Inject(Fault::Stall, "accesspoint");
    auto stalled = std::async(std::launch::async, [&] { return Get("/accesspoint"); });
    // The other request must not go out before the stall has taken hold, or its success would not
    // show that a stalled answer leaves the server free for others.
    while (server.StalledCount() == 0)
        std::this_thread::yield();
    EXPECT_EQ(Post("user/access")->status, 200);
    server.ReleaseStalls();
    EXPECT_EQ(stalled.get()->status, 200);
    EXPECT_EQ(server.StalledCount(), 0);
}

/// The values within a document, depth first.
std::vector<Json> Leaves(const Json& value)
{
    // Goes down through objects and lists and keeps their order, so that two documents can be
    // compared leaf by leaf: {"a": [1, {"b": 2}], "c": null} gives 1, 2 and null. Names are
    // dropped, and an empty object or list adds nothing.
    std::vector<Json> leaves;
    const auto add = [&](const Json& inner) { std::ranges::move(Leaves(inner), std::back_inserter(leaves)); };
    if (const JsonObject* object = value.if_object())
        std::ranges::for_each(*object, [&](const auto& member) { add(member.value()); });
    else if (const JsonArray* array = value.if_array())
        std::ranges::for_each(*array, add);
    else
        leaves.push_back(value);
    return leaves;
}

bool HasObjects(const Json& value)
{
    const JsonArray* array = value.if_array();
    return value.is_object() || (array && std::ranges::any_of(*array, HasObjects));
}

TEST_F(SandboxServer, AnAnswerOfTheWrongShapeKeepsItsHeaderAndActionsButNotItsData)
{
    const auto cards = [&] { return ParseJson(Post("card/mst", {}, "master")->body).value(); };
    const Json data = Row(cards()).List("response")[0]["data"].Object();
    const std::vector<Json> leaves = Leaves(data);
    // With few leaves, or none, the comparisons below would hold almost by themselves.
    ASSERT_GT(leaves.size(), 100);
    // Compares the leaves of the sound and the spoiled data place by place. The sizes are compared
    // first, since the indexes run over the sound leaves and would otherwise reach past the end of
    // a shorter spoiled list.
    const auto isPair = [&](const Json& spoiled, auto matches) {
        const std::vector<Json> after = Leaves(spoiled);
        return after.size() == leaves.size() &&
               std::ranges::all_of(std::views::iota(std::size_t(0), leaves.size()),
                                   [&](std::size_t index) { return matches(leaves[index], after[index]); });
    };
    // What each shape must do to the data. "lists" loses the member names but no value, and
    // "fields" loses half of the top members. "types" swaps strings and numbers: "abc" turns into
    // its length 3, and 12 into the text "12". "negative" puts a number below zero wherever there
    // was one and leaves other values alone.
    const struct
    {
        const char* kind;
        std::function<bool(const Json&)> isSpoiled;
    } cases[] = {
        {"nulls",
         [&](const Json& spoiled) { return isPair(spoiled, [](auto&, auto& after) { return after.is_null(); }); }},
        {"lists",
         [&](const Json& spoiled) {
             return !HasObjects(spoiled) && isPair(spoiled, [](auto& before, auto& after) { return before == after; });
         }},
        {"fields",
         [&](const Json& spoiled) {
             return spoiled.get_object().size() == data.get_object().size() / 2 &&
                    Leaves(spoiled).size() < leaves.size();
         }},
        {"types",
         [&](const Json& spoiled) {
             return isPair(spoiled, [](const Json& before, const Json& after) {
                 return before.is_string()   ? after == Json(std::ssize(before.get_string()))
                        : before.is_number() ? after == Json(WriteJson(before))
                                             : before.is_null() == after.is_null();
             });
         }},
        {"negative",
         [&](const Json& spoiled) {
             return isPair(spoiled, [](const Json& before, const Json& after) {
                 return before.is_number() ? after.to_number<double>() < 0 : before == after;
             });
         }},
    };
    for (const auto& [kind, isSpoiled] : cases)
    {
        // Set anew for every round, and the card master is then asked for once, so that each kind
        // is seen by itself and not on top of the one before.
        RunCommand(server, fmt::format("shape {} card/mst", kind));
        const Json answer = cards();
        EXPECT_EQ(Row(answer)["header"].Text("status"), "200") << kind;
        EXPECT_EQ(Row(answer).List("response")[0].Text("action"), "card/mst") << kind;
        EXPECT_TRUE(isSpoiled(answer.at("response").at(0).at("data"))) << kind;
    }
    RunCommand(server, "shape nulls accesspoint");
    EXPECT_EQ(Get("/accesspoint")->body,
              R"({"body":{"dir":null,"api":null,"usr":null,"mst":null,"web":null,"res":null}})");
    RunCommand(server, "shape lists .png");
    EXPECT_EQ(Get("/avatar_thumbnails/H0000101.png")->body, "[]");
}

TEST_F(SandboxServer, ADamagedAnswerIsWholeByItsLengthButNotAsItWas)
{
    const Json manifest = ParseJson(Post("manifest/resource", {}, "master")->body).value();
    const std::string package = Row(manifest)
                                    .List("response")[0]["data"]
                                    .Find("index", "code", "PackageTextureItem")
                                    .List("partitions")
                                    .at(0)
                                    .Text("url")
                                    .substr(server.Url().size());
    const std::string whole = Get(package)->body;
    const std::string document = Get("/accesspoint")->body;
    // Reads the damaged body at every position of the whole one, so it must be at least as long.
    // The cases that use it therefore compare the sizes first and rely on && to stop there.
    const auto differences = [&](const std::string& damaged) {
        return std::ranges::count_if(std::views::iota(std::size_t(0), whole.size()),
                                     [&](std::size_t at) { return damaged[at] != whole[at]; });
    };
    const struct
    {
        const char* command;
        std::function<bool(const std::string&)> isDamaged;
    } cases[] = {
        {"damage short", [&](auto& damaged) { return damaged == whole.substr(0, whole.size() / 2); }},
        {"damage padded", [&](auto& damaged) { return damaged == whole + std::string(4096, '\0'); }},
        {"damage empty", [&](auto& damaged) { return damaged.empty(); }},
        {"damage flipped", [&](auto& damaged) { return damaged.size() == whole.size() && differences(damaged) == 8; }},
        {"garbage",
         [&](auto& damaged) { return damaged.size() == whole.size() && differences(damaged) > whole.size() / 2; }},
    };
    for (const auto& [command, isDamaged] : cases)
    {
        RunCommand(server, fmt::format("{} {}", command, package));
        const auto answer = Get(package);
        // An answer shorter than its Content-Length would make the client report a failure. That
        // one arrives at all shows that the length was written for the damaged body, so the damage
        // is left for whoever reads the content to notice.
        ASSERT_TRUE(answer) << command;
        EXPECT_EQ(answer->status, 200) << command;
        EXPECT_TRUE(isDamaged(answer->body)) << command;
    }
    RunCommand(server, "garbage accesspoint");
    const auto garbage = Get("/accesspoint");
    EXPECT_EQ(garbage->body.size(), document.size());
    EXPECT_FALSE(ParseJson(garbage->body));
}

TEST_F(SandboxServer, AHugeAnswerIsMadeAsItIsSent)
{
    const std::string document = Get("/accesspoint")->body;
    // Keeps the first 64 bytes, the last 8 and the total. The body itself is let go piece by
    // piece, since 64 MB held by the client would count against the peak measured for the server.
    const auto fetch = [&](const std::string& path) {
        std::size_t size = 0;
        std::string first, last;
        const auto answer = httplib::Client(server.Url()).Get(path, [&](const char* bytes, std::size_t length) {
            first.append(bytes, std::min(length, 64 - std::min<std::size_t>(first.size(), 64)));
            last.append(bytes, length);
            last.erase(0, last.size() - std::min<std::size_t>(last.size(), 8));
            size += length;
            return true;
        });
        return std::tuple(answer ? answer->status : 0, size, first, last);
    };
    const double before = PeakMegabytes();
    RunCommand(server, "huge accesspoint");
    const auto [status, size, first, last] = fetch("/accesspoint");
    EXPECT_EQ(status, 200);
    // The document loses its closing brace, hence the minus 1, and gains a member with a list of
    // zeros. The text in the sum is that member with a single zero, and the 64 MB are the further
    // pairs of comma and zero, about 33.5 million of them.
    EXPECT_EQ(size, document.size() + (64 << 20) + std::strlen(R"(,"filler":[0]})") - 1);
    EXPECT_EQ(first, (document.substr(0, document.size() - 1) + R"(,"filler":[0,0,0,0,0,0,0)").substr(0, 64));
    EXPECT_EQ(last, ",0,0,0]}");
    EXPECT_LT(PeakMegabytes() - before, 32) << "megabytes more at the peak, for an answer of 64";

    RunCommand(server, "huge .png");
    const auto picture = fetch("/avatar_thumbnails/H0000101.png");
    // A picture is lengthened by the same 64 MB, but with blanks behind its own bytes.
    EXPECT_EQ(std::get<1>(picture), Get("/avatar_thumbnails/H0000101.png")->body.size() + (64 << 20));
    EXPECT_EQ(std::get<3>(picture), "        ");
}

TEST_F(SandboxServer, AVastPictureIsValidOfTheFilesFormatAndDecodesToAQuarterGigabyteFromAFewHundredKilobytes)
{
    const Json manifest = ParseJson(Post("manifest/resource", {}, "master")->body).value();
    const auto folder = [&](const char* code) {
        const std::string url =
            Row(manifest).List("response")[0]["data"].Find("index", "code", code).List("partitions").at(0).Text("url");
        return url.substr(server.Url().size());
    };
    // One file of each format, as the replacement must match the kind of picture that was asked
    // for.
    for (const auto& [path, isJpeg] : {std::pair(folder("PackageTextureCard") + "/thumbnail/card_1_2.png", false),
                                       std::pair(folder("PackageTextureCard") + "/detail/card_1_2.jpg", true)})
    {
        ASSERT_EQ(Get(path)->status, 200) << path;
        RunCommand(server, "vast " + path);
        const std::string picture = Get(path)->body;
        EXPECT_EQ(Engine::Bitmap::Measure(Engine::AsBytes(picture)), (Engine::PixelSize{VastSide, VastSide})) << path;
        // Less than 400 KB over the wire. The bytes FF D8 looked for next begin every JPEG, so
        // they tell the two formats apart whatever the path is called.
        EXPECT_LT(picture.size(), 400u << 10) << path;
        EXPECT_EQ(picture.starts_with("\xFF\xD8"), isJpeg) << path;
        if (isJpeg)
            EXPECT_TRUE(Engine::Bitmap::IsSoundJpeg(picture));
        EXPECT_NE(Get(path)->body, picture) << "only the next";
    }
}

TEST(SandboxServerTrickle, ATrickleSendsAByteEachQuarterMinuteOfTheClockUntilReleasedOrLeft)
{
    Server server({.frozenAt = 1'775'016'000});
    const std::string document = httplib::Client(server.Url()).Get("/accesspoint")->body;
    const auto request = [&] {
        RawConnection connection(server.Url());
        connection.Send("GET /accesspoint HTTP/1.1\r\nHost: here\r\n\r\n");
        return connection;
    };
    // The count changes on the server's own threads, so it is polled until it fits or the time is
    // up. The last value is returned, which lets a failed expectation show what it was.
    const auto untilStalled = [&](int count) {
        for (const auto deadline = std::chrono::steady_clock::now() + Patience;
             server.StalledCount() != count && std::chrono::steady_clock::now() < deadline;)
            std::this_thread::yield();
        return server.StalledCount();
    };
    // Covers the next two requests: the one released by hand and the one whose client leaves.
    RunCommand(server, "trickle accesspoint 2");
    const RawConnection connection = request();
    // What comes too soon shows within a short quiet wait.
    const auto quiet = [&] { return connection.Answer(std::chrono::milliseconds(300)); };
    // The head must arrive while the clock stands still. Whatever came along with it or within the
    // quiet wait is added to the answer, so a body byte sent too early makes it longer than the
    // head.
    std::string answer = connection.ReceiveHead();
    answer += quiet();
    const std::size_t headers = answer.find("\r\n\r\n") + 4;
    ASSERT_EQ(answer.size(), headers) << answer;
    EXPECT_NE(answer.find(fmt::format("Content-Length: {}", document.size())), std::string::npos);
    EXPECT_EQ(untilStalled(1), 1);
    const auto untilBody = [&](std::size_t bytes) {
        // The subtraction cannot wrap below zero, as the size is capped at the target first. When
        // enough has arrived already, it asks for 0 bytes and returns at once.
        answer += connection.Receive(headers + bytes - std::min(answer.size(), headers + bytes));
    };
    // Seconds to move the clock by, and the body bytes due in total afterwards: 14 seconds bring
    // none, one more makes 15 and brings the first, and another 15 the second. The server's clock
    // is frozen, so it moves by these steps alone.
    for (const auto [seconds, bytes] : {std::pair{14, 0}, {1, 1}, {15, 2}})
    {
        server.World().AdvanceClock(seconds);
        untilBody(bytes);
        answer += quiet();
    }
    EXPECT_EQ(answer.substr(headers), document.substr(0, 2));
    server.ReleaseStalls();
    untilBody(document.size());
    EXPECT_EQ(answer.substr(headers), document);

    {
        // Going out of this scope closes the connection while its answer is still trickling. The
        // server has to notice that by itself, since neither the clock nor a release helps it
        // here, and the stalled count must come back to zero.
        const RawConnection left = request();
        EXPECT_EQ(untilStalled(1), 1);
    }
    EXPECT_EQ(untilStalled(0), 0);
}

TEST_F(SandboxServer, MaintenanceAndNewVersionsComeAsHeaders)
{
    RunCommand(server, "version 9.0.0");
    RunCommand(server, "maintenance on");
    // Maintenance shows in the headers and not in the status, which stays 200. The nickname is
    // still empty afterwards, so the action was not carried out, and a client that looked at the
    // status alone would take the name as saved.
    const auto answer = Post("user/savename", {{"name", "一"}});
    EXPECT_EQ(answer->status, 200);
    EXPECT_EQ(answer->get_header_value("Mainte-Mode"), "true");
    EXPECT_EQ(answer->get_header_value("Binary-Version"), "9.0.0");
    EXPECT_EQ(answer->get_header_value("Minimum-OS-Version"), "8.0");
    EXPECT_EQ(server.World().PlayerOf("ME").nickname, "");
}

}
}
