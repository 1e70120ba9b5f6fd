/*
 * Runs a story on top of an open screen. Play switches off the main camera and the opener and
 * stores the ticket code and callbacks, which the base class reaches through GetTicketCode and the
 * overridden ways out. These lead into EndPlayStory, which waits for a pending answer, covers the
 * screen, restores what Play switched off and only then runs the callback. Play must come before
 * the base class asks for the ticket code.
 */
#include "App/Common/StoryPlayer/CommonStoryPlayerController.h"

#include "App/Common/Chrome/FooterController.h"
#include "App/Common/Chrome/HeaderController.h"
#include "App/Common/Manager/SystemSoundManager.h"

#include "Engine/Render/Camera.h"
#include "Engine/UI/Node.h"
#include "Vestra/CommonUI/ICommonUIManager.h"
#include "Vestra/Story/Corvalis/Models/StoryTicket.h"

namespace App::Common::StoryPlayer
{

Node CommonStoryPlayerController::Make()
{
    return Build<CommonStoryPlayerController>(StoryPlayerLayout);
}

void CommonStoryPlayerController::Play(std::string ticketCd, Action onEnd, Action onReturn)
{
    Play(std::move(ticketCd), Ref<SceneObject>(), std::move(onEnd), std::move(onReturn));
}

void CommonStoryPlayerController::Play(std::string ticketCd, Ref<SceneObject> objectToHide, Action onEnd,
                                       Action onReturn)
{
    // Before the opener is hidden, as the camera may be on it.
    mainCamera = Camera::Main();
    if (mainCamera)
        mainCamera->SetEnabled(false);
    disableObject = std::move(objectToHide);
    if (disableObject)
        disableObject->SetActive(false);

    ticketCode = std::move(ticketCd);
    onEndOfPlayStory = std::move(onEnd);
    // Reads the member, as onEnd has already been moved from.
    onReturnOfPlayStory = onReturn ? std::move(onReturn) : onEndOfPlayStory;
}

CommandProviderPtr CommonStoryPlayerController::GetCommandProviderFromTicket(const TicketPtr& ticket)
{
    ticket->onSelectItem = Bind(this, &CommonStoryPlayerController::RequestAnswerScene);
    ticket->ReserveChoice(selectionId);
    return ticket;
}

bool CommonStoryPlayerController::RequestAnswerScene(const SelectItemParam& choice)
{
    // Without isRequestAnswer nothing is sent and the choice is accepted at once.
    return !isRequestAnswer || answerSceneApi.Send(*this, choice);
}

void CommonStoryPlayerController::EndPlayStory(Action callback)
{
    if (!std::exchange(isClosing, true))
        StartRoutine(FadeOutAndCompleteCallback(std::move(callback)));
}

Routine CommonStoryPlayerController::FadeOutAndCompleteCallback(Action callback)
{
    // An answer still under way must settle first, since the player is destroyed below.
    while (answerSceneApi.IsBusy())
        co_await NextFrame();
    // A lost answer opens the title scene instead, and the callback does not run.
    if (answerSceneApi.IsLost())
        co_return Abort();

    co_await commonUIManager->FadeOutAndWait();
    if (mainCamera)
        mainCamera->SetEnabled(true);
    if (disableObject)
        disableObject->SetActive(true);
    // Destroys the player when the routine is left, so after the callback; the lambda holds its
    // own reference to the object.
    const ScopeExit leave([object = Owner()] { Destroy(object); });
    // Before the callback, so that a back key handler set there stays in force.
    GiveBackBackKey();
    Invoke(callback);
}

Routine CommonStoryPlayerController::PlayOverEventScreen(Ref<CommonStoryPlayerController> playerTemplate,
                                                         Ref<SceneObject> screen, std::string ticketCd,
                                                         Action endAction, Action onStarted)
{
    auto& ui = Resolve<ICommonUIManager>();
    ui.InputNG();
    co_await ui.FadeOutAndWait();
    Resolve<SystemSoundManager>().StopVoice();
    const auto player = Instantiate(playerTemplate);
    // LoadDriver copies this into the driver's context, so a later change would not reach the
    // story.
    player->SetSkipButtonType(SkipButtonType::Skip);
    // Runs long after this routine has ended, so it holds endAction by value and resolves the
    // manager anew.
    const Action ended = [endAction] {
        auto& shown = Resolve<ICommonUIManager>();
        shown.FadeIn();
        shown.ShowHeaderFooter();
        Resolve<Chrome::HeaderController>().SetActiveBg(false);
        Resolve<Chrome::FooterController>().SetActiveBg(false);
        Invoke(endAction);
    };
    player->Play(ticketCd, screen, ended, ended);
    Invoke(onStarted);
}

}
