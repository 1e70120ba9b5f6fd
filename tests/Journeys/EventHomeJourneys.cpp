#include "App/Common/User/UserConfig.h"
#include "App/Navigation/ScenarioEvent.h"
#include "App/ScenarioEvent/ScenarioEventItemUseController.h"
#include "App/ScenarioEvent/ScenarioEventMypageController.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Render/Picking.h"
#include "Engine/Render/SceneSurvey.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Scene/Screen.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RawImage.h"
#include "Journeys/Journey.h"
#include "Vestra/Story/Driver/Images/CharacterImage2D.h"
#include "Vestra/Utilities/UnixTime.h"
#include "sandbox/Handlers/Events.h"
#include "tools/playtest/EventBonuses.h"
#include "tools/playtest/Home.h"
#include "tools/playtest/Reading.h"
#include "tools/playtest/Samples.h"
#include "tools/playtest/View.h"

namespace
{

constexpr char Home[] = "ScenarioEventMypageScene";

/// The veteran has not entered the running scenario event.
void LeaveTheEvent(Playtest::LocalServer& server)
{
    server.Edit([](Sandbox::Call& call) { call.player.events.erase("event/event_1"); });
}

TEST_F(Journey, TheEventHomeShowsThePartnerAndThePlayersStanding)
{
    server.Edit([](Sandbox::Call& call) { call.player.events["event/event_1"].points = 1234; });
    player.Open(Home);
    // The points have reached both bonuses, which the page shows as it opens.
    player.UntilText("獲得「第一盞燈」！");
    Playtest::EventBonuses::CloseAll(player);
    EXPECT_THAT(server.Saved().events.at("event/event_1").receivedBonuses, testing::SizeIs(2));
    EXPECT_TRUE(player.Sees("第1章"));
    EXPECT_TRUE(player.Sees("1,234"));
    EXPECT_TRUE(player.Sees("壞了就拿來"));
    EXPECT_EQ(server.Last("event/story/list")["event_route_cd"], "route_1");

    player.Tap("SCENARIO_EVENT_MYPAGE_STORY_PROGRESS_BUTTON");
    player.UntilText("故事進度");
    EXPECT_TRUE(player.Sees("甜蜜結局"));
    player.Tap("Close");
    player.Until("the progress to close", [&] { return !player.Sees("故事進度"); });

    // The fevers of the sample event are all an item's, so the schedule lists none.
    player.Tap("SCENARIO_EVENT_MYPAGE_FEVER_SCHEDULE_BUTTON");
    player.UntilText("加成時間表");
    EXPECT_FALSE(player.Sees("條件加成"));
}

TEST_F(Journey, TheEventHomesOwnBannerPulsesAndRunsItsAction)
{
    player.Open(Home);
    Playtest::EventBonuses::CloseAll(player);
    player.UntilControl("EventBanner");
    EXPECT_TRUE(player.Find<App::ScenarioEvent::ScenarioEventMypageController>()->eventBannerAnimator->IsEnabled())
        << "Its banner asks for attention.";
    player.Tap("EventBanner");
    player.Until("GachaScene");
}

TEST_F(Journey, AnEventIsEnteredFromItsTopAfterItsPrologueAndItsPartnerChosenAfterItsGuide)
{
    LeaveTheEvent(server);
    player.Open(Home);
    // The first visit plays the prologue once.
    Playtest::UntilReading(player);
    Playtest::LeaveStory(player);
    player.UntilControl("Entry");
    EXPECT_EQ(App::Common::User::UserConfig::GetScenarioEventReadPrologueEventCd(), "event_1");

    player.Tap("Entry");
    // An event of two characters asks for a partner first, with the event's guide.
    player.Until("ScenarioEventChangePartnerScene");
    EXPECT_EQ(server.Last("event/user/entry")["event_cd"], "event_1");
    player.UntilText("讀活動故事、完成任務");
    player.Tap("下一步");
    player.Tap("關閉");
    // A first visit cannot be left before the choice.
    EXPECT_FALSE(player.CanTap("HeaderBack"));
    player.Tap("NextPartner");
    player.UntilText("以陽路線");
    player.Tap("Select");
    player.UntilText("確認路線");
    EXPECT_FALSE(player.Sees("換了路線")) << "No route is being played yet.";
    player.Tap("Right/Positive");
    player.Until(Home);
    player.UntilText("以陽路線");
    EXPECT_EQ(server.Last("event/chara/change")["event_route_cd"], "route_2");
    EXPECT_EQ(server.Saved().events.at("event/event_1").routeCd, "route_2");
}

TEST_F(Journey, APartnerIsChangedFromTheEventHomeAndTheRouteBeingPlayedCannotBeChosenAgain)
{
    player.Open(Home);
    player.UntilText("程野路線");
    player.Tap("SCENARIO_EVENT_MYPAGE_PARTNER_CHANGE_BUTTON");
    player.Until("ScenarioEventChangePartnerScene");
    player.UntilText("程野路線");
    EXPECT_FALSE(player.CanTap("Select"));
    player.Tap("PreviousPartner");
    player.UntilText("以陽路線");
    player.Tap("Select");
    player.UntilText("換了路線");
    player.Tap("Left/Negative");
    player.Settle();
    EXPECT_EQ(server.Count("event/chara/change"), 0) << "Cancelling sends nothing.";

    server.World().Fail("event/chara/change", "3004");
    player.AllowError("API Call Error: 3004");
    player.Tap("Select");
    player.Tap("Right/Positive");
    player.UntilText("無法更換路線");
    player.Tap("Close");
    player.Settle();
    EXPECT_TRUE(player.CanTap("Select")) << "A refusal leaves the choice open.";
    player.Tap("HeaderBack");
    player.Until(Home);
}

TEST_F(Journey, ARoutesRewardStaysOpenWhileThePartnersAreSwipedAndTheBackKeyClosesIt)
{
    player.Open("ScenarioEventChangePartnerScene");
    player.Tap("EndBonus");
    player.Until("the reward's detail", [] { return !Playtest::View::Dialogs().empty(); });
    player.Settle();
    player.Drag({262, 997}, {100, 1088});
    player.Settle();
    EXPECT_THAT(Playtest::View::Dialogs(), testing::SizeIs(1));
    player.Back();
    player.Settle();
    EXPECT_THAT(Playtest::View::Dialogs(), testing::IsEmpty());
}

TEST_F(Journey, AnEventPastItsEndStillShowsItsHomeWhileTheRankingRuns)
{
    server.World().AdvanceClock(15 * Sandbox::Day);
    player.Open(Home);
    player.UntilText("活動已結束");
    EXPECT_TRUE(player.Sees("排行與後日談商店還會再開放"));
    EXPECT_FALSE(player.CanTap("SCENARIO_EVENT_MYPAGE_PARTNER_CHANGE_BUTTON"));
}

TEST_F(Journey, AnEventPastItsEndKeepsTheSideButtonsFromAPlayerWhoNeverEntered)
{
    LeaveTheEvent(server);
    server.World().AdvanceClock(15 * Sandbox::Day);
    player.Open(Home);
    player.UntilText("活動已結束");
    player.Settle();
    EXPECT_FALSE(Playtest::CanTapAnyAroundTheInterfaceSwitch(
        player, {"SCENARIO_EVENT_MYPAGE_STORY_PROGRESS_BUTTON", "SCENARIO_EVENT_MYPAGE_PRESENT_BOX_BUTTON"}));
}

}

