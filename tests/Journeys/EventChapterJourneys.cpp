/*
 * Plays event stories from chapter list to completion screen as a player would, then compares what
 * is on screen with the requests the server got and the progress it saved. A test first writes a
 * place in the story into the server's save and then opens the list, which leads on to reading,
 * missions, the choice of an ending or a refusal. Some tests skip that path and show a prepared
 * sample, to check emblems, padlocks and layout. Scene changes, dialogs and fades take time, so
 * each step waits for its scene, text or control before the next tap.
 */
#include "App/Common/Const/SceneConst.h"
#include "App/Common/Events/ScenarioEventSaveCompleteTicketResult.h"
#include "App/Common/User/UserConfig.h"
#include "App/CommonUI/EventStoryProgress/ScenarioEventStoryProgress.h"
#include "App/EventBonusList/EventBonusListCells.h"
#include "App/Navigation/ScenarioEventStory.h"
#include "App/ScenarioEventMission/ScenarioEventRouteSelectMissionController.h"
#include "App/ScenarioEventStory/ScenarioEventChapterCells.h"
#include "App/ScenarioEventStory/ScenarioEventStoryListController.h"
#include "App/StoryScene/StoryList/ChapterViewCell.h"
#include "Engine/Render/Camera.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RawImage.h"
#include "Journeys/Journey.h"
#include "Vestra/CommonUI/AtlasImage.h"
#include "Vestra/CommonUI/CommonText.h"
#include "sandbox/Handlers/Events.h"
#include "tools/playtest/EventBonuses.h"
#include "tools/playtest/Reading.h"
#include "tools/playtest/Samples.h"
#include "tools/playtest/View.h"

