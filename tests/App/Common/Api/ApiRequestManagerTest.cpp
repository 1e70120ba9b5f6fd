/*
 * Drives the API broker through a bare request against the fixture's server. A test shapes the
 * answers through results, header, omitted and Refuse, sends a plan, and compares the batches that
 * reached the server, the callbacks that ran and the notices shown. A batch reads as its action
 * names joined by spaces, with the parameters written straight after a name. The cases cover the
 * user cache, the server clock, concurrent calls, and answers that are malformed or too large.
 */
#include "App/Common/Api/AbstractApiRequestBase.h"
#include "App/Common/Api/Response/Card.h"
#include "App/Common/Api/Response/Gacha.h"
#include "App/Common/Api/Response/UserStatus.h"
#include "Engine/Core/SceneObject.h"
#include "Support/MemoryPeak.h"
#include "Support/NetworkTest.h"

using namespace App;
using namespace App::Common::Api;
using testing::ElementsAre;
using testing::IsEmpty;

namespace
{

// Making Send public lets a test hand the broker any plan without a request class for it.
struct AnyRequest : AbstractApiRequestBase
{
    using AbstractApiRequestBase::Send;
};

struct ApiRequestManagerTest : NetworkTest
{
    // The recoverable callback records the status code itself, so "1202" in calls means that this
    // refusal was handed to the caller.
    Callbacks Recorder()
    {
        return {.succeeded = [this] { calls.emplace_back("succeeded"); },
                .error = [this] { calls.emplace_back("error"); },
                .recoverable = [this](const WWWRecoverableError& error) { calls.push_back(error.status); }};
    }

    /// What reaches the server.
    std::vector<std::string> Send(RequestPlan plan)
    {
        // Clearing first means calls holds the callbacks of this send alone. Tests that start
        // routines themselves do not pass through here and collect the callbacks of several
        // requests together. An empty return means that the cache answered everything.
        calls.clear();
        RunToEnd(request.Send(std::move(plan), Recorder()));
        return TakeBatches();
    }

    // Members are built in this order, so the broker is installed before the request exists.
    ApiRequestManager& api = ApiRequestManager::InstallBindings();
    AnyRequest request;
    std::vector<std::string> calls;
};

}

TEST_F(ApiRequestManagerTest, TheUserCacheAnswersUntilTheServerOrAScreenClearsIt)
{
    // Actions listed under user may be answered from the cache, while those under forced go to the
    // server even when they are cached. A send that the cache answers still runs the succeeded
    // callback.
    const RequestPlan status{.user = {UserApi::UserStatus}};
    results["user/status"] = JsonObject{{"friend_search_code", "old"}};
    EXPECT_THAT(Send(status), ElementsAre("user/status"));
    EXPECT_THAT(Send(status), IsEmpty());
    EXPECT_THAT(calls, ElementsAre("succeeded"));
    EXPECT_EQ(api.Get<UserStatus>().friend_search_code, "old");
    // The clock shown is the header's timestamp plus its offset: 11 days, 21:46:40 is 1,028,800
    // seconds after the epoch.
    EXPECT_EQ(api.DateTime().ToString(), "1970/01/12 21:46:40");
    // Two of the three entries are sent, together in one batch. Fresh passes over the cache, and
    // so does an entry with a parameter object, even an empty one; the plain entry is answered
    // from the cache.
    EXPECT_THAT(Send({.user = {Fresh(UserApi::UserStatus), {UserApi::UserStatus, JsonObject{}}, UserApi::UserStatus}}),
                ElementsAre("user/status user/status"));

    results["user/status"] = JsonObject{{"friend_search_code", "another player"}};
    // With UserCache::No the answer is held apart from the player's own, which is why Get still
    // returns "old" below.
    Send({.forced = {UserApi::UserStatus}, .cacheForced = UserCache::No});
    EXPECT_EQ(api.GetUserClassData<UserStatus>(UserCache::No)->friend_search_code, "another player");

    // Removing one action marks it as not cached, so the next send asks the server, but its last
    // record can still be read until then. AllRemoveCache drops the records too.
    api.RemoveCache(UserApi::UserStatus);
    EXPECT_FALSE(api.IsCache(UserApi::UserStatus));
    EXPECT_EQ(api.Get<UserStatus>().friend_search_code, "old");
    EXPECT_THAT(Send(status), ElementsAre("user/status"));

    api.AllRemoveCache();
    EXPECT_FALSE(api.GetUserClassData<UserStatus>());
    // The server can declare the cache stale from a moment on. A moment equal to the answer's own
    // timestamp already counts, so neither of the two sends is answered from the cache.
    header["user_cache_at_per_user"] = header["timestamp"].as_int64();
    EXPECT_THAT(Send(status), ElementsAre("user/status"));
    EXPECT_THAT(Send(status), ElementsAre("user/status"));
}

