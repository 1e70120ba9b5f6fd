/*
 * Registers the archive event scene and the steps of entering an event, from its detail to the
 * payment's confirmation, plus two views of a second event. Most pictures are reached by taps,
 * each waiting for the control or text that the next step needs. Where the picture depends on the
 * player's progress, the sandbox server's data is edited before the scene that shows it is
 * entered.
 */
#include "App/Navigation/ArchiveEvent.h"
#include "App/Common/Const/SceneConst.h"
#include "App/Navigation/ScenarioEventStory.h"
#include "sandbox/Call.h"
#include "tools/playtest/Samples.h"

using namespace App;
using namespace Playtest;

namespace
{

/// From the detail of the first event, not yet entered, to the choice of how to pay.
void OpenPayChoice(Player& player)
{
    // Removes the player's entry for the first event, so that the event counts as not yet entered
    // and Entry leads to the payment. It must come before Open, so that the scene loads the
    // changed state.
    player.server.Edit([](Sandbox::Call& call) { call.player.events.erase("archive/event_1"); });
    player.Open(SceneConst::Name::ArchiveEventTopScene);
    player.UntilControl("ArchiveEvent");
    player.Tap("ArchiveEvent");
    player.UntilControl("Entry");
    player.Tap("Entry");
    player.UntilControl("ItemCard/Use");
}

const SampleList samples{
    SceneSample(SceneConst::Name::ArchiveEventTopScene, [] { Navigation::ArchiveEventTop::ChangeScene(); }),
    Shot("ArchiveEventDetail",
         [](Player& player) {
             player.Open(SceneConst::Name::ArchiveEventTopScene);
             player.UntilControl("ArchiveEvent");
             player.Tap("ArchiveEvent");
             player.UntilControl("Entry");
             player.Settle();
         }),
    Shot("ArchiveEventPayChoice",
         [](Player& player) {
             OpenPayChoice(player);
             player.Settle();
         }),
    Shot("ArchiveEventPayConfirm",
         [](Player& player) {
             OpenPayChoice(player);
             player.Tap("ItemCard/Use");
             player.UntilText("要使用「回憶相簿」參加嗎？");
             player.Settle();
         }),
    Shot("ArchiveEventDuetDetail",
         [](Player& player) {
             player.Open(SceneConst::Name::ArchiveEventTopScene);
             player.UntilControl("ArchiveEvent");
             // Moves 450 to the left at an unchanged height, which brings "ArchiveEvent[1]" into
             // reach of the tap below.
             player.Drag({600, 436}, {150, 436}); // On to the second event.
             player.Settle();
             player.Tap("ArchiveEvent[1]");
             player.UntilControl("Entry");
             player.Settle();
         }),
    Shot("ArchiveEventDuetBranch",
         [](Player& player) {
             // This picture enters its scene by a navigation call instead of player.Open, so the
             // login is done here first.
             player.LogIn();
             // In the duet instead of the first event, at its branch.
             player.server.Edit([](Sandbox::Call& call) {
                 call.player.events.erase("archive/event_1");
                 Sandbox::EventEntry& entry = call.player.events["archive/event_2"];
                 // Replaces the whole entry, stories included, so the story of route_1 has to be
                 // added after this line.
                 entry = {.enteredAt = call.now, .routeCd = "route_1", .points = 150};
                 entry.stories["route_1"] = {.chapterNo = 2, .ticketNo = 1, .clearedMissions = {"pm_archive_2_1"}};
             });
             // The scene takes the bare event code and the kind separately, while the server's key
             // joins them as "archive/event_2".
             Navigation::ScenarioEventStoryList::ChangeScene("event_2", EventKind::ArchiveEvent);
             player.Until(SceneConst::Name::ScenarioEventStoryListScene);
             player.UntilText("選擇結局");
             player.Tap("Routeb");
             player.UntilText("回到選擇");
             player.Wait(1);
             player.Settle();
         }),
};

}
