/*
 * Sends batches through RequestWWW and WWWClient to a test server and checks the callbacks that
 * run, the notices shown and the requests that arrive. Send steps the frames that a plain exchange
 * needs, and Recorder turns callbacks into a list whose order can be compared. Fetched tells a
 * cache hit from a miss by the actions that reach the server. The client learns the server's clock
 * and hashes from answers, so the cache tests send an ordinary batch to announce them before they
 * ask for masters.
 */
#include "Vestra/HTTPCommunication/RequestWWW.h"
#include "Support/FullDisk.h"
#include "Support/NetworkTest.h"
#include "Vestra/HTTPCommunication/AnswerRules.h"
#include "Vestra/HTTPCommunication/IResponseInspector.h"
#include "Vestra/HTTPCommunication/RequestCore.h"
#include "Vestra/HTTPCommunication/ResponseCacheManager.h"
#include "Vestra/HTTPCommunication/WWWClient.h"
#include "Vestra/User/UserConfig.h"
#include "Vestra/Utilities/Crypt.h"

#include <future>

using namespace Vestra;
using namespace Vestra::HTTPCommunication;
using testing::ElementsAre;
using testing::IsEmpty;

namespace
{

// With no checks given, both the version check and the resource hash check are on.
RequestDataPtr Batch(bool isMaster, std::vector<RequestParam> actions, HeaderChecks checks = {})
{
    return std::make_shared<RequestData>(RequestData{isMaster, checks, std::move(actions)});
}

// In both checks true means that an update is due, which swallows the answer: version 9.0.0 does
// so, and any resource hash but r1.
struct Inspector : IResponseInspector
{
    void OnHttpHeaderRecieve(const HttpHeaders&, bool) override {}
    bool CheckLatestVersion(const std::string& version) override { return version == "9.0.0"; }
    bool IsCheckResourceHashData(const std::string& hash) override { return hash != "r1"; }
    void OnResourceHashDataRecieve(const std::string&) override {}
};

struct RequestWWWTest : NetworkTest
{
    // The callbacks hold this fixture, so they must not run after it is gone. A 1403 records its
    // message and onError records "error", which shows the order of the two.
    RequestWWW::CallBack Recorder()
    {
        return {.onFinishedJson =
                    [this](const Response& answer) {
                        response = answer;
                        calls.emplace_back("finished");
                    },
                .onRecoverableErrors = {{"1403",
                                         [this](const WWWRecoverableError& error) { calls.push_back(error.message); }}},
                .onError = [this](const WebRequest&) { calls.emplace_back("error"); }};
    }

    void Send(RequestDataPtr batch = Batch(false, {{"user/status"}}))
    {
        RequestWWW::Create(std::move(batch), Recorder())->Request();
        Step(2);
    }

    /// What reaches the server when these master actions are asked for.
    std::vector<std::string> Fetched(std::vector<RequestParam> actions)
    {
        // Drops what earlier requests sent, so the result holds this batch alone.
        TakeBatches();
        Send(Batch(true, std::move(actions)));
        return TakeBatches();
    }

    std::vector<std::string> calls;
    Response response;
};

}

