/*
 * Plays the scenes and dialogs around a collect event: the item history, the use dialog, the touch
 * game, the partner choice and the vote dialog. Helpers first write the player's entry on the
 * local server, then log in and request the event, because the scenes and dialogs work from what
 * the event manager has loaded. The journeys then tap as a player would and compare the screen,
 * the last request and the saved entry. Refused and stalled requests check that counts are taken
 * back and that nothing is spent twice. The last tests measure the character grid in ready-made
 * samples.
 */
#include "App/CollectEventChangePartner/CollectEventChangePartnerController.h"
#include "App/CollectEventTouch/CollectEventTouchGameSceneController.h"
#include "App/Common/Api/Request/CollectEventRequests.h"
#include "App/Common/Api/Request/MasterRequests.h"
#include "App/Common/Api/Response/Item.h"
#include "App/Common/Events/CollectEventManager.h"
#include "App/Common/Manager/PackageDataManager.h"
#include "App/CommonUI/CollectEvent/CollectEventSelectCharaUseItemModalController.h"
#include "App/CommonUI/CollectEvent/CollectEventUseItemModalController.h"
#include "App/CommonUI/EventBonus/EventBonusPopupController.h"
#include "App/CommonUI/Theme/Style.h"
#include "App/Navigation/CollectEvent.h"
#include "Engine/Render/Picking.h"
#include "Engine/UI/Node.h"
#include "Engine/UI/RawImage.h"
#include "Journeys/Journey.h"
#include "Vestra/CommonUI/CommonButton.h"
#include "Vestra/CommonUI/CommonText.h"
#include "Vestra/CommonUI/Picker/CommonPicker.h"
#include "Vestra/Sounds/MiddlewareManager.h"
#include "Vestra/User/UserConfig.h"
#include "tools/playtest/EventBonuses.h"
#include "tools/playtest/Samples.h"
#include "tools/playtest/View.h"

