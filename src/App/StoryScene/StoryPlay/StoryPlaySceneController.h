#pragma once

#include "App/Common/StoryPlayer/ChoiceAnswer.h"
#include "App/Common/StoryPlayer/StoryPlayerControllerBase.h"
#include "App/Common/Tutorial/TutorialFirstInfoManager.h"
#include "App/StoryScene/StoryModes.h"

namespace App::Common::UI
{
class TutorialInfoModalController;
}

namespace App::CommonUI::WebDialog
{
class BasicWebViewModalController;
}

namespace App::StoryScene
{

/// The mode that plays a ticket of the main story. It keeps the resume point, sends the reader's choice, completes
/// the ticket on the server, and goes on to the completion screen or to the mission that the ticket opened.
class StoryPlaySceneController : public StoryPlayerControllerBase, public StoryMode<MainSceneData>
{
public:
    static Node Make();

protected:
    void OnStart() override;
    std::string GetTicketCode() const override { return sceneParam->ticketCode; }
    CommandProviderPtr GetCommandProviderFromTicket(const TicketPtr& ticket) override;
    Routine OnPrepare() override;
    void ReturnToTop() override;
    void GoToFinishReadingScene() override;

private:
    using Result = Api::StoryCompleteTicket;

    bool RequestAnswerScene(const Common::StoryPlayer::SelectItemParam& choice);
    Routine ShowChoicesTutorial();
    void ShowChoicesGuide();
    Routine SaveChoicesTutorial();

    void FadeOutSilently(Action then);
    Routine CompleteTicket();
    Routine FollowMission(Result result);
    void GotoMissionScene(const Result& result);
    void GotoTicketComplete(const Result& result);

    Ref<Common::UI::TutorialInfoModalController> tutorialInfoModal;
    Ref<CommonUI::WebDialog::BasicWebViewModalController> webViewModal;
    Inject<ApiRequestManager> apiRequestManager;
    Inject<SystemSoundManager> systemSoundManager;
    Inject<TutorialFirstInfoManager> tutorialFirstInfoManager;
    Common::StoryPlayer::ChoiceAnswer answerSceneApi;
    bool isStoryChoiceTutorial = false;
};

}