namespace
{

TEST_F(Journey, AnEntryThatTheServerRefusesAsOverSaysSoThoughTheClientThoughtItRunning)
{
    LeaveTheEvent(server);
    App::Common::User::UserConfig::SetScenarioEventReadPrologueEventCd("event_1");
    server.World().Fail("event/user/entry", "3001");
    player.AllowError("API Call Error: 3001");
    player.Open(Home);
    player.Tap("Entry");
    player.UntilText("目前不在活動期間內");
}

}

namespace
{

TEST_F(Journey, AnEventItemIsUsedFromTheEventHomeAndItsBonusesShown)
{
    server.Edit([](Sandbox::Call& call) { call.player.events["event/event_1"].points = 50; });
    player.Open(Home);
    player.UntilText("程野路線");
    const auto home = player.Find<App::ScenarioEvent::ScenarioEventMypageController>();
    home->itemUseController->OpenItemUse();
    player.UntilText("使用活動道具");
    player.Tap("Use");
    player.UntilText("活動點數");
    player.Tap("Right/Positive");
    player.UntilText("使用完成");
    EXPECT_GT(server.Saved().events.at("event/event_1").points, 50);
    EXPECT_EQ(server.Last("event/bonus/receive")["scene_type"], "itemuse");
    player.Tap("Center/Positive");
    // The points have passed the first bonus, which the page shows after the use.
    player.UntilText("獲得「第一盞燈」！");
    Playtest::EventBonuses::CloseAll(player);
    Playtest::EventBonuses::UntilTheBoxIsCounted(player);
}

}

