/*
 * Plays the minigame from its top through the animation and the result and back again, as the
 * everyday game and as the game of each event kind. The journeys tap what a player would, then
 * compare the screen with what the sandbox server counted, last received and saved. The usual path
 * is OnePlay, PlayMinigameThrough with the box to open, the offer to follow the guest,
 * UntilMinigameResultEnds and TouchScreen. The order matters: a bonus, a fever or a reminder comes
 * up between these steps, and a journey that brings one about has to close it there.
 */
#include "App/Common/Const/SceneConst.h"
#include "App/Common/Events/CollectEventManager.h"
#include "App/Common/Events/CommonEventManager.h"
#include "App/Common/Events/PartyEventManager.h"
#include "App/Common/Tutorial/TutorialFirstInfoManager.h"
#include "App/CommonUI/CollectEvent/CollectEventNotEntryModalController.h"
#include "App/CommonUI/FriendList/FriendListCellItem.h"
#include "App/CommonUI/PromoteFever/PromoteFeverModal.h"
#include "App/Minigame/MinigameAnimationSceneController.h"
#include "App/Minigame/MinigameCardRentalController.h"
#include "App/Minigame/MinigameHistorySceneController.h"
#include "App/Minigame/MinigameResultSceneController.h"
#include "App/Minigame/MinigameResultViews.h"
#include "App/Minigame/MinigameTopSceneController.h"
#include "App/Minigame/MinigameTopWidgets.h"
#include "App/Navigation/CollectEvent.h"
#include "App/Navigation/Minigame.h"
#include "Engine/Data/Preferences.h"
#include "Engine/Render/CanvasGroup.h"
#include "Engine/Render/Picking.h"
#include "Engine/Scene/Screen.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RawImage.h"
#include "Engine/UI/Text.h"
#include "Journeys/Journey.h"
#include "Vestra/CommonUI/CommonButton.h"
#include "Vestra/CommonUI/CommonText.h"
#include "Vestra/Sounds/MiddlewareManager.h"
#include "sandbox/Handlers/Events.h"
#include "tools/playtest/EventBonuses.h"
#include "tools/playtest/Plays.h"

#include <set>

using namespace App;
namespace Name = SceneConst::Name;
using App::Minigame::MinigameAnimationSceneController;
using App::Minigame::MinigameHistorySceneController;
using App::Minigame::MinigameResultSceneController;
using Playtest::PlayMinigameThrough;
using Playtest::UntilMinigameResultEnds;

namespace
{

// Adds what the event plays need before their first tap: the event's status read, the top opened
// for the right kind, and a way to keep a lit fever out of the result.
class MinigameJourney : public Journey
{
protected:
    /// The top of an event kind's game, with its event's status read as the event's home page leaves it.
    void OpenEventTop(Api::MinigameType type, const std::string& eventCd)
    {
        using Type = Api::MinigameType;
        // The status is awaited before the scene changes, so that the top finds it. The party has
        // a manager of its own; the other kinds share one and are told apart by EventKind, where a
        // type that is neither rookie nor archive counts as a scenario event.
        if (type == Type::PartyEvent)
            Playtest::EventBonuses::Await(player, Resolve<Common::Events::PartyEventManager>().Request(eventCd));
        else
            Playtest::EventBonuses::Await(player,
                                          Resolve<Common::Events::CommonEventManager>().Request(
                                              eventCd, type == Type::RookieEvent    ? EventKind::RookieEvent
                                                       : type == Type::ArchiveEvent ? EventKind::ArchiveEvent
                                                                                    : EventKind::ScenarioEvent));
        // The type goes along with the change of scene, which opening the scene by its name alone
        // would not carry.
        Navigation::Minigame::ChangeScene({.minigameType = type});
        player.Until(Name::MinigameTopScene);
        player.UntilControl("OnePlay");
    }

