/*
 * Plays the two special event types from their home screens through partner change, story,
 * mission, endings and epilogue shop. The free functions at the top bring the player to a known
 * place: most of them log in, change to a scene and wait until it has settled, while PlaceStory
 * edits the saved progress on the server. The tests then compare what the screen shows with the
 * last request sent and with the saved entry. Progress has to be placed before the list that
 * should show it is opened.
 */
#include "App/Common/Const/SceneConst.h"
#include "App/CommonUI/CharacterView/CharacterViewController.h"
#include "App/CommonUI/EventCarousel/EventCarouselController.h"
#include "App/EpilogueShop/ScenarioEventEpilogueShopController.h"
#include "App/Navigation/EpilogueShop.h"
#include "App/Navigation/ScenarioEvent.h"
#include "App/Navigation/ScenarioEventStory.h"
#include "App/ScenarioEvent/ScenarioEventChangePartnerController.h"
#include "App/ScenarioEvent/ScenarioEventCharaDetailGridViewCell.h"
#include "App/ScenarioEvent/ScenarioEventMypageController.h"
#include "App/ScenarioEventMission/ScenarioEventMissionSceneController.h"
#include "App/ScenarioEventMission/ScenarioEventRouteSelectMissionController.h"
#include "Engine/UI/RawImage.h"
#include "Journeys/Journey.h"
#include "Vestra/CommonUI/AtlasImage.h"
#include "sandbox/Handlers/Events.h"
#include "tools/playtest/EventBonuses.h"
#include "tools/playtest/Reading.h"
#include "tools/playtest/View.h"

