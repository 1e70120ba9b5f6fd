#include "App/Common/Api/AbstractApiRequestBase.h"
#include "App/Common/Api/Response/UserStatus.h"
#include "Engine/Core/SceneObject.h"
#include "Support/NetworkTest.h"

using namespace App;
using namespace App::Common::Api;
using testing::ElementsAre;
using testing::IsEmpty;

namespace
{

struct AnyRequest : AbstractApiRequestBase
{
    using AbstractApiRequestBase::Send;
};

struct ApiRequestManagerTest : NetworkTest
{
    Callbacks Recorder()
    {
        return {.succeeded = [this] { calls.emplace_back("succeeded"); },
                .error = [this] { calls.emplace_back("error"); },
                .recoverable = [this](const WWWRecoverableError& error) { calls.push_back(error.status); }};
    }

    /// What reaches the server.
    std::vector<std::string> Send(RequestPlan plan)
    {
        calls.clear();
        RunToEnd(request.Send(std::move(plan), Recorder()));
        return TakeBatches();
    }

    ApiRequestManager& api = ApiRequestManager::InstallBindings();
    AnyRequest request;
    std::vector<std::string> calls;
};

}

TEST_F(ApiRequestManagerTest, TheUserCacheAnswersUntilTheServerOrAScreenClearsIt)
{
    const RequestPlan status{.user = {UserApi::UserStatus}};
    results["user/status"] = JsonObject{{"friend_search_code", "old"}};
    EXPECT_THAT(Send(status), ElementsAre("user/status"));
    EXPECT_THAT(Send(status), IsEmpty());
    EXPECT_THAT(calls, ElementsAre("succeeded"));
    EXPECT_EQ(api.Get<UserStatus>().friend_search_code, "old");
    EXPECT_EQ(api.DateTime().ToString(), "1970/01/12 21:46:40");
    EXPECT_THAT(Send({.user = {Fresh(UserApi::UserStatus), {UserApi::UserStatus, JsonObject{}}, UserApi::UserStatus}}),
                ElementsAre("user/status user/status"));

    results["user/status"] = JsonObject{{"friend_search_code", "another player"}};
    Send({.forced = {UserApi::UserStatus}, .cacheForced = UserCache::No});
    EXPECT_EQ(api.GetUserClassData<UserStatus>(UserCache::No)->friend_search_code, "another player");

    api.RemoveCache(UserApi::UserStatus);
    EXPECT_FALSE(api.IsCache(UserApi::UserStatus));
    EXPECT_EQ(api.Get<UserStatus>().friend_search_code, "old");
    EXPECT_THAT(Send(status), ElementsAre("user/status"));

    api.AllRemoveCache();
    EXPECT_FALSE(api.GetUserClassData<UserStatus>());
    header["user_cache_at_per_user"] = header["timestamp"].as_int64();
    EXPECT_THAT(Send(status), ElementsAre("user/status"));
    EXPECT_THAT(Send(status), ElementsAre("user/status"));
}

TEST_F(ApiRequestManagerTest, TheServersWallClockStopsAtTheEndsOfTheCalendar)
{
    constexpr std::int64_t Min = std::numeric_limits<std::int64_t>::min(),
                           Max = std::numeric_limits<std::int64_t>::max();
    for (const auto& [timestamp, offset, shown] : {std::tuple{Max, Max, "9999/12/31 23:59:59"},
                                                   {Max, 28800, "9999/12/31 23:59:59"},
                                                   {Min, Min, "0001/01/01 00:00:00"},
                                                   {Min, 28800, "0001/01/01 00:00:00"},
                                                   {0, Min, "0001/01/01 00:00:00"},
                                                   {Max, Min, "1969/12/31 23:59:59"},
                                                   {0, 28800, "1970/01/01 08:00:00"}})
    {
        header["timestamp"] = timestamp;
        header["timezone_offset"] = offset;
        Send({.forced = {UserApi::UserStatus}});
        EXPECT_EQ(api.DateTime().ToString(), shown) << timestamp << " " << offset;
    }
}