namespace
{

void OpenPartnerEvent()
{
    App::Navigation::ScenarioEventMypage::ChangeScene("event_2", App::EventKind::ScenarioEvent);
}

/// From the partner event's home with 韓嶼, up to the question of how many of its first item to use.
void ChooseThePartnersItem(Playtest::Player& player)
{
    player.LogIn();
    OpenPartnerEvent();
    player.Until(Home);
    player.UntilText("韓嶼路線");
    player.Tap("SCENARIO_EVENT_MYPAGE_USE_ITEM_BUTTON");
    player.UntilText("使用活動道具");
    player.Tap("Use");
}

TEST_F(Journey, APartnerEventsItemIsUsedFromItsButtonAndBringsThatPartnersBonus)
{
    server.Edit([](Sandbox::Call& call) {
        Sandbox::EventEntry& entry = call.player.events["event/event_2"];
        entry.routeCd = "route_4";
        entry.points = 150;
    });
    ChooseThePartnersItem(player);
    player.Tap("Right/Positive");
    player.UntilText("使用完成");
    player.Tap("Center/Positive");
    player.UntilText("獲得「韓嶼的謝禮」！");
    Playtest::EventBonuses::CloseAll(player);
    // Only the partner played with has reached his bonus.
    EXPECT_THAT(server.Saved().events.at("event/event_2").receivedBonuses, testing::ElementsAre("partner_bonus_4"));
}

// The sample runs several story events at once: an event item counts for the one whose home it is used from, and its
// dialog names the partner's points only where there are any.
TEST_F(Journey, AnEventItemCountsForTheHomeItIsUsedFromAndShowsOnlyThePointsThatItRaises)
{
    server.Edit([](Sandbox::Call& call) {
        Sandbox::EventEntry& entry = call.player.events["event/event_2"];
        entry.enteredAt = call.now;
        entry.routeCd = "route_4";
        entry.points = 50;
    });
    const int first = server.Saved().events.at("event/event_1").points;
    ChooseThePartnersItem(player);
    player.UntilText("搭檔點數");
    EXPECT_TRUE(player.Sees("150")) << player.Describe();
    player.Tap("Right/Positive");
    player.UntilText("使用完成");
    EXPECT_EQ(server.Saved().events.at("event/event_2").points, 150);
    EXPECT_EQ(server.Saved().events.at("event/event_1").points, first);
    player.Tap("Center/Positive");

    // The first event's home offers its items from elsewhere; its own dialog is the same.
    player.Open(Home);
    player.UntilText("程野路線");
    player.Find<App::ScenarioEvent::ScenarioEventMypageController>()->itemUseController->OpenItemUse();
    player.UntilText("使用活動道具");
    player.Tap("Use");
    player.UntilText("活動點數");
    EXPECT_FALSE(player.Sees("搭檔點數")) << "The first event has no partner's points, nor a -1 of them.";
}

TEST_F(Journey, APartnerEventIsChosenFromItsGridOfPartners)
{
    player.LogIn();
    OpenPartnerEvent();
    // Entered without a partner: the choice comes first, on the grid, after the event's guide.
    player.Until("ScenarioEventChangePartnerScene");
    player.UntilText("港灣搭檔祭的玩法");
    player.Tap("下一步");
    player.Tap("關閉");
    player.UntilText("選擇搭檔");
    player.Tap("Partner");
    player.UntilText("韓嶼路線");
    EXPECT_FALSE(player.CanTap("NextPartner")) << "A page opened from the grid stays.";
    player.Tap("HeaderBack");
    player.UntilText("選擇搭檔");
    player.Tap("Partner");
    player.Tap("Select");
    player.UntilText("之後的點數會算給新的搭檔");
    player.Tap("Right/Positive");
    player.Until(Home);
    player.UntilText("韓嶼路線");
    EXPECT_FALSE(player.Sees("第1章")) << "A partner event has no chapter line.";
    EXPECT_TRUE(player.CanTap("SCENARIO_EVENT_MYPAGE_USE_ITEM_BUTTON"));
    EXPECT_TRUE(player.Sees("和韓嶼一起收集搭檔點數"));
}

}