    /// The veteran's story event has an item's fever lit, which a play would promote.
    void PutOutTheFever()
    {
        // This changes the server's side only. A status read earlier still has the fever, so call
        // it before OpenEventTop.
        server.Edit([](Sandbox::Call& call) { call.player.events["event/event_1"].feverCd.clear(); });
    }
};

TEST_F(MinigameJourney, TheTutorialPlaysOnlyTheTenRunAndLeadsThroughTheStoryListTo9999)
{
    // With the deck's lesson done, the game's own lesson is the next one due.
    server.Edit([](Sandbox::Call& call) { call.player.tutorialId = Sandbox::Tutorial::DeckEnd; });
    player.Open(Name::MinigameTopScene);
    player.UntilText("鎮上的大家都在等信");
    player.Tap("Center/Positive");
    player.UntilText("先試試「連續送信」吧");
    player.Tap("Center/Positive");
    player.Settle();
    // The lesson leads to TenPlay, so the top's other buttons, its header and its footer must not
    // offer a way out.
    for (const char* locked :
         {"OnePlay", "History", "SupportCard", "Mission", "Deck", "HeaderBack", "HeaderMenu", "FooterGacha"})
        EXPECT_FALSE(player.CanTap(locked)) << locked;
    const int stamina = server.Saved().stamina.value;

    player.Tap("TenPlay");
    PlayMinigameThrough(player, "BoxLeft");
    UntilMinigameResultEnds(player);
    // The ten run asks for a summary with 1, where a single play sends 0.
    EXPECT_EQ(server.Last("minigame/exec")["summary_flg"], 1);
    const Sandbox::Player played = server.Saved();
    EXPECT_EQ(played.tutorialId, Sandbox::Tutorial::MinigameEnd);
    // The run spends the stamina in whole tens and leaves the rest: 64, for instance, would come
    // down to 4.
    EXPECT_EQ(played.stamina.value, stamina % 10);
    // The whole run is saved as one play, not as one for each round.
    EXPECT_EQ(played.plays.size(), 1u);

    player.Tap("TouchScreen");
    player.UntilText("接下來回到首頁");
    player.Tap("Center/Positive");
    player.Until(Name::MyPageScene);
    player.UntilText("從「故事」繼續你們的故事吧");
    player.Tap("MessageBox/Close");
    player.Settle();
    // The home page is still part of the lesson: the way on is the story, and the game's button is
    // shut.
    EXPECT_FALSE(player.CanTap("MYPAGE_BUTTON_MINIGAME"));
    player.Tap("MYPAGE_BUTTON_STORY");
    player.Until(Name::StoryScene);
    player.Tap("Center/Positive");
    player.Tap("查看");
    player.Tap("Close");
    player.UntilControl("Chapter");
    player.Settle();
    EXPECT_EQ(server.Saved().tutorialId, Sandbox::Tutorial::End);
}

// The everyday play from end to end: coins are gained, the box's present is sent on, and the top
// is ready for another play.
TEST_F(MinigameJourney, AVeteranPlaysOnceReceivesTheBonusAndComesBackToTheSameDeck)
{
    player.Open(Name::MinigameTopScene);
    const std::int64_t gold = server.Saved().gold;
    const std::size_t presents = server.Saved().presents.size();
    player.Tap("OnePlay");
    PlayMinigameThrough(player, "BoxRight");
    player.UntilText("要追蹤這位玩家嗎？");
    player.Tap("Dialog/Center/Positive");
    UntilMinigameResultEnds(player);
    // The dialog's middle button just closes the offer. Following is a button of its own, so no
    // request may have been sent.
    EXPECT_EQ(server.Count("friend/follow"), 0);
    const Sandbox::Player played = server.Saved();
    EXPECT_EQ(server.Last("minigame/exec")["summary_flg"], 0);
    EXPECT_GT(played.gold, gold);
    EXPECT_EQ(played.presents.size(), presents + 1) << "The box's hit goes to the present box.";
    EXPECT_EQ(server.Last("minigame/exec").at("deck_no"), 1);

    player.Tap("TouchScreen");
    player.Until(Name::MinigameTopScene);
    player.Settle();
    EXPECT_TRUE(player.CanTap("OnePlay"));
}

TEST_F(MinigameJourney, APlayRefusedForItsTimeZoneGetsTheCommonNotice)
{
    server.World().Fail("minigame/exec", "1120");
    // The refusal is expected to log these lines, which are therefore allowed before the play.
    for (const char* error : {"API Call Error: 1120", "not error recovery", "想定外"})
        player.AllowError(error);
    player.Open(Name::MinigameTopScene);
    player.Tap("OnePlay");
    player.UntilControl("ForcedNotice/Center/Positive");
    // This code has to end in the notice shared with other errors, not in words of its own about
    // the time settings.
    EXPECT_FALSE(player.Sees("時間設定不一致"));
}

TEST_F(MinigameJourney, APartyEventsTopExplainsItselfOnceWithThePartysGuideAndItsOwnButton)
{
    // Takes back the mark of the first visit, so that the guide is due again. Closing the guide
    // saves the same mark, which is checked below.
    server.Edit([](Sandbox::Call& call) { std::erase(call.player.firstUses, "partyEventMinigameFlg"); });
    player.LogIn();
    // The steps of OpenEventTop are written out here, since that helper waits for OnePlay and the
    // guide has to be met first.
    Playtest::EventBonuses::Await(player, App::Resolve<App::Common::Events::PartyEventManager>().Request("event_1"));
    App::Navigation::Minigame::ChangeScene({.minigameType = App::Api::MinigameType::PartyEvent});
    player.Until(Name::MinigameTopScene);
    player.UntilText("咖啡館週年派對的玩法");
    player.Tap("下一步");
    player.Tap("關閉");
    player.UntilControl("OnePlay");
    EXPECT_EQ(server.Last("tutorial/savefirstuse")["key_name"], "partyEventMinigameFlg");
    const auto top = player.Find<App::Minigame::MinigameTopSceneController>();
    // The button keeps its name in each kind's top, so it takes the sprite's name to tell that the
    // party's picture is on it.
    EXPECT_EQ(top->onePlayButton->TargetImage()->GetSprite()->name,
              App::Minigame::MinigameTopSceneController::ButtonImagePartyOneButton);
}

TEST_F(MinigameJourney, EachEventKindPlaysThroughItsOwnExecAndResultAndComesBackToItsTop)
{
    using Type = App::Api::MinigameType;
    // `action` is the stem of a kind's requests: "party/minigame" becomes "party/minigame/top" as
    // the scene opens and "party/minigame/exec" as the play starts. Three of the kinds use
    // "event_1", so the event's code alone would not show that the right request was sent.
    const struct
    {
        Type type;
        const char* action;
        const char* eventCd;
    } kinds[] = {{Type::ScenarioEvent, "event/minigame", "event_1"},
                 {Type::RookieEvent, "rookie/minigame", "event_5"},
                 {Type::ArchiveEvent, "archive/minigame", "event_1"},
                 {Type::PartyEvent, "party/minigame", "event_1"}};
    // Without a fever no promotion comes up in the result, and the four kinds can share the steps
    // below.
    PutOutTheFever();
    player.LogIn();
    for (const auto& [type, action, eventCd] : kinds)
    {
        SCOPED_TRACE(action);
        OpenEventTop(type, eventCd);
        EXPECT_EQ(server.Last(std::string(action) + "/top")["event_cd"], eventCd);
        player.Tap("OnePlay");
        if (type == Type::PartyEvent)
        {
            // The party's character is in none of the veteran's decks: play anyway.
            player.UntilText("派對的主角不在牌組裡");
            player.Tap("Right/Positive");
        }
        PlayMinigameThrough(player, "BoxLeft");
        player.UntilText("要追蹤這位玩家嗎？");
        player.Tap("Dialog/Center/Positive");
        UntilMinigameResultEnds(player);
        // The event's code has to come along with the play as well as with the top.
        EXPECT_EQ(server.Last(std::string(action) + "/exec")["event_cd"], eventCd);
        player.Tap("TouchScreen");
        player.Until(Name::MinigameTopScene);
        player.UntilControl("OnePlay");
    }
}

TEST_F(MinigameJourney, TheBackKeyTakesTheBoxesPresentAsItsButtonDoesAndTheResultGoesOn)
{
    using Type = App::Api::MinigameType;
    PutOutTheFever();
    player.LogIn();
    for (const Type type : {Type::Normal, Type::ScenarioEvent})
    {
        SCOPED_TRACE(static_cast<int>(type));
        if (type == Type::Normal)
            player.Open(Name::MinigameTopScene);
        else
            OpenEventTop(type, "event_1");
        // The play is tapped through by hand, as PlayMinigameThrough would go past the present's
        // dialog, where the back key is to be tried.
        player.Tap("OnePlay");
        player.Until(Name::MinigameAnimationScene);
        player.Tap("Skip");
        player.Tap("TapArea");
        player.Tap("BoxCenter");
        player.Tap("Skip");
        player.Tap("TapArea");
        player.UntilText("得到了送信獎勵");
        player.Settle();
        // The key comes after a Settle, when the present's dialog is fully open. The offer to
        // follow that appears next shows that the key closed the dialog and didn't leave the play.
        player.Back();
        player.UntilText("要追蹤這位玩家嗎？");
        player.Tap("Dialog/Center/Positive");
        UntilMinigameResultEnds(player);
        player.UntilText("點一下畫面繼續");
        player.Tap("TouchScreen");
        player.Until(Name::MinigameTopScene);
        player.UntilControl("OnePlay");
    }
}

// Once a box is chosen its prompt fades away whole, words and all, rather than leaving them on the picture.
TEST_F(MinigameJourney, TheBoxesPromptLeavesWithTheChoice)
{
    player.Open(Name::MinigameTopScene);
    player.Tap("OnePlay");
    player.Until(Name::MinigameAnimationScene);
    player.Tap("Skip");
    player.Tap("TapArea");
    // The prompt has to be seen first, or its absence at the end would prove nothing.
    player.UntilText("選一個禮物吧");
    player.Tap("BoxCenter");
    // Leaves time for the fade before looking again.
    player.Wait(2);
    EXPECT_FALSE(player.Sees("選一個禮物吧"));
}

TEST_F(MinigameJourney, AnEventPlayThatReachesABonusShowsItInTheResult)
{
    // With 90 points to begin with, the points of one play are enough to reach the first bonus.
    server.Edit([](Sandbox::Call& call) { call.player.events["event/event_1"].points = 90; });
    PutOutTheFever();
    player.LogIn();
    OpenEventTop(Api::MinigameType::ScenarioEvent, "event_1");
    player.Tap("OnePlay");
    PlayMinigameThrough(player, "BoxLeft");
    player.UntilText("獲得「第一盞燈」！");
    // The bonus comes before the offer to follow, so it is closed first.
    player.Tap("NextBonus");
    player.UntilText("要追蹤這位玩家嗎？");
    player.Tap("Dialog/Center/Positive");
    UntilMinigameResultEnds(player);
    // The bonus must be stored as received, besides being shown.
    EXPECT_THAT(server.Saved().events.at("event/event_1").receivedBonuses, testing::Contains("bonus_1"));
}

TEST_F(MinigameJourney, APlayRefusedAsItsEventIsOverSaysSoAndLetsThePlayerGo)
{
    PutOutTheFever();
    player.LogIn();
    OpenEventTop(Api::MinigameType::ScenarioEvent, "event_1");
    // The event ends while its top is open.
    server.World().AdvanceClock(15 * Sandbox::Day);
    // The exec is refused with the code that the app answers with its notice of an event that is
    // over.
    server.World().Fail("event/minigame/exec", "3013");
    player.Tap("OnePlay");
    player.UntilText("活動已結束");
    EXPECT_TRUE(player.Find<Minigame::MinigameTopSceneController>()) << "the notice is over the top";
    EXPECT_TRUE(player.Sees("即將返回活動首頁。")) << "Its ranking still runs.";
    // Closing the notice leads to the event's home and not to the top, where another play would be
    // refused too.
    player.Tap("MessageBox/Close");
    player.Until(Name::ScenarioEventMyPageScene);
}

TEST_F(MinigameJourney, TheTopTellsOfTheRunningFeverAndOfTheCollectEventsItemsInItsNoticeLine)
{
    player.LogIn();
    OpenEventTop(Api::MinigameType::ScenarioEvent, "event_1");
    player.Settle();
    // Looks the line up at each use, since the journey opens the top three times and a reference
    // kept from one would not serve for the next.
    const auto notice = [this] { return player.Find<Minigame::EventNotificationViewController>(); };
    ASSERT_TRUE(notice()->Owner()->IsActive()) << "The story event's item fever is lit.";
    // The rest of the line is a time that depends on the clock, so just its beginning is compared.
    EXPECT_THAT(notice()->infoText->GetText(), testing::StartsWith("加成時間到 "));

    PutOutTheFever();
    // The top is opened anew, as this reads the status again and with it the fever that is now
    // out.
    OpenEventTop(Api::MinigameType::ScenarioEvent, "event_1");
    player.Settle();
    EXPECT_FALSE(notice()->Owner()->IsActive()) << "No fever, no line.";

    // The collect event's status as its home page leaves it.
    Playtest::EventBonuses::Await(player, Resolve<Common::Events::CollectEventManager>().Request("event_1"));
    // With no type given this is the everyday game, whose line has the collect event to tell of.
    Navigation::Minigame::ChangeScene();
    player.Until(Name::MinigameTopScene);
    player.UntilControl("OnePlay");
    player.Settle();
    ASSERT_TRUE(notice()->Owner()->IsActive()) << "A collect event runs beside the everyday game.";
    EXPECT_EQ(notice()->infoText->GetText(), "送信時也會收集到星紋貝殼。");
}

TEST_F(MinigameJourney, AFeverThatTheClockIsWithinIsPromotedAfterAPlayWithItsBannerAndThePlayGoesOn)
{
    using Type = Api::MinigameType;
    using namespace CommonUI::PromoteFever;
    // Within the party's and the partner event's first scheduled fevers, and the rookie's, which counts from the
    // player's start.
    const Sandbox::Time now = server.World().Tables().Today() + Sandbox::Day + 12 * 3600;
    // Noon of the day after the tables' today. The clock is set before the player is edited, so
    // the server and the player's start agree on the same `now`.
    server.World().SetClock(now);
    server.Edit([&](Sandbox::Call& call) {
        // The player started a day and 1,800 seconds ago, so the clock stands half an hour past
        // the first full day.
        call.player.createdAt = now - Sandbox::Day - 1800;
        call.player.events["event/event_2"].routeCd = "route_4"; // The partner event's partner, chosen.
    });
    // What differs between the kinds; the loop below takes the same steps for each of them.
    const struct
    {
        Type type;
        const char* eventCd;
        const char* title;
        bool reachesBonus; ///< With the fever's double points, the first of the event's bonuses.
        // A function, because the dialog doesn't exist until the play is over. The scenario and
        // the rookie event share a controller, so it is `title` that tells their dialogs apart.
        std::function<Ref<PromoteFeverModal>()> dialog;
    } kinds[] = {
        {Type::PartyEvent, "event_1", "派對加成中", true,
         [this] { return Ref<PromoteFeverModal>(player.Find<PartyEventPromoteFeverModalController>()); }},
        {Type::ScenarioEvent, "event_2", "活動加成中", false,
         [this] { return Ref<PromoteFeverModal>(player.Find<ScenarioEventPromoteFeverModalController>()); }},
        {Type::RookieEvent, "event_5", "新手活動加成中", true,
         [this] { return Ref<PromoteFeverModal>(player.Find<ScenarioEventPromoteFeverModalController>()); }},
    };
    player.LogIn();
    for (const auto& kind : kinds)
    {
        SCOPED_TRACE(kind.title);
        OpenEventTop(kind.type, kind.eventCd);
        player.Tap("OnePlay");
        if (kind.type == Type::PartyEvent)
            player.Tap("Right/Positive"); // The party's character is in none of the decks.
        PlayMinigameThrough(player, "BoxLeft");
        // The bonus stands before the offer to follow, and the fever's dialog comes after both. A
        // tap on NextBonus where no bonus is due would find nothing.
        if (kind.reachesBonus)
            player.Tap("NextBonus");
        player.UntilText("要追蹤這位玩家嗎？");
        player.Tap("Dialog/Center/Positive");
        player.UntilText(kind.title);
        player.Settle();
        // A picture that the package lacks would be a clear dot.
        EXPECT_GT(kind.dialog()->instantiatedContent->bannerImage->GetTexture()->Width(), 1) << "the fever's banner";
        // The result waits behind the fever's dialog, so closing it is what lets the play go on.
        player.Tap("Dialog/Close");
        UntilMinigameResultEnds(player);
        player.Tap("TouchScreen");
        player.Until(Name::MinigameTopScene);
        player.UntilControl("OnePlay");
    }
}

// Comes in by the event's home, as a player in want of items does, and follows one item from the
// play's result to the server and back to the top.
TEST_F(MinigameJourney, TheCollectEventsHomeOpensTheTopWhosePlayGainsItsItemsAndRefreshesItsStatus)
{
    server.World().PutCollectEventFirst("event_2");
    player.LogIn();
    Navigation::CollectEventMypage::ChangeScene("event_2");
    player.Until("CollectEventMyPageScene");
    player.Tap("GetItem");
    player.Tap("SourceMinigame");
    player.Until(Name::MinigameTopScene);
    player.UntilControl("OnePlay");
    // `points` counts the items gained and `spent` those used. With 10 and 4, say, the player
    // holds 6, and the result would show 10 - 4 + 1 = 7.
    const Sandbox::EventEntry before = server.Saved().events.at("collect/event_2");
    // The counts are taken here because the home and the top may have sent these requests already.
    // The checks below ask for more than these, not for a fixed number.
    const int statuses = server.Count("collect/user/status");
    const int itemInfos = server.Count("collect/item/info");
    player.Tap("OnePlay");
    PlayMinigameThrough(player, "BoxLeft");
    // The items held before the play and the one it gained.
    player.UntilText(std::to_string(before.points - before.spent + 1) + "（+1）");
    player.UntilText("要追蹤這位玩家嗎？");
    player.Tap("Dialog/Center/Positive");
    UntilMinigameResultEnds(player);
    EXPECT_EQ(server.Saved().events.at("collect/event_2").points, before.points + 1);
    EXPECT_GT(server.Count("collect/item/info"), itemInfos);
    EXPECT_EQ(server.Last("collect/item/info")["type"], "get");

    player.Tap("TouchScreen");
    player.Until(Name::MinigameTopScene);
    player.UntilControl("OnePlay");
    EXPECT_GT(server.Count("collect/user/status"), statuses) << "The top reads the status again after the play.";
    EXPECT_EQ(server.Last("collect/user/status")["event_cd"], "event_2");
}

TEST_F(MinigameJourney, APartyPlayThatReachesAPartyLevelShowsItsBonusInTheResult)
{
    // As with the story event, 90 points put the first party level within reach of a single play.
    server.Edit([](Sandbox::Call& call) { call.player.events["party/event_1"].points = 90; });
    player.LogIn();
    Playtest::EventBonuses::Await(player, Resolve<Common::Events::PartyEventManager>().Request("event_1"));
    Navigation::Minigame::ChangeScene({.minigameType = App::Api::MinigameType::PartyEvent});
    player.Until(Name::MinigameTopScene);
    player.Tap("OnePlay");
    player.UntilText("派對的主角不在牌組裡");
    player.Tap("Right/Positive");
    PlayMinigameThrough(player, "BoxLeft");
    player.UntilText("獲得「派對等級獎勵」！");
    player.Tap("NextBonus");
    player.UntilText("要追蹤這位玩家嗎？");
    player.Tap("Dialog/Center/Positive");
    UntilMinigameResultEnds(player);
    // The party's bonuses are kept under its own entry, "party/event_1", apart from those of the
    // story event with the same code.
    EXPECT_THAT(server.Saved().events.at("party/event_1").receivedBonuses, testing::Contains("party_1"));
}

TEST_F(MinigameJourney, APlayerOutOfTheRunningCollectEventIsRemindedAfterAPlayUntilPuttingItOffForTheDay)
{
    using NotEntry = App::CommonUI::CollectEvent::CollectEventNotEntryModalController;
    server.World().PutCollectEventFirst("event_2");
    server.Edit([](Sandbox::Call& call) { Sandbox::LeaveCollectEvent(call); });
    player.LogIn();
    // The status is read after the player has left the event, so the app knows that there is
    // something to remind of.
    Playtest::EventBonuses::Await(player, Resolve<Common::Events::CollectEventManager>().Request("event_2"));
    Navigation::Minigame::ChangeScene({});
    player.Until(Name::MinigameTopScene);
    player.Tap("OnePlay");
    PlayMinigameThrough(player, "BoxLeft");
    player.UntilText("要追蹤這位玩家嗎？");
    player.Tap("Dialog/Center/Positive");
    player.UntilText("參加活動的話，\n這次遊玩也能收集活動道具。");
    // NotToday is chosen before Later closes the reminder, so that the choice is there to be kept.
    player.Tap("NotToday");
    player.Tap("Later");
    UntilMinigameResultEnds(player);
    // The choice is kept on the device, among the preferences, and not with the server's player.
    EXPECT_TRUE(Resolve<Preferences>().HasKey(NotEntry::TimeKey));

    // Put off for today: the next play goes by without it.
    player.Tap("TouchScreen");
    player.Until(Name::MinigameTopScene);
    player.Tap("OnePlay");
    PlayMinigameThrough(player, "BoxLeft");
    player.UntilText("要追蹤這位玩家嗎？");
    player.Tap("Dialog/Center/Positive");
    UntilMinigameResultEnds(player);
    // The second play went from the offer to follow straight to the result's end, with no reminder
    // to close on the way.
    EXPECT_FALSE(player.Sees("參加活動的話，\n這次遊玩也能收集活動道具。"));
}

TEST_F(MinigameJourney, StaminaComesBackByAnAdvertAndByAPurchaseWhenNoItemIsLeft)
{
    // Both stamina items are taken away, so that the recovery has adverts and gems to offer.
    server.Edit([](Sandbox::Call& call) {
        call.player.items.erase("nml_stamina_p_001_001");
        call.player.items.erase("nml_stamina_p_002_001");
    });
    player.Open(Name::MinigameTopScene);
    player.UntilText("60/100");
    player.Tap("Recover");
    player.Tap("WatchAds");
    player.Tap("FinishAdvert");
    player.UntilText("體力恢復了 30 點。");
    EXPECT_EQ(server.Count("adnetwork/save"), 1);
    // 60 at the start and 30 from the advert.
    EXPECT_EQ(server.Saved().stamina.value, 90);
    player.Tap("Close");
    player.Settle();

    // With no item left, gems pay for it.
    const std::int64_t gems = server.Saved().Gems();
    player.Tap("Recover");
    player.UntilText("要使用寶石來恢復嗎？");
    player.Tap("Right/Positive");
    player.Settle();
    EXPECT_EQ(server.Saved().Gems(), gems - 10);
    // 90 + 100 = 190: a purchase goes past the maximum of 100 instead of being cut down to it.
    EXPECT_EQ(server.Saved().stamina.value, 190);
    EXPECT_EQ(server.Last("shop/buyitem")["shop_item_cd"], "SIC_RECOVER_HP100");
}

TEST_F(MinigameJourney, TooLittleStaminaOpensTheRecoveryInsteadOfPlayingAndAnItemBringsItBack)
{
    // Spends whatever is there but 5: of 60, Spend takes 60 - 5 = 55. The 5 left are too few for a
    // play.
    server.Edit([](Sandbox::Call& call) { call.player.stamina.Spend(call.player.stamina.value - 5, call.now); });
    player.Open(Name::MinigameTopScene);
    player.Tap("OnePlay");
    player.Settle();
    // The app sees the lack by itself and sends no play for the server to refuse.
    EXPECT_EQ(server.Count("minigame/exec"), 0);
    EXPECT_GE(server.Count("shop/getlimititem"), 1) << "The recovery has asked what the player can spend.";

    const std::int64_t lattes = server.Saved().items.at("nml_stamina_p_002_001");
    player.Tap("nml_stamina_p_002_001/Use");
    player.Tap("Right/Positive");
    player.UntilText("體力恢復了 30 點。");
    // The 5 that were left and the 30 of the item.
    EXPECT_EQ(server.Saved().stamina.value, 35);
    EXPECT_EQ(server.Saved().items.at("nml_stamina_p_002_001"), lattes - 1);
    player.Tap("Close");
    player.Tap("OnePlay");
    PlayMinigameThrough(player, "BoxLeft");
    // The first tap on OnePlay sent nothing, so this play's request is the only one.
    EXPECT_EQ(server.Count("minigame/exec"), 1);
}

TEST_F(MinigameJourney, TheFirstRecoveryExplainsTheAdvertsOnceBeforeOfferingThem)
{
    // The key is asked from the manager, so the mark taken away here is the one that the app looks
    // for.
    const std::string key =
        Common::Tutorial::TutorialFirstInfoManager::KeyName(Common::Tutorial::FirstTutorialType::Advertisement);
    server.Edit([&key](Sandbox::Call& call) { std::erase(call.player.firstUses, key); });
    player.Open(Name::MinigameTopScene);
    player.Tap("Recover");
    player.UntilText("縮短等待時間");
    player.Tap("Center/Positive");
    // The mark is saved while the explanation is still open, before WatchAds can be tapped.
    player.Until("the advert's page", [this] { return server.Count("tutorial/savefirstuse") == 1; });
    player.Tap("Close"); // The page about adverts.
    player.UntilControl("WatchAds");
    EXPECT_GE(server.Count("adnetwork/get"), 1);
    player.Tap("Close");
    player.Settle();

    // This time the recovery goes straight to the advert's offer, with no page to close.
    player.Tap("Recover");
    player.UntilControl("WatchAds");
    EXPECT_EQ(server.Count("tutorial/savefirstuse"), 1) << "only once";
}

TEST_F(MinigameJourney, AGuestFromTheResultsOfferIsFollowed)
{
    player.Open(Name::MinigameTopScene);
    const char* guest = "H0000101"; // The top's supporter, whom the veteran doesn't follow.
    // Were the guest followed already, the last check would pass without any tap on Follow.
    ASSERT_FALSE(std::ranges::count(server.Saved().follows, guest));
    player.Tap("OnePlay");
    PlayMinigameThrough(player, "BoxLeft");
    player.UntilText("要追蹤這位玩家嗎？");
    // The offer asks how the player stands with the guest who went along, so this is the
    // supporter's code.
    EXPECT_EQ(server.Last("friend/status")["friend_search_code"], guest);
    player.Tap("Dialog/Follow");
    // The request is awaited before the dialog closes, so that the follow has reached the server
    // when its list is read.
    player.Until("the follow", [this] { return server.Count("friend/follow") == 1; });
    player.Tap("Dialog/Center/Positive");
    UntilMinigameResultEnds(player);
    EXPECT_TRUE(std::ranges::count(server.Saved().follows, guest));
}

TEST_F(MinigameJourney, TheHistoryShowsTodaysPlaysAndANewPlayerHasNone)
{
    player.Open(Name::MinigameTopScene);
    player.Tap("History");
    player.Until(Name::MinigameHistoryScene);
    player.UntilText("還沒有送信的紀錄");
    // With no plays there is no other day to turn to, in either direction.
    EXPECT_FALSE(player.CanTap("PrevDate"));
    EXPECT_FALSE(player.CanTap("NextDate"));
    player.Tap("HeaderBack");
    player.Until(Name::MinigameTopScene);
    player.Tap("OnePlay");
    PlayMinigameThrough(player, "BoxCenter");
    player.UntilText("要追蹤這位玩家嗎？");
    player.Tap("Follow");
    // The button's change to Unfollow shows that the request was answered, and the dialog can be
    // closed.
    player.UntilControl("Unfollow");
    player.Tap("Dialog/Center/Positive");
    UntilMinigameResultEnds(player);
    // The guest is the whole list: this player followed nobody before.
    EXPECT_THAT(server.Saved().follows, testing::ElementsAre("H0000101"));
    player.Tap("TouchScreen");
    player.Until(Name::MinigameTopScene);
    player.Tap("History");
    player.Until(Name::MinigameHistoryScene);
    player.UntilText("金幣×500");
    const auto history = player.Find<MinigameHistorySceneController>();
    // A single play makes one page with one row, and front() below needs that row to be there.
    EXPECT_EQ(history->PageCount(), 1u);
    ASSERT_THAT(history->listView->Data(), testing::SizeIs(1));
    EXPECT_EQ(history->listView->Data().front().Height, 276) << "A play that won a bonus has the taller row.";
}

// The choice is changed, taken back and made again before it is confirmed. The play must send the
// guest chosen last, and not the supporter that the top had picked.
TEST_F(MinigameJourney, ARentedGuestPlaysAlongAndTheRentalRemembersNothingOnceDecided)
{
    player.Open(Name::MinigameTopScene);
    player.Tap("SupportCard");
    player.Until(Name::MinigameCardRentalScene);
    player.Settle();
    const auto rental = player.Find<App::Minigame::MinigameCardRentalController>();
    ASSERT_TRUE(rental->ChosenRow()) << "The top's supporter comes chosen.";
    EXPECT_EQ(rental->ChosenRow()->FriendSearchCode(), "H0000101");

    player.Tap("芷晴");
    player.Settle();
    EXPECT_EQ(rental->ChosenRow()->FriendSearchCode(), "H0000104");
    player.Tap("芷晴");
    player.Settle();
    EXPECT_FALSE(rental->ChosenRow()) << "Tapping the chosen row again takes the choice back.";
    // Without a choice there is nothing to confirm.
    EXPECT_FALSE(player.CanTap("Select"));
    // The third tap on this row: the first chose it, the second took it back, and this one chooses
    // it again.
    player.Tap("芷晴");
    player.Tap("Select");

    player.Until(Name::MinigameTopScene);
    player.Tap("OnePlay");
    PlayMinigameThrough(player, "BoxLeft");
    EXPECT_EQ(server.Last("minigame/exec").at("friend_search_code"), "H0000104");
    // The guests are loaded once; changing the choice asks nothing more of the server.
    EXPECT_EQ(server.Count("deck/rental"), 1);
}

TEST_F(MinigameJourney, AnUnskippedPlaySoundsItsClipsAndSpeaksForEachCardAndTheBoxes)
{
    using Status = MinigameAnimationSceneController::PlayStatus;
    using Vestra::Sounds::SoundChannelKind;
    const auto& sound = Vestra::Sounds::MiddlewareManager::Instance().Sound();
    std::set<std::string> effects;
    std::set<Status> spokenIn;
    // Listens at each poll of the wait, and not just at its end, because a clip or a voice may be
    // over by the time the awaited status comes. What was heard is gathered in the two sets.
    const auto playUntil = [&](std::string_view what, Status until) {
        player.Until(what, [&] {
            const auto scene = player.Find<MinigameAnimationSceneController>();
            for (const char* effect : {"BUILDIN_SE/2510", "BUILDIN_SE/2540"})
                if (sound.IsPlaying(SoundChannelKind::Se, effect))
                    effects.insert(effect);
            // The scene is looked up on each poll and may not be there, so it is tested before its
            // status is read.
            if (scene && sound.IsPlaying(SoundChannelKind::Voice))
                spokenIn.insert(scene->Status());
            return scene && scene->Status() == until;
        });
    };

    player.Open(Name::MinigameTopScene);
    player.Tap("OnePlay");
    player.Until(Name::MinigameAnimationScene);
    playUntil("the cards", Status::CardWait);
    EXPECT_EQ(effects, (std::set<std::string>{"BUILDIN_SE/2510", "BUILDIN_SE/2540"}))
        << "the garden's and the last card's";
    EXPECT_TRUE(spokenIn.contains(Status::Card)) << "each card speaks as it passes";
    // The last card has to finish speaking, or its voice would be counted for the steps after the
    // tap.
    player.Until("the last card's voice", [&] { return !sound.IsPlaying(SoundChannelKind::Voice); });

    // Emptied so that the check below rests on what is spoken from here on.
    spokenIn.clear();
    player.Tap("TapArea");
    playUntil("the boxes", Status::PresentSelectWait);
    EXPECT_TRUE(spokenIn.contains(Status::Present)) << "the leader speaks as the boxes come in";
}

/// How opaque an object is drawn: its own alpha under every fade above it.
float DrawnAlpha(const RawImage& image)
{
    // The walk begins at the image's own object, so a group beside the image counts as well. An
    // image at 1 under two groups at 0.5 is drawn at 0.25.
    float alpha = image.Alpha();
    for (Ref<SceneObject> object = image.Owner(); object; object = object->Parent())
        if (const Ref<CanvasGroup> group = object->GetComponent<CanvasGroup>())
            alpha *= group->Alpha();
    return alpha;
}

// Skips the reveal at several moments, early and late, and once not at all. However far its fades
// had come, the last card's background must end up fully opaque.
TEST_F(MinigameJourney, TheCardsPlaceCoversTheStreetWholeHoweverTheRevealIsSkipped)
{
    using Status = MinigameAnimationSceneController::PlayStatus;
    // Frames after the play's scene appears at which the skip is tapped; none plays the reveal through.
    for (const std::optional<int> skipAfter :
         {std::optional<int>(), std::optional(1), std::optional(40), std::optional(100), std::optional(130)})
    {
        SCOPED_TRACE(skipAfter ? std::to_string(*skipAfter) : "unskipped");
        player.Open(Name::MinigameTopScene);
        player.Tap("OnePlay");
        player.Until(Name::MinigameAnimationScene);
        const auto scene = player.Find<MinigameAnimationSceneController>();
        if (skipAfter)
        {
            player.UntilControl("Skip");
            player.Step(*skipAfter);
            // At the later moments the reveal may be past its skip already; the play then simply
            // runs on to the last card.
            if (player.CanTap("Skip"))
                player.Tap("Skip");
        }
        player.Until("the last card", [&] { return scene->Status() == Status::CardWait; });
        // Gives a fade that is still running 40 more steps, so that the alpha read below is the
        // one that stays.
        player.Step(40);
        // The first background is read below, so the list's size has to be certain.
        ASSERT_EQ(scene->cardEffectBackgrounds.size(), 1U);
        EXPECT_TRUE(scene->cardEffectBackgrounds[0]->Owner()->IsActiveInHierarchy());
        EXPECT_FLOAT_EQ(DrawnAlpha(*scene->cardEffectBackgrounds[0]), 1);
        player.Tap("TapArea");
        // The play is left at its boxes; the next pass opens the top again.
        player.UntilControl("BoxLeft");
    }
}

TEST_F(MinigameJourney, ASkippedPlayKeepsTheCardsSilent)
{
    using Vestra::Sounds::SoundChannelKind;
    const auto& sound = Vestra::Sounds::MiddlewareManager::Instance().Sound();
    player.Open(Name::MinigameTopScene);
    player.Tap("OnePlay");
    player.Until(Name::MinigameAnimationScene);
    player.Tap("Skip");
    bool spoke = false;
    player.Until("the tap area", [&] {
        // Once true it stays true, so a voice heard at one poll still counts if it is over at the
        // next.
        spoke = spoke || sound.IsPlaying(SoundChannelKind::Voice);
        return player.CanTap("TapArea");
    });
    EXPECT_FALSE(spoke);
}

}