TEST_F(ApiRequestManagerTest, TheServersWallClockStopsAtTheEndsOfTheCalendar)
{
    constexpr std::int64_t Min = std::numeric_limits<std::int64_t>::min(),
                           Max = std::numeric_limits<std::int64_t>::max();
    // The sum of timestamp and offset must saturate rather than overflow, and then stop at years 1
    // and 9999. Max with Min shows that the two are really added and not clamped one by one: the
    // sum is -1, one second before 1970. An offset of 28800 is eight hours.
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
        // The action is forced so that every pass reaches the server and takes in the new header;
        // a cached answer would leave the clock as it was.
        Send({.forced = {UserApi::UserStatus}});
        EXPECT_EQ(api.DateTime().ToString(), shown) << timestamp << " " << offset;
    }
}

TEST_F(ApiRequestManagerTest, EachBatchRunsOneCallbackAndAFailureEndsTheRequest)
{
    // The master action and the forced one travel in separate batches, hence two calls of
    // succeeded. The codes are the refusals that the caller wants to handle itself.
    RequestPlan plan{.master = {MasterApi::StoryTicket}, .forced = {UserApi::ItemUse}, .codes = {"1202"}};
    results["story/ticket"] = JsonObject{{"first", 1}};
    Send(plan);
    EXPECT_THAT(calls, ElementsAre("succeeded", "succeeded"));
    // The result is that of story/ticket, although the batch with item/use ended last.
    EXPECT_EQ(request.Result(), results["story/ticket"]);
    // With succeedOnce the callback waits for the last batch. The ticket master is asked for again
    // here, so it is not kept from the first send as card/mst is in a later test.
    plan.succeedOnce = true;
    EXPECT_THAT(Send(plan), ElementsAre("story/ticket", "item/use"));
    EXPECT_THAT(calls, ElementsAre("succeeded"));

    // A listed code runs the recoverable callback alone and shows no notice. The request counts as
    // completed but not as succeeded, so a caller that checks only IsCompleted would take this
    // refusal for an end without trouble.
    Refuse("item/use", "1202");
    Send(plan);
    EXPECT_THAT(calls, ElementsAre("1202"));
    EXPECT_TRUE(request.IsCompleted() && request.IsRecoverable() && !request.IsSucceeded());
    EXPECT_EQ(request.ErrorMessage(), "refused");
    EXPECT_THAT(notices->shown, IsEmpty());

    ExpectCommonErrorNotice();
    // 0999 is not among the plan's codes, so it leads to the error callback and the common notice.
    // It comes in the first batch, and item/use is therefore not sent.
    Refuse("story/ticket", "0999");
    EXPECT_THAT(Send(plan), ElementsAre("story/ticket"));
    EXPECT_THAT(calls, ElementsAre("error"));
    EXPECT_FALSE(request.IsCompleted() || request.IsRecoverable() || api.MasterResponse());
}