TEST_F(Journey, ARookieFeverScheduleCountsItsTimesFromThePlayersOwnStart)
{
    // Started a few days before the server's clock, so that offsets read as dates would show 1970.
    const Sandbox::Time start = server.Saved().createdAt - 3 * Sandbox::Day;
    server.Edit([&](Sandbox::Call& call) { call.player.createdAt = start; });
    player.LogIn();
    App::Navigation::ScenarioEventMypage::ChangeScene("event_5", App::EventKind::RookieEvent);
    player.Until(Home);
    Playtest::EventBonuses::CloseAll(player);
    player.Tap("SCENARIO_EVENT_MYPAGE_FEVER_SCHEDULE_BUTTON");
    player.UntilText("加成時間表");
    // The sample fever runs from a day after the start for three hours.
    const auto shown = [](Sandbox::Time time) {
        return Vestra::Utilities::UnixTime::DateTimeToFormat(time, "M月d日 HH:mm");
    };
    const std::string from = shown(start + Sandbox::Day);
    const std::string to = shown(start + Sandbox::Day + 3 * 3600);
    EXPECT_TRUE(player.Sees(from + " ～ " + to)) << from;
    EXPECT_TRUE(player.Sees("從妳參加新手活動的那一刻算起"));
}

TEST_F(Journey, ARookieIsEnteredBeforeThePlayersOwnDeadlineAndItsPointsBringItsBonuses)
{
    server.Edit([](Sandbox::Call& call) { call.player.events.erase("rookie/event_5"); });
    const Sandbox::Time start = server.Saved().createdAt;
    player.LogIn();
    App::Common::User::UserConfig::SetScenarioEventReadPrologueEventCd("event_5");
    App::Navigation::ScenarioEventMypage::ChangeScene("event_5", App::EventKind::RookieEvent);
    player.Until(Home);
    player.UntilControl("Entry");
    // The entry closes two weeks after the player's own start, whatever the master says.
    const std::string deadline =
        Vestra::Utilities::UnixTime::DateTimeToFormat(start + 14 * Sandbox::Day, "M月d日 HH:mm 前可以參加");
    EXPECT_TRUE(player.Sees(deadline)) << deadline;
    player.Tap("Entry");
    // One character: the entry chooses him.
    player.UntilText("曉帆路線");
    EXPECT_EQ(server.Last("rookie/user/entry")["event_cd"], "event_5");
    EXPECT_EQ(server.Saved().events.at("rookie/event_5").routeCd, "route_1");

    server.Edit([](Sandbox::Call& call) { call.player.events["rookie/event_5"].points = 150; });
    App::Navigation::ScenarioEventMypage::ChangeScene("event_5", App::EventKind::RookieEvent);
    player.Until(Home);
    player.UntilText("獲得「第一盞燈」！");
    Playtest::EventBonuses::CloseAll(player);
    EXPECT_THAT(server.Saved().events.at("rookie/event_5").receivedBonuses, testing::ElementsAre("bonus_1"));
    EXPECT_EQ(server.Last("rookie/bonus/receive")["event_cd"], "event_5");
}