TEST_F(RequestWWWTest, PostsTheEnvelopeAndLogsNoValues)
{
    Send(Batch(false, {{"takeover/exec", JsonObject{{"password", "hunter2"}}}, {"user/status"}}));

    const auto received = server.Log().at(0);
    const WWWClientConf& conf = Resolve<WWWClientConf>();
    const std::string uuid = Utilities::Crypt::EncryptUTF8Base64(conf.uuid, conf.secret, conf.iv).value();
    // Compared as text, so the order of the keys counts too, and an action without data has to go
    // out with an empty object.
    EXPECT_EQ(
        received.body,
        R"({"header":{"uuid":")" + uuid +
            R"(","request_encrypt_type":2,"iv":"MDEyMzQ1Njc4OWFiY2RlPw==","dri":1},)"
            R"("requests":[{"action":"takeover/exec","data":{"password":"hunter2"}},{"action":"user/status","data":{}}]})");
    EXPECT_EQ(received.headers.Get("Content-Type"), "application/json");
    EXPECT_EQ(received.headers.Get("X-QV-Device"), "Android");
    EXPECT_EQ(response.Timestamp(), 1'000'000);
    EXPECT_EQ(response.TimeZoneOffset(), 28800);
    EXPECT_FALSE(notices->isConnecting);
    // The password and the encrypted uuid are in the body just checked, yet neither they nor the
    // plain uuid may show in a log line.
    for (const std::string& secret : {std::string("hunter2"), conf.uuid, uuid})
        EXPECT_THAT(logLines, testing::Not(testing::Contains(testing::HasSubstr(secret))));

    EXPECT_EQ(RequestCore::MakeBodyHeader({.encryptType = EndpointSet::EncryptType::None, .uuid = "me"})["uuid"], "me");
    EXPECT_FALSE(RequestCore::MakeBodyHeader({.encryptType = EndpointSet::EncryptType::All}).contains("uuid"));
}

TEST_F(RequestWWWTest, AFailureGoesToItsHandlerOrTheCommonNoticeAndThenToTheErrorCallback)
{
    ExpectCommonErrorNotice();
    // A status in the envelope is the code shown. Where it gives none, the HTTP status is negated:
    // 500 with a page of HTML gives "-500". A 200 whose body is no envelope, or has no header, is
    // a failure as well and gives "-200".
    const std::pair<TestServer::Answer, std::string> cases[] = {{{400, R"({"header":{"status":"0999"}})"}, "0999"},
                                                                {{400, R"({"header":{"status":""}})"}, "-400"},
                                                                {{500, "<html>"}, "-500"},
                                                                {{200, "[]"}, "-200"},
                                                                {{200, R"({"response":[]})"}, "-200"}};
    for (const auto& [answer, code] : cases)
    {
        server.Serve("/user", answer);
        Send();
        // Taking the records empties them, so each case is compared without the ones before it.
        EXPECT_THAT(std::exchange(notices->shown, {}), ElementsAre(code)) << answer.body;
        EXPECT_THAT(std::exchange(calls, {}), ElementsAre("error"));
    }

    server.Serve("/user", {400, R"({"header":{"status":"1403","error_msg":"sold out"}})"});
    Send();
    // The handler for the code takes the place of the common notice, but the error callback still
    // runs after it.
    EXPECT_THAT(calls, ElementsAre("sold out", "error"));
    EXPECT_THAT(notices->shown, IsEmpty());
}

TEST_F(RequestWWWTest, ANetworkFailureIsRetriedTwiceAndItsCallerNeverHears)
{
    ExpectError("API Call Error3");
    // The connection ends before the whole body has come, which is a network failure and not an
    // answer with an error in it.
    server.Serve("/user", {.body = "0123456789", .isCutShort = true});
    Send();
    // With the first attempt this makes three failures: the first two offer a retry, the third
    // reports the limit.
    for (int retry = 0; retry < 2; ++retry)
    {
        notices->waiting->Request();
        Step(2);
    }
    EXPECT_THAT(notices->shown, ElementsAre("retry", "retry", "limit"));
    EXPECT_THAT(calls, IsEmpty());

    // A new request starts its own count. It fails once while the server still cuts answers short,
    // and its retry then meets a good answer, so the caller hears only of the success.
    Send();
    server.Serve("/user", {.body = R"({"header":{"status":"200"}})"});
    notices->waiting->Request();
    Step(2);
    EXPECT_THAT(calls, ElementsAre("finished"));
}

