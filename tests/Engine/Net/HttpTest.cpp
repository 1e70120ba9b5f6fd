/*
 * Sends requests to a local test server and checks both what the server received and what the
 * request reports. A transfer is active once its WebRequest is constructed and moves on as the
 * frame loop steps, so the tests make their requests, run the loop until they are done and then
 * read the results. They cover escaping, kinds of failure, downloads, and limits on time and size.
 */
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
    // The service does not exist until the first request brings it into being.
    EXPECT_FALSE(TryResolve<Http>());

    // The space and 午 have to be escaped while the slashes in the query stay, and the line break
    // in the header's value must not start a second header.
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

    // A 404 is a complete answer, so it counts as an HTTP error and not as a network error.
    EXPECT_TRUE(missing.IsHttpError() && !missing.IsNetworkError());
    EXPECT_EQ(missing.Status(), 404);
    // as_const gives all three pointers the same type, which the list needs.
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
    // The folder "no" does not exist, so the file cannot be created.
    const WebRequest unwritable({.url = server.Url("/whole"), .downloadTo = target.Path() / "no" / "folder"});
    FinishTransfers();

    EXPECT_TRUE(whole.IsSucceeded());
    // Compared inside EXPECT_TRUE, so that a failure does not print three megabytes.
    EXPECT_TRUE(Files::Read(target.Path() / "whole") == large);
    EXPECT_TRUE(unwritable.IsNetworkError());
    // Only "whole" is there: the failed downloads left neither a file nor a partial one.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(target.Path()), {}), 1);
}

TEST_F(HttpTest, AnExchangeSlowerThanItsLeastPaceOrPastItsTimeLimitTimesOutHoweverItTrickles)
{
    const auto slowly = std::make_shared<Trickle>(), briskly = std::make_shared<Trickle>();
    server.Serve("/slow", {.body = std::string(100, 'x'), .trickle = slowly});
    server.Serve("/late", {.body = std::string(100, 'x'), .trickle = briskly});
    const WebRequest slow(
        {.url = server.Url("/slow"), .leastPace = {.bytesPerSecond = 2, .window = std::chrono::seconds(5)}});
    const WebRequest late({.url = server.Url("/late"), .timeLimit = std::chrono::seconds(8)});
    // Plays one second: lets the bytes out, waits in real time until the server has sent them,
    // then steps the frame loop by a second. The targets are taken before Let, as the counts may
    // grow right after it. Once late is done its bytes are no longer awaited, since its transfer
    // has ended.
    const auto second = [&](int slowBytes) {
        const int slowWanted = slowly->Sent() + slowBytes, briskWanted = briskly->Sent() + 10;
        slowly->Let(slowBytes);
        briskly->Let(10);
        while (slowly->Sent() < slowWanted || (!late.IsDone() && briskly->Sent() < briskWanted))
            Resolve<Http>().Wait(std::chrono::milliseconds(1));
        StepSeconds(1);
    };

    // Two bytes a second for five seconds is 10 bytes, exactly the least pace, which still passes.
    for (int i = 0; i < 5; ++i)
        second(2);
    EXPECT_FALSE(slow.IsDone() || late.IsDone());
    // At one byte a second slow falls below 10 bytes in its window, and late passes its 8 seconds
    // in the third round.
    for (int i = 0; i < 5; ++i)
        second(1);
    for (const WebRequest* timedOut : {&slow, &late})
    {
        ASSERT_TRUE(timedOut->IsDone()) << timedOut->Url();
        EXPECT_TRUE(timedOut->IsTimedOut() && timedOut->IsNetworkError()) << timedOut->Url();
    }
    EXPECT_EQ(slow.Error(), "slower than 2 bytes a second");
    EXPECT_EQ(late.Error(), "no whole answer within 8 seconds");
    // Ten bytes in each of its 8 seconds.
    EXPECT_EQ(late.ReceivedBytes(), 80);
}

TEST_F(HttpTest, AnAnswerPastItsLimitIsRefusedWhetherItsLengthIsAnnouncedOrNot)
{
    const std::string large(3'000'000, 'x');
    server.Serve("/announced", {.body = large});
    // A chunked answer announces no length, so its size shows only as the bytes arrive.
    server.Serve("/chunked", {.body = large, .isChunked = true});
    server.Serve("/small", {.body = "whole"});
    const WebRequest announced({.url = server.Url("/announced"), .answerLimit = 1'000'000});
    const WebRequest chunked({.url = server.Url("/chunked"), .answerLimit = 1'000'000});
    // "whole" has exactly 5 bytes: an answer as long as its limit is accepted.
    const WebRequest small({.url = server.Url("/small"), .answerLimit = 5});
    FinishTransfers();

    for (const WebRequest* refused : {&announced, &chunked})
    {
        EXPECT_TRUE(refused->IsTooLarge() && refused->IsNetworkError()) << refused->Url();
        // Up to 262144 bytes past the limit may have come in, far fewer than the 3000000 on offer,
        // so the transfer was stopped early.
        EXPECT_LE(refused->ReceivedBytes(), 1'000'000 + (256 << 10)) << refused->Url();
        EXPECT_TRUE(refused->Text().empty());
        EXPECT_EQ(refused->Error(), "the answer is larger than 1000000 bytes");
    }
    EXPECT_TRUE(small.IsSucceeded());
    EXPECT_EQ(small.Text(), "whole");
}
