/*
 * Plays the prologue of a new player: reading its chapters, quitting and resuming, and skipping
 * it. Progress lives in two places: the server's tutorial id, and a saved TicketProgression that
 * names the ticket and scene being read. Leaving the prologue writes the first and removes the
 * second. A plain test at the end checks the arithmetic that turns a tutorial id into chapters
 * read and a picture number.
 */
#include "App/Common/Const/SceneConst.h"
#include "App/Navigation/Story.h"
#include "App/PrologueStory/PrologueStoryCompleteController.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/UI/Node.h"
#include "Journeys/Journey.h"
#include "tools/playtest/Reading.h"

using namespace App;
using namespace Playtest;

namespace
{

class Prologue : public NewPlayerJourney
{
protected:
    Prologue() { Enter(); }

    void Enter()
    {
        player.Open(SceneConst::Name::PrologueStoryScene);
        // An empty node takes the place of the download scene, so a journey can end there without
        // a download. A restarted client comes through here again and gets the same registration.
        Service<Scenes>().Register(SceneConst::Name::DownloadingScene, [] { return Node(); });
    }

    // Needs a chapter already begun, as the saved progression is dereferenced while reading. The
    // restart follows as soon as the saved scene matches.
    void QuitAt(const std::string& sceneCode)
    {
        ReadUntil(player, sceneCode, [&] { return TicketProgression::Load()->sceneCode == sceneCode; });
        player.Restart();
        Enter();
    }

    void ExpectToLeaveWith(int tutorialId)
    {
        player.Until("the download", [] { return Service<Scenes>().IsLoaded(SceneConst::Name::DownloadingScene); });
        EXPECT_EQ(server.Saved().tutorialId, tutorialId);
        // A progression left behind would offer to resume a prologue that is over.
        EXPECT_FALSE(TicketProgression::Load());
    }
};

TEST_F(Prologue, IsReadChapterByChapterEachEndCardNamingTheChapterJustRead)
{
    constexpr int Chapters = 10;
    player.Tap("開始閱讀");
    for (int chapter = 1; chapter <= Chapters; ++chapter)
    {
        ReadToEnd(player);
        player.UntilText(fmt::format("讀完了序章 第{}章", chapter));
        EXPECT_TRUE(player.Sees(fmt::format("第{}章", chapter)));
        // The last end card leads to the choice of a partner, so Next is tapped nine times for ten
        // chapters.
        if (chapter < Chapters)
            player.Tap("Next");
    }
    player.Tap("ChoosePartner");
    ExpectToLeaveWith(Sandbox::Tutorial::PrologueEnd);
}

TEST_F(Prologue, ResumesOrStartsOver)
{
    player.Tap("開始閱讀");
    QuitAt("4");
    player.UntilControl("Left/Positive");
    // Back on the resume question counts as resuming: the scene is still 4 afterwards.
    player.Back();
    UntilReading(player);
    EXPECT_EQ(TicketProgression::Load()->sceneCode, "4");

    ReadToEnd(player);
    player.Tap("Next");
    QuitAt("3");
    player.Tap("Next");
    player.Tap("Right/Positive");
    UntilReading(player);
    // Starting over goes back to scene 1 of the chapter being read, not to the chapter finished
    // before it.
    EXPECT_EQ(TicketProgression::Load()->ticketCode, "prologue_2_1");
    EXPECT_EQ(TicketProgression::Load()->sceneCode, "1");
}

TEST_F(Prologue, IsSkippedFromTheUsageGuide)
{
    player.Tap("略過序章");
    player.Tap("取消");
    player.Tap("略過序章");
    player.Tap("好");
    ExpectToLeaveWith(Sandbox::Tutorial::PrologueSkipped);
}

TEST_F(Prologue, KeepsAnOpenChoiceWhenTheSkipIsCancelled)
{
    player.Tap("開始閱讀");
    ReadUntilChoice(player);
    player.Back();
    player.Tap("Return");
    player.Tap("取消");
    // The choice can be tapped only if it outlived the question, so this tap is the check itself.
    player.Tap("Choice1");
    player.Tap("Confirm");

    LeaveStory(player);
    player.Tap("好");
    ExpectToLeaveWith(Sandbox::Tutorial::PrologueSkipped);
}

TEST_F(Prologue, StandsStillBehindTheSkipQuestion)
{
    player.Tap("開始閱讀");
    UntilReading(player);
    // With automatic reading on, the story would move without a tap. Otherwise the unchanged texts
    // below would prove nothing.
    player.Tap("Reader/Auto");
    player.Wait(1);
    player.Back();
    player.Tap("Return");
    player.UntilText("略過序章");
    const std::vector<std::string> behind = View::Texts();
    player.Wait(10);
    EXPECT_EQ(View::Texts(), behind) << "The story went on behind the question.";

    player.Tap("取消");
    player.Until("the story to go on", [&] { return View::Texts() != behind; });
}

TEST(PrologueProgress, CountsChaptersFromTheTutorialId)
{
    using namespace App::PrologueStory;
    // The first entry spells out the type for the rest. From 1000 on, the count is the id less
    // 999, so 1003 gives 4. It is held at ten chapters, so 1099 gives 10 and picture 1009. The id
    // 1 lies below that range and counts as one chapter.
    for (const auto [id, count, image] : {std::array{1, 1, 1}, {1000, 1, 1000}, {1003, 4, 1003}, {1099, 10, 1009}})
    {
        EXPECT_EQ(ChaptersRead(id), count) << id;
        EXPECT_EQ(CompleteImageNumber(id), image) << id;
    }
}

}
