/*
 * Checks what each request class sends by running its routine against the fixture's server and
 * comparing the last batch as text. The fixture starts from empty but well-formed results, so
 * requests succeed unless a test refuses them. One helper clears the cache first to see everything
 * a request asks for, and the other leaves it filled to see what the request accepts from it. The
 * remaining tests cover callbacks, refusal codes, purchase relays and the tables of the story
 * event kinds.
 */
#include "App/Common/Api/CatalogueResults.h"
#include "App/Common/Api/Request/AdvertRequests.h"
#include "App/Common/Api/Request/AnyUserApiRequest.h"
#include "App/Common/Api/Request/ArchiveEventRequests.h"
#include "App/Common/Api/Request/AvatarRequests.h"
#include "App/Common/Api/Request/CardRequests.h"
#include "App/Common/Api/Request/CharaRequests.h"
#include "App/Common/Api/Request/CollectEventRequests.h"
#include "App/Common/Api/Request/CollectionRequests.h"
#include "App/Common/Api/Request/MinigameRequests.h"
#include "App/Common/Api/Request/MissionRequests.h"
#include "App/Common/Api/Request/MyPageRequests.h"
#include "App/Common/Api/Request/PurchaseRequests.h"
#include "App/Common/Api/Request/RookieEventRequests.h"
#include "App/Common/Api/Request/ScenarioEventRequests.h"
#include "App/Common/Api/Request/ShopRequests.h"
#include "App/Common/Api/Request/SocialRequests.h"
#include "App/Common/Api/Request/StoryRequests.h"
#include "App/Common/Api/Request/TutorialRequests.h"
#include "App/Common/Api/Request/UserRequests.h"
#include "App/Common/Api/Response/ActionParameter.h"
#include "App/Common/Api/Response/UserAvatarItem.h"
#include "App/Common/Events/StoryEventKinds.h"
#include "Support/NetworkTest.h"
#include "Vestra/HTTPCommunication/IResponseInspector.h"
#include "Vestra/InAppPurchase/Receipts.h"

using namespace App;
using namespace App::Common::Api;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

namespace
{

using Entries = std::vector<ActionParameter::Params::UserApi>;

// Wraps the entries as the scene parameters of an action, the form in which AnyUserApiRequest
// takes its list.
ActionParameter ActionOf(Entries entries)
{
    return {.scene_params = ActionParameter::Params{.user_api_list = std::move(entries)}};
}

// The receipt names its store and nothing more. The store decides which fields a purchase sends,
// and those that the receipt lacks go out as empty strings or 0.
Vestra::InAppPurchase::StoreProductReceipt ReceiptOf(const std::string& store)
{
    return Vestra::InAppPurchase::StoreProductReceipt(JsonObject{{"Store", store}});
}

/// Every answer announces a newer app and newer resources.
struct OutdatedClient : Vestra::HTTPCommunication::IResponseInspector
{
    void OnHttpHeaderRecieve(const Engine::HttpHeaders&, bool) override {}
    bool CheckLatestVersion(const std::string&) override { return true; }
    bool IsCheckResourceHashData(const std::string&) override { return true; }
    void OnResourceHashDataRecieve(const std::string&) override {}
};

struct RequestsTest : NetworkTest
{
    // Without these defaults an action that the catalogue gives a list would be answered with the
    // wrong shape, and its request would end in the error path before sending its later batches.
    RequestsTest() { results = EmptyListResults(); }

    /// The request's last batch, with single quotes for legibility.
    std::string Sent(Routine request)
    {
        // With an empty cache the batch shows all that the request asks for, whatever ran before
        // it in the same test. Use the other helper when the state of the cache is what is tested.
        ApiRequestManager::InstallBindings().AllRemoveCache();
        return SentPastTheCache(std::move(request));
    }

