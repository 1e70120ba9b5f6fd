/*
 * Lists the playtest shots of an event's story: its chapter list, branch, mission and completion,
 * and the chapter rows by themselves. Most shots log in, write a place in the story to the sandbox
 * with PlaceStory, and only then open the scene, so that the scene is built from the edited
 * record. The row shots use no scene: MakeStory builds the records in memory, cells are added to a
 * column, and StoryHolder keeps the records alive beside them.
 */
#include "App/Common/Const/SceneConst.h"
#include "App/Common/Events/CommonEventManager.h"
#include "App/Common/UI/UI.h"
#include "App/Navigation/ScenarioEventStory.h"
#include "App/ScenarioEventStory/ScenarioEventChapterCells.h"
#include "Engine/UI/Node.h"
#include "sandbox/Player.h"
#include "tools/playtest/Samples.h"

using namespace App;
using namespace App::ScenarioEventStory;
using namespace Playtest;
using EventType = Api::EventMst::ScenarioEvent::EventType;

namespace
{

/// The records that the rows are drawn from, kept while the picture is taken.
struct Story
{
    Api::EventMst::ScenarioEvent master;
    std::vector<ScenarioEventUserChapterStatus::Chapter> chapters;
    Api::EventUserStatus status;
    Api::EventStoryList list;
    std::vector<ScenarioEventUserChapterStatus> states;
};

/// Keeps the records for as long as the rows that point into them.
class StoryHolder : public Component
{
public:
    // Shares ownership with the lambda that built the rows. Once that lambda returns, this is the
    // reference that keeps the records, and it goes together with the object that the rows hang
    // on.
    std::shared_ptr<Story> story;
};

// Builds an event of the given type with four chapters whose title and threshold follow their
// number, so chapter 3 asks for 300 points. The 120 points set in the status lie between chapter
// 1's 100 and chapter 2's 200.
std::shared_ptr<Story> MakeStory(const char* type)
{
    auto story = std::make_shared<Story>();
    story->master.event_type = type;
    story->status.story_status = "2";
    story->status.route_type = "0";
    story->status.partner_event_p = 120;
    story->list.ticket_no = 3;
    // Chapter 2's mission below is given the same code, so the two strings have to be changed
    // together.
    story->list.mission_cd = "event_mission_2";
    for (int number = 1; number <= 4; ++number)
    {
        ScenarioEventUserChapterStatus::Chapter chapter;
        chapter.story_num = number;
        chapter.title = "汐燈祭的前夜 " + std::to_string(number);
        chapter.get_situation = "和他一起準備燈籠。";
        chapter.require_point = number * 100;
        if (number == 2)
            chapter.mission = {{"119", "event_mission_2", 3}};
        story->chapters.push_back(chapter);
    }
    // The states are made in a second pass, when the chapters are complete. Growing a vector can
    // move its elements, so a reference taken to a chapter during the first loop could be left
    // dangling by the next push_back.
    for (const auto& chapter : story->chapters)
        story->states.emplace_back(story->master, chapter, story->status, story->list, false);
    return story;
}

/// A sample story event: its key in the sandbox, its code and its kind.
struct StoryEvent
{
    // The key is the kind's prefix and then the event's code: event/event_3, rookie/event_5 or
    // archive/event_1. Nothing here derives one field from another, so an entry for another event
    // sets the key and the code together, and the kind too when it is not a ScenarioEvent.
    const char* key = "event/event_1";
    const char* eventCd = "event_1";
    EventKind kind = EventKind::ScenarioEvent;
};

/// The veteran's story of a sample event, moved to a place of its chapters.
void PlaceStory(Player& player, int chapterNo, int ticketNo, std::string missionCd, int points, StoryEvent event = {})
{
    player.server.Edit([=](Sandbox::Call& call) {
        Sandbox::EventEntry& entry = call.player.events[event.key];
        entry.points = points;
        // Replaces the whole record of the route the player is on, so fields not named here, such
        // as clearedEnds and routeType, fall back to their defaults. Anything else a shot needs in
        // the record has to be written after this.
        entry.stories[entry.routeCd] = {.chapterNo = chapterNo, .ticketNo = ticketNo, .missionCd = missionCd};
    });
}

std::function<void(Player&)> OpenList(int chapterNo, int ticketNo, std::string missionCd, int points,
                                      StoryEvent event = {})
{
    // The record is moved after the login and before the list opens. For example, (2, 4,
    // "pm_event_1_7", 80) puts the story at chapter 2, ticket 4, on that mission with 80 points;
    // an empty code stands for no mission.
    return [=](Player& player) {
        player.LogIn();
        PlaceStory(player, chapterNo, ticketNo, missionCd, points, event);
        Navigation::ScenarioEventStoryList::ChangeScene(event.eventCd, event.kind);
        player.Until(SceneConst::Name::ScenarioEventStoryListScene);
        player.Wait(1);
        player.Settle();
    };
}

/// The branch of a sample event, with the picture of its first ending.
std::function<void(Player&)> OpenBranchPicture(StoryEvent event)
{
    return [=](Player& player) {
        // Chapter 2, ticket 1 is the place of the branch in each event used here. The choice has
        // to be on screen before Routea is tapped, and the text for going back then shows that the
        // picture has opened.
        OpenList(2, 1, "", 300, event)(player);
        player.UntilText("選擇結局");
        player.Tap("Routea");
        player.UntilText("回到選擇");
        player.Wait(1);
        player.Settle();
    };
}

/// The choice of ending at the branch of the festival's story, with these endings already read.
std::function<void(Player&)> OpenEndingChoice(Sandbox::Codes readEndings)
{
    return [=](Player& player) {
        player.LogIn();
        PlaceStory(player, 2, 1, "", 300);
        // A second edit, since PlaceStory has just written the record anew and would have dropped
        // endings set earlier. The shots pass no endings for the plain choice, and "a" and "b" for
        // the one with the secret ending.
        player.server.Edit([=](Sandbox::Call& call) {
            Sandbox::EventEntry& entry = call.player.events["event/event_1"];
            entry.stories[entry.routeCd].clearedEnds = readEndings;
        });
        Navigation::ScenarioEventStoryList::ChangeScene("event_1", EventKind::ScenarioEvent);
        player.UntilText("選擇結局");
        player.Wait(1);
        player.Settle();
    };
}

std::function<void(Player&)> OpenMission(bool isShowStartScreen)
{
    return [=](Player& player) {
        player.LogIn();
        // The scene's arguments name the event but no mission, so the mission's code is put into
        // the story record before the scene opens.
        PlaceStory(player, 2, 4, "pm_event_1_7", 80);
        Navigation::ScenarioEventMission::ChangeScene(
            {.eventCd = "event_1", .eventKind = EventKind::ScenarioEvent, .isShowStartScreen = isShowStartScreen});
        player.Until(SceneConst::Name::ScenarioEventMissionScene);
        player.Wait(1.5);
        player.Settle();
    };
}

void OpenComplete()
{
    // The arguments below carry a route but no event, and "route_1" is used with event_4 as well,
    // so the event has to be chosen here first.
    Resolve<CommonEventManager>().SetupEvent("event_1", EventKind::ScenarioEvent);
    // The finished ticket is made up in place of being played: the second of five in chapter 1,
    // with 3 points added to a total of 3.
    Navigation::ScenarioEventStoryComplete::ChangeScene(
        {.eventRouteCode = "route_1",
         .completeTicket = {.chapter_order_no = 1,
                            .ticket_order_no = 2,
                            .last_ticket_order_no = 5,
                            .favorability_list = {{"chara_1", "route_1", 5, 10}},
                            .commu_add_point_list = {{.chara_cd = "7", .add_commu_p = 3, .total_commu_p = 3}}}});
}

/// The completion of the group event's last chapter on its second ending, whose header names the ending below its tag.
void ShowGroupEndingComplete(Player& player)
{
    player.LogIn();
    player.server.Edit([](Sandbox::Call& call) {
        Sandbox::EventEntry& entry = call.player.events["event/event_4"];
        // The record is already at ticket 3 while the completion passed below is for ticket 2, as
        // after a ticket has been read. The ending comes from routeType here, because the
        // completion does not carry one.
        entry.stories[entry.routeCd] = {.chapterNo = 3, .ticketNo = 3, .routeType = "b"};
    });
    Resolve<CommonEventManager>().SetupEvent("event_4", EventKind::ScenarioEvent);
    Navigation::ScenarioEventStoryComplete::ChangeScene(
        {.eventRouteCode = "route_1",
         .completeTicket = {.chapter_order_no = 3, .ticket_order_no = 2, .last_ticket_order_no = 5}});
    player.Until(SceneConst::Name::ScenarioEventStoryCompleteScene);
    player.Wait(1);
    player.Settle();
}

const SampleList samples{
    SceneSample(SceneConst::Name::ScenarioEventStoryListScene,
                [] { Navigation::ScenarioEventStoryList::ChangeScene("event_1", EventKind::ScenarioEvent); }),
    Shot("EventStoryListAtTheBranch", OpenList(2, 1, "", 120)),
    Shot("EventStoryListAtTheMission", OpenList(2, 4, "pm_event_1_7", 80)),
    // The endings' headers at the foot of the chapters, the secret one last.
    Shot("EventStoryListEndings",
         [](Player& player) {
             OpenList(1, 3, "", 120)(player);
             // Three drags of 540 units, from y 1100 to y 560, come to 1620. A longer chapter list
             // would need more of them to reach the endings.
             for (int drag = 0; drag < 3; ++drag)
                 player.Drag({375, 1100}, {375, 560});
             player.Wait(1);
             player.Settle();
         }),
    // Each ending's button in the emblem that its header and its round icon have.
    Shot("EventEndingChoice", OpenEndingChoice({})),
    Shot("EventEndingChoiceWithTheSecret", OpenEndingChoice({"a", "b"})),
    Shot("EventVersusStoryListAtTheBranch", OpenList(2, 1, "", 150, {"event/event_3", "event_3"})),
    // Both rivals' love gauges, with no choice over them.
    Shot("EventVersusStoryList", OpenList(1, 3, "", 150, {"event/event_3", "event_3"})),
    Shot("EventRookieStoryList", OpenList(1, 2, "", 120, {"rookie/event_5", "event_5", EventKind::RookieEvent})),
    Shot("EventArchiveStoryList", OpenList(1, 2, "", 120, {"archive/event_1", "event_1", EventKind::ArchiveEvent})),
    Shot("EventGroupStoryListAtTheBranch", OpenList(2, 1, "", 150, {"event/event_4", "event_4"})),
    Shot("EventRookieBranchPicture", OpenBranchPicture({"rookie/event_5", "event_5", EventKind::RookieEvent})),
    Shot("EventArchiveBranchPicture", OpenBranchPicture({"archive/event_1", "event_1", EventKind::ArchiveEvent})),
    SceneSample(
        SceneConst::Name::ScenarioEventMissionScene,
        [] {
            // This call leaves isShowStartScreen at its default and changes no record;
            // OpenMission(false), passed after it, prepares the story and sets the flag itself.
            Navigation::ScenarioEventMission::ChangeScene(
                {.eventCd = "event_1", .eventKind = EventKind::ScenarioEvent});
        },
        OpenMission(false)),
    Shot("EventMissionFromTheStory", OpenMission(true)),
    SceneSample(SceneConst::Name::ScenarioEventStoryCompleteScene, OpenComplete),
    Shot("EventGroupStoryCompleteOnAnEnding", ShowGroupEndingComplete),
    Shot(
        "EventChapterCells",
        [](Player& player) {
            player.LogIn();
            const auto story = MakeStory("normal");
            const Node column =
                Column({.spacing = Theme::Space::S, .padding = Theme::Space::M, .align = Align::Stretch});
            player.Place(Theme::Screen(Backdrop::Festival, column));
            const Ref<SceneObject> parent = column.Get<SceneObject>();
            for (const auto& state : story->states)
            {
                // The view cell is looked up on the object that the layout builds, so the layout
                // and the component type have to be changed as a pair.
                const auto cell = parent->AddChild(Build(ScenarioEventChapterCellLayout))
                                      ->GetComponent<ScenarioEventChapterViewCell>();
                ScenarioEventChapterCellItem item(state, false);
                // Has to be set before UpdateContent reads the item. The prompt goes with the
                // current chapter and stays off on the others.
                item.IsPromptVisible = state.IsCurrent();
                cell->UpdateContent(item, true);
            }
            const auto epilogue =
                parent->AddChild(Build(ScenarioEventEpilogueCellLayout))->GetComponent<ScenarioEventEpilogueViewCell>();
            epilogue->SetUp("港邊的約定", false, {});
            parent->AddComponent<StoryHolder>()->story = story;
            player.Settle();
        }),
    Shot("EventPartnerChapterCells",
         [](Player& player) {
             player.LogIn();
             const auto story = MakeStory("partner");
             const Node column =
                 Column({.spacing = Theme::Space::S, .padding = Theme::Space::M, .align = Align::Stretch});
             player.Place(Theme::Screen(Backdrop::Festival, column));
             const Ref<SceneObject> parent = column.Get<SceneObject>();
             for (const auto& state : story->states)
             {
                 const auto cell = parent->AddChild(Build(ScenarioEventPartnerChapterCellLayout))
                                       ->GetComponent<ScenarioEventPartnerChapterViewCell>();
                 // The item is a temporary that ends with this statement, but the state it is made
                 // from belongs to the story, which the holder below keeps.
                 cell->UpdateContent(ScenarioEventChapterCellItem(state, false));
             }
             parent->AddComponent<StoryHolder>()->story = story;
             player.Settle();
         }),
};

}
