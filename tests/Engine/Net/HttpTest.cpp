#include "Engine/Net/Http.h"
#include "Engine/Data/Files.h"
#include "Support/EngineTest.h"
#include "Support/TestServer.h"

using namespace Engine;

namespace
{

struct HttpTest : EngineTest
{
    TestServer server;
};

}

TEST_F(HttpTest, PostsAndReadsOnTheFrameLoop)
{
    server.Serve("/echo", {.body = "pong", .headers = {{{"Mainte-Mode", "false"}}}});
    EXPECT_FALSE(TryResolve<Http>());

    const WebRequest request(
        {.url = server.Url("/echo?time=2024/1/2 午"), .body = "ping", .headers = {{{"X-Scene", "A\r\nX-Evil: 1"}}}});
    EXPECT_EQ(Resolve<Http>().ActiveTransfers(), 1);
    while (!request.IsDone())
        Step();

    EXPECT_TRUE(request.IsSucceeded());
    EXPECT_EQ(request.Text(), "pong");
    EXPECT_EQ(request.Headers().Get("mainte-mode"), "false");
    EXPECT_EQ(request.SentBytes(), 4);
    const auto received = server.Log().at(0);
    EXPECT_EQ(received.target, "/echo?time=2024/1/2%20%E5%8D%88");
    EXPECT_EQ(received.body, "ping");
    EXPECT_FALSE(received.headers.Find("X-Evil"));
}

TEST_F(HttpTest, TellsNetworkErrorsFromHttpErrors)
{
    server.Serve("/cut", {.body = "0123456789", .isCutShort = true});
    const WebRequest missing({.url = server.Url("/missing")});
    const WebRequest cut({.url = server.Url("/cut")});
    const WebRequest localFile({.url = "file:///etc/passwd"});
    WebRequest aborted({.url = server.Url("/cut")});
    aborted.Abort();
    FinishTransfers();

    EXPECT_TRUE(missing.IsHttpError() && !missing.IsNetworkError());
    EXPECT_EQ(missing.Status(), 404);
    for (const WebRequest* failed : {&cut, &localFile, &std::as_const(aborted)})
        EXPECT_TRUE(failed->IsNetworkError() && !failed->IsHttpError() && !failed->Error().empty()) << failed->Url();
}

TEST_F(HttpTest, ADownloadAppearsOnlyWhenWhole)
{
    const std::string large(3'000'000, 'x');
    server.Serve("/whole", {.body = large});
    server.Serve("/cut", {.body = large, .isCutShort = true});
    const TemporaryFolder target;

    const WebRequest whole({.url = server.Url("/whole"), .downloadTo = target.Path() / "whole"});
    const WebRequest cut({.url = server.Url("/cut"), .downloadTo = target.Path() / "cut"});
    const WebRequest missing({.url = server.Url("/missing"), .downloadTo = target.Path() / "missing"});
    const WebRequest unwritable({.url = server.Url("/whole"), .downloadTo = target.Path() / "no" / "folder"});
    FinishTransfers();

    EXPECT_TRUE(whole.IsSucceeded());
    EXPECT_TRUE(Files::Read(target.Path() / "whole") == large);
    EXPECT_TRUE(unwritable.IsNetworkError());
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(target.Path()), {}), 1);
}