    std::string SentPastTheCache(Routine request)
    {
        // Batches before the last, such as one for masters, are taken and dropped, so a test that
        // cares about them has to call TakeBatches itself. The result is an empty string when
        // nothing was sent, which is how a request that could not be built shows itself.
        RunToEnd(std::move(request));
        const auto sent = TakeBatches();
        std::string last = sent.empty() ? "" : sent.back();
        std::ranges::replace(last, '"', '\'');
        return last;
    }
};

}

TEST_F(RequestsTest, ArgumentsDecideTheActionsAndTheirParameters)
{
    using LikeList = LikeSendRequest::ListType;
    // An empty card code is sent as an empty slot, not left out, so the slots after it keep their
    // place.
    DeckFullSaveRequest decks;
    decks.AddDeckInfo(2, {"c", ""});
    PartyMinigameExecRequest play;
    // The second call replaces the data of the first: "old" and its deck 1 must not appear in the
    // batch.
    play.CreateRequestData("old", 1, "", 0);
    play.CreateRequestData("e", 2, "f", 1);
    // The id does not fit in 32 bits, so it shows any narrowing on the way. Coordinates are cut
    // toward zero, 12.7 to 12 and -3.9 to -3; rounding down would give -4.
    const auto item = std::make_shared<UserAvatarItem>(
        UserAvatarItem{.userItemId = 5'000'000'000, .x = 12.7f, .y = -3.9f, .reverseFlg = true});
    // The relay copies known keys alone, so shop_item_cd must not reach the server. The key
    // paymet_token is spelled this way on both sides and has to stay so.
    const JsonObject purchase{{"paymet_token", "t"}, {"is_recovery", 1}, {"shop_item_cd", "unsent"}};

    // Where an argument is optional, absent and empty differ: with std::nullopt
    // CollectItemUseRequest leaves out collect_vote_chara_cd, while "" sends it and adds the vote
    // status. "null" straight after a name, as in ranking/listnull, means that the parameters are
    // an explicit null, unlike a bare name. Other cases turn on a special value: tutorial 9999
    // also asks for user/compensate, and the event type picks the final action. The request
    // objects are mostly temporaries, gone before the loop runs their routines.
    std::pair<Routine, testing::Matcher<std::string>> cases[] = {
        {EventStoryListRequest().Request("e", "r", EventType::Partner), EndsWith("nextticket{'event_cd':'e'}")},
        {EventStoryListRequest().Request("e", "r", EventType::Group), EndsWith("epilogue/get{'event_cd':'e'}")},
        {CollectEventRankingRequest().Request("e", PlayEventType::Touch, 100), EndsWith("'limit':100}")},
        {CollectEventRankingRequest().Request("e", PlayEventType::Vote, 100), EndsWith("votestatus{'event_cd':'e'}")},
        {CollectItemUseRequest().Request("e", 3, std::nullopt), EndsWith("'item_count':3} user/eventstatus")},
        {CollectItemUseRequest().Request("e", 3, ""),
         EndsWith("'collect_vote_chara_cd':''} user/eventstatus collect/ranking/votestatus{'event_cd':'e'}")},
        {TutorialSaveRequest().Request(1100), "tutorial/save{'tutorial_id':1100,'adjust_id':''} user/status"},
        {TutorialSaveRequest().Request(9999), EndsWith("} user/compensate user/status")},
        {MyPageLoadRequest().RequestMyPage(true), EndsWith("panelmission/info birthday/bonus")},
        {StoryCompleteTicketRequest().Request("t", true),
         "story/completeticket{'ticket_cd':'t'} user/status story/status"},
        {StoryCompleteTicketRequest().Request("t", false), EndsWith("user/collectionbadge card/list")},
        {StoryListRequest().RequestByChapterCd("1", false, "c"), "story/list{'reread_chapter_cd':'c'}"},
        {StoryListRequest().RequestByChapterCd("1", true, "c"), "story/list{'type':'collection','chara_cd':'1'}"},
        {StoryUnlockSpecialRequest().Request("t", false),
         StartsWith("story/unlockspecial{'ticket_cd':'t','pay_type':'key'}")},
        {CharaAnnounceRequest().Request(""), "chara/announce"},
        {CharaAnnounceRequest().Request("a"), "chara/announce{'announce_cd':'a'}"},
        {ChangePartnerCharaSaveRequest().Request("2", 1),
         StartsWith("chara/save{'chara_cd':'2','reset_flg':1} user/status story/list")},
        {EventRankingRequest().Request("e", EventType::Partner, 200),
         EndsWith("'limit':200} event/ranking/partnerstatus{'event_cd':'e'}")},
        {AdListRequest().Request("id", "l", ""), "adnetwork/list user/status"},
        {AdListRequest().Request("id", "l", "p"), "adnetwork/list user/status party/user/status{'event_cd':'p'}"},
        {LoadRankingRequest().RankingRequest("f"),
         "ranking/listnull friend/status{'friend_search_code':'f','user_status_type':0}"},
        {FriendDeleteRequest().Request(std::vector<std::string>{"a", "b"}),
         "friend/delete{'friend_list':[{'friend_search_code':'a'},{'friend_search_code':'b'}]} friend/follower/list "
         "user/status"},
        {LikeSendRequest().Request({"a"}, LikeList::None),
         "friend/like/send{'friend_list':[{'friend_search_code':'a'}]} friend/like/list user/status"},
        {LikeSendRequest().Request(std::vector<std::string>{}, LikeList::Mutual),
         StartsWith("friend/like/send{'friend_list':[],'list_type':'mutual'}")},
        {MinigameTopRequest().Request(MinigameType::CollectEvent, "", "e", true), EndsWith(" minigame/top")},
        {MinigameTopRequest().Request(MinigameType::ScenarioEvent, "f", "e", true),
         EndsWith("event/minigame/top{'event_cd':'e','friend_search_code':'f'} event/story/list{'event_cd':'e'}")},
        {MinigameHistoryRequest().Request(MinigameType::CollectEvent, "e"), "minigame/historynull"},
        {play.Request(),
         StartsWith("party/minigame/exec{'event_cd':'e','deck_no':2,'friend_search_code':'f','summary_flg':1}")},
        {AdNetworkSaveRequest().Request("a", "story", "i"),
         "adnetwork/save{'adnetwork_cd':'a','adInfo':'i'} user/status story/list"},
        {CardSaveRequest().Request({"a", "b"}), "card/save{'card_list':['a','b']} user/mypage"},
        {DeckAutoRequest().Request({DeckAutoRequest::Fillter::Scenario, DeckAutoRequest::Fillter::Commu}),
         "deck/auto{'sort_filters':['scenario','commu']}"},
        {decks.Request(2),
         StartsWith("deck/fullsave{'deck_list':[{'deck_no':2,'card_list':[{'card_cd':'c'},{'card_cd':''}]}]}")},
        {AvatarSaveRequest().Request("1", "", "", "mav", {item}),
         testing::HasSubstr("[{'user_item_id':5000000000,'coordinate':{'x':12,'y':-3,'z':0,'angle':0,'reverse_flg':1,'"
                            "hide_flg':0}}]")},
        {ShopPreBuyPointRequest().Request("p"), EndsWith("'user_shop_condition_id':0,'shop_item_cd':null}")},
        {ShopBuyPointRequest().Request(purchase, ReceiptOf("GooglePlay")),
         StartsWith("shop/"
                    "buypoint{'paymet_token':'t','purchase_data':'','signature':'','receipt':'','result':0,'receipt_"
                    "order_id':'','is_recovery':1}")},
        {ShopBuySubscriptionRequest().Request(purchase, ReceiptOf("AppleAppStore")),
         StartsWith("shop/buysubscription{'tid':'','receipt':'','result':0,'billing_product_cd':''}")},
        {UserGameStartRequest().Request(), AllOf(StartsWith("user/gamestart{'corvalis_id':'error','device_id':''"),
                                                 EndsWith("'adjust_id':'','fcm_token':'otoiw_osl_eyqwu'}"))},
        {AnyUserApiRequest().Request(ActionOf({{"item/list"}, {"item/use", {{"item_count", "2"}}}})),
         "item/list item/use{'item_count':'2'}"},
    };
    // The routine is moved out because running it uses it up, which is also why the array is not
    // const. An expectation given as a plain string must match the whole batch, while StartsWith
    // and EndsWith leave the other actions open.
    for (auto& [request, expected] : cases)
        EXPECT_THAT(Sent(std::move(request)), expected);
}

TEST_F(RequestsTest, ARequestThatCannotBeBuiltEndsUnsucceeded)
{
    // The lines follow the order of the cases below: no entries, a master named as a user action,
    // a parameter given twice, and a receipt from a store that is not known.
    for (const char* line :
         {"リクエストが空です。", "存在しないUserAPIです [card/mst]", "given twice", "unknown store"})
        ExpectError(line);

    AnyUserApiRequest request;
    for (const Entries& refused :
         {Entries{}, Entries{{"item/list"}, {"card/mst"}}, Entries{{"item/use", {{"a", "1"}, {"a", "2"}}}}})
    {
        // A good request runs first so that both the request and the broker stand at succeeded.
        // The refused one must take that back, or a caller would read the earlier success as its
        // own. The good item/list before card/mst is not sent either: one bad entry refuses the
        // whole list.
        Sent(request.Request(ActionOf({{"item/list"}})));
        EXPECT_THAT(Sent(request.Request(ActionOf(refused))), IsEmpty());
        EXPECT_FALSE(request.IsSucceeded() || Resolve<ApiRequestManager>().IsSucceeded());
    }

    // Nothing is sent here, but the error callback must still run, or a screen waiting for the
    // purchase would wait on.
    bool failed = false;
    EXPECT_THAT(Sent(ShopBuyPointRequest().Request({}, ReceiptOf("fake"), {.error = [&] { failed = true; }})),
                IsEmpty());
    EXPECT_TRUE(failed);
}

TEST_F(RequestsTest, OnlyASuccessfulUpgradeRaisesTheLevelUpFlag)
{
    // The flag belongs to the class and outlives the request that raised it. It is lowered by hand
    // before the second half, where otherwise the refused upgrade would seem to have raised it.
    Sent(CardUpgradeRequest().Request("spar", 1));
    EXPECT_TRUE(CardUpgradeRequest::HaveAnyCardLevelUp());
    CardUpgradeRequest::ChangeAnyCardLevelUpToFalse();

    ExpectCommonErrorNotice();
    Refuse("card/upgrade", "0999");
    Sent(CardUpgradeRequest().Request("spar", 1));
    EXPECT_FALSE(CardUpgradeRequest::HaveAnyCardLevelUp());
}

TEST_F(RequestsTest, ARelayKeepsWhatItReadOfThePurchase)
{
    // The fields stay on the request after the call for its caller to read. A key missing from the
    // purchase reads as empty, as tId does here, while result and is_recovery are taken over as
    // numbers.
    ShopBuyPointRequest point;
    Sent(point.Request({{"paymet_token", "t"}, {"result", 1}, {"is_recovery", 1}}, ReceiptOf("GooglePlay")));
    EXPECT_EQ(point.paymetToken, "t");
    EXPECT_EQ(point.tId, "");
    EXPECT_EQ(point.buyResult, 1);
    EXPECT_EQ(point.isRecovery, 1);
    EXPECT_EQ(point.productReceipt->store, "GooglePlay");

    ShopBuySubscriptionRequest subscription;
    // The closing brace in the expected text matters: is_recovery was given, but for this store it
    // is not among the parameters of a subscription.
    EXPECT_THAT(Sent(subscription.Request({{"tid", "x"}, {"is_recovery", 1}}, ReceiptOf("AppleAppStore"))),
                StartsWith("shop/buysubscription{'tid':'x','receipt':'','result':0,'billing_product_cd':''}"));
    EXPECT_EQ(subscription.tId, "x");
}

TEST_F(RequestsTest, AStoryThatWasReadIsReportedPastANewerAppOrNewerResources)
{
    // The inspector takes part in every answer from here on, and the header offers it a newer
    // version to judge. An ordinary reaction to either would interrupt the request, and the player
    // would lose the record of a story already read.
    runtime->container.Emplace<Vestra::HTTPCommunication::IResponseInspector, OutdatedClient>();
    httpHeaders = {{{"Binary-Version", "9.0.0"}}};
    StoryCompleteTicketRequest ticket;
    StoryCompleteMissionRequest mission;
    StoryCompleteMissionRequest epilogue;
    // The three ways to report a story each get their own request, since each has to be exempt
    // from both checks.
    Sent(ticket.Request("t", false));
    Sent(mission.Request("m"));
    Sent(epilogue.RequestEpilogueSelectMission("m", 1));
    EXPECT_TRUE(ticket.IsSucceeded() && mission.IsSucceeded() && epilogue.IsSucceeded());
    // Success alone would not be enough: a notice about the update must not appear either.
    EXPECT_THAT(notices->shown, IsEmpty());
}

TEST_F(RequestsTest, AnEventStatusFetchesTheEventTableOnlyWhenItIsNotGiven)
{
    // The table is empty on purpose: whether one is given decides, not what it holds.
    const EventMst held;
    for (const EventMst* given : {&held, static_cast<const EventMst*>(nullptr)})
    {
        // Clearing makes both passes start alike; otherwise the second would find user/status
        // cached by the first.
        ApiRequestManager::InstallBindings().AllRemoveCache();
        RunToEnd(EventStatusRequest().Request("e", {}, given));
        const auto batches = TakeBatches();
        // Without a table event/mst goes out first, in a batch of its own, and the status follows
        // in the second. With one the status is the first and only batch.
        ASSERT_EQ(batches.size(), given ? 1u : 2u);
        EXPECT_EQ(batches.front(), given ? "user/status event/user/status{\"event_cd\":\"e\"}" : "event/mst");
    }
}

TEST_F(RequestsTest, TheCacheAnswersOnlyWhatARequestLeavesToIt)
{
    using U = UserApi;
    // Fills the cache as a player's way through other screens would. The cases below are then read
    // by what is missing from the batch or is sent in spite of being cached.
    BetaRequest earlierScreens;
    earlierScreens.SetRequestData({},
                                  {U::CardList, U::PanelMissionInfo, U::UserStatus, U::UserEventStatus, U::LetterList,
                                   U::ItemList, U::StoryStatus, U::CharaListSelected, U::FriendFollowList,
                                   U::ShopGetLimitItem, U::AvatarList, U::AvatarFavoriteList, U::StoryList});
    RunToEnd(earlierScreens.Request());

    // My page asks again for user/status and user/eventstatus although both are cached, and the
    // item shop does the same with shop/getlimititem. The friend follow list and the mission
    // status, in contrast, must leave the cached action to the cache. A change of either kind
    // shows up here as an extra or a missing name.
    std::pair<Routine, testing::Matcher<std::string>> cases[] = {
        {MyPageLoadRequest().RequestMyPage(false),
         "user/mypage banner/list news/list{'page':1,'limit':20,'category':''} privatenews/list loginstamp/get "
         "totallogin/bonus user/eventstatus user/badge user/status entryflash/get adnetwork/list "
         "promotepackage/dailycheck"},
        {StoryListRequest().Request("c", "o", false), "story/list commu/chara/status{'chara_cd':'o'}"},
        {StoryProgressRequest().Request("c", ""), "story/list"},
        {ItemShopRequest().Request(), "shop/getlimititem shop/item"},
        {MyAvatarShopRequest().Request(), "shop/getlimititem"},
        {FriendFollowListRequest().Request(), testing::Not(HasSubstr("friend/follow/list"))},
        {MissionStatusRequest().Request(), testing::Not(HasSubstr("story/list"))},
    };
    // This has to be the helper that keeps the cache, as the other would empty it before every
    // case. The cases therefore also run on what those before them have cached, so their order is
    // part of the test.
    for (auto& [request, expected] : cases)
        EXPECT_THAT(SentPastTheCache(std::move(request)), expected);
}

TEST_F(RequestsTest, AnotherPlayersProfileLeavesThePlayersOwnInTheCache)
{
    // A missing record reads as an empty string, so a failed lookup shows as a mismatch and not as
    // a null dereference.
    const auto ownerOf = [](const SharedJson& avatars) { return avatars ? WriteJson(*avatars) : ""; };
    ApiRequestManager& api = ApiRequestManager::InstallBindings();
    results["avatar/list"] = JsonObject{{"owner", "me"}};
    BetaRequest mine;
    // The player's own list is fetched first, as an action that may be cached.
    mine.SetRequestData({}, {UserApi::AvatarList});
    RunToEnd(mine.Request());

    // From here the server answers the same action with another player's list, told apart by its
    // parameter and not by its name.
    results["avatar/list"] = JsonObject{{"owner", "them"}};
    FriendProfileRequest profile;
    EXPECT_THAT(SentPastTheCache(profile.Request("f")),
                "avatar/list{'friend_search_code':'f'} story/status{'friend_search_code':'f'}");
    EXPECT_TRUE(profile.IsSucceeded());
    // The two answers lie side by side: the cached slot still holds the player's own, and the
    // other slot holds the profile that was looked at. Were they one, the player's avatars would
    // turn into the friend's on the next screen.
    EXPECT_EQ(ownerOf(api.GetData(UserApi::AvatarList, UserCache::Yes)), R"({"owner":"me"})");
    EXPECT_EQ(ownerOf(api.GetData(UserApi::AvatarList, UserCache::No)), R"({"owner":"them"})");
}

TEST_F(RequestsTest, ALoadTellsItsSuccessAfterEachBatchUnlessItWaitsForTheLast)
{
    int succeeded = 0;
    // The counter is captured by reference and shared by all routines below, so it is set back to
    // 0 before each of them.
    const Callbacks counted{.succeeded = [&] { ++succeeded; }};
    // A count above 1 means that the callback runs while later batches are still to come, so a
    // screen that moves on at the first success would do so too early. The requests with 1 either
    // send a single batch or hold the callback back until the last.
    std::pair<Routine, int> cases[] = {
        {LoginBonusMasterRequest().Request(counted), 1},
        {TitleInfoRequest().Request(counted), 2},
        {ArchiveEventTopRequest().Request(counted), 2},
        {FriendProfileRequest().Request("f", counted), 3},
        {MinigameCardRentalRequest().Request(MinigameType::Normal, "", counted), 1},
        {RookieEventStoryListRequest().Request("e", "r", counted), 1},
        {EventChangePartnerRequest().Request("e", "r", EventType::Partner, counted), 1},
        {RookieChangePartnerRequest().Request("e", "r", counted), 1},
    };
    for (auto& [request, expected] : cases)
    {
        succeeded = 0;
        Sent(std::move(request));
        EXPECT_EQ(succeeded, expected);
    }
}

TEST_F(RequestsTest, AMinigamePlayHandsItsScreenOnlyTheCodesOfItsKind)
{
    using Play = std::shared_ptr<IMinigameExecRequest>;
    // Returns a factory and not a play, because the loop needs a new one for every code. The type
    // comes in through a std::type_identity argument, since a lambda's template parameter cannot
    // be named in a plain call.
    const auto eventPlay = []<class T>(std::type_identity<T>) {
        return std::function([] {
            auto play = std::make_shared<T>();
            play->CreateRequestData("e", 1, "", 0);
            return Play(play);
        });
    };
    // 1114 is left to the screen by all five kinds, and 3013 by the event, rookie and party plays
    // alone. The archive play takes an event code like them but does not handle 3013.
    const struct
    {
        const char* action;
        std::function<Play()> make;
        std::vector<std::string> handled;
    } kinds[] = {
        {"minigame/exec",
         [] {
             // The normal play belongs to no event, so its data has one argument fewer and it
             // cannot use the factory above.
             auto play = std::make_shared<MinigameExecRequest>();
             play->CreateRequestData(1, "", 0);
             return Play(play);
         },
         {"1114"}},
        {"event/minigame/exec", eventPlay(std::type_identity<EventMinigameExecRequest>()), {"1114", "3013"}},
        {"rookie/minigame/exec", eventPlay(std::type_identity<RookieMinigameExecRequest>()), {"1114", "3013"}},
        {"party/minigame/exec", eventPlay(std::type_identity<PartyMinigameExecRequest>()), {"1114", "3013"}},
        {"archive/minigame/exec", eventPlay(std::type_identity<ArchiveMinigameExecRequest>()), {"1114"}},
    };
    ExpectCommonErrorNotice();
    for (const auto& kind : kinds)
    {
        // The last three codes are in no list and must go to the common notice for every kind.
        // They would reveal a play that hands over more than its own codes.
        for (const std::string code : {"1114", "3013", "1120", "3101", "3913"})
        {
            // Without this the refusal set for the code before could still apply.
            refusals.clear();
            Refuse(kind.action, code);
            const Play play = kind.make();
            // The play is held here and not passed as a temporary, as its state is read after the
            // run.
            Sent(play->Request());
            const bool isHandled = std::ranges::find(kind.handled, code) != kind.handled.end();
            EXPECT_EQ(play->IsRecoverable(), isHandled) << kind.action << " " << code;
        }
    }
}

TEST_F(RequestsTest, EachKindOfStoryEventSendsTheActionsOfItsOwnKind)
{
    using namespace App::Common::Events;
    // The call carries the codes of all actions at once and each request picks its own: the ticket
    // request sends no mission_cd and the mission request no ticket_cd.
    const StoryEventCall call{.eventCd = "e", .eventRouteCd = "r", .ticketCd = "t", .missionCd = "m"};
    // The same call with a route type. While it is empty the parameter is left out altogether, as
    // the plain mission check shows, rather than sent as an empty string.
    StoryEventCall routeSelect = call;
    routeSelect.routeType = "b";
    // The first prefix is a std::string so that the pairs have that type and can be joined with
    // the text below.
    for (const auto& [kind, prefix] : {std::pair{EventKind::ScenarioEvent, std::string("event/")},
                                       {EventKind::RookieEvent, "rookie/"},
                                       {EventKind::ArchiveEvent, "archive/"}})
    {
        SCOPED_TRACE(prefix);
        // A kind is a table of functions that build requests. Screens can thus serve all three
        // kinds with one path, as long as every entry of a table leads to its own kind's actions;
        // one wrong entry would report progress to another event.
        const StoryEventRequests& requests = StoryEventKindOf(kind).requests;
        EXPECT_EQ(Sent(requests.charaChange(call, {}).routine),
                  prefix + "chara/change{'event_cd':'e','event_route_cd':'r'}");
        EXPECT_EQ(Sent(requests.storyCompleteTicket(call, {}).routine),
                  prefix + "story/completeticket{'event_cd':'e','ticket_cd':'t'}");
        EXPECT_EQ(Sent(requests.storyCompleteMission(call, {}).routine),
                  prefix + "story/completemission{'event_cd':'e','mission_cd':'m'}");
        EXPECT_EQ(Sent(requests.storyCompleteMission(routeSelect, {}).routine),
                  prefix + "story/completemission{'event_cd':'e','mission_cd':'m','route_type':'b'}");
        EXPECT_THAT(Sent(requests.mypage(call, {}).routine), StartsWith(prefix + "story/list{"));
    }
    // Only the scenario event enters through its own action.
    EXPECT_EQ(Sent(StoryEventKindOf(EventKind::ArchiveEvent).requests.entry(call, {}).routine),
              "rookie/user/entry{'event_cd':'e'} item/list");
}