TEST_F(Journey, ARookiePastThePlayersOwnDeadlineCannotBeEntered)
{
    server.Edit([](Sandbox::Call& call) {
        call.player.events.erase("rookie/event_5");
        call.player.createdAt -= 15 * Sandbox::Day;
    });
    player.LogIn();
    App::Navigation::ScenarioEventMypage::ChangeScene("event_5", App::EventKind::RookieEvent);
    // The page tells that the player's own rookie event is over, and offers no entry.
    player.UntilText("妳的新手活動已經結束");
    EXPECT_FALSE(player.CanTap("Entry"));
    EXPECT_EQ(server.Count("rookie/user/entry"), 0);
}

TEST_F(Journey, ARookiePartnerChangeRefusedAsOverTellsThatTheEventHasEndedAndLeadsToItsHome)
{
    // The route's ending has been seen, so it may be chosen again.
    server.Edit([](Sandbox::Call& call) { call.player.events["rookie/event_5"].stories["route_1"].ended = true; });
    player.LogIn();
    App::Navigation::ScenarioEventChangePartner::ChangeScene("event_5", App::EventKind::RookieEvent);
    player.Until("ScenarioEventChangePartnerScene");
    server.World().Fail("rookie/chara/change", "3501");
    player.AllowError("3501");
    player.Tap("Select");
    player.Tap("Right/Positive");
    player.UntilText("活動已結束");
    EXPECT_TRUE(player.Sees("目前不在活動期間內。\n即將返回活動首頁。"));
    player.Tap("MessageBox/Close");
    player.Until(Home);
}

TEST_F(Journey, TheRookieEventsProgressCountsTheRookiePointsAsItsHomeDoes)
{
    Playtest::AllSamples().at("EventRookieStoryProgress").Show(player);
    EXPECT_TRUE(player.Sees("新手點數"));
    EXPECT_FALSE(player.Sees("活動點數"));
    Playtest::AllSamples().at("EventStoryProgress").Show(player);
    EXPECT_TRUE(player.Sees("活動點數"));
}

