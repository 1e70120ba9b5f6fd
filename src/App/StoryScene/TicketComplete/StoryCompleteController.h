#pragma once

#include "App/Common/Events/CollectEventManager.h"
#include "App/Common/UI/Modeless/ModelessLaunchers.h"
#include "App/StoryScene/Dialogs/ConfirmModals.h"
#include "App/StoryScene/TicketComplete/TicketCompleteSceneContext.h"

namespace App::StoryScene
{

class StoryCompleteTutorials;
class StoryCompleteViewController;

/// Shows what a ticket of the main story brought, and leads on to the next.
class StoryCompleteController : public Component, public StoryMode<TicketCompleteSceneParam>
{
public:
    static Node Make();

    void OnClickNext();

    Ref<TicketCompleteSceneContext> sceneContext;
    Ref<StoryCompleteViewController> viewController;
    Ref<StoryCompleteTutorials> tutorials;

protected:
    void OnStart() override { StartRoutine(Initialize()); }

private:
    Routine Initialize();
    bool IsEpilogue() const;
    void FindChapterStatus();
    ItemAnnouncements Announcements() const;
    bool OpensMission(MissionGroupCd group) const;
    void FillContext();
    void TrackCompletion() const;
    Routine LaunchNotices();

    void OpenModal();
    void OnConfirm(ConfirmModalResult result);
    void GotoTitleModal();
    Routine PlayStory(bool useGem);

    Inject<ICommonUIManager> ui;
    Inject<AppSceneManager> sceneManager;
    Inject<ApiRequestManager> api;
    Inject<SystemSoundManager> sound;
    Inject<LanguageManager> language;
    Inject<TextModalController> textModal;
    Inject<CollectEventManager> collectEvent;
    Inject<PanelChallengeModelessController> panelChallengeModeless;
    Inject<TitleModelessController> titleModeless;

    Api::StoryCompleteTicket completeTicketResult;
    Api::UserStoryList userStoryList;
    /// Of the chapter that the player is in now. None when there is nothing to read on in.
    std::optional<UserChapterStatus> chapterStatus;
    TexturePtr faceImage;
};

}