namespace
{

using namespace App;
using Playtest::EventBonuses::Await;

constexpr char EventCd[] = "event_1";
constexpr char EntryKey[] = "collect/event_1";

// Sets the totals of the entry: points is what was ever gained, and spent is what has gone from
// it. The player holds the difference, so 40 gained with 7 spent leaves 33 to use. Call it before
// the event is requested, so that the app loads these numbers.
void GiveItems(Playtest::LocalServer& server, int items, int spent = 0)
{
    server.Edit([=](Sandbox::Call& call) {
        auto& entry = call.player.events[EntryKey];
        entry.points = items;
        entry.spent = spent;
    });
}

// Takes name, unit and items per use from the loaded event, so the manager must have finished its
// request: collectEvent is dereferenced without a check. The before argument is the amount already
// spent, and has to agree with the entry given to the server.
CommonUI::UseItemModal::CollectEventUseItemModalParam UseParam(const CollectEventManager& events, int before = 0)
{
    CommonUI::UseItemModal::CollectEventUseItemModalParam param;
    param.eventCd = events.eventCd;
    param.itemName = events.collectEvent->collect_item_name;
    param.before = before;
    param.useUnitCount = events.collectEvent->use_unit_count;
    param.unit = events.collectEvent->unit;
    return param;
}

// Waits for the request to finish before it hands out the manager, so that callers may read
// collectEvent at once.
CollectEventManager& RequestEvent(Playtest::Player& player)
{
    player.LogIn();
    auto& events = Resolve<CollectEventManager>();
    Await(player, events.Request(EventCd));
    return events;
}

TEST_F(Journey, TheItemHistoryListsTheGainsWithTheirCountsInPlainDigits)
{
    server.Edit([](Sandbox::Call& call) {
        auto& entry = call.player.events[EntryKey];
        // The numbers pass 1000 on purpose: a count written with a thousands separator would not
        // match the plain text expected below. The first gain runs from 1000 by 200 to 1200.
        entry.gains = {{.text = "閱讀故事", .at = call.now, .count = 200, .from = 1000, .to = 1200},
                       {.text = "小遊戲", .at = call.now, .count = 3, .from = 1200, .to = 1203}};
    });
    RequestEvent(player);
    // No event code is passed on. The scene takes the event that the manager requested last, which
    // the request checked at the end confirms.
    Navigation::CollectEventCollectItemHistory::ChangeScene();
    player.Until("CollectEventCollectItemHistoryScene");
    player.UntilText("星紋貝殼獲得紀錄");
    EXPECT_TRUE(player.Sees("1000 → 1200（+200）"));
    EXPECT_TRUE(player.Sees("小遊戲"));
    EXPECT_EQ(server.Last("collect/item/history")["event_cd"], EventCd);
}

TEST_F(Journey, ThePlainUseSpendsWholeUnitsAndHandsTheAnswerBack)
{
    GiveItems(server, 40, 7);
    auto& events = RequestEvent(player);
    // The dialog is placed on its own, without the home page that would open it, so the test has
    // to supply the item, the count held and the callback itself.
    const auto dialog = player.Place<CollectEventUseItemModalController>(CollectEventUseItemModalController::Make());
    const auto& event = *events.collectEvent;
    std::shared_ptr<const CommonUI::UseItemModal::UseItemModalCallbackParamBase> answer;
    dialog->ConsumeModalInit(
        {.item_cd = event.item_cd, .item_name = event.collect_item_name, .description = "海邊的貝殼。"},
        {.item_cd = event.item_cd, .item_count = events.CollectItemCount()}, nullptr,
        [&](auto result) { answer = std::move(result); }, {}, UseParam(events, 7));
    dialog->Show();
    player.UntilText("使用道具");
    player.Tap("Plus");
    player.Tap("Plus");
    // The dialog starts at 1, and two taps on Plus make 3. Minus then takes it to 2, which is what
    // is sent. One item makes a unit here, so spent goes from 7 to 9.
    EXPECT_EQ(dialog->ConsumeNum(), 3);
    player.Tap("Minus");
    player.Tap("Positive");
    player.UntilText("使用了 2 次「星紋貝殼」。");
    EXPECT_EQ(server.Last("collect/item/use")["item_count"], 2);
    EXPECT_EQ(server.Saved().events.at(EntryKey).spent, 9);
    player.Tap("Close");
    // The callback is awaited only after Close, since the answer is handed back when the dialog is
    // done and not when the server has replied.
    player.Until("the answer", [&] { return answer != nullptr; });
}

TEST_F(Journey, APlainUseThatTheServerRefusesInTheEventLeavesTheHomePagePlayable)
{
    GiveItems(server, 5);
    auto& events = RequestEvent(player);
    const auto dialog = player.Place<CollectEventUseItemModalController>(CollectEventUseItemModalController::Make());
    server.World().Fail("collect/item/use", "3114");
    player.AllowError("3114");
    const auto& event = *events.collectEvent;
    dialog->ConsumeModalInit({.item_cd = event.item_cd, .item_name = event.collect_item_name}, {.item_count = 5},
                             nullptr, {}, {}, UseParam(events));
    dialog->Show();
    player.UntilText("使用道具");
    player.Tap("Positive");
    player.UntilText("無法使用");
    player.Tap("MessageBox/Close");
    player.Until("input", [] { return Playtest::View::TakesInput(); });
    // A refused use must leave the entry as it was, with none of the 5 items gone.
    EXPECT_EQ(server.Saved().events.at(EntryKey).spent, 0);
}

}