TEST_F(RequestWWWTest, TimesOutAfterAMinuteWithoutProgress)
{
    ExpectError("タイムアウト");
    std::promise<void> arrived, released;
    server.Handle("/user", [&, mayAnswer = released.get_future().share()](const TestServer::Received&) {
        // A promise can be set once, so a second request arriving here would throw.
        arrived.set_value();
        mayAnswer.wait();
        return TestServer::Answer{};
    });
    // The answer is held back until the end of the test, so frames must not wait for transfers.
    frameWaits.Dispose();
    RequestWWW::Create(Batch(false, {{"user/status"}}), Recorder())->Request();
    // The clock may only be stepped once the server has the request; otherwise the minute could
    // pass before anything was sent.
    for (const auto sent = arrived.get_future(); sent.wait_for(std::chrono::seconds(0)) != std::future_status::ready;)
        Resolve<Http>().Wait(std::chrono::milliseconds(1));

    // At 59 seconds the request still counts as connecting, at 61 it has timed out. The player
    // gets a notice, while neither callback of the sender runs.
    StepSeconds(59);
    EXPECT_TRUE(notices->isConnecting);
    StepSeconds(2);
    EXPECT_THAT(notices->shown, ElementsAre("-2"));
    EXPECT_THAT(calls, IsEmpty());
    released.set_value();
}

TEST_F(RequestWWWTest, AnAnswerThatTricklesTimesOutAsASilentOneDoes)
{
    ExpectError("タイムアウト");
    const auto trickle = std::make_shared<Trickle>();
    server.Serve("/user", {.body = std::string(100, ' '), .trickle = trickle});
    frameWaits.Dispose();
    RequestWWW::Create(Batch(false, {{"user/status"}}), Recorder())->Request();
    while (server.Log().empty())
        Resolve<Http>().Wait(std::chrono::milliseconds(1));

    // A byte every 15 seconds.
    for (int sent = 1; sent <= 4; ++sent)
    {
        StepSeconds(14.9f);
        trickle->Let();
        // Lets the byte leave the server before the clock moves on.
        while (trickle->Sent() < sent)
            Resolve<Http>().Wait(std::chrono::milliseconds(1));
    }
    // Four steps of 14.9 seconds make 59.6, so the request is still open; one more second makes
    // 60.6 and ends it. Bytes that arrive therefore do not start the minute anew.
    EXPECT_TRUE(notices->isConnecting);
    StepSeconds(1);
    EXPECT_THAT(notices->shown, ElementsAre("-2"));
    EXPECT_THAT(calls, IsEmpty());
}

TEST_F(RequestWWWTest, AnAnswerTooLargeToReadGetsTheCommonNoticeAsItArrives)
{
    ExpectCommonErrorNotice();
    // An envelope that would read well, but for its size.
    const std::string huge =
        R"({"header":{"status":"200"},"response":[])" + std::string(WWWClient::MostAnswerBytes, ' ') + "}";
    // A declared length can be refused at once, while a chunked answer has to be counted as it
    // comes. Both have to end alike.
    for (const bool isChunked : {false, true})
    {
        server.Serve("/user", {.body = huge, .isChunked = isChunked});
        Send();
        EXPECT_THAT(std::exchange(notices->shown, {}), ElementsAre("-200"));
        EXPECT_THAT(std::exchange(calls, {}), ElementsAre("error"));
    }
}

TEST_F(RequestWWWTest, MaintenanceAndUpdatesSwallowTheAnswerUnlessTheCheckIsOff)
{
    runtime->container.Emplace<IResponseInspector, Inspector>();
    // A swallowed answer runs neither the finished nor the error callback, so an empty record
    // means that nothing was delivered.
    const auto isDelivered = [&](HeaderChecks checks) {
        Send(Batch(false, {{"user/status"}}, checks));
        return !std::exchange(calls, {}).empty();
    };
    httpHeaders = {{{"Mainte-Mode", "true"}}};
    // Maintenance holds the answer back even with both checks off.
    EXPECT_FALSE(isDelivered({false, false}));
    httpHeaders = {{{"Binary-Version", "9.0.0"}}};
    EXPECT_FALSE(isDelivered({}));
    EXPECT_TRUE(isDelivered({.appVersion = false}));
    // The version header has to go, or it would swallow the answer before the hash could be
    // tested.
    httpHeaders = {};
    header["resource_hash"] = "r2";
    EXPECT_FALSE(isDelivered({}));
    EXPECT_TRUE(isDelivered({.resourceHash = false}));
}

