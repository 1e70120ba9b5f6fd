/*
 * Steers the prologue from the start of the scene until the reader leaves it. Initialize takes the
 * user's progress from the game start response, and from there the usage guide, a chapter or the
 * completion screen comes up. Chapters and completion screens are created below this component's
 * owner and call back into it, which is how they alternate. Skip and ChangeCharacterSelect lead
 * out of the scene.
 */
#include "App/PrologueStory/PrologueStorySceneController.h"

#include "App/Common/Api/Request/TutorialRequests.h"
#include "App/Common/UI/UI.h"
#include "App/Navigation/Downloading.h"
#include "App/Navigation/Story.h"
#include "App/PrologueStory/PrologueStoryCompleteController.h"
#include "App/PrologueStory/PrologueStoryPlayController.h"
#include "Vestra/Native/Memory.h"
#include "Vestra/SceneManager/AppSceneManager.h"

namespace App::PrologueStory
{

Action CloseThen(Action next)
{
    // The follow-up is handed to Close instead of being called here, so a second dialog can use
    // the same message box after the first has closed.
    return [next] { Resolve<TextModalController>().Close(next); };
}

Routine PrologueStorySceneController::Initialize()
{
    co_await sceneManager->UnloadScenes();
    userGameStart = api->Get<Api::UserGameStart>();
    // A save of whatever story kind suppresses the guide, while TakeNextStep looks at the kind
    // too. With tutorial id 1 and a save from another story, the reader gets no guide and goes
    // straight into the first chapter.
    if (userGameStart.tutorial_id == TutorialId::FirstChapter && !TicketProgression::Load())
        ShowUsageGuide();
    else
        TakeNextStep();
}

void PrologueStorySceneController::TakeNextStep()
{
    const Chapter next{userGameStart.next_ticket_chapter_cd, userGameStart.next_ticket_cd, userGameStart.tutorial_id};
    const auto saved = TicketProgression::Load();
    // With tutorial id 1 and no prologue save the chapter plays at once. With id 1 and a prologue
    // save, or with id 1001, the completion screen comes first.
    if (next.tutorialId == TutorialId::FirstChapter && (!saved || saved->kind != StoryKind::Prologue))
        PlayTicket(next);
    else
        ShowCompleteTicket(next);
}

void PrologueStorySceneController::ShowUsageGuide()
{
    // The cover stays behind the guide, but nothing is loading.
    ui->ShowLoadingDisplay({}, LoadingDisplayOption::Disable);
    textModal->SetupBegin(ButtonLayout::TwoN1P1, language->LocalizeText("PROLOGUE_USAGE_GUIDE_TITLE"));
    textModal->SetupViewContent(ModalSize::Small, language->LocalizeText("PROLOGUE_USAGE_GUIDE_MESSAGE"));
    // Cancelling the skip brings the guide back, as the reader would otherwise face the cover
    // without a dialog.
    const Action showAgain = Bind(this, &PrologueStorySceneController::ShowUsageGuide);
    textModal->SetupNegativeButton(
        ButtonPos::Left, language->LocalizeText("PROLOGUE_SKIP_BUTTON"),
        CloseThen(Bind(this, &PrologueStorySceneController::ShowSkipConfirmation, showAgain)));
    textModal->SetupPositiveButton(ButtonPos::Right, language->LocalizeText("PROLOGUE_READ_BUTTON"),
                                   CloseThen(Bind(this, &PrologueStorySceneController::TakeNextStep)));
    textModal->Show();
}

void PrologueStorySceneController::ShowSkipConfirmation(Action onCancel)
{
    textModal->SetupBegin(ButtonLayout::TwoN1P1, language->LocalizeText("PROLOGUE_SKIP_TITLE"));
    textModal->SetupViewContent(ModalSize::Middle, language->LocalizeText("PROLOGUE_SKIP_MESSAGE"));
    textModal->SetupNegativeButton(ButtonPos::Left, language->LocalizeText("CANCEL"), CloseThen(onCancel));
    textModal->SetupPositiveButton(ButtonPos::Right, language->LocalizeText("YES"),
                                   CloseThen(Bind(this, &PrologueStorySceneController::Skip)));
    textModal->Show();
}

Routine PrologueStorySceneController::Skip()
{
    ui->InputNG();
    co_await ui->FadeOutAndWait();

    Api::TutorialSaveRequest request;
    // The server learns of the skip before the local save is removed, so a failed request leaves
    // the reading position intact.
    co_await request.Request(TutorialId::Skipped);
    if (!request.IsSucceeded())
        co_return; // The error notice takes over.

    TicketProgression::Remove();
    ChangeCharacterSelect();
}

void PrologueStorySceneController::PlayTicket(Chapter chapter)
{
    // The chapter before and its completion screen are gone: hand their memory back.
    Vestra::Native::Memory::Collect();
    Instantiate(prologuePlay, Owner())->Setup(this, std::move(chapter));
}

void PrologueStorySceneController::ShowCompleteTicket(Chapter next)
{
    Instantiate(prologueComplete, Owner())->Setup(this, std::move(next));
}

void PrologueStorySceneController::ChangeCharacterSelect(Action callback)
{
    // The scene change is requested first, and the callback runs after it.
    Navigation::Downloading::ChangeScene();
    Invoke(callback);
}

}