namespace
{

constexpr char TouchEventCd[] = "event_3";
constexpr char TouchEntryKey[] = "collect/event_3";
constexpr int TouchUnit = 5;

// Opens the touch game and returns it once the stage can be played. The event is requested first,
// as the scene change names none. The scene being up is not enough: input may still be blocked and
// the opening still running, so both are awaited. It suits a player who has touched before,
// because a first game shows its guide.
Ref<CollectEventTouch::CollectEventTouchGameSceneController> OpenTouchGame(Playtest::Player& player)
{
    player.LogIn();
    Await(player, Resolve<CollectEventManager>().Request(TouchEventCd));
    Navigation::CollectEventTouchGame::ChangeScene();
    player.Until("CollectEventTouchGameScene");
    const auto game = player.Find<CollectEventTouch::CollectEventTouchGameSceneController>();
    player.Until("the start", [&] {
        return Playtest::View::TakesInput() &&
               game->CurrentStatus() == CollectEventTouch::CollectEventTouchGameSceneController::Status::None;
    });
    return game;
}

/// Taps through the bonus pages that come up on the way.
void UntilPastBonuses(Playtest::Player& player, std::string_view what, const std::function<bool()>& arrived)
{
    player.Until(
        what,
        [&] {
            // The goal is tested before any tap, so that nothing more is pressed once it is
            // reached.
            if (arrived())
                return true;
            // Bonus pages come up in a number that depends on the touches made, so they are tapped
            // away as they appear. CanTap holds the tap back while a page is still moving or
            // covered. The predicate therefore acts as well as asks, and the settling lets one
            // page go before the next is looked at.
            if (!Playtest::View::Dialogs().empty() && player.CanTap("NextBonus"))
            {
                player.Tap("NextBonus");
                player.Settle();
            }
            return false;
        },
        40);
}

/// A veteran on the touch route of character 1, with items for that many touches, who has touched before.
void ReadyToTouch(Playtest::LocalServer& server, int units, int spentUnits = 1)
{
    // The units already spent are added to the gains, so that exactly the wanted number is left.
    // For 20 units with 1 spent, points is 21 * 5 = 105 and spent is 5, which leaves 100 items or
    // 20 touches. With spentUnits 0 the player has never touched, and the game opens with its
    // guide.
    server.Edit([=](Sandbox::Call& call) {
        auto& entry = call.player.events[TouchEntryKey];
        entry.routeCd = "route_1";
        entry.points = (units + spentUnits) * TouchUnit;
        entry.spent = spentUnits * TouchUnit;
    });
}

TEST_F(Journey, TouchesClearAStageAndTheNextOpensWhereBulkUseCompletesTheRoute)
{
    ReadyToTouch(server, 20);
    auto game = OpenTouchGame(player);
    EXPECT_EQ(game->CountInfo().NumRequiredTouches(), 3);
    EXPECT_TRUE(player.Sees("還差 3 次"));
    for (int touch = 0; touch < 3; ++touch)
    {
        // A marker is not there all the time, and a touch made while the last one is unanswered is
        // ignored. The loop therefore waits for a marker before the tap and for the answer after
        // it.
        player.Until("a marker", [&] { return player.CanTap("Marker"); });
        player.Tap("Marker");
        player.Until("the answer", [&] { return !game->IsUseInFlight(); });
        EXPECT_EQ(server.Last("collect/item/use")["item_count"], TouchUnit);
        // The first touch of a stage is answered by its first reaction.
        if (touch == 0)
            player.UntilText("嗯？怎麼了？");
    }
    EXPECT_EQ(server.Saved().events.at(TouchEntryKey).touchRoutes.at("route_1").stageNo, 2);
    // The clear, then the bonuses that the touches reached, then the next stage.
    UntilPastBonuses(player, "the next stage", [&] {
        // The next stage is a new controller, while the cleared one is still held here by game.
        // Comparing the two keeps the old scene from being taken for the new one.
        const auto next = player.Find<CollectEventTouch::CollectEventTouchGameSceneController>();
        return next && next != game && player.Sees("第2幕");
    });
    // From here on the new stage's controller is asked. The old one would go on giving the counts
    // of the cleared stage.
    game = player.Find<CollectEventTouch::CollectEventTouchGameSceneController>();
    player.Until("the second start", [&] {
        return Playtest::View::TakesInput() &&
               game->CurrentStatus() == CollectEventTouch::CollectEventTouchGameSceneController::Status::None;
    });
    // Bulk use offers the touches that the stage still needs. The second stage needs 4, which
    // makes 4 * 5 = 20 items in a single request.
    EXPECT_EQ(game->GetBulkTouchCount(), 4);

    player.Tap("BulkUse");
    player.UntilText("連續互動");
    player.Tap("Positive");
    player.Until("the bulk prompt", [&] { return player.CanTap("BulkTouch"); });
    player.Tap("BulkTouch");
    player.Until("the bulk answer",
                 [&] { return server.Saved().events.at(TouchEntryKey).touchRoutes.at("route_1").cleared; });
    EXPECT_EQ(server.Last("collect/item/use")["item_count"], 4 * TouchUnit);
    // A route of two completed leads to the partner choice.
    UntilPastBonuses(player, "the partner choice", [&] {
        return player.Find<CollectEventChangePartner::CollectEventChangePartnerController>() != nullptr;
    });
    EXPECT_THAT(server.Saved().events.at(TouchEntryKey).receivedBonuses, testing::Contains("touch_route_1"));
}

TEST_F(Journey, AFirstTouchGameOpensWithItsGuideAndThenTheStageStarts)
{
    ReadyToTouch(server, 3, 0);
    player.LogIn();
    // The steps of OpenTouchGame are written out here, because the guide has to be seen and read
    // before the stage starts.
    Await(player, Resolve<CollectEventManager>().Request(TouchEventCd));
    Navigation::CollectEventTouchGame::ChangeScene();
    player.Until("CollectEventTouchGameScene");
    player.UntilText("互動的方式");
    EXPECT_TRUE(player.Sees("每次用掉燈下紙籤，輕觸畫面，對方就會有反應。"));
    EXPECT_FALSE(player.CanTap("Marker"));
    player.Tap("下一步");
    player.UntilText("互動次數用完，就會進入下一幕。");
    player.Tap("關閉");
    player.Until("a marker", [&] { return player.CanTap("Marker"); });
    // Reading the guide uses up nothing: the stage still asks for all its 3 touches.
    EXPECT_EQ(player.Find<CollectEventTouch::CollectEventTouchGameSceneController>()->CountInfo().NumRequiredTouches(),
              3);
    EXPECT_THAT(Playtest::View::Dialogs(), testing::IsEmpty());
}

TEST_F(Journey, TheTouchGamesGuideLeavesTheGamesVoicesAndPicturesLoaded)
{
    using Vestra::Sounds::SoundChannelKind;
    // The third touch reaches the bonus of five units.
    ReadyToTouch(server, 20, 2);
    player.LogIn();
    // The game is entered through the event's home page and not directly, since it is the change
    // from one to the other that queues packages for unloading.
    Navigation::CollectEventMypage::ChangeScene(TouchEventCd);
    player.Until("CollectEventMyPageScene");
    player.Tap("UseItem");
    player.Until("CollectEventTouchGameScene");
    // The home page's packages are queued for unloading; the guide's own load must not take the game's with them.
    player.Tap("Help");
    player.UntilText("互動的方式");
    player.Tap("下一步");
    player.Tap("關閉");
    player.Until("a marker", [&] { return player.CanTap("Marker"); });
    const auto& packages = Resolve<PackageDataManager>();
    // These are the kinds that must still be loaded after the guide has closed. The number in the
    // message tells which one is missing.
    for (const Package kind : {Package::VoiceEvent, Package::TextureStoryBg, Package::TextureItem, Package::TextureCard,
                               Package::TextureAvatar, Package::TextureStill})
        EXPECT_TRUE(packages.IsLoadPackage(kind)) << static_cast<int>(kind);

    const auto& sound = Vestra::Sounds::MiddlewareManager::Instance().Sound();
    player.Tap("Marker");
    player.Until("the line's voice", [&] { return sound.IsPlaying(SoundChannelKind::Voice, "VOICE_EVENT/1_touch_1"); });
    // Two more touches after the one above. With the 2 units spent beforehand that makes 5, the
    // count at which the bonus comes.
    for (int touch = 1; touch < 3; ++touch)
    {
        player.Until("a marker", [&] { return player.CanTap("Marker"); });
        player.Tap("Marker");
    }
    // Its picture comes from the item textures.
    player.Until(
        "a bonus", [&] { return !player.FindShown<CommonUI::EventBonus::EventBonusPopupContentItem>().empty(); }, 40);
    player.Settle();
    const auto page = player.FindShown<CommonUI::EventBonus::EventBonusPopupContentItem>().front();
    EXPECT_TRUE(page->itemImage->GetTexture()) << "the bonus's picture";
}

TEST_F(Journey, WhenTheItemsRunOutTheResultTellsWhatWasHeldAtTheStart)
{
    // Items for a single touch: 10 gained and 5 spent leave 5. The touch uses them up, and the
    // result opens although the stage still asks for more.
    ReadyToTouch(server, 1);
    const auto game = OpenTouchGame(player);
    player.Until("a marker", [&] { return player.CanTap("Marker"); });
    player.Tap("Marker");
    player.UntilText("互動結果");
    EXPECT_EQ(game->ItemData().Qt, 0);
    EXPECT_EQ(game->ItemData().ConsumeQt, TouchUnit);
    EXPECT_TRUE(player.Sees("持有的「燈下紙籤」"));
    player.Tap("Positive");
    EXPECT_EQ(server.Saved().events.at(TouchEntryKey).spent, 2 * TouchUnit);
}

TEST_F(Journey, ARefusedTouchIsTakenBackAndPlayGoesOn)
{
    ReadyToTouch(server, 3);
    const auto game = OpenTouchGame(player);
    server.World().Fail("collect/item/use", "3114");
    player.AllowError("3114");
    player.Until("a marker", [&] { return player.CanTap("Marker"); });
    player.Tap("Marker");
    player.UntilText("無法使用");
    // The game takes a touch off its counts before the server has answered, so a refusal has to
    // put both back: 3 touches to go and 15 items held.
    EXPECT_EQ(game->CountInfo().NumRequiredTouches(), 3);
    EXPECT_EQ(game->ItemData().Qt, 3 * TouchUnit);
    player.Tap("MessageBox/Close");
    player.Until("a marker", [&] { return player.CanTap("Marker"); });
    player.Tap("Marker");
    player.Until("the answer", [&] { return game->CountInfo().NumRequiredTouches() == 2 && !game->IsUseInFlight(); });
    // Two taps but one touch saved. The refusal applied to the first request only, and the second
    // went through as usual.
    EXPECT_EQ(server.Saved().events.at(TouchEntryKey).touchRoutes.at("route_1").touches, 1);
}

TEST_F(Journey, ATouchThatArrivesWhileAUseIsInFlightIsIgnored)
{
    ReadyToTouch(server, 5);
    const auto game = OpenTouchGame(player);
    // The server holds the request back, which keeps the game between touch and answer for as long
    // as the test needs.
    server.Inject(Sandbox::Fault::Stall, "collect/item/use");
    player.Until("a marker", [&] { return player.CanTap("Marker"); });
    player.Tap("Marker");
    player.Until("the held use", [&] { return server.StalledCount() == 1 && game->IsUseInFlight(); });
    // Both counts have already moved while the answer is open: 3 - 1 = 2 touches to go, and 5 - 1
    // = 4 units held.
    EXPECT_EQ(game->CountInfo().NumRequiredTouches(), 2);
    EXPECT_EQ(game->ItemData().Qt, 4 * TouchUnit);

    // A second marker reached before the first answer.
    const auto& markers = game->markerController->touchMarkerList;
    // The marker just tapped may still be in the list, dying, and entries can be empty. The search
    // skips both, and the assertion after it guards the iterator before it is dereferenced.
    const auto live = std::ranges::find_if(markers, [](const auto& marker) { return marker && !marker->dying; });
    ASSERT_NE(live, markers.end());
    (*live)->OnTouchButton();
    // Gives a wrongly accepted touch time to show in the counts before they are read again.
    player.Wait(1);
    EXPECT_EQ(game->CountInfo().NumRequiredTouches(), 2);
    EXPECT_EQ(game->ItemData().Qt, 4 * TouchUnit);

    server.ReleaseStalls();
    player.Until("the answer", [&] { return !game->IsUseInFlight(); });
    player.Settle();
    // One request and one touch saved show that the ignored touch was not kept back and sent after
    // the release.
    EXPECT_EQ(server.Count("collect/item/use"), 1);
    EXPECT_EQ(game->CountInfo().NumRequiredTouches(), 2);
    EXPECT_EQ(server.Saved().events.at(TouchEntryKey).touchRoutes.at("route_1").touches, 1);
    EXPECT_EQ(server.Saved().events.at(TouchEntryKey).spent, 2 * TouchUnit);
}

}

