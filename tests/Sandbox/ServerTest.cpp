#include "sandbox/Server.h"

#include "Engine/Data/Crypto.h"
#include "Engine/Data/Gzip.h"
#include "Engine/Data/TemporaryFolder.h"
#include "sandbox/Commands.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <arpa/inet.h>
#include <poll.h>

#include <fstream>
#include <future>
#include <thread>

namespace Sandbox
{
namespace
{

/// A connection of its own, which sends what it is told when it is told.
class RawConnection
{
public:
    explicit RawConnection(const std::string& url) : peer(::socket(AF_INET, SOCK_STREAM, 0))
    {
        sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(std::stoi(url.substr(url.rfind(':') + 1)))};
        ::inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
        if (::connect(peer, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
            throw std::runtime_error("Cannot connect");
    }
    RawConnection(RawConnection&& other) noexcept : peer(std::exchange(other.peer, -1)) {}
    ~RawConnection()
    {
        if (peer >= 0)
            ::close(peer);
    }

    void Send(std::string_view text) const { ::send(peer, text.data(), text.size(), MSG_NOSIGNAL); }
    /// Tells the server that nothing more comes.
    void Finish() const { ::shutdown(peer, SHUT_WR); }

    /// What arrives until the server closes, or until `longest` has passed.
    std::string Answer(std::chrono::milliseconds longest) const
    {
        std::string answer;
        const auto deadline = std::chrono::steady_clock::now() + longest;
        for (std::array<char, 4096> buffer{}; std::chrono::steady_clock::now() < deadline;)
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

    /// Whatever the server answers on the way.
    bool IsClosedWithin(std::chrono::milliseconds longest) const
    {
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

class SandboxServer : public testing::Test
{
protected:
    httplib::Result Get(const std::string& path) { return httplib::Client(server.Url()).Get(path); }

    httplib::Result Post(const char* action, JsonObject data = {}, const char* api = "user",
                         const std::string& identity = "ME")
    {
        return PostBatch(JsonArray(1, JsonObject{{"action", action}, {"data", data}}), api, identity);
    }

    httplib::Result PostBatch(JsonArray requests, const char* api = "user", const std::string& identity = "ME")
    {
        const std::string vector = "0123456789abcdef";
        const JsonObject header{{"uuid", Crypto::ToBase64(Crypto::AesEncrypt(identity, Options().secret, vector))},
                                {"request_encrypt_type", 2},
                                {"iv", Crypto::ToBase64(vector)}};
        const JsonObject envelope{{"header", header}, {"requests", std::move(requests)}};
        return httplib::Client(server.Url())
            .Post(fmt::format("/api/{}/api/", api), WriteJson(envelope), "application/json");
    }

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
    const auto answer = Post("user/status", {}, "user", "\xFF\xFE\xFD");
    EXPECT_EQ(answer->status, 400);
    EXPECT_EQ(Row(ParseJson(answer->body).value())["header"].Text("status"), "9001");
    EXPECT_EQ(server.LastIdentity(), "");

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
}

TEST_F(SandboxServer, ABodyWhoseSizeIsKnownOnlyOnceItIsReadIsRefusedUnread)
{
    // A few kilobytes of gzip grow to a gigabyte, and a body without a length runs on until the client stops.
    const std::string body =
        WriteJson(JsonObject{{"header", JsonObject{{"uuid", "ME"}}},
                             {"requests", JsonArray{JsonObject{{"action", "user/status"}, {"data", JsonObject()}}}}});
    const std::string packed = Gzip::Compress(body);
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
        server.ClearRequests();
        const RawConnection connection(server.Url());
        connection.Send(text);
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

    const std::string padding(1 << 20, 'a');
    for (int request = 0; request < 20; ++request)
        Post("user/status", {{"padding", padding}, {"request", request}});
    EXPECT_EQ(server.Last("user/status")["request"], 19);
    EXPECT_LT(server.Count("user/status"), 16);
    EXPECT_EQ(server.Count("no/such"), 0);

    const JsonArray batch(Game::MostActions, JsonObject{{"action", "user/badge"}, {"data", JsonObject()}});
    for (std::size_t count = 0; count <= Server::MostLoggedRequests; count += batch.size())
        PostBatch(batch);
    EXPECT_EQ(server.Requests().size(), Server::MostLoggedRequests);
}

TEST_F(SandboxServer, ServesThePackagesOfItsManifestAndNothingOutsideItsFolder)
{
    const Json answer = ParseJson(Post("manifest/resource", {}, "master")->body).value();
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

/// This process's highest resident memory so far.
double PeakMegabytes()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmHWM:"))
            return std::stod(line.substr(6)) / 1024;
    throw std::runtime_error("No peak memory in the process status");
}

TEST(SandboxServerFiles, AFileIsSentFromTheDiskAPieceAtATimeWholeOrInPart)
{
    // The packed content beside a package far larger than the sample game's, sparse so that it takes no disk.
    const Engine::TemporaryFolder content;
    for (const auto& entry : std::filesystem::directory_iterator(PackedContent()))
        std::filesystem::create_symlink(entry.path(), content.Path() / entry.path().filename());
    constexpr std::size_t Huge = 256 << 20;
    const std::string end = "the end";
    std::ofstream(content.Path() / "huge.cpk", std::ios::binary).seekp(Huge - end.size()) << end;

    Server server({.content = content.Path()});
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

TEST_F(SandboxServer, SlowClientsAreCutOffWithoutHoldingUpOthers)
{
    std::vector<RawConnection> slow;
    for (int count = 0; count < 20; ++count)
        slow.emplace_back(server.Url()).Send("GET /accesspoint HTTP/1.1\r\n");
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

TEST_F(SandboxServer, AConnectionBeyondTheBoundIsClosedAtOnce)
{
    std::vector<RawConnection> idle;
    for (int count = 0; count < Server::MostConnections; ++count)
        idle.emplace_back(server.Url());
    EXPECT_TRUE(RawConnection(server.Url()).IsClosedWithin(std::chrono::seconds(1)));
    EXPECT_FALSE(idle.back().IsClosedWithin(std::chrono::milliseconds(100)));
}

TEST_F(SandboxServer, ADroppedRequestHasNoEffectButATruncatedOneHas)
{
    server.Inject(Fault::Drop, "user/savename");
    EXPECT_FALSE(Post("user/savename", {{"name", "一"}}));
    EXPECT_EQ(server.World().PlayerOf("ME").nickname, "");
    RunCommand(server, "truncate /api/");
    EXPECT_FALSE(Post("user/savename", {{"name", "二"}}));
    EXPECT_EQ(server.World().PlayerOf("ME").nickname, "二");

    RunCommand(server, "fail user/status 0108");
    EXPECT_EQ(Post("user/status")->status, 400);
    EXPECT_EQ(Post("user/status")->status, 200);
}

TEST_F(SandboxServer, AStallLastsUntilItIsReleased)
{
    server.Inject(Fault::Stall, "accesspoint");
    auto stalled = std::async(std::launch::async, [&] { return Get("/accesspoint"); });
    while (server.StalledCount() == 0)
        std::this_thread::yield();
    EXPECT_EQ(Post("user/access")->status, 200);
    server.ReleaseStalls();
    EXPECT_EQ(stalled.get()->status, 200);
    EXPECT_EQ(server.StalledCount(), 0);
}

TEST_F(SandboxServer, MaintenanceAndNewVersionsComeAsHeaders)
{
    RunCommand(server, "version 9.0.0");
    RunCommand(server, "maintenance on");
    const auto answer = Post("user/savename", {{"name", "一"}});
    EXPECT_EQ(answer->status, 200);
    EXPECT_EQ(answer->get_header_value("Mainte-Mode"), "true");
    EXPECT_EQ(answer->get_header_value("Binary-Version"), "9.0.0");
    EXPECT_EQ(answer->get_header_value("Minimum-OS-Version"), "8.0");
    EXPECT_EQ(server.World().PlayerOf("ME").nickname, "");
}

}
}