TEST_F(ApiRequestManagerTest, ACallLikeTheOneInFlightSharesItsAnswerAndAnyOtherGetsItsOwn)
{
    // The broker compares what is asked, not who asks: a second request object with an equal plan
    // joins the call in flight. A purchase sent twice in this way reaches the server once, and
    // both requests learn of the refusal.
    const RequestPlan buy{.forced = {{UserApi::ItemUse, JsonObject{{"item_cd", "1"}}}}, .codes = {"1202"}};
    Refuse("item/use", "1202");
    results["item/list"] = JsonObject{{"item_list", JsonArray{}}};
    runtime->StartRoutine(request.Send(buy, {}));
    // The same request twice, as a double tap on one button gives it.
    runtime->StartRoutine(request.Send({.forced = {UserApi::CardList}}, Recorder()));
    // The card/list send above goes through the request object that is still busy, so it neither
    // reaches the server nor runs a callback. "again" repeats the plan from its own object and
    // shares the 1202, while "other" waits for its turn and then gets its own answer.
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
    // The cache is still empty when the second request is sent. It must be consulted when that
    // request's turn comes and not at the time of sending, or user/status would go out twice.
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
    // The routine belongs to the screen and is stopped with it, and the request object is a
    // temporary that is gone after this statement. The call already under way has to finish
    // without either of them.
    screen->StartRoutine(AnyRequest().Send({.forced = {UserApi::UserStatus}}, Recorder()));
    DestroyImmediate(screen->Owner());

    // A broker that waited for the dead routine to release it would stay busy and block later
    // requests. The answer is still cached, but no callback runs, since it might touch the
    // destroyed screen.
    ASSERT_TRUE(StepUntil([&] { return !api.IsBusy(); }));
    EXPECT_TRUE(api.IsCache(UserApi::UserStatus));
    EXPECT_THAT(calls, IsEmpty());
}

TEST_F(ApiRequestManagerTest, TheCatalogueKnowsPathsKeysAndListShapes)
{
    EXPECT_EQ(GetUserApiByAction("gacha_cd"), UserApi::GachaList);
    // Names are matched by case. The lookup of an unknown name does not throw but falls back to
    // AvatarDelete, so code that takes names from data must first ask whether the action exists.
    ExpectError("存在しないUserAPIです [Gacha/List]");
    EXPECT_FALSE(IsExistUserApiByAction("Gacha/List"));
    EXPECT_EQ(GetUserApiByAction("Gacha/List"), UserApi::AvatarDelete);
    EXPECT_EQ(UserApiOf<MinigameHistory>, UserApi::EventMinigameHistory);
    // EmptyListResults in CatalogueResults.h walks the numbers from 0 up to this member. A member
    // added after it would be left out there, so its end must move along with this number.
    EXPECT_EQ(static_cast<int>(UserApi::OauthAppleLogout), 231);

    // Shapes that the keys describe, though no master is read so: the broker would refuse the first two.
    const auto result = [](const char* action, const char* data) {
        return Vestra::HTTPCommunication::ResponseJson{action, std::make_shared<const Json>(*ParseJson(data))};
    };
    const std::optional<ApiRequestManager::Response> answer(
        std::in_place,
        Vestra::HTTPCommunication::ResponseBody{
            .header = {{"status", "200"}},
            .response = {result("card/mst", "[{}, 1, {}]"), result("present/mst", R"({"a": {}, "b": 1})"),
                         result("event/minigame/mst", R"({"event_list": [{}, {}, {}]})")}},
        true);
    // The catalogue describes three shapes. Card is a bare array, of which the entry 1 is skipped
    // as it is no object, giving 2. Present is an object whose values are the entries, giving 1.
    // EventMinigame has its list under a key, giving 3. Event has no result in this answer and
    // gives an empty list.
    const auto count = [&](MasterApi action) { return ApiRequestManager::FindList(answer, GetApiInfo(action)).size(); };
    EXPECT_THAT((std::vector{count(MasterApi::Card), count(MasterApi::Present), count(MasterApi::EventMinigame),
                             count(MasterApi::Event)}),
                ElementsAre(2, 1, 3, 0));
}

