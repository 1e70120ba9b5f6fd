#pragma once

#include "App/Common/StoryPlayer/ChoiceAnswer.h"
#include "App/Common/StoryPlayer/StoryPlayerControllerBase.h"

namespace Engine
{
class Camera;
}

namespace App::Common::StoryPlayer
{

/// Plays a ticket over whatever screen is open. The screen holds a template of it,
///
///     .Template(c.commonStoryPlayer, CommonStoryPlayerController::Make())
///
/// and plays a copy, which it leaves alone after `Play`:
///
///     const auto player = Instantiate(commonStoryPlayer);
///     player->SetUIMode(UIMode::Collection);
///     player->Play(ticketCd, Owner(), Bind(this, &Example::OnStoryEnded));
///
/// The copy calls back with the screen covered, and then destroys itself; the opener fades in again.
class CommonStoryPlayerController : public StoryPlayerControllerBase
{
public:
    static Node Make();

    /// The option that is taken without asking.
    void SetSelectionId(int id) { selectionId = id; }
    /// Whether the story waits at its choice until the server has the answer.
    void SetRequestAnswer(bool isOn) { isRequestAnswer = isOn; }

    /// `onEnd` also runs when the story cannot start, and in place of a missing `onReturn`.
    void Play(std::string ticketCd, Action onEnd, Action onReturn = {});
    /// Hides an object meanwhile, which stops the routines that run on it.
    void Play(std::string ticketCd, Ref<SceneObject> objectToHide, Action onEnd, Action onReturn = {});
    /// Only the first way out counts.
    void EndPlayStory(Action callback);

    /// An event screen's prologue: fades out, plays a copy of `playerTemplate` with a skip button over the hidden
    /// screen, then fades the screen in with its bars, their backgrounds off, and runs `endAction`, after the end and
    /// an early return alike. `onStarted` runs as soon as the story has started; hiding the screen has stopped its
    /// routines by then.
    static Routine PlayOverEventScreen(Ref<CommonStoryPlayerController> playerTemplate, Ref<SceneObject> screen,
                                       std::string ticketCd, Action endAction, Action onStarted = {});

protected:
    std::string GetTicketCode() const override { return ticketCode; }
    CommandProviderPtr GetCommandProviderFromTicket(const TicketPtr& ticket) override;
    void ReturnToTop() override { EndPlayStory(onReturnOfPlayStory); }
    void GoToFinishReadingScene() override { EndPlayStory(onEndOfPlayStory); }
    void AbortByError() override { EndPlayStory(onEndOfPlayStory); }

private:
    bool RequestAnswerScene(const SelectItemParam& choice);
    Routine FadeOutAndCompleteCallback(Action callback);

    std::string ticketCode;
    Ref<SceneObject> disableObject;
    Action onEndOfPlayStory;
    Action onReturnOfPlayStory;
    Ref<Camera> mainCamera;
    ChoiceAnswer answerSceneApi;
    bool isClosing = false;
    int selectionId = 0;
    bool isRequestAnswer = false;
};

}

namespace App
{
using Common::StoryPlayer::CommonStoryPlayerController;
}