TEST_F(MinigameJourney, TheResultsPromptCoversNoRowOfAFullDeck)
{
    // Clothes of 500 charm open the deck's third position.
    server.Edit([](Sandbox::Call& call) {
        for (const std::int64_t id : {9001, 9002})
            call.player.avatars.push_back({.id = id, .code = "avatar_dress"});
        // Three cards and an empty fourth position, hence the three rows expected below.
        call.player.decks = {{.cards = {"card_1_5", "card_8_4", "card_3_4", ""}}};
        // The decks are counted from 1, so this is the one just set.
        call.player.mainDeck = 1;
    });
    player.Open(Name::MinigameTopScene);
    player.Tap("OnePlay");
    PlayMinigameThrough(player, "BoxRight");
    player.UntilText("要追蹤這位玩家嗎？");
    player.Tap("Dialog/Center/Positive");
    UntilMinigameResultEnds(player);
    player.Settle();
    // Stays empty if the prompt isn't drawn, which the ASSERT below catches before the rectangle
    // is read.
    std::optional<Engine::Rect> prompt;
    for (const Engine::Placement& placement : Engine::Picking::All())
        if (const auto text = placement.drawable.As<Engine::Text>(); text && text->PlainText() == "點一下畫面繼續")
            prompt = placement.visibleRect;
    ASSERT_TRUE(prompt);
    // The picture's pixels count from its bottom left, the engine's units from its middle.
    const Engine::Vec2 middle = Engine::Service<Engine::Screen>().Size() / 2.0f;
    const auto rows = player.FindShown<App::Minigame::MinigameResultCommuStatus>();
    // Without this count a result with no rows would pass, as the loop would have nothing to
    // check.
    EXPECT_EQ(rows.size(), 3u) << "a row for each man of the deck";
    for (const auto& row : rows)
    {
        const Engine::Rect bounds = row->Owner()->WorldBounds();
        // Brings the row into the prompt's units by adding half the screen. On a screen 750 wide,
        // middle.x is 375 and a row that begins at -375 lands at 0.
        const Engine::Rect shown{bounds.x + middle.x, bounds.y + middle.y, bounds.width, bounds.height};
        EXPECT_FALSE(prompt->Overlaps(shown)) << "the prompt covers the row at " << shown.y;
    }
}

TEST_F(MinigameJourney, TheMissionButtonShowsOnlyWhileTheStoryWaitsForPlays)
{
    // The partner's story waits at a choice of routes, which plays cannot serve.
    server.Edit([](Sandbox::Call& call) { call.player.stories[call.player.partner].reading.missionCd = "route_1"; });
    player.Open(Name::MinigameTopScene);
    EXPECT_FALSE(player.CanTap("Mission"));

    // The same story now waits for a mission that plays can serve, so the button has somewhere to
    // lead.
    server.Edit(
        [](Sandbox::Call& call) { call.player.stories[call.player.partner].reading.missionCd = "parameter_1"; });
    // The top is opened again after the edit, as the one on show was built from the earlier
    // reading.
    player.Open(Name::MinigameTopScene);
    player.Tap("Mission");
    player.Until(Name::MissionScene);
}
