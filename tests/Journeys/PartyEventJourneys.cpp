#include "App/Common/Manager/PackageDataManager.h"
#include "App/Common/User/UserConfig.h"
#include "App/Common/Utility/TimeLog.h"
#include "App/PartyEvent/PartyEventItemUseController.h"
#include "App/PartyEvent/PartyEventMypageController.h"
#include "Journeys/Journey.h"
#include "sandbox/Handlers/Events.h"
#include "tools/playtest/EventBonuses.h"
#include "tools/playtest/Home.h"
#include "tools/playtest/Reading.h"
#include "tools/playtest/View.h"

namespace
{

constexpr char Home[] = "PartyEventMypageScene";
constexpr char Party[] = "party/event_1";

/// The veteran has not joined the running party, and holds only party points among its items.
void LeaveTheParty(Playtest::LocalServer& server)
{
    server.Edit([](Sandbox::Call& call) { call.player.events.erase(Party); });
}

void KeepOnlyPointItems(Playtest::LocalServer& server)
{
    server.Edit([](Sandbox::Call& call) { call.player.items.erase("nml_fever_003_001"); });
}

void KeepOnlyFeverItems(Playtest::LocalServer& server)
{
    server.Edit([](Sandbox::Call& call) { call.player.items.erase("nml_party_point_001_001"); });
}

/// The bonus requests of item uses. The log keeps nothing of what a refused one carried; the only bonus that these
/// journeys see refused as over ("3914") is an item use's.
std::size_t ItemUseBonusRequests(const Playtest::LocalServer& server)
{
    return static_cast<std::size_t>(std::ranges::count_if(server.Requests(), [](const auto& request) {
        return request.action == "party/bonus/receive" &&
               (request.status == "3914" ||
                (request.data.contains("action_type") && request.data.at("action_type") == "item_use"));
    }));
}

/// Opens the page and takes the day's login present.
void OpenHome(Playtest::Player& player)
{
    player.Open(Home);
    player.UntilText("來訪禮物");
    player.Tap("Center/Positive");
    player.UntilControl("Minigame");
    player.Settle();
}

TEST_F(Journey, APartyIsJoinedAfterItsPrologueAndItsGuideAndPresentsFollow)
{
    LeaveTheParty(server);
    player.Open(Home);
    // The first visit plays the prologue once, and the rest of the start-up runs under it.
    Playtest::UntilReading(player);
    EXPECT_FALSE(App::Common::Utility::TimeLog::End(App::Common::Utility::TimeLog::EventKey::PartyEventMypage));
    Playtest::LeaveStory(player);
    player.UntilControl("Entry");
    EXPECT_EQ(App::Common::User::UserConfig::GetPartyEventReadPrologueEventCd(), "event_1");
    EXPECT_EQ(server.Last("party/user/status")["event_cd"], "event_1");

    player.Tap("Entry");
    // The page comes again, joined, with the party's guide first.
    player.UntilText("和大家一起玩小遊戲，累積派對點數。");
    EXPECT_EQ(server.Last("party/user/mypage")["event_cd"], "event_1");
    EXPECT_GT(server.Saved().events.at(Party).enteredAt, 0);
    player.Tap("下一步");
    player.UntilText("派對等級提升，就能拿到獎勵。");
    player.Tap("關閉");
    player.UntilText("參加禮物");
    EXPECT_TRUE(player.Sees("送妳「彈珠汽水」×2。"));
    player.Tap("Center/Positive");
    player.UntilText("來訪禮物");
    player.Tap("Center/Positive");
    player.UntilControl("Minigame");
    player.Settle();
    EXPECT_THAT(Playtest::View::Dialogs(), testing::IsEmpty());
    EXPECT_THAT(server.Saved().events.at(Party).receivedBonuses, testing::Contains("party_join"));

    // Coming back is an ordinary visit: no guide, and the day's presents are had.
    player.Open(Home);
    player.UntilControl("Minigame");
    player.Settle();
    EXPECT_FALSE(player.Sees("參加禮物"));
    EXPECT_FALSE(player.Sees("來訪禮物"));
}

TEST_F(Journey, ThePartysPresentDialogLeavesThePagesItemPicturesLoadedAfterItCloses)
{
    OpenHome(player);
    // The next load that clears the queue, as another dialog or screen makes, keeps what the page loaded.
    auto& packages = App::Resolve<App::Common::Manager::PackageDataManager>();
    packages.LoadPackage({App::Package::TexturePartyEvent}, {.isAutoUnload = true});
    player.Settle();
    EXPECT_TRUE(packages.IsLoadPackage(App::Package::TextureItem));
    EXPECT_TRUE(packages.IsLoadPackage(App::Package::TexturePartyEvent));
}

TEST_F(Journey, APartyPointItemRaisesTheLevelAndItsBonusesPopUp)
{
    KeepOnlyPointItems(server);
    OpenHome(player);
    player.Tap("PARTY_EVENT_MYPAGE_USE_ITEM_BUTTON");
    player.UntilText("使用派對道具");
    player.Tap("Use");
    player.UntilText("派對點數");
    EXPECT_TRUE(player.Sees("0"));
    player.Tap("Right/Positive");
    player.UntilText("使用完成");
    EXPECT_EQ(server.Last("party/bonus/receive")["action_type"], "item_use");
    EXPECT_EQ(server.Saved().events.at(Party).points, 100);
    player.Tap("Center/Positive");
    // Level 2 is reached, and its bonus shown; then the page tells the new level.
    player.UntilText("獲得「派對等級獎勵」！");
    player.Tap("NextBonus");
    player.UntilControl("Minigame");
    player.Settle();
    EXPECT_TRUE(player.Sees("200")) << "The points still needed for level 3.";
    EXPECT_THAT(server.Saved().events.at(Party).receivedBonuses, testing::Contains("party_1"));
    Playtest::EventBonuses::UntilTheBoxIsCounted(player);
}

TEST_F(Journey, ARefusedPointItemUseEndsTheFlowAndTheItemsCanBeOpenedAgain)
{
    KeepOnlyPointItems(server);
    OpenHome(player);
    server.World().Fail("item/use", "1203");
    player.AllowError("API Call Error: 1203");
    player.Tap("PARTY_EVENT_MYPAGE_USE_ITEM_BUTTON");
    player.UntilText("使用派對道具");
    player.Tap("Use");
    player.Tap("Right/Positive");
    player.UntilText("無法恢復體力");
    player.Tap("Center/Positive");
    player.Settle();
    EXPECT_FALSE(player.Sees("使用完成"));

    // The flow has ended: the next use works, and asks for its bonuses once.
    player.Tap("PARTY_EVENT_MYPAGE_USE_ITEM_BUTTON");
    player.UntilText("使用派對道具");
    player.Tap("Use");
    player.Tap("Right/Positive");
    player.UntilText("使用完成");
    EXPECT_EQ(ItemUseBonusRequests(server), 1U);
}

TEST_F(Journey, ABonusRefusedAsOverWhileThePartyStillRunsIsToldAndTheFlowEnds)
{
    KeepOnlyPointItems(server);
    OpenHome(player);
    server.World().Fail("party/bonus/receive", "3914");
    player.AllowError("API Call Error: 3914");
    player.Tap("PARTY_EVENT_MYPAGE_USE_ITEM_BUTTON");
    player.UntilText("使用派對道具");
    player.Tap("Use");
    player.Tap("Right/Positive");
    player.UntilText("獎勵領取失敗");
    player.Tap("Center/Positive");
    player.UntilControl("Minigame");
    player.Settle();
    EXPECT_TRUE(player.CanTap("PARTY_EVENT_MYPAGE_USE_ITEM_BUTTON"));
}

TEST_F(Journey, APointItemUsedAfterThePartysEndIsSpentAndItsRefusedBonusSaysThePartyIsOver)
{
    KeepOnlyPointItems(server);
    OpenHome(player);
    // The page stays open past the party's end, into its ranking days.
    server.World().AdvanceClock(15 * Sandbox::Day);
    player.AllowError("API Call Error: 3914");
    player.Tap("PARTY_EVENT_MYPAGE_USE_ITEM_BUTTON");
    player.UntilText("使用派對道具");
    player.Tap("Use");
    player.Tap("Right/Positive");
    player.UntilText("派對已結束");
    EXPECT_EQ(server.Saved().events.at(Party).points, 100) << "Using the item is not bound to the party's days.";
    EXPECT_EQ(ItemUseBonusRequests(server), 1U);
    EXPECT_FALSE(player.Sees("使用完成"));
    EXPECT_FALSE(player.Sees("獎勵領取失敗"));

    // Closing the message reopens the page as the ranking days show it, with input released.
    player.Tap("Close");
    player.UntilText("派對已經散場");
    player.Settle();
    EXPECT_EQ(Playtest::View::Scene(), Home);
    EXPECT_THAT(Playtest::View::Dialogs(), testing::IsEmpty());
    EXPECT_TRUE(player.CanTap("Ranking"));
    EXPECT_THAT(server.Saved().events.at(Party).receivedBonuses, testing::Not(testing::Contains("party_1")))
        << "A level reached after the end pays nothing.";
}

TEST_F(Journey, AFeverItemUsedAfterThePartysEndIsSpentAndItsResultLeadsBackToThePage)
{
    KeepOnlyFeverItems(server);
    OpenHome(player);
    server.World().AdvanceClock(15 * Sandbox::Day);
    player.Tap("PARTY_EVENT_MYPAGE_USE_ITEM_BUTTON");
    player.UntilText("使用派對道具");
    player.Tap("Use");
    player.Tap("Right/Positive");
    // A fever item asks for no bonuses: its result comes straight, whatever the party's days.
    player.UntilText("使用完成");
    EXPECT_TRUE(player.Sees("派對燈籠"));
    EXPECT_EQ(ItemUseBonusRequests(server), 0U);
    EXPECT_FALSE(server.Saved().items.contains("nml_fever_003_001"));
    EXPECT_EQ(server.Saved().events.at(Party).feverCd, "fever_item");

    // Its close reloads the items and redraws the page, with input released.
    player.Tap("Center/Positive");
    player.Settle();
    EXPECT_EQ(Playtest::View::Scene(), Home);
    EXPECT_THAT(Playtest::View::Dialogs(), testing::IsEmpty());
    EXPECT_TRUE(player.CanTap("PARTY_EVENT_MYPAGE_USE_ITEM_BUTTON"));
    EXPECT_FALSE(player.Sees("派對已結束"));
}

TEST_F(Journey, ThePartysFeversAreListedByTheirWindowsAndTheirConditions)
{
    OpenHome(player);
    player.Tap("PARTY_EVENT_MYPAGE_FEVER_SCHEDULE_BUTTON");
    player.UntilText("派對加成時間表");
    EXPECT_TRUE(player.Sees("參加派對後立刻觸發"));
    EXPECT_TRUE(player.Sees("派對等級達到 4 時觸發"));
    EXPECT_TRUE(player.Sees("剛參加派對的人會先享有一段加成。"));
}

TEST_F(Journey, APartyPastItsEndStillShowsItsHomeWhileTheRankingRuns)
{
    server.World().AdvanceClock(15 * Sandbox::Day);
    player.Open(Home);
    player.UntilText("派對已結束");
    player.Settle();
    EXPECT_TRUE(player.Sees("派對已經散場"));
    EXPECT_FALSE(player.Sees("下一級獎勵"));
    EXPECT_FALSE(player.CanTap("PARTY_EVENT_MYPAGE_FEVER_SCHEDULE_BUTTON"));
}

TEST_F(Journey, APartyPastItsEndKeepsTheSideButtonsFromAPlayerWhoNeverJoined)
{
    LeaveTheParty(server);
    server.World().AdvanceClock(15 * Sandbox::Day);
    player.Open(Home);
    player.UntilText("派對已結束");
    player.Settle();
    EXPECT_FALSE(Playtest::CanTapAnyAroundTheInterfaceSwitch(
        player, {"PARTY_EVENT_MYPAGE_PRESENT_BOX_BUTTON", "PARTY_EVENT_MYPAGE_EXCHANGE_SHOP_BUTTON"}));
}

TEST_F(Journey, APartyWhoseRankingHasEndedSaysSoAndLeadsHome)
{
    server.World().AdvanceClock(18 * Sandbox::Day);
    player.Open(Home);
    player.UntilText("即將返回首頁");
    player.Tap("Close");
    player.Until("MyPageScene");
}

TEST_F(Journey, ThePartysRankingAndBonusesOpenFromItsHome)
{
    OpenHome(player);
    player.Tap("Ranking");
    player.Until("PartyEventRankingScene");
    EXPECT_EQ(server.Last("party/ranking/list")["event_cd"], "event_1");
    player.Open(Home);
    player.UntilControl("Bonuses");
    player.Settle();
    player.Tap("Bonuses");
    player.Until("PartyEventBonusListScene");
}

TEST_F(Journey, ASecondOpeningOfThePartysItemsIsDroppedAndLeavesNoLockBehind)
{
    OpenHome(player);
    const auto items = player.Find<App::PartyEvent::PartyEventMypageController>()->partyEventItemUseController;
    items->OpenItemUse();
    player.UntilText("使用派對道具");
    player.Settle();
    // A second opening while the list is up, as from a late tap, leaves the list usable.
    items->OpenItemUse();
    player.Tap("Close");
    player.Settle();
    EXPECT_TRUE(Playtest::View::TakesInput());
    EXPECT_TRUE(player.CanTap("PARTY_EVENT_MYPAGE_USE_ITEM_BUTTON"));
}

}