// A success that lacks a result of an action sent, or whose result is not the object of its record, or lacks the list
// that the catalogue names in it, reads as none: the common notice, and no record, whatever the server did.
TEST_F(ApiRequestManagerTest, ASuccessOfTheWrongShapeIsUnreadable)
{
    ExpectCommonErrorNotice();
    struct Case
    {
        RequestPlan plan;
        const char* action;
        std::optional<Json> result; ///< None: no result for it.
    };
    // A null result and a missing one are separate cases, as are a missing list and a list that is
    // an object. In the two plans with two actions one result is in order, yet the whole answer is
    // refused for the other.
    const Case cases[] = {
        {{.forced = {UserApi::GachaExec}}, "gacha/exec", JsonArray{}},
        {{.forced = {UserApi::GachaExec}}, "gacha/exec", nullptr},
        {{.forced = {UserApi::GachaExec}}, "gacha/exec", std::nullopt},
        {{.forced = {UserApi::CardList}}, "card/list", JsonObject{}},
        {{.forced = {UserApi::CardList}}, "card/list", JsonObject{{"cards", JsonObject{}}}},
        {{.forced = {UserApi::PresentList, UserApi::UserStatus}}, "present/list", std::nullopt},
        {{.master = {MasterApi::Card, MasterApi::Item}}, "item/mst", std::nullopt},
        {{.master = {MasterApi::Card}}, "card/mst", 0},
    };
    for (const Case& wrong : cases)
    {
        const std::string what = fmt::format("{} {}", wrong.action, wrong.result ? WriteJson(*wrong.result) : "none");
        notices->shown.clear();
        omitted.clear();
        results.clear();
        // An action in omitted gets no result at all, while an action that is in neither place
        // gets the fixture's default. Both are cleared in each pass so that a former case does not
        // leak into this one.
        if (wrong.result)
            results[wrong.action] = *wrong.result;
        else
            omitted.insert(wrong.action);
        Send(wrong.plan);
        EXPECT_THAT(calls, ElementsAre("error")) << what;
        EXPECT_THAT(notices->shown, ElementsAre("-200")) << what;
        // The second argument tells whether to look among the masters; the plans here that force
        // nothing are the master ones.
        EXPECT_FALSE(api.FindResult(wrong.action, wrong.plan.forced.empty(), UserCache::No)) << what;
    }

    omitted.clear();
    // The counterpart that must pass: an empty list has the right shape, and user/status names no
    // list that could be missing.
    results = {{"card/list", JsonObject{{"cards", JsonArray{}}}}};
    Send({.forced = {UserApi::CardList, UserApi::UserStatus}});
    EXPECT_THAT(calls, ElementsAre("succeeded"));
}

// However densely an answer fills the bound on its bytes, the client refuses it before it has made much of it.
TEST_F(ApiRequestManagerTest, ADenseAnswerIsRefusedBeforeItIsMade)
{
    ExpectCommonErrorNotice();
    // Fills the answer up to just below the byte bound: the 3 in the loop stands for the closing
    // "}]}". The text is valid JSON under the bound, so it is not its size in bytes that gets it
    // refused.
    const auto answer = [](std::string_view lead, std::string_view entry, std::string_view end) {
        std::string text =
            fmt::format(R"({{"header":{{"status":"200"}},"response":[{{"action":"gacha/exec","data":{})", lead);
        while (text.size() + entry.size() + end.size() + 3 < Vestra::HTTPCommunication::WWWClient::MostAnswerBytes)
            text += entry;
        return text.append(end).append("}]}");
    };
    // Small entries cost far more as values than as text: ",0" is two bytes but a whole JSON value
    // once parsed. The last shape does the same with members of an object.
    const std::pair<const char*, std::string> shapes[] = {
        {"zeros", answer(R"({"present_list":[0)", ",0", "]}")},
        {"empty objects", answer(R"({"present_list":[{})", ",{}", "]}")},
        {"empty strings", answer(R"({"present_list":["")", R"(,"")", "]}")},
        {"keys", answer(R"({"present_list":[],"a":0)", R"(,"a":0)", "}")},
    };
    for (const auto& [shape, body] : shapes)
    {
        notices->shown.clear();
        // The body is served as raw text, past the fixture's results, which would first have to
        // hold it as parsed values.
        server.Serve("/user", {.body = body});
        // Measuring starts after the bodies are built, so their cost is not part of the rise.
        const MemoryPeak peak;
        Send({.forced = {UserApi::GachaExec}});
        // Its bytes are here twice, as the server sends them and as they come; little is made of them.
        EXPECT_LT(peak.Rise(), 2 * Vestra::HTTPCommunication::WWWClient::MostAnswerBytes + LowMemoryRise) << shape;
        EXPECT_THAT(notices->shown, ElementsAre("-200")) << shape;
    }
}

