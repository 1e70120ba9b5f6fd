/*
 * Photographs the scenes in which a story is read: the simple player, the prologue and the
 * ordinary play scene. Helpers set the sandbox player's state, enter a scene and, outside the
 * prologue, wait for the reading to begin. The samples then read on to a line or a choice, tap, or
 * let the stage stand for a moment.
 */
#include "App/Common/Const/SceneConst.h"
#include "App/Navigation/Story.h"
#include "Vestra/CommonUI/ICommonUIManager.h"
#include "tools/playtest/Reading.h"
#include "tools/playtest/Samples.h"

using namespace App;
using namespace Playtest;

namespace
{

void OpenPrologue(Player& player, int tutorialId)
{
    // Set before the scene opens, since the id decides what the prologue shows: Start brings the
    // usage guide, PrologueEnd the end. The lambda refers to a parameter, so it must not outlive
    // this call.
    player.server.Edit([&](Sandbox::Call& call) { call.player.tutorialId = tutorialId; });
    player.Open(SceneConst::Name::PrologueStoryScene);
}

void PlayCurrentTicket(Player& player)
{
    player.LogIn();
    // The ticket code and its number in the chapter name the same ticket, 1_common_4 and 4, and
    // have to change together.
    Navigation::Story::ChangeToPlayScene(
        {.charaCode = "1", .chapterCode = "1_common", .ticketCode = "1_common_4", .ticketNoInChapter = 4});
    UntilReading(player);
}

void PlayCommuStory()
{
    // The second argument is the way back to the story list, handed over for later and not run
    // here.
    Navigation::SimpleStoryPlayer::ChangeScene("1_commu_1", [] { Navigation::Story::ChangeScene(); });
}

/// The post office's cat on stage, in the rookie event's prologue.
void ReadToTheCat(Player& player)
{
    player.LogIn();
    Navigation::SimpleStoryPlayer::ChangeScene("rookie_1_prologue_1", [] { Navigation::Story::ChangeScene(); });
    UntilReading(player);
    ReadUntilText(player, "喵。");
    // The line's text can be there before the cat has finished its entrance, so the stage gets two
    // more seconds.
    player.Wait(2);
}

const SampleList samples{
    SceneSample(SceneConst::Name::SimpleStoryPlayerScene, PlayCommuStory,
                [](Player& player) {
                    player.Open(SceneConst::Name::SimpleStoryPlayerScene);
                    UntilReading(player);
                    player.Wait(3);
                }),
    SceneSample(
        SceneConst::Name::PrologueStoryScene,
        [] { Resolve<Vestra::CommonUI::ICommonUIManager>().FadeOut(Navigation::PrologueStory::ChangeScene); },
        [](Player& player) { OpenPrologue(player, Sandbox::Tutorial::FirstChapterRead); }),
    Shot("PrologueEnd", [](Player& player) { OpenPrologue(player, Sandbox::Tutorial::PrologueEnd); }),
    Shot("PrologueUsageGuideDialog", [](Player& player) { OpenPrologue(player, Sandbox::Tutorial::Start); }),
    Shot("PrologueSkipDialog",
         [](Player& player) {
             OpenPrologue(player, Sandbox::Tutorial::FirstChapterRead);
             player.Tap("Skip");
             player.Settle();
         }),
    Shot("PrologueResumeDialog",
         [](Player& player) {
             // Saved before the prologue opens. The tutorial id is the same as for
             // PrologueUsageGuideDialog, so this progress is what makes the resume dialog appear.
             TicketProgression(StoryKind::Prologue, "prologue_1", "prologue_1_1", "5", 1).Save();
             OpenPrologue(player, Sandbox::Tutorial::Start);
         }),
    Shot("StoryPlayCat", ReadToTheCat),
    Shot("StoryPlayMode",
         [](Player& player) {
             PlayCurrentTicket(player);
             player.Wait(3);
         }),
    Shot("StoryChoiceTutorialDialog",
         [](Player& player) {
             // Emptied before the story is entered, so that the choice counts as a first use and
             // its tutorial opens.
             player.server.Edit([](Sandbox::Call& call) { call.player.firstUses.clear(); });
             PlayCurrentTicket(player);
             ReadUntilChoice(player);
             // Reaching the choice isn't enough, as the dialog comes over it: its button is
             // awaited, then its movement.
             player.UntilControl("Center/Positive");
             player.Settle();
         }),
};

}