namespace
{

constexpr char VoteEventCd[] = "event_4";
constexpr char VoteEntryKey[] = "collect/event_4";

using CollectEventChangePartner::CollectEventChangePartnerController;

// Opens the choice and returns it ready to be tapped. It waits for more than one item, as the list
// fills after the scene is up. A first choice then has its guide tapped away; the limit of five
// pages ends the loop even if a dialog never closes.
Ref<CollectEventChangePartnerController> OpenPartnerChoice(Playtest::Player& player, const char* eventCd)
{
    player.LogIn();
    Navigation::CollectEventChangePartner::ChangeScene(eventCd);
    player.Until("CollectEventChangePartnerScene");
    const auto scene = player.Find<CollectEventChangePartnerController>();
    player.Until("the list", [&] { return Playtest::View::TakesInput() && scene->Items().size() > 1; });
    // A first choice opens with its guide.
    for (int page = 0; page < 5 && !Playtest::View::Dialogs().empty(); ++page)
    {
        player.Tap("Positive");
        player.Settle();
    }
    return scene;
}

TEST_F(Journey, AFewRoutesStandLargeAndAVotesManyInRowsOfThree)
{
    // Measures the first item alone, which serves for the whole list as long as its items share
    // one size.
    const auto width = [](const auto& scene) { return scene->Items().begin()->second->Owner()->WorldBounds().width; };
    EXPECT_GE(width(OpenPartnerChoice(player, TouchEventCd)), 280) << "two routes on a page made for a dozen";
    EXPECT_LE(width(OpenPartnerChoice(player, VoteEventCd)), 220);
}

TEST_F(Journey, AnotherRouteIsChosenFromItsDetailAndTheEventHomeFollows)
{
    const auto scene = OpenPartnerChoice(player, TouchEventCd);
    EXPECT_FALSE(scene->IsFirstSelect());
    ASSERT_EQ(scene->Items().size(), 2u);
    EXPECT_TRUE(scene->Items().at("1")->SelectIcon->IsActive());
    EXPECT_FALSE(scene->Items().at("6")->SelectIcon->IsActive());

    // Positions count from 0, so this is the second route, that of character 6. Tapping it opens
    // the detail, and the route is sent only by Choose.
    player.Tap("Partner[1]");
    player.UntilText("溫子嵐");
    player.Tap("Choose");
    player.UntilText("路線決定");
    EXPECT_TRUE(player.Sees("「花店之路」"));
    EXPECT_EQ(server.Last("collect/touch/select")["route_cd"], "route_6");
    EXPECT_EQ(server.Saved().events.at(TouchEntryKey).routeCd, "route_6");
    player.Tap("Positive");
    player.Until("CollectEventMyPageScene");
}

TEST_F(Journey, TheCurrentRoutesDetailCannotBeChosenAgainAndBackReturnsToTheList)
{
    const auto scene = OpenPartnerChoice(player, TouchEventCd);
    player.Tap("Partner");
    player.UntilText("江予澄");
    // The veteran is already on this route, so its detail can be read but not chosen. The header's
    // back button then closes the detail and not the scene.
    EXPECT_FALSE(scene->chooseButton->IsInteractable());
    player.Tap("HeaderBack");
    player.UntilText("想和誰一起度過這次活動呢？");
}

TEST_F(Journey, TheVotesChoiceMarksTheCharacterWhoGreetsThePlayer)
{
    server.Edit([](Sandbox::Call& call) { call.player.events[VoteEntryKey].homeCharaCd = "vote_3"; });
    const auto scene = OpenPartnerChoice(player, VoteEventCd);
    // Checks all the items and not just the marked one, so that a second mark left on another
    // character would be found. vote_3 belongs to the item with key 3.
    for (const auto& [chara, item] : scene->Items())
        EXPECT_EQ(item->SelectIcon->IsActive(), chara == "3") << chara;
}

TEST_F(Journey, AFirstChoiceOfARandomHomeCharacterFollowsTheGuideAndLeadsToTheEventAsAFirstVisit)
{
    // Both choices are emptied while the entry stays: the player has joined but never chosen. That
    // is what makes this a first choice, with its guide and without a way back.
    server.Edit([](Sandbox::Call& call) {
        auto& entry = call.player.events[VoteEntryKey];
        entry.routeCd.clear();
        entry.homeCharaCd.clear();
    });
    player.LogIn();
    Navigation::CollectEventChangePartner::ChangeScene(VoteEventCd);
    player.Until("CollectEventChangePartnerScene");
    // The guide first, and no way back to the event.
    player.Until("the guide", [&] { return !Playtest::View::Dialogs().empty(); });
    for (int page = 0; page < 5 && !Playtest::View::Dialogs().empty(); ++page)
    {
        player.Tap("Positive");
        player.Settle();
    }
    EXPECT_FALSE(player.CanTap("HeaderBack"));
    const auto scene = player.Find<CollectEventChangePartnerController>();
    EXPECT_TRUE(scene->IsFirstSelect());
    // Five characters and the random choice, which stands last at position 5.
    ASSERT_EQ(scene->Items().size(), 6u);
    player.Tap("Partner[5]");
    player.UntilText("角色決定");
    EXPECT_EQ(server.Last("collect/mypage/select")["collect_vote_chara_cd"], "999");
    player.Tap("Positive");
    player.Until("CollectEventMyPageScene");
    // For the home character the code of the random choice is itself what is saved.
    EXPECT_EQ(server.Saved().events.at(VoteEntryKey).homeCharaCd, "999");
}

TEST_F(Journey, ARefusedHomeCharacterChoiceIsToldAndTheListStaysPlayable)
{
    server.World().Fail("collect/mypage/select", "3115");
    player.AllowError("3115");
    // The refusal is set up before the scene opens, as it concerns only the request that the
    // choice sends.
    OpenPartnerChoice(player, VoteEventCd);
    player.Tap("Partner[5]");
    player.UntilText("無法使用");
    player.Tap("MessageBox/Close");
    player.Until("the list again", [&] { return Playtest::View::TakesInput() && player.CanTap("Partner"); });
}

// Places the vote dialog by itself with the data its page would give it. The entry is written
// before the event is requested, and the character table is requested too, since the dialog needs
// it. The 70 for vote_3 is set twice, on the server and in the status passed in, and the two must
// agree for later checks to hold.
CollectEventSelectCharaUseItemModalController& OpenVote(Playtest::Player& player, Playtest::LocalServer& server,
                                                        int items)
{
    server.Edit([=](Sandbox::Call& call) {
        auto& entry = call.player.events[VoteEntryKey];
        entry.points = items;
        entry.votes["vote_3"] = 70;
    });
    player.LogIn();
    auto& events = Resolve<CollectEventManager>();
    Await(player, events.Request(VoteEventCd));
    Await(player, Common::Api::CharaMstRequest().Request());
    const auto dialog = player.Place<CollectEventSelectCharaUseItemModalController>(
        CollectEventSelectCharaUseItemModalController::Make());
    const auto& event = *events.collectEvent;
    auto& api = Resolve<ApiRequestManager>();
    Common::Api::CollectRankingVoteStatus status;
    // All the event's characters get a row in the status, those without votes included, with 0.
    for (const auto& chara : event.vote_chara_list)
        status.rank_list.push_back({.collect_vote_chara_cd = chara.collect_vote_chara_cd,
                                    .vote_count = chara.collect_vote_chara_cd == "vote_3" ? 70 : 0});
    EXPECT_FALSE(api.Get<Common::Api::CharaMst>().chara_mst_list.empty());
    dialog->SelectCharaModalInit({.item_cd = event.item_cd, .item_name = event.collect_item_name},
                                 {.item_cd = event.item_cd, .item_count = events.CollectItemCount()},
                                 api.Get<Common::Api::CharaMst>(), {}, {}, {}, nullptr, {}, UseParam(events), status);
    dialog->Show();
    player.UntilText("要投票給誰呢？");
    return *dialog;
}

TEST_F(Journey, AVoteGoesToThePickedCharacterAfterItsConfirmationAndThePickIsKept)
{
    auto& dialog = OpenVote(player, server, 80);
    EXPECT_EQ(dialog.Cells().size(), 5u);
    // -1 means that nothing is picked. Until something is, the vote must not be sendable, whether
    // the button is absent or only disabled.
    EXPECT_EQ(dialog.ChosenPosition(), -1);
    const auto yes = Playtest::View::FindControl("Positive");
    EXPECT_TRUE(!yes || !yes->object->GetComponent<CommonButton>()->IsInteractable());
    // Counts are kept in items and shown in votes, so 70 at 10 a vote reads 7.
    EXPECT_EQ(dialog.Cells().at(2)->countText->GetText(), "7");

    // Position 2 is the third character, vote_3. One tap on Plus makes 2 votes, or 20 sheets.
    player.Tap("Chara[2]");
    player.Tap("Plus");
    player.Tap("Positive");
    player.UntilText("要用 20 張彩紙為以陽投 2 票嗎？");
    // NO goes back to the grid, with the pick kept and the slider at one.
    player.Tap("Negative");
    player.UntilText("要投票給誰呢？");
    EXPECT_EQ(dialog.ChosenPosition(), 2);
    EXPECT_EQ(dialog.ConsumeNum(), 1);
    player.Tap("Positive");
    player.UntilText("要用 10 張彩紙為以陽投 1 票嗎？");
    player.Tap("Positive");
    player.UntilText("為以陽投了 1 票！");
    EXPECT_EQ(server.Last("collect/item/use")["item_count"], 10);
    EXPECT_EQ(server.Last("collect/item/use")["collect_vote_chara_cd"], "vote_3");
    EXPECT_EQ(server.Saved().events.at(VoteEntryKey).spent, 10);
    // Only the vote confirmed at last counts: 70 + 10 = 80. The 20 sheets declined earlier leave
    // no trace.
    EXPECT_EQ(server.Saved().events.at(VoteEntryKey).votes.at("vote_3"), 80);
    EXPECT_EQ(Vestra::User::UserConfig::GetCollectEventSelectCharaModalLastPick(VoteEventCd), 2);
}

TEST_F(Journey, TheBackKeyOnAVoteConfirmationOnlyCloses)
{
    auto& dialog = OpenVote(player, server, 80);
    player.Tap("Chara");
    player.Tap("Positive");
    player.UntilText("要用 10 張彩紙");
    // The confirmation has to stand still before the back key is pressed, so that the key meets
    // the open dialog and not its opening movement.
    player.Until("the confirmation to open", [] { return !Playtest::View::IsDialogMoving(); });
    player.Back();
    player.Until("the dialog to close", [] { return Playtest::View::Dialogs().empty(); });
    // Back closes the whole dialog, where NO returns to the grid. The pick at position 0 is still
    // known, but no vote has been sent and the 70 stay.
    EXPECT_EQ(dialog.ChosenPosition(), 0);
    EXPECT_EQ(server.Saved().events.at(VoteEntryKey).votes.at("vote_3"), 70);
}

/// The vote's characters and the flower event's, whose grid draws its large cells 10 over one another.
class GiveGrid : public Journey, public testing::WithParamInterface<const char*>
{
};

TEST_P(GiveGrid, KeepsItsCellsFramesApart)
{
    Playtest::AllSamples().at(GetParam()).Show(player);
    std::vector<Rect> frames;
    // The frame drawn in the unchosen state is measured and not the cell, because the cells
    // themselves may overlap.
    for (const auto& cell : player.FindShown<CommonUI::CollectEvent::CollectEventSelectCharaButtonCell>())
        frames.push_back(cell->picker->offObject->WorldBounds());
    // With fewer than two frames the loops below would compare nothing and the test would pass
    // empty.
    ASSERT_GE(frames.size(), 2U);
    for (std::size_t one = 0; one < frames.size(); ++one)
        for (std::size_t other = one + 1; other < frames.size(); ++other)
        {
            const Rect& a = frames[one];
            // The four differences are the distances to the right, left, above and below, negative
            // where the frames overlap in that direction. The largest is the gap: for one frame
            // from 0 to 100 and another from 120 to 220 in the same row it is 20. It is negative
            // only when they overlap both ways.
            const float gap = std::max({frames[other].x - a.Max().x, a.x - frames[other].Max().x,
                                        frames[other].y - a.Max().y, a.y - frames[other].Max().y});
            EXPECT_GE(gap, CommonUI::Theme::Space::S) << "cells " << one << " and " << other;
        }
}

/// A chosen cell still tells whom it names, and the slider's number is on view without scrolling.
TEST_P(GiveGrid, KeepsAChosenCellReadableAndTheSlidersNumberOnView)
{
    Playtest::AllSamples().at(GetParam()).Show(player);
    player.Tap("Chara[1]");
    player.Tap("Plus");
    player.Settle();
    EXPECT_THAT(Playtest::View::CoveredContent(), testing::IsEmpty());
    const auto grids = player.FindShown<CommonUI::CollectEvent::CollectEventSelectCharaModalContent>();
    ASSERT_EQ(grids.size(), 1U);
    EXPECT_EQ(grids[0]->NumText->GetText(), "2");
    // The bounds of the number alone would not tell whether it is cut off. The placements carry
    // the part that is really visible, so the one that draws the number is looked up by its owner.
    const auto placements = Picking::All();
    const auto number = std::ranges::find(placements, grids[0]->NumText->Owner(),
                                          [](const Placement& placement) { return placement.drawable->Owner(); });
    ASSERT_NE(number, placements.end());
    const Rect whole = grids[0]->NumText->Owner()->WorldBounds();
    // A number scrolled halfway out would show only half its height here. The alpha check below
    // then rules out one that is in place but fully transparent.
    EXPECT_NEAR(number->visibleRect.height, whole.height, 0.5f) << "the number is scrolled or cut out of view";
    EXPECT_GT(number->alpha, 0);
}

INSTANTIATE_TEST_SUITE_P(Kinds, GiveGrid,
                         testing::Values("CollectEventSelectCharaUseItem", "CollectEventContributeGive"));

}