TEST_F(ApiRequestManagerTest, AMasterThatDoesNotReadIsNeitherUsedNorKept)
{
    ExpectCommonErrorNotice();
    Send({.user = {UserApi::UserStatus}});
    const RequestPlan cards{.master = {MasterApi::Card}};
    // The shapes go from the outside in: no object, no list, null fields, a number given as text,
    // and a null entry. One bad entry spoils the whole master.
    const Json wrong[] = {
        JsonArray{},
        JsonObject{{"card_mst_list", nullptr}},
        JsonObject{{"card_mst_list", JsonArray{JsonObject{{"card_cd", nullptr}, {"rarity", nullptr}}}}},
        JsonObject{{"card_mst_list", JsonArray{JsonObject{{"card_cd", "1"}, {"rarity", "5"}}}}},
        JsonObject{{"card_mst_list", JsonArray{nullptr}}},
    };
    for (const Json& card : wrong)
    {
        notices->shown.clear();
        results["card/mst"] = card;
        // The second round proves that nothing was kept: had the bad master been cached, no batch
        // would go out and no second notice would appear.
        for (int time = 0; time < 2; ++time)
        {
            EXPECT_THAT(Send(cards), ElementsAre("card/mst")) << card;
            EXPECT_THAT(calls, ElementsAre("error")) << card;
        }
        EXPECT_THAT(notices->shown, ElementsAre("-200", "-200")) << card;
    }

    // A null card_synthesis_param_list is accepted, unlike a null card_mst_list above. Now the
    // second send is answered from the cache.
    results["card/mst"] = JsonObject{{"card_mst_list", JsonArray{JsonObject{{"card_cd", "1"}, {"rarity", 5}}}},
                                     {"card_synthesis_param_list", nullptr}};
    EXPECT_THAT(Send(cards), ElementsAre("card/mst"));
    EXPECT_THAT(Send(cards), IsEmpty());
    EXPECT_THAT(calls, ElementsAre("succeeded"));
    EXPECT_EQ(api.Get<CardMst>().card_mst_list.at(0).rarity, 5);
}

TEST_F(ApiRequestManagerTest, AnAnswerWithAListPastItsBoundIsUnreadableWhateverItsEntriesAndTakesLittleMemory)
{
    ExpectCommonErrorNotice();
    const Json present = JsonObject{{"rarity", 5}, {"hit_present_cd", "card_1"}, {"give_present_cd", "card_1"}};
    const auto draw = [](const Json& entry, std::size_t count) {
        return JsonObject{{"gold", 1}, {"present_list", JsonArray(count, entry)}};
    };
    // As many zeros or empty objects as the parse of an answer may make, a few megabytes, are made before the list's
    // bound refuses them; as many presents would pass the byte bound.
    constexpr std::size_t Densest = Vestra::HTTPCommunication::WWWClient::AnswerBudget.values - 20;
    // Densest stays 20 values under the parse budget to leave room for the rest of the answer, so
    // the parse succeeds and the list's own bound has to refuse it. The 101 presents are one more
    // than that bound, as the 100 further down still pass.
    for (const auto& [entry, count] : {std::pair{Json(0), Densest}, {Json(JsonObject{}), Densest}, {present, 101}})
    {
        notices->shown.clear();
        results["gacha/exec"] = draw(entry, count);
        const MemoryPeak peak;
        EXPECT_THAT(Send({.user = {UserApi::GachaExec}}), ElementsAre("gacha/exec"));
        // 200 << 20 is 200 MiB.
        EXPECT_LT(peak.Rise(), 200 << 20) << entry;
        EXPECT_THAT(calls, ElementsAre("error")) << entry;
        EXPECT_THAT(notices->shown, ElementsAre("-200")) << entry;
        EXPECT_FALSE(api.GetUserClassData<GachaExec>(UserCache::No)) << entry;
    }

    results["gacha/exec"] = draw(present, 100);
    Send({.user = {UserApi::GachaExec}});
    EXPECT_THAT(calls, ElementsAre("succeeded"));
    EXPECT_EQ(api.GetUserClassData<GachaExec>(UserCache::No)->present_list.size(), 100);

    // A master's too, which is neither kept nor used.
    results["card/mst"] = JsonObject{{"card_mst_list", JsonArray(100'001, JsonObject{})}};
    // The list is one entry past 100,000. The same plan is sent again below, and it reaches the
    // server because the refused master left nothing in the cache.
    EXPECT_THAT(Send({.master = {MasterApi::Card}}), ElementsAre("card/mst"));
    EXPECT_THAT(calls, ElementsAre("error"));
    EXPECT_THAT(Send({.master = {MasterApi::Card}}), ElementsAre("card/mst"));
}