TEST_F(ApiRequestManagerTest, EachBatchRunsOneCallbackAndAFailureEndsTheRequest)
{
    RequestPlan plan{.master = {MasterApi::StoryTicket}, .forced = {UserApi::ItemUse}, .codes = {"1202"}};
    results["story/ticket"] = JsonObject{{"first", 1}};
    Send(plan);
    EXPECT_THAT(calls, ElementsAre("succeeded", "succeeded"));
    EXPECT_EQ(request.Result(), results["story/ticket"]);
    plan.succeedOnce = true;
    EXPECT_THAT(Send(plan), ElementsAre("story/ticket", "item/use"));
    EXPECT_THAT(calls, ElementsAre("succeeded"));

    Refuse("item/use", "1202");
    Send(plan);
    EXPECT_THAT(calls, ElementsAre("1202"));
    EXPECT_TRUE(request.IsCompleted() && request.IsRecoverable() && !request.IsSucceeded());
    EXPECT_EQ(request.ErrorMessage(), "refused");
    EXPECT_THAT(notices->shown, IsEmpty());

    ExpectCommonErrorNotice();
    Refuse("story/ticket", "0999");
    EXPECT_THAT(Send(plan), ElementsAre("story/ticket"));
    EXPECT_THAT(calls, ElementsAre("error"));
    EXPECT_FALSE(request.IsCompleted() || request.IsRecoverable() || api.MasterResponse());
}

TEST_F(ApiRequestManagerTest, ACallLikeTheOneInFlightSharesItsAnswerAndAnyOtherGetsItsOwn)
{
    const RequestPlan buy{.forced = {{UserApi::ItemUse, JsonObject{{"item_cd", "1"}}}}, .codes = {"1202"}};
    Refuse("item/use", "1202");
    runtime->StartRoutine(request.Send(buy, {}));
    // The same request twice, as a double tap on one button gives it.
    runtime->StartRoutine(request.Send({.forced = {UserApi::CardList}}, Recorder()));
    AnyRequest again, other;
    runtime->StartRoutine(again.Send(buy, Recorder()));
    RunToEnd(other.Send({.forced = {UserApi::ItemList}}, Recorder()));

    EXPECT_THAT(TakeBatches(), ElementsAre(R"(item/use{"item_cd":"1"})", "item/list"));
    EXPECT_THAT(calls, ElementsAre("1202", "succeeded"));
    EXPECT_TRUE(again.IsRecoverable());
    EXPECT_TRUE(other.IsSucceeded());
    EXPECT_TRUE(api.IsCache(UserApi::ItemList));
}

TEST_F(ApiRequestManagerTest, ACallThatWaitsIsAnsweredFromTheCacheThatTheCallBeforeFilled)
{
    runtime->StartRoutine(request.Send({.forced = {UserApi::UserStatus}}, {}));
    AnyRequest waiting;
    RunToEnd(waiting.Send({.user = {UserApi::UserStatus}}, Recorder()));

    EXPECT_THAT(TakeBatches(), ElementsAre("user/status"));
    EXPECT_THAT(calls, ElementsAre("succeeded"));
}

TEST_F(ApiRequestManagerTest, TheBrokerIsFreedWhenACallersScreenDies)
{
    // After frames in which the broker had nothing in flight.
    Step(2);
    const auto screen = SceneObject::Create("Screen")->AddComponent<Component>();
    screen->StartRoutine(AnyRequest().Send({.forced = {UserApi::UserStatus}}, Recorder()));
    DestroyImmediate(screen->Owner());

    ASSERT_TRUE(StepUntil([&] { return !api.IsBusy(); }));
    EXPECT_TRUE(api.IsCache(UserApi::UserStatus));
    EXPECT_THAT(calls, IsEmpty());
}

TEST_F(ApiRequestManagerTest, TheCatalogueKnowsPathsKeysAndListShapes)
{
    EXPECT_EQ(GetUserApiByAction("gacha_cd"), UserApi::GachaList);
    ExpectError("存在しないUserAPIです [Gacha/List]");
    EXPECT_FALSE(IsExistUserApiByAction("Gacha/List"));
    EXPECT_EQ(GetUserApiByAction("Gacha/List"), UserApi::AvatarDelete);
    EXPECT_EQ(UserApiOf<MinigameHistory>, UserApi::EventMinigameHistory);
    EXPECT_EQ(static_cast<int>(UserApi::OauthAppleLogout), 231);

    results = {{"card/mst", *ParseJson("[{}, 1, {}]")},
               {"present/mst", *ParseJson(R"({"a": {}, "b": 1})")},
               {"event/minigame/mst", *ParseJson(R"({"event_list": [{}, {}, {}]})")}};
    Send({.master = {MasterApi::Card, MasterApi::Present, MasterApi::EventMinigame, MasterApi::Event}});
    const auto count = [&](MasterApi action) { return api.FindList(api.MasterResponse(), GetApiInfo(action)).size(); };
    EXPECT_THAT((std::vector{count(MasterApi::Card), count(MasterApi::Present), count(MasterApi::EventMinigame),
                             count(MasterApi::Event)}),
                ElementsAre(2, 1, 3, 0));
}
