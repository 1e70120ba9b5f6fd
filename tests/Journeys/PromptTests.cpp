/*
 * Drives three modal prompts as a player would and checks which of their callbacks run, and when.
 * The fixture logs in first and collects each answer by name in one vector, so a single comparison
 * proves both the number of calls and their order. A prompt counts as closed once the view lists
 * no dialogs.
 */
#include "App/CommonUI/Prompts/FirstUseBonusModalController.h"
#include "App/CommonUI/Prompts/PresentAppealModal.h"
#include "App/CommonUI/Prompts/StoreReviewModalController.h"
#include "Engine/UI/Node.h"
#include "Journeys/Journey.h"
#include "Vestra/Sounds/MiddlewareManager.h"

using namespace App;
using namespace App::CommonUI::Prompts;
using namespace Playtest;
using testing::ElementsAre;
using testing::IsEmpty;

namespace
{

struct PromptJourney : Journey
{
    PromptJourney() { player.LogIn(); }

    Action Answer(std::string name)
    {
        // The name is copied into the action, because the action runs after this call has
        // returned.
        return [this, name] { answers.push_back(name); };
    }

    void UntilClosed()
    {
        player.Until("the close", [] { return View::Dialogs().empty(); });
        player.Settle();
    }

    std::vector<std::string> answers;
};

}

TEST_F(PromptJourney, TheStoreReviewSpeaksAndWaitsForItsOwnerToCloseIt)
{
    using Dialog = StoreReviewModalController;
    using namespace Vestra::Sounds;
    const auto dialog = player.Place<Dialog>(Dialog::Make());
    dialog->StartRoutine(dialog->Init([&] {
        dialog->SetUpToShowTwoButton(Dialog::StoreReviewModalCharaCd, Dialog::StoreReviewModalVoiceCd, Answer("yes"),
                                     Answer("no"));
    }));
    player.UntilText("給我們一點鼓勵");
    const auto& sound = MiddlewareManager::Instance().Sound();
    EXPECT_TRUE(sound.IsPlaying(SoundChannelKind::Voice, "VOICE_COMMON/10_common_1277"));

    player.Tap("前往評分");
    player.Tap("不用了");
    player.Wait(1);
    // Back has to give the same answer as the refusing button, hence the second "no". The dialog
    // stays open through all three answers until Close is called.
    player.Back();
    player.Step(2);
    dialog->Close(Answer("closed"), true);
    UntilClosed();
    EXPECT_THAT(answers, ElementsAre("yes", "no", "no", "closed"));
    EXPECT_FALSE(sound.IsSoundAvailable("VOICE_COMMON/10_common_1277"));
}

TEST_F(PromptJourney, ThePresentAppealClosesBeforeItsActionRuns)
{
    player.Place<PresentAppealModal>(PresentAppealModal::Make())->SetUpToShow(nullptr, Answer("open"));
    player.Tap("前往禮物盒");
    // The tap only starts the closing. The action must still be waiting here and run by the time
    // the dialog is gone.
    EXPECT_THAT(answers, IsEmpty());
    UntilClosed();
    EXPECT_THAT(answers, ElementsAre("open"));
}

TEST_F(PromptJourney, TheFirstUseBonusEndsByItsButtonOrTheBackKey)
{
    const auto dialog = player.Place<FirstUseBonusModalController>(FirstUseBonusModalController::Make());
    // One dialog serves both rounds, so the second also proves that it can be set up and shown
    // again after closing.
    for (const std::string way : {"button", "back"})
    {
        dialog->Init({.title = "獎勵", .itemName = "寶石", .before = 100, .after = 120}, Answer(way));
        dialog->Show();
        player.Settle();
        EXPECT_TRUE(player.Sees("120"));
        if (way == "back")
            player.Back();
        else
            player.Tap("好");
        UntilClosed();
    }
    EXPECT_THAT(answers, ElementsAre("button", "back"));
}