namespace
{

/// The main home with its card, the homes of the story, collect and party events, a collect event's choice of him,
/// the story events' chapter lists and the mini-game's result, with the partners whom their samples show, and the
/// profiles with their avatars.
class EventHomeFigure : public Journey, public testing::WithParamInterface<const char*>
{
};

/// A partner's face from the eyes to the mouth, in the engine's units, whose y points up.
Engine::Rect EyesToMouth(const Vestra::Story::Driver::CharacterImage2D& figure)
{
    const Engine::Rect face = figure.face->Owner()->WorldBounds();
    return {face.x, face.y + face.height * 0.2f, face.width, face.height * 0.55f};
}

bool IsPanel(const Engine::Image& image)
{
    constexpr std::string_view Panels[] = {"EventStatus", "NextBonusLine", "BonusLines", "PartyStatus",
                                           "NextBonusPanel"};
    const Engine::SpritePtr sprite = image.ShownSprite();
    return std::ranges::find(Panels, image.Owner()->Name()) != std::end(Panels) ||
           (sprite && (sprite->name.starts_with("common_panel") || sprite->name == "common_ribbon"));
}

/// What stands over the partner: the controls and the panels of the page. The chapter list's voice button is his
/// figure itself, which a tap makes speak, and so is the home's card, which a swipe turns.
std::vector<std::pair<std::string, Engine::Rect>> Covers(Playtest::Player& player)
{
    std::vector<std::pair<std::string, Engine::Rect>> covers;
    for (const Playtest::Control& control : Playtest::View::Controls())
        if (!control.path.ends_with("/Voice") && control.path != "MyPageScene/Partner")
            covers.emplace_back(control.path, control.object->WorldBounds());
    for (const auto& image : player.FindShown<Engine::Image>())
        if (IsPanel(*image))
            covers.emplace_back(image->Owner()->Path(), image->Owner()->WorldBounds());
    // A collect event's choice writes his line on a ribbon above him.
    for (const auto& picture : player.FindShown<Engine::RawImage>())
        if (picture->Owner()->Name() == "Serif")
            covers.emplace_back(picture->Owner()->Path(), picture->Owner()->WorldBounds());
    return covers;
}

/// An avatar's face from the eyes to the mouth, in the engine's units: every layer of an avatar fills the whole canvas,
/// on which the face lies at the middle, from 22 to 36 hundredths of the way down.
Engine::Rect EyesToMouth(const Engine::Placement& placement, const Engine::Sprite& layer)
{
    const Engine::Vec2 size = layer.Size(), low = -layer.pivot * size;
    // The screen's pixels count from its bottom left corner, the engine's units from its middle.
    const Engine::Vec2 middle = Engine::Service<Engine::Screen>().Size() / 2.0f;
    const Engine::Rect canvas =
        Engine::ProjectBounds(placement.toPixels, Engine::Vec3(low, 0), Engine::Vec3(low + size, 0));
    return {canvas.x + canvas.width * 0.25f - middle.x, canvas.Max().y - canvas.height * 0.36f - middle.y,
            canvas.width * 0.5f, canvas.height * 0.14f};
}

/// Where a card's face lies on the picture that covers the home, in the engine's units. A card's art is framed by its
/// shot, from a standing figure to a close one, and a player may show any card: from the eyes to the mouth, every
/// shot's face lies from 29 to 74 hundredths of the art across and from 27 to 58 hundredths down.
Engine::Rect EyesToMouth(const Engine::RawImage& card)
{
    const Engine::Rect area = card.Owner()->WorldBounds();
    const Engine::Vec2 art = card.GetTexture()->Size();
    const Engine::Vec2 size = art * std::max(area.width / art.x, area.height / art.y);
    const Engine::Vec2 low = area.Center() - size / 2.0f;
    return {low.x + size.x * 0.29f, low.y + size.y * (1 - 0.58f), size.x * 0.45f, size.y * 0.31f};
}

/// The faces that the page shows: the partners', the card's on the home, and the eyes of an avatar.
std::vector<std::pair<std::string, Engine::Rect>> Faces(Playtest::Player& player)
{
    std::vector<std::pair<std::string, Engine::Rect>> faces;
    for (const auto& figure : player.FindShown<Vestra::Story::Driver::CharacterImage2D>())
        faces.emplace_back(figure->Name(), EyesToMouth(*figure));
    for (const auto& card : player.FindShown<Engine::RawImage>())
        if (card->Owner()->Name() == "PartnerCard" && card->GetTexture())
            faces.emplace_back("the card", EyesToMouth(*card));
    for (const Engine::Placement& placement : Engine::Picking::All())
    {
        const auto eyes = placement.drawable.As<Engine::SpriteRenderer>();
        if (placement.alpha > 0 && eyes && eyes->GetSprite() && eyes->Owner()->Name() == "m_eyes_open")
            faces.emplace_back("the avatar", EyesToMouth(placement, *eyes->GetSprite()));
    }
    return faces;
}

TEST_P(EventHomeFigure, ShowsThePartnersFaceAsTheHomePageDoes)
{
    Playtest::AllSamples().at(GetParam()).Show(player);
    const auto faces = Faces(player);
    ASSERT_FALSE(faces.empty());
    const auto covers = Covers(player);
    for (const auto& [face, area] : faces)
        for (const auto& [name, cover] : covers)
            EXPECT_FALSE(cover.Overlaps(area)) << name << " hides " << face << " at " << area.y << "+" << area.height;
}

INSTANTIATE_TEST_SUITE_P(Homes, EventHomeFigure,
                         testing::Values("MyPageScene", "ScenarioEventMypageScene", "EventVersusHome", "EventGroupHome",
                                         "EventRookieHome", "EventArchiveHome", "CollectEventMyPageScene",
                                         "CollectEventHomeVote", "CollectEventHomeTouch", "CollectEventVoteCharaDetail",
                                         "PartyEventHome", "ScenarioEventStoryListScene", "EventRookieStoryList",
                                         "EventArchiveStoryList", "MyProfileScene", "FriendProfileScene",
                                         "MinigameResultScene"));

}