TEST_F(RequestWWWTest, AFailedBatchDoesNotStopLaterClusters)
{
    Refuse("a", "1403");
    RequestWWW::CallBack callBack = Recorder();
    callBack.onFinishAllRequest = [&](const auto& all) { calls.push_back(fmt::format("all {}", all.size())); };
    // The batch without actions has nothing to be refused, so the first cluster gives a "finished"
    // besides the refusal and its error. The second cluster still runs after that.
    const std::deque<RequestDataCluster> clusters{{Batch(false, {{"a"}}), Batch(false, {})}, {Batch(true, {{"b"}})}};
    std::make_shared<RequestWWW>(clusters, callBack)->Request();
    Step(4);
    EXPECT_THAT(calls, ElementsAre("finished", "refused", "error", "finished", "all 2"));
}

TEST_F(RequestWWWTest, TheMasterCacheAnswersWhatItCanAlsoAfterARestart)
{
    results["card/mst"] = JsonObject{{"name", "海"}};
    // Tells the client the server's clock and hashes before the first master is fetched.
    Send();
    EXPECT_THAT(Fetched({{"card/mst"}}), ElementsAre("card/mst"));
    Restart();
    Connect();

    // Only the master that is not kept goes to the server; the answer then holds both, the kept
    // one read back after the restart.
    EXPECT_THAT(Fetched({{"card/mst"}, {"item/mst"}}), ElementsAre("item/mst"));
    EXPECT_EQ(*response.GetData("card/mst"), results["card/mst"]);
    // An answer made partly from the cache reports 0, not the server's time.
    EXPECT_EQ(response.Timestamp(), 0);
    EXPECT_THAT(Fetched({{"card/mst"}, {"item/mst"}}), IsEmpty());
    EXPECT_TRUE(response.GetData("item/mst"));
    // The same action with data of its own is not answered from what was kept without any.
    EXPECT_THAT(Fetched({{"card/mst", JsonObject{{"page", 2}}}}), testing::SizeIs(1));

    // A master fetched in one batch with manifest/resource is not kept, so the next request asks
    // for it again.
    Fetched({{"manifest/resource"}, {"chara/mst"}});
    EXPECT_THAT(Fetched({{"chara/mst"}}), ElementsAre("chara/mst"));
}

TEST_F(RequestWWWTest, AKeptMasterThatDoesNotReadIsAskedForAgainAfterARestart)
{
    // Kept as a build that did not check its records kept it.
    results["card/mst"] = JsonObject{{"card_mst_list", nullptr}};
    Send();
    Fetched({{"card/mst"}, {"item/mst"}});
    Restart();
    Connect();

    // Accepts data without a card_mst_list, and otherwise only a list that is an array. The kept
    // null therefore fails, while item/mst still comes from the cache.
    Service<AnswerRules>().masterReads = [](std::string_view, const Json& data) {
        return !data.is_object() || !data.get_object().contains("card_mst_list") ||
               data.get_object().at("card_mst_list").is_array();
    };
    results["card/mst"] = JsonObject{{"card_mst_list", JsonArray{}}};
    EXPECT_THAT(Fetched({{"card/mst"}, {"item/mst"}}), ElementsAre("card/mst"));
    EXPECT_EQ(*response.GetData("card/mst"), results["card/mst"]);
    // The good answer has replaced the record that did not read.
    EXPECT_THAT(Fetched({{"card/mst"}}), IsEmpty());
}

TEST_F(RequestWWWTest, TheMasterCacheGoesStaleByClockHashOrRequest)
{
    const auto isFetchedAfter = [&](const char* key, Json value) {
        header[key] = std::move(value);
        Send();
        return !Fetched({{"card/mst"}}).empty();
    };
    // Nothing is kept yet, so the first request is a miss. The master kept at 1,000,000 still
    // answers 10,799 later and is stale at 10,800; the hit in between does not renew its age.
    EXPECT_TRUE(isFetchedAfter("timestamp", 1'000'000));
    EXPECT_FALSE(isFetchedAfter("timestamp", 1'010'799));
    EXPECT_TRUE(isFetchedAfter("timestamp", 1'010'800));
    EXPECT_TRUE(isFetchedAfter("master_hash", "m2"));
    EXPECT_FALSE(isFetchedAfter("master_hash", "m2"));
    ResponseCacheManager::DeleteCacheAll();
    // The hash is the same as before, so only the deletion can cause this fetch.
    EXPECT_TRUE(isFetchedAfter("master_hash", "m2"));
}