// The sample versus event pits two characters against each other on each route, and the group event sends the player
// out with a group of neighbours: what these two types show differently from a plain event.
namespace
{

using namespace App;
namespace Name = SceneConst::Name;

constexpr char Versus[] = "event_3";
constexpr char Group[] = "event_4";

// Saved events are keyed with a prefix: "event_3" is found under "event/event_3".
std::string KeyOf(const char* eventCd)
{
    return std::string("event/") + eventCd;
}

// Bonus popups may lie over the home screen after login, so they are closed before a test taps a
// button there.
void OpenHome(Playtest::Player& player, const char* eventCd)
{
    player.LogIn();
    Navigation::ScenarioEventMypage::ChangeScene(eventCd, EventKind::ScenarioEvent);
    player.Until(Name::ScenarioEventMyPageScene);
    player.Settle();
    Playtest::EventBonuses::CloseAll(player);
}

/// Moves the veteran's story of the event to a place of its first route.
void PlaceStory(Playtest::LocalServer& server, const char* eventCd, int chapterNo, int ticketNo, int points)
{
    server.Edit([=](Sandbox::Call& call) {
        Sandbox::EventEntry& entry = call.player.events[KeyOf(eventCd)];
        // The points belong to the whole event, but the place is written only for the route in
        // `entry.routeCd`. The story entry is replaced as a whole, so fields not named here fall
        // back to their defaults.
        entry.points = points;
        entry.stories[entry.routeCd] = {.chapterNo = chapterNo, .ticketNo = ticketNo};
    });
}

void OpenList(Playtest::Player& player, const char* eventCd)
{
    player.LogIn();
    Navigation::ScenarioEventStoryList::ChangeScene(eventCd, EventKind::ScenarioEvent);
    player.Until(Name::ScenarioEventStoryListScene);
    player.Settle();
}

/// Taps through the informations of the completion screen until its last buttons show.
void UntilLastButtons(Playtest::Player& player)
{
    player.Until(Name::ScenarioEventStoryCompleteScene);
    player.Settle();
    Playtest::EventBonuses::CloseAll(player);
    // Stops as soon as the "下一步" text is gone. The limit of eight taps makes a screen that never
    // advances fail in the test instead of looping for ever. Popups are closed after each tap,
    // since a new one would cover the next button.
    for (int tap = 0; tap < 8 && player.Sees("下一步"); ++tap)
    {
        player.Tap("Next");
        player.Settle();
        Playtest::EventBonuses::CloseAll(player);
    }
}

/// Chooses an ending at the branch, and reads the route to its end.
void ChooseAndReadToTheEnd(Playtest::Player& player, const char* route, const std::string& question)
{
    // Needs a story that stands right before the branch, which the callers arrange with chapter 2,
    // ticket 1. `question` is the text of the confirmation, which names the chosen ending.
    player.UntilText("選擇結局");
    player.Tap(route);
    player.Tap("選擇這個結局");
    player.UntilText(question);
    player.Tap("好");
    Playtest::ReadToEnd(player);
    // Ticket 1 was read right after the choice, so the loop covers tickets 2 to 5, five readings
    // in all. Each pass first clears the completion screen of the ticket before it, and the last
    // call leaves the player on the final screen's buttons.
    for (int ticket = 2; ticket <= 5; ++ticket)
    {
        UntilLastButtons(player);
        player.Tap("Next");
        Playtest::ReadToEnd(player);
    }
    UntilLastButtons(player);
}

void OpenShop(Playtest::Player& player, const char* eventCd)
{
    player.LogIn();
    Navigation::ScenarioEventEpilogueShop::ChangeScene(eventCd, EventKind::ScenarioEvent);
    player.Until(Name::ScenarioEventEpilogueShopScene);
    player.Settle();
}

TEST_F(Journey, AVersusEventsHomeShowsBothRivalsAndItsPartnerChangeChoosesARoute)
{
    OpenHome(player, Versus);
    player.UntilText("予澄對韓嶼路線");
    const auto home = player.Find<ScenarioEvent::ScenarioEventMypageController>();
    // The home has one object for a pair and one for a single picture, and just one of them may be
    // active. The group event below uses the single one.
    EXPECT_TRUE(home->versusCharacterObject->IsActive());
    EXPECT_FALSE(home->singleCharacterObject->IsActive());
    EXPECT_TRUE(home->versusLeftCharacterViewController->HasImage());
    EXPECT_TRUE(home->versusRightCharacterViewController->HasImage());
    // The first line is the left one's: the character of route A.
    EXPECT_TRUE(player.Sees("只要燈還亮著，妳就不會迷路。"));

    player.Tap("SCENARIO_EVENT_MYPAGE_PARTNER_CHANGE_BUTTON");
    player.Until("ScenarioEventChangePartnerScene");
    player.UntilText("予澄對韓嶼路線");
    // One page a route, with both of its characters and the versus choose button.
    EXPECT_FALSE(player.CanTap("Select"));
    EXPECT_FALSE(player.CanTap("VsSelect")) << "The route being played cannot be chosen again.";
    player.Tap("NextPartner");
    player.UntilText("夜舟對蘇沐路線");
    player.Tap("VsSelect");
    player.UntilText("要走這條路線嗎？");
    player.Tap("Right/Positive");
    player.Until(Name::ScenarioEventMyPageScene);
    player.UntilText("夜舟對蘇沐路線");
    // The server must have been told of the new route, and the greeting below must come from that
    // route's left character.
    EXPECT_EQ(server.Last("event/chara/change")["event_route_cd"], "route_2");
    EXPECT_TRUE(player.Sees("今晚最後一首，只彈給妳。"));
}

TEST_F(Journey, AVersusEndingIsWonByTheCharacterChosenAtTheBranchAndSellsThatOnesEpilogue)
{
    PlaceStory(server, Versus, 2, 1, 150);
    OpenList(player, Versus);
    EXPECT_TRUE(player.Sees("予澄 與 韓嶼")) << "The list names both rivals.";
    const auto mission = player.Find<ScenarioEventMission::ScenarioEventRouteSelectMissionController>();
    // Each rival's ending has a picture of its own, so the two buttons must carry different
    // sprites.
    EXPECT_EQ(mission->peepingAButton->SpriteName(), "VSevent_story_btn_end_01");
    EXPECT_EQ(mission->peepingBButton->SpriteName(), "VSevent_story_btn_end_04");
    EXPECT_TRUE(player.Sees("可以選擇「韓嶼的結局」。"));

    ChooseAndReadToTheEnd(player, "Routeb", "要走向「韓嶼的結局」嗎？");
    // The choice reaches the server as a route type: "Routeb" on screen becomes "b" in the
    // request.
    EXPECT_EQ(server.Last("event/story/completemission")["route_type"], "b");
    // The ending is the right one's: his name, his bonus and his epilogue.
    EXPECT_TRUE(player.Sees("韓嶼的結局"));
    const Sandbox::EventEntry entry = server.Saved().events.at(KeyOf(Versus));
    // Only the chosen rival's bonus may be granted. Checking that the other one is absent catches
    // a grant of both.
    EXPECT_THAT(entry.receivedBonuses, testing::Contains("vs_end_2"));
    EXPECT_THAT(entry.receivedBonuses, testing::Not(testing::Contains("vs_end_1")));

    player.Tap("前往後日談商店");
    player.Until(Name::ScenarioEventEpilogueShopScene);
    player.UntilControl("BuyEpilogue");
    // One epilogue a character: the right one's follows the left one's.
    player.Tap("NextEpilogue");
    player.Settle();
    // The index counts from zero: 0 is the left character's epilogue and 1 the right one's.
    EXPECT_EQ(player.Find<EpilogueShop::ScenarioEventEpilogueShopController>()->_charaViewController->ActiveDataIndex(),
              1);
    player.UntilText("韓嶼的後日談");
    player.Tap("BuyEpilogue");
    player.UntilText("購買後日談");
    player.Tap("Right/Positive");
    player.UntilText("購買完成");
    // The item sold and the story it unlocks have different codes: buying "epilogue_event_3_2"
    // adds "4_vsep" to the saved special stories.
    EXPECT_EQ(server.Last("shop/buyitem")["shop_item_cd"], "epilogue_event_3_2");
    EXPECT_TRUE(server.Saved().specialStories.contains("4_vsep"));
}

TEST_F(Journey, AGroupEventsHomeAndPartnerChangeShowTheGroupAndNotOneCharacter)
{
    OpenHome(player, Group);
    player.UntilText("港灣三人組路線");
    const auto home = player.Find<ScenarioEvent::ScenarioEventMypageController>();
    // A group is shown as one picture, so the single object is active although several people are
    // in it.
    EXPECT_TRUE(home->singleCharacterObject->IsActive());
    EXPECT_FALSE(home->versusCharacterObject->IsActive());
    // A member of the group, drawn at random, speaks his own line.
    EXPECT_TRUE(player.Sees("上船吧。風浪交給我。") || player.Sees("只要燈還亮著，妳就不會迷路。") ||
                player.Sees("壞了就拿來，我什麼都修得好。"));

    player.Tap("SCENARIO_EVENT_MYPAGE_PARTNER_CHANGE_BUTTON");
    player.Until("ScenarioEventChangePartnerScene");
    player.UntilText("港灣三人組路線");
    player.Tap("NextPartner");
    player.UntilText("山丘三人組路線");
    player.Settle();
    // The page's picture is the route's, which carries the group; no standing image is shown over it.
    const auto carousel = player.Find<ScenarioEvent::ScenarioEventChangePartnerController>()->charaViewController;
    // The page is picked by the carousel's active index, which is meaningful only once the
    // movement has ended, hence the Settle before it. The cast is needed because the index is
    // converted to the container's unsigned type.
    const auto page = carousel->Pages()[static_cast<std::size_t>(carousel->ActiveDataIndex())]
                          ->GetComponentInChildren<ScenarioEvent::ScenarioEventCharaDetailGridViewCell>();
    EXPECT_EQ(page->bgImage->GetTexture()->name, "event_4/scenes/changepartner/route_2.jpg");
    // The name alone could be right without a real picture behind it, so the texture must also be
    // wider than one pixel.
    EXPECT_GT(page->bgImage->GetTexture()->Width(), 1);
    // The group page is chosen with the same button as a versus page, not with "Select".
    player.Tap("VsSelect");
    player.UntilText("要走這條路線嗎？");
    player.Tap("Right/Positive");
    player.Until(Name::ScenarioEventMyPageScene);
    player.UntilText("山丘三人組路線");
    EXPECT_EQ(server.Saved().events.at(KeyOf(Group)).routeCd, "route_2");
}

TEST_F(Journey, AGroupsStoryIsTheRoutesAndItsEndingIsTheGroupsOwn)
{
    OpenList(player, Group);
    EXPECT_TRUE(player.Sees("港灣三人組")) << "The list names the route, not a character.";

    // The first visit only needed the list's title. The place is set now and the list opened
    // again, so that the branch is what the second visit finds.
    PlaceStory(server, Group, 2, 1, 150);
    OpenList(player, Group);
    const auto mission = player.Find<ScenarioEventMission::ScenarioEventRouteSelectMissionController>();
    // A group has one pair of button pictures named A and B, where the versus event has pictures
    // numbered by ending.
    EXPECT_EQ(mission->peepingAButton->SpriteName(), "group_event_story_btn_A");
    EXPECT_EQ(mission->peepingBButton->SpriteName(), "group_event_story_btn_B");
    ChooseAndReadToTheEnd(player, "Routea", "要走向「溫馨結局」嗎？");
    EXPECT_TRUE(player.Sees("迎來了「溫馨結局」"));
    // The code joins the route and the ending: route 1, ending "a".
    EXPECT_THAT(server.Saved().events.at(KeyOf(Group)).receivedBonuses, testing::Contains("group_end_1_a"));
}

TEST_F(Journey, AGroupsMissionIsAMembersAndItsClearKeepsTheStorysCommuPoints)
{
    // Ticket 3 of chapter 2 has a mission behind it, so reading from this place leads to the
    // mission scene and not to the completion screen.
    PlaceStory(server, Group, 2, 3, 150);
    OpenList(player, Group);
    player.Tap("Chapter[1]");
    Playtest::ReadToEnd(player);
    player.Until(Name::ScenarioEventMissionScene);
    player.Settle();
    // The member can differ from run to run, so the code is read from the scene and compared with
    // the three possible ones.
    const std::string member =
        player.Find<ScenarioEventMission::ScenarioEventMissionSceneController>()->missionSceneContext->CharaCode;
    EXPECT_THAT(member, testing::AnyOf("4", "1", "7")) << "A member of the route's group stands for it.";
    // This tap first brings up a notice about the goal, which has to be closed before the
    // challenge can be started.
    player.Tap("Next");
    player.UntilText("好感度達到目標，下一章就會開放。");
    player.Tap("關閉");
    player.Tap("Challenge");
    player.UntilText("任務達成");
    EXPECT_EQ(server.Last("event/story/completemission")["mission_cd"], "pm_event_4_1");
    player.Tap("Next");
    // A group's clear shows the commu points that the story gave, not the mission's.
    UntilLastButtons(player);
    // The amounts differ on purpose, +3 from the story and +5 from the mission, so the two checks
    // together tell which one the screen took.
    EXPECT_TRUE(player.Sees("親密度 +3"));
    EXPECT_FALSE(player.Sees("親密度 +5"));
}

TEST_F(Journey, AGroupsEpilogueShopSellsOneEpilogueARouteUnderTheRoutesName)
{
    OpenShop(player, Group);
    player.UntilText("抵達路線的結局後，就能買下那條路線的後日談。");
    // Three epilogues on two routes: the first of each route is on sale.
    const auto shop = player.Find<EpilogueShop::ScenarioEventEpilogueShopController>();
    EXPECT_THAT(shop->Entries(), testing::SizeIs(2));
    player.UntilText("港灣三人組的後日談");
    player.UntilText("免費試讀這條路線");

    // The veteran has reached the first route's end only.
    player.Tap("NextEpilogue");
    player.UntilText("山丘三人組的後日談");
    player.Tap("CanNotBuyEpilogue");
    player.UntilText("先讀到這條路線的結局");
    player.Tap("Close");
    player.Settle();
    // The refusal happens in the shop itself: no purchase request may have been sent so far.
    EXPECT_EQ(server.Count("shop/buyitem"), 0);

    player.Tap("PreviousEpilogue");
    player.UntilText("港灣三人組的後日談");
    player.Tap("BuyEpilogue");
    player.UntilText("「小鎮三人行」的後日談");
    player.Tap("Right/Positive");
    player.UntilText("購買完成");
    EXPECT_EQ(server.Last("shop/buyitem")["shop_item_cd"], "epilogue_event_4_1_1");
    // Declining here keeps the player in the shop, where the buy button must have turned into the
    // read button.
    player.Tap("Left/Negative");
    // The route is bought as one: its status is the best of its epilogues'.
    player.UntilControl("ReadEpilogue");
    // The saved code names the group's route, not the item that was bought.
    EXPECT_TRUE(server.Saved().specialStories.contains("group_1_ep"));
}

TEST_F(Journey, AGroupsFreeDigestIsReadAndTheShopComesBack)
{
    OpenShop(player, Group);
    player.Tap("免費試讀這條路線");
    Playtest::ReadToEnd(player);
    player.Until(Name::ScenarioEventEpilogueShopScene);
    // The shop must come back on the first route, whose digest was read.
    player.UntilText("港灣三人組的後日談");
}

TEST_F(Journey, TheVersusAndGroupEventsBonusListsAndRankingsOpenFromTheirHomes)
{
    for (const char* eventCd : {Versus, Group})
    {
        // Names the event in a failure message, since both passes run the same checks.
        SCOPED_TRACE(eventCd);
        OpenHome(player, eventCd);
        player.Tap("BonusList");
        player.Until(Name::ScenarioEventBonusListScene);
        player.Settle();
        player.Tap("TabMiddle");
        // This compares addresses, not letters. It holds because the loop runs over the very
        // arrays `Versus` and `Group`; an equal string stored elsewhere would not match.
        player.UntilText(eventCd == Versus ? "韓嶼的結局" : "港灣三人組的溫馨結局");
        EXPECT_EQ(server.Last("event/bonus/specialitem")["event_cd"], eventCd);

        // The bonus list has taken the place of the home, so the home is opened afresh before the
        // ranking is tried.
        OpenHome(player, eventCd);
        player.Tap("Ranking");
        player.Until(Name::ScenarioEventRankingScene);
        player.Settle();
        EXPECT_EQ(server.Last("event/ranking/list")["event_cd"], eventCd);
    }
}

}
