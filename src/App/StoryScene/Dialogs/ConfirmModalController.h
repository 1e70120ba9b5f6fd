#pragma once

#include "App/Common/Tutorial/TutorialFirstInfoManager.h"
#include "App/StoryScene/Dialogs/ConfirmModals.h"

namespace App::CommonUI::FreeTicket
{
class FreeTicketCoolDownModalController;
}

namespace App::StoryScene
{

/// Runs once the dialog has closed. Cancelling reports nothing.
using ConfirmCallback = std::function<void(ConfirmModalResult)>;

struct ReadConfirmation
{
    UserChapterStatus chapterStatus;
    StoryHoldings holdings;
    CostResult result = CostResult::NotEnough;
    std::optional<ModalItemInfo> letter;
    std::optional<ModalItemInfo> card;
    /// The route that reading this chapter decides, if it does.
    std::string decidingRoute;
    ConfirmCallback callback;
};

/// The dialogs that stand before a story: its cost, resuming it, or a mission in its way.
/// The story scene has one on its root, which a mode finds with `GetComponentInParent`.
class ConfirmModalController : public Component
{
public:
    /// Puts one on that node, with its templates.
    static Node AddTo(const Node& host);

    /// The dialog of the cost result, after the first-time tutorial of a letter or card.
    void OpenAutoType(ReadConfirmation request);
    void OpenPremium(const UserChapterStatus& status, StoryHoldings holdings, ConfirmCallback callback);
    void OpenResume(const UserChapterStatus& status, StoryHoldings holdings, CostResult result,
                    ConfirmCallback callback);
    void OpenMission(const UserChapterStatus& status, StoryHoldings holdings, const IMissionInfo& mission,
                     ConfirmCallback callback);
    void OpenEventMission(const IUserChapterStatus& status, StoryHoldings holdings, MissionGroupCd missionGroupCd,
                          bool isScenarioEvent, ConfirmCallback callback, std::vector<int> missionOrderNoList);
    void Close(Action action = {});
    void OnClickTokushohoPopup();

    Ref<StoryListPlayModal> storyListPlayModal;
    Ref<StoryListResumeModal> storyListResumeModal;
    Ref<CommonUI::FreeTicket::FreeTicketCoolDownModalController> freeTicketCoolDownModal;

private:
    Routine OpenAfterTutorial(ReadConfirmation request);
    void OpenModal(ReadConfirmation request);
    Routine OpenAfterAdvertCheck(ReadConfirmation request);
    void ShowCostDialog(const ReadConfirmation& request, bool isAdvertOffered);
    void SetupCostButtons(const ReadConfirmation& request, bool isAdvertOffered);
    Ref<StoryListResumeModal> SetupMissionDialog(ModalSize size, const ConfirmModalData& data,
                                                 ConfirmCallback callback);
    Action Answer(ConfirmCallback callback, ConfirmModalResult result);

    Routine SpeedUp();
    Routine EndAdvertTutorial();
    void OpenCoolDown();

    Inject<CommonModalController> frame;
    Inject<LanguageManager> language;
    Inject<ICommonUIManager> ui;
    Inject<ApiRequestManager> api;
    Inject<TutorialFirstInfoManager> firstInfo;
    /// Opens the last cost dialog again.
    Action openModalDelegate;
};

}