TEST_F(RequestWWWTest, TheMasterCacheGoesStaleBetweenClocksAtTheEndsOfTheirRange)
{
    constexpr std::int64_t Min = std::numeric_limits<std::int64_t>::min(),
                           Max = std::numeric_limits<std::int64_t>::max();
    // The age counts in both directions: a master kept at Max still answers at Max - 10,799. The
    // distance from Min to Max, and even from Min to 1, does not fit a signed 64-bit integer, so a
    // plain subtraction would overflow and could make a stale master look fresh.
    for (const auto& [clock, isFetched] : {std::pair{Min, true},
                                           {Min, false},
                                           {Min + 10'799, false},
                                           {Max, true},
                                           {Max - 10'799, false},
                                           {Min, true},
                                           {1, true}})
    {
        header["timestamp"] = clock;
        Send();
        EXPECT_EQ(!Fetched({{"card/mst"}}).empty(), isFetched) << clock;
    }
}

TEST_F(RequestWWWTest, AMasterThatCouldNotBeSavedDoesNotMakeTheOldOneCurrent)
{
    ExpectError("Cannot write");
    ExpectError("cannot be written");
    Send();
    Fetched({{"card/mst"}});
    header["master_hash"] = "m2";
    results["card/mst"] = JsonObject{{"name", "海"}};
    Send();
    {
        // The disk is full only while the new master is fetched, so the one saved under the
        // earlier hash stays in storage.
        const FullDisk disk(0);
        Fetched({{"card/mst"}});
    }
    // This save succeeds and must not leave the new hash standing beside the old master, or the
    // old one would answer after the restart.
    User::UserConfig::SetResourceHash("saved once there is room again");

    Restart();
    Connect();
    EXPECT_THAT(Fetched({{"card/mst"}}), ElementsAre("card/mst"));
}

TEST_F(RequestWWWTest, ARefusalIsLoggedByItsCodeAlone)
{
    ExpectError("API Call Error: 1403 Refused");
    std::string logged;
    auto listener = runtime->logger.logged.Add([&](Engine::LogLevel level, std::string_view line) {
        if (level == Engine::LogLevel::Error)
            logged += line;
    });
    server.Serve("/refusing", {400, R"({"header":{"status":"1403","error_name":"Refused"},"response":["secret"]})"});
    const auto client = WWWClient::Create(server.Url("/refusing"), WWWClient::RequestType::Get);
    client->Request();
    Step(2);
    // Error lines are joined without a break, so one line too many fails this, as would any part
    // of the response.
    EXPECT_EQ(logged, "API Call Error: 1403 Refused");
    // The listener writes to a local string and has to go before that does.
    listener.Dispose();
}

TEST_F(RequestWWWTest, AFormPostEscapesItsFields)
{
    server.Serve("/form", {.body = "done"});
    const auto client = WWWClient::Create(server.Url("/form"), WWWClient::RequestType::WwwForm);
    client->AddPostData("a", "1&2=3");
    client->AddPostData("b", "海");
    client->onDone = [this](const WebRequest& answer) { calls.emplace_back(answer.Text()); };
    client->Request();
    Step(2);
    EXPECT_THAT(calls, ElementsAre("done"));
    const TestServer::Received posted = server.Log().back();
    // Unescaped, the & and = in the first value would split it into further fields. The character
    // in the second becomes its three UTF-8 bytes. Hex digits in escapes may be of either case,
    // hence the comparison without case.
    EXPECT_THAT(posted.body, testing::StrCaseEq("a=1%262%3D3&b=%E6%B5%B7"));
    EXPECT_EQ(posted.headers.Get("Content-Type"), "application/x-www-form-urlencoded");
}