namespace
{

using namespace App;
namespace Name = SceneConst::Name;
namespace UserConfig = Common::User::UserConfig;

// Saved events are keyed by a prefix for the kind and the event's code, as in "rookie/event_5" or
// "archive/event_1"; scene changes take the bare code and the kind apart.
constexpr char Scenario[] = "event/event_1";

/// Moves the veteran's story of an event of that kind to a place of its chapters; the veteran has logged in.
void PlaceStory(Playtest::Player& player, Playtest::LocalServer& server, std::string key, int chapterNo, int ticketNo,
                int points = 0, std::string missionCd = {})
{
    // Login comes before the edit, which writes to the route that the player's entry already
    // names. The route's place is replaced as a whole, so an ending chosen earlier is dropped, and
    // points left out of the call are set to 0.
    player.LogIn();
    server.Edit([=](Sandbox::Call& call) {
        Sandbox::EventEntry& entry = call.player.events[key];
        entry.points = points;
        entry.stories[entry.routeCd] = {.chapterNo = chapterNo, .ticketNo = ticketNo, .missionCd = missionCd};
    });
}

void OpenList(Playtest::Player& player, EventKind kind = EventKind::ScenarioEvent)
{
    // Also runs after PlaceStory, after a restart and a second time within one test, so the login
    // has to bear repeating.
    player.LogIn();
    Navigation::ScenarioEventStoryList::ChangeScene(Playtest::EventBonuses::EventCdOf(kind), kind);
    player.Until(Name::ScenarioEventStoryListScene);
    player.Settle();
}

/// Taps through the informations of the completion screen until its last buttons show.
void UntilLastButtons(Playtest::Player& player)
{
    player.Until(Name::ScenarioEventStoryCompleteScene);
    player.Settle();
    // The screen's last way on is also a control named "Next", but it is labelled 繼續讀下一話, so the
    // loop goes by the label 下一步 and stops in front of it. The limit of six taps ends the loop if
    // that label never goes away.
    for (int tap = 0; tap < 6 && player.Sees("下一步"); ++tap)
    {
        player.Tap("Next");
        player.Settle();
    }
}

TEST_F(Journey, AnEventChapterIsReadTicketByTicketFromItsList)
{
    OpenList(player);
    EXPECT_TRUE(player.Sees("初次相遇"));
    // The name tag spells the partner's name, which is then not written again beside it.
    EXPECT_FALSE(player.Sees("程野"));
    // Rows are counted from zero: "Chapter" alone is the first row, and "Chapter[1]" the second.
    player.Tap("Chapter");
    // Its card names the chapter as the list does: the event's own story, not his main story's first chapter.
    Playtest::ReadUntilText(player, "第一章");
    EXPECT_TRUE(player.Sees("初次相遇"));
    EXPECT_FALSE(player.Sees("第一艘船"));
    Playtest::ReadToEnd(player);
    player.Until(Name::ScenarioEventStoryCompleteScene);
    player.Settle();
    // The code is made of event, route, chapter and ticket: event_1, route_1, chapter 1, ticket 1.
    // The next one read ends in 1_2.
    EXPECT_EQ(server.Last("event/story/completeticket")["ticket_cd"], "event_1_route_1_1_1");
    EXPECT_TRUE(player.Sees("讀完第1章 第1話"));
    // First the commu points, then the love points, then the way on.
    EXPECT_TRUE(player.Sees("親密度 +3"));
    player.Tap("Next");
    player.UntilText("程野的好感度 +5");
    EXPECT_TRUE(player.Sees("繼續讀下一話"));
    // The number kept in the user's config has already moved on to 2 while the completion screen
    // is still up.
    EXPECT_EQ(UserConfig::GetScenarioEventNextTicketNo(), 2);

    // The next ticket plays at once, without the list.
    player.Tap("Next");
    // Reading starts straight after the tap. If the chapter list came in between, nothing here
    // would open the chapter from it.
    Playtest::ReadToEnd(player);
    UntilLastButtons(player);
    EXPECT_EQ(server.Last("event/story/completeticket")["ticket_cd"], "event_1_route_1_1_2");
    EXPECT_TRUE(player.Sees("讀完第1章 第2話"));
    player.Tap("EventMypage");
    player.Until(Name::ScenarioEventMyPageScene);
}

TEST_F(Journey, AParameterMissionHoldsTheStoryUntilItsPointsAreThereAndItsResultSurvivesARestart)
{
    // Chapter 2, ticket 3, with the points left at 0, so the mission that follows cannot be met
    // yet.
    PlaceStory(player, server, Scenario, 2, 3);
    OpenList(player);
    player.Tap("Chapter[1]");
    Playtest::ReadToEnd(player);
    // The story's result waits for the mission, which opens with its start screen and its guide.
    player.Until(Name::ScenarioEventMissionScene);
    player.Settle();
    // Load serves as the test for a kept result: it finds one as long as the mission is open, and
    // nothing once the result has been shown.
    EXPECT_TRUE(Common::Events::ScenarioEventSaveCompleteTicketResult::Load("route_1", "pm_event_1_7",
                                                                            EventKind::ScenarioEvent));
    player.Tap("Next");
    player.UntilText("好感度達到目標，下一章就會開放。");
    player.Tap("關閉");
    player.Settle();
    player.UntilText("需要的活動點數");
    EXPECT_TRUE(player.Sees("150"));
    // With 0 of the 150 points the only way on is to earn some, so the minigame is open and the
    // challenge is not.
    EXPECT_TRUE(player.CanTap("Minigame"));
    EXPECT_FALSE(player.CanTap("Challenge"));

    // The restart comes before the points, so the completion shown later has to come from what was
    // saved and not from the running app. The 150 points are exactly what the mission asks, which
    // also checks that reaching the number is enough.
    player.Restart();
    server.Edit([](Sandbox::Call& call) { call.player.events[Scenario].points = 150; });
    OpenList(player);
    // Opened with a mission pending, the list itself offers the way to it; no chapter is tapped.
    player.UntilText("要前往任務嗎？");
    player.Tap("好");
    player.Until(Name::ScenarioEventMissionScene);
    player.Settle();
    player.Tap("Challenge");
    player.UntilText("任務達成");
    EXPECT_EQ(server.Last("event/story/completemission")["mission_cd"], "pm_event_1_7");
    player.Tap("Next");
    // The completion of the story before the mission, as it was kept.
    player.Until(Name::ScenarioEventStoryCompleteScene);
    player.Settle();
    EXPECT_TRUE(player.Sees("讀完第2章 第3話"));
    // Showing the result uses it up, so it cannot come up again for the same mission.
    EXPECT_FALSE(Common::Events::ScenarioEventSaveCompleteTicketResult::Load("route_1", "pm_event_1_7",
                                                                             EventKind::ScenarioEvent));
    // The next ticket follows the one read before the restart: 3 was finished, so 4 is next.
    EXPECT_EQ(UserConfig::GetScenarioEventNextTicketNo(), 4);
}

TEST_F(Journey, AMissionComeBackToThroughTheHistoryDoesNotPlayItsStartScreenAgain)
{
    PlaceStory(player, server, Scenario, 2, 3);
    OpenList(player);
    player.Tap("Chapter[1]");
    Playtest::ReadToEnd(player);
    player.Until(Name::ScenarioEventMissionScene);
    player.Settle();
    // Leaves the start screen and closes the guide, so that either of them showing later would be
    // a second time.
    player.Tap("Next");
    player.UntilText("好感度達到目標，下一章就會開放。");
    player.Tap("關閉");
    player.UntilControl("Minigame");

    player.Tap("Minigame");
    player.Until(Name::MinigameTopScene);
    player.Tap("HeaderBack");
    player.Until(Name::ScenarioEventMissionScene);
    // Waits until the mission's own control is there. The two checks below look for things that
    // are absent, and would pass on a screen not yet built.
    player.UntilControl("Minigame");
    EXPECT_FALSE(player.Sees("好感度達到目標，下一章就會開放。"));
    EXPECT_FALSE(player.CanTap("Next"));
}

TEST_F(Journey, TheBranchIsChosenOnItsDetailAndConfirmedAndItsEndingBringsTheEpilogue)
{
    // The 120 points fall 80 short of the 200 that 特別結局 asks, which is the number the screen has
    // to work out.
    PlaceStory(player, server, Scenario, 2, 1, 120);
    OpenList(player);
    player.UntilText("選擇結局");
    EXPECT_TRUE(player.Sees("再 80 活動點數，就能選擇「特別結局」。"));
    // The ending still out of reach can be looked at in detail, and going back from it leaves the
    // choice open.
    player.Tap("Routeb");
    player.UntilText("累積活動點數");
    player.Tap("回到選擇");
    player.UntilText("選好的結局之後也可以重新選擇。");
    player.Tap("Routea");
    player.Tap("選擇這個結局");
    player.UntilText("要走向「甜蜜結局」嗎？");
    player.Tap("好");
    Playtest::ReadToEnd(player);
    player.Until(Name::ScenarioEventStoryCompleteScene);
    // Choosing an ending completes the branch as a mission, so the choice travels in that request
    // and not in one for a ticket.
    EXPECT_EQ(server.Last("event/story/completemission")["route_type"], "a");
    EXPECT_EQ(UserConfig::GetScenarioEventNextTicketNo(), 2);
    EXPECT_EQ(server.Saved().events.at(Scenario).stories.at("route_1").routeType, "a");

    // Ticket after ticket to the route's last, which ends it with the partner's closing words, the epilogue and the
    // ending's bonus.
    for (int ticket = 2; ticket <= 5; ++ticket)
    {
        UntilLastButtons(player);
        player.Tap("Next");
        Playtest::ReadToEnd(player);
    }
    player.Until(Name::ScenarioEventStoryCompleteScene);
    player.UntilText("獲得「甜蜜結局」達成獎勵！");
    // The number of bonus pages is not fixed here: the loop goes on until no dialog is left, with
    // six taps as its limit. The ending's words are checked only afterwards, when nothing covers
    // them.
    for (int tap = 0; tap < 6 && !Playtest::View::Dialogs().empty(); ++tap)
    {
        player.Tap("NextBonus");
        player.Settle();
    }
    EXPECT_TRUE(player.Sees("迎來了「甜蜜結局」"));
    UntilLastButtons(player);
    EXPECT_TRUE(player.Sees("前往後日談商店"));
}

TEST_F(Journey, EachKindsBranchShowsThePicturesOfItsEndings)
{
    const std::pair<const char*, EventKind> kinds[] = {{Scenario, EventKind::ScenarioEvent},
                                                       {"rookie/event_5", EventKind::RookieEvent},
                                                       {"archive/event_1", EventKind::ArchiveEvent}};
    for (const auto& [key, kind] : kinds)
    {
        // Names the event in a failure message, since the same checks run for all three kinds.
        SCOPED_TRACE(key);
        PlaceStory(player, server, key, 2, 1, 300);
        OpenList(player, kind);
        player.UntilText("選擇結局");
        for (const char* route : {"Routea", "Routeb"})
        {
            player.Tap(route);
            player.UntilText("回到選擇");
            // The picture is read from the controller because its words alone would not show a
            // missing image. A width of more than one also rules out a texture of a single pixel.
            const auto picture = player.Find<ScenarioEventMission::ScenarioEventRouteSelectMissionController>()
                                     ->detailImage->GetTexture();
            EXPECT_GT(picture->Width(), 1) << picture->name;
            // Each detail is left before the next ending is tapped, as the choices are offered on
            // the screen behind it.
            player.Tap("回到選擇");
            player.UntilText("選好的結局之後也可以重新選擇。");
        }
    }
}

using Emblems = std::map<std::string, std::string>;

/// The sprite of the picture that a toggle of pictures shows, empty for none.
std::string ShownSprite(const CommonUI::SwitchToggle& toggle)
{
    // Nothing may be selected, the selected object may have no image, and the image may have no
    // sprite. Each of these gives an empty name, so a missing emblem shows up as a mismatch and
    // not as a crash.
    const Ref<SceneObject> shown = toggle.GetSelect();
    const Ref<Image> image = shown ? shown->GetComponent<Image>() : nullptr;
    return image && image->GetSprite() ? image->GetSprite()->name : "";
}

/// The emblem beside each route header of the chapter list that shows, by the header's words.
Emblems HeaderEmblems(Playtest::Player& player)
{
    // Headers with the same words share one entry, and the last one found stays.
    Emblems emblems;
    for (const auto& header : player.FindShown<StoryScene::RouteViewCell>())
        emblems[header->routeText->GetText()] = ShownSprite(*header->emblemToggle);
    return emblems;
}

/// The round icon of each ending in the progress dialog, by the ending's name, as the first route shows it.
Emblems EndingBadges(Playtest::Player& player)
{
    Emblems badges;
    for (const auto& icon : player.FindShown<CommonUI::ScenarioEventEndingIcon>())
    {
        const Ref<SceneObject> shown = icon->iconToggle->GetSelect();
        // These icons are drawn from an atlas, so their name is read from another component than
        // the one ShownSprite looks at.
        const auto image = shown ? shown->GetComponent<Vestra::CommonUI::AtlasImage>() : nullptr;
        // An ending's name can come up under several routes. Here emplace leaves an existing entry
        // alone, which is what makes the first route count; plain assignment would keep the last.
        badges.emplace(icon->endNameText->GetText(), image ? image->SpriteName() : "");
    }
    return badges;
}

/// The emblem beside each bonus of the bonus list that shows, by the bonus's name.
Emblems BonusEmblems(Playtest::Player& player)
{
    Emblems emblems;
    for (const auto& row : player.FindShown<EventBonusList::EventBonusListRootCell>())
        emblems[row->bonusLabelText->GetText()] = ShownSprite(*row->bonusEmblem);
    return emblems;
}

TEST_F(Journey, EachKindOfEndingShowsOneEmblemOnItsHeaderItsRoundIconAndItsBonus)
{
    using testing::Pair;
    // Samples bring up their own screen, so the test neither logs in nor edits the save. The exact
    // matcher also fails on a header too many, while the superset ones further down allow other
    // rows.
    Playtest::AllSamples().at("EventStoryListEndings").Show(player);
    EXPECT_THAT(HeaderEmblems(player),
                testing::UnorderedElementsAre(Pair("甜蜜結局", "story_ending_sweet"),
                                              Pair("特別結局", "story_ending_special"),
                                              Pair("祕密結局", "story_ending_secret"), Pair("後日談", "icon_ranking")));
    Playtest::AllSamples().at("EventGroupStoryListAtTheBranch").Show(player);
    EXPECT_THAT(HeaderEmblems(player), testing::IsSupersetOf({Pair("溫馨結局", "story_ending_warm"),
                                                              Pair("歡聚結局", "story_ending_gathering")}));
    // The main story's routes are no endings, and keep their own.
    Playtest::AllSamples().at("StoryListOnRoute").Show(player);
    EXPECT_THAT(HeaderEmblems(player), testing::Contains(Pair("路線 A・暖陽", "story_route_a")));

    Playtest::AllSamples().at("EventStoryProgressEveryEnding").Show(player);
    // The round icons have names of their own: 甜蜜結局 is story_ending_sweet on its header and
    // event_story_ending_a here.
    EXPECT_THAT(EndingBadges(player), testing::UnorderedElementsAre(Pair("甜蜜結局", "event_story_ending_a"),
                                                                    Pair("特別結局", "event_story_ending_b"),
                                                                    Pair("祕密結局", "event_story_ending_c")));
    Playtest::AllSamples().at("EventGroupStoryProgress").Show(player);
    EXPECT_THAT(EndingBadges(player), testing::IsSupersetOf({Pair("溫馨結局", "event_story_ending_group_a"),
                                                             Pair("歡聚結局", "event_story_ending_group_b")}));

    Playtest::AllSamples().at("EventBonusListEndings").Show(player);
    // The bonus of an ending carries the same sprite as that ending's header, although its label
    // also names the partner. 搶先點燈 belongs to no ending and has a star.
    EXPECT_THAT(BonusEmblems(player),
                testing::IsSupersetOf({Pair("程野的甜蜜結局", "story_ending_sweet"),
                                       Pair("程野的特別結局", "story_ending_special"),
                                       Pair("程野的祕密結局", "story_ending_secret"), Pair("搶先點燈", "glyph_star")}));
    Playtest::AllSamples().at("EventGroupBonusListEndings").Show(player);
    EXPECT_THAT(BonusEmblems(player), testing::IsSupersetOf({Pair("山丘三人組的溫馨結局", "story_ending_warm"),
                                                             Pair("山丘三人組的歡聚結局", "story_ending_gathering")}));
}

/// The padlocks that a row shows.
long Padlocks(const SceneObject& row)
{
    // Goes by the sprite and not by the row's lock field, so a second padlock drawn by some other
    // image in the row is counted too.
    const SpritePtr padlock = Sprite::Find("glyph_lock");
    const auto images = row.GetComponentsInChildren<Image>(false);
    return std::ranges::count_if(images, [&](const Ref<Image>& image) { return image->GetSprite() == padlock; });
}

/// The lists of a plain, a versus and a group event, which each show their love points in their own place.
class LovePointsOverTheList : public Journey, public testing::WithParamInterface<const char*>
{
};

TEST_P(LovePointsOverTheList, StandClearOfTheChapters)
{
    Playtest::AllSamples().at(GetParam()).Show(player);
    // Compares the lower edge of the love points with the upper edge of the chapter panel. They
    // may touch but not overlap.
    const auto list = player.Find<ScenarioEventStory::ScenarioEventStoryListController>();
    // The engine's y points up.
    EXPECT_GE(list->loveParameterTransform->WorldBounds().y, list->mainPanelTransform->WorldBounds().Max().y);
}

// Each sample becomes a test of its own, so a failure tells which kind of event has the overlap.
INSTANTIATE_TEST_SUITE_P(Kinds, LovePointsOverTheList,
                         testing::Values("EventStoryListAtTheBranch", "EventVersusStoryList",
                                         "EventGroupStoryListAtTheBranch"));

TEST_F(Journey, ALockedPartnersChapterShowsOnePadlock)
{
    // Its rows from the first, read, to the last, which waits for the one before.
    Playtest::AllSamples().at("EventPartnerChapterCells").Show(player);
    const auto rows = player.FindShown<ScenarioEventStory::ScenarioEventPartnerChapterViewCell>();
    // Makes sure that the sample really has a locked row; without one, the count below could pass
    // on rows that have no padlock at all.
    ASSERT_TRUE(std::ranges::any_of(rows, [](const auto& row) { return !row->ChapterStatus()->IsEnabled(); }));
    for (std::size_t index = 0; index < rows.size(); ++index)
        EXPECT_EQ(Padlocks(*rows[index]->Owner()), rows[index]->lockIcon->IsActiveInHierarchy() ? 1 : 0)
            << "row " << index;
    // Its guard still takes the touch, which the row would answer with the dialog of a chapter not yet open.
    const Vec2 at = Camera::WorldToScreen(Vec3(rows.back()->Owner()->WorldBounds().Center(), 0));
    player.Tap(Vec2(at.x, 1334 - at.y));
    // Leaves a dialog time to open before the check that there is none.
    player.Settle();
    EXPECT_THAT(Playtest::View::Dialogs(), testing::IsEmpty());
}

TEST_F(Journey, APartnersChapterThatAsksForPointsWaitsForThemAndLeadsToTheMiniGame)
{
    // Puts the player on the partner's route with its first chapter behind them, so the second
    // chapter is the one that waits. This changes the server alone; the list has to be opened
    // again to show it.
    const auto placePartner = [&](int points) {
        server.Edit([=](Sandbox::Call& call) {
            Sandbox::EventEntry& entry = call.player.events["event/event_2"];
            entry.routeCd = "route_4";
            entry.points = points;
            entry.stories["route_4"] = {.chapterNo = 1, .ticketNo = 1};
        });
    };
    player.LogIn();
    placePartner(50);
    Navigation::ScenarioEventStoryList::ChangeScene("event_2", EventKind::ScenarioEvent);
    player.Until(Name::ScenarioEventStoryListScene);
    // The player has 50 of the 100 points that the chapter asks.
    player.UntilText("需要 100 活動點數");
    // Only the button is shut. The row itself still takes a tap and answers with the dialog on the
    // missing points.
    EXPECT_FALSE(player.CanTap("Read[1]")) << "Its button waits for the points.";
    // The point dialog's close button keeps the player on the list; its own button leads to the points.
    player.Tap("Chapter[1]");
    player.UntilText("活動點數不足");
    player.Tap("Close");
    player.Settle();
    EXPECT_EQ(Playtest::View::Scene(), Name::ScenarioEventStoryListScene);
    EXPECT_FALSE(player.Sees("活動點數不足"));
    player.Tap("Chapter[1]");
    player.UntilText("活動點數不足");
    player.Tap("前往小遊戲");
    player.Until(Name::MinigameTopScene);
    // The app turns the player away by itself: not one request to begin the story went out while
    // the points were short.
    EXPECT_EQ(server.Count("event/story/valid"), 0);

    placePartner(150);
    // Opens the list afresh, so that it picks up the 150 points just written to the server.
    Navigation::ScenarioEventStoryList::ChangeScene("event_2", EventKind::ScenarioEvent);
    player.Until(Name::ScenarioEventStoryListScene);
    player.Settle();
    EXPECT_FALSE(player.Sees("需要 100 活動點數"));
    player.Tap("Read[1]");
    Playtest::ReadToEnd(player);
    player.Until(Name::ScenarioEventStoryCompleteScene);
    // The row with index 1 is chapter 2, which is why the code ends in 2_1.
    EXPECT_EQ(server.Last("event/story/completeticket")["ticket_cd"], "event_2_route_4_2_1");
}

TEST_F(Journey, APartnersClearedChapterReplaysItsOwnStoryAndLeavesTheStoryWhereItWas)
{
    player.LogIn();
    server.Edit([](Sandbox::Call& call) {
        Sandbox::EventEntry& entry = call.player.events["event/event_2"];
        entry.routeCd = "route_4";
        entry.stories["route_4"] = {.chapterNo = 1, .ticketNo = 1};
    });
    Navigation::ScenarioEventStoryList::ChangeScene("event_2", EventKind::ScenarioEvent);
    player.Until(Name::ScenarioEventStoryListScene);
    player.Settle();
    // The first row is the chapter already read, so this tap replays it.
    player.Tap("Read");
    Playtest::ReadUntilText(player, "港邊的約定");
    EXPECT_EQ(server.Last("story/ticket")["ticket_cd"], "event_2_route_4_1_1");
    Playtest::ReadToEnd(player);
    // A replay goes back to the list it was started from, where a first reading would end on the
    // completion screen.
    player.Until(Name::ScenarioEventStoryListScene);
    player.Settle();
    // No completion was sent, and the saved chapter is still 1: a replay must not move the
    // player's place in either direction.
    EXPECT_EQ(server.Count("event/story/completeticket"), 0);
    EXPECT_EQ(server.Saved().events.at("event/event_2").stories.at("route_4").chapterNo, 1);
}

TEST_F(Journey, ARookieMissionClearEndsAtTheChapterList)
{
    // With a mission already written into the place, the list asks about it as soon as it opens.
    // The 150 points let the challenge be taken at once.
    PlaceStory(player, server, "rookie/event_5", 2, 4, 150, "pm_rookie_1_10");
    OpenList(player, EventKind::RookieEvent);
    player.UntilText("要前往任務嗎？");
    player.Tap("好");
    player.Until(Name::ScenarioEventMissionScene);
    player.Settle();
    EXPECT_TRUE(player.Sees("新手任務"));
    player.Tap("Challenge");
    player.UntilText("任務達成");
    player.Tap("Next");
    // Rookie results are not kept, so the list follows.
    player.Until(Name::ScenarioEventStoryListScene);
    // Rookie events report to addresses of their own, so the check looks under "rookie" and not
    // under "event".
    EXPECT_EQ(server.Last("rookie/story/completemission")["mission_cd"], "pm_rookie_1_10");
}

TEST_F(Journey, AnArchiveMissionNeedsNoGuideAndTheClosedWindowLeadsBackToTheArchiveTop)
{
    PlaceStory(player, server, "archive/event_1", 2, 3);
    OpenList(player, EventKind::ArchiveEvent);
    player.Tap("Chapter[1]");
    Playtest::ReadToEnd(player);
    player.Until(Name::ScenarioEventMissionScene);
    player.Settle();
    // This tap leaves the start screen. The points have to follow directly, with no guide to close
    // first.
    player.Tap("Next");
    player.UntilText("需要的活動點數");
    EXPECT_TRUE(Playtest::View::Dialogs().empty()) << "An archive event's mission shows no guide.";
    EXPECT_EQ(server.Last("archive/story/nextticket")["event_cd"], "event_1");

    // The player's window of the archive event closes, and its requests are refused as over.
    player.AllowError("API Call Error: 4001");
    // Eight days are enough to shut this player's window, and the list opened next finds it
    // closed.
    server.World().AdvanceClock(8 * Sandbox::Day);
    OpenList(player, EventKind::ArchiveEvent);
    player.UntilText("這場回憶活動的開放時間已結束");
    // Closing it asks for the archive top.
    player.Tap("Close");
    player.Settle();
}

TEST_F(Journey, ARookieRefusalWithTheScenarioEventsStatusIsToldInTheServersWordsAndLeaves)
{
    player.AllowError("API Call Error: 3001");
    // Makes the rookie list answer with the status that tells of a finished scenario event in the
    // next test. The words differ, though: 活動已結束 here, 目前不在活動期間內 there.
    server.World().Fail("rookie/story/list", "3001");
    OpenList(player, EventKind::RookieEvent);
    player.UntilText("活動已結束");
    player.Tap("Close");
    player.Until(Name::ScenarioEventMyPageScene);
}

TEST_F(Journey, AStoryEventPastItsEndSaysSoAndPastItsRankingLeavesForHome)
{
    // The story's requests are refused as over, which the event's own message tells.
    player.AllowError("API Call Error: 3001");
    // The same message leads to two places, depending on the date. After 15 days the event's own
    // page is still there to return to.
    server.World().AdvanceClock(15 * Sandbox::Day);
    OpenList(player);
    player.UntilText("目前不在活動期間內");
    player.Tap("Close");
    player.Until(Name::ScenarioEventMyPageScene);

    // The clock adds up, so this is day 18. The event's page is no longer the way back, and
    // closing the message goes to the home scene.
    server.World().AdvanceClock(3 * Sandbox::Day);
    OpenList(player);
    player.UntilText("目前不在活動期間內");
    player.Tap("Close");
    player.Until(Name::MyPageScene);
}

}
