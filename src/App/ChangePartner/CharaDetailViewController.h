/*
 * Declares the detail page's cell, its page cursor and the controller that runs voices and the
 * change of partner. The scene hands over data with SetData and picks a page with ShowCharaDetail,
 * and the strip base calls back through RefreshPage and OnArrived. The dialogs answer through
 * callbacks that move one shared status, which decides whether a later step may run. Waits for
 * pictures are tracked apart from that status, so leaving the page can undo them.
 */
#pragma once

#include "App/ChangePartner/CharaStrip.h"
#include "App/Common/Api/Response/UserStatus.h"
#include "Engine/Core/Event.h"

namespace App::Common::Manager
{
class LocalNotificationManager;
}

namespace App::Common::UI
{
class TutorialInfoModalController;
}

namespace App::ChangePartner
{

class ChangePartnerController;
class ChangePartnerClearBonusPopupController;

namespace Modals
{
class ChangePartnerAttentionModalController;
class ChangePartnerCompleteModalController;
class ChangePartnerConfirmModalController;
class TutorialPrologueInductionModalController;
}

/// A detail page's large visual.
class CharaDetailGridViewCell : public CharaStripCell
{
public:
    Ref<RawImage> charaImage;

protected:
    void UpdateContent(const Models::Chara& model) override;
};

/// One dot of the page cursor.
class CursorCell : public Component
{
public:
    void SetSprite(bool isActive);

    Ref<SceneObject> _activeCursorSprite;
    Ref<SceneObject> _passiveCursorSprite;
};

class CursorController : public Component
{
public:
    void Init(int count);
    void SetActive(int index);

    // Template that Init copies for each dot it lacks.
    Ref<CursorCell> _cursorCell;

private:
    // Dots in use; after Init it is never above the size of _cursors, which may also hold hidden
    // ones.
    int _cursorCount = 0;
    std::vector<Ref<CursorCell>> _cursors;
};

/// One character a page, with the page's buttons and voice lines, and the flow that makes the character the partner.
class CharaDetailViewController : public CharaStripView
{
public:
    // Step of the partner change. A no in the confirm or attention dialog goes back to Main, the
    // only status from which the change button opens the question. Attention is passed only
    // outside the tutorial, TutorialComplete only within it.
    enum class Status
    {
        Init,
        InitWait,
        Main,
        Confirm,
        Attention,
        ChangePartner,
        Complete,
        TutorialComplete,
        End
    };

    static constexpr char TutorialInfoModalCharaCd[] = "10";
    static constexpr char TutorialInfoModalVoiceCd[] = "10_common_265";
    static constexpr char ChangePartnerTutorialCompleteModalTitle[] = "CHANGE_PARTNER_TITLE";
    static constexpr char ChangePartnerTutorialCompleteModalCharaMessage[] =
        "CHANGE_PARTNER_TUTORIAL_COMPLETE_MODAL_CHARA_MESSAGE";
    static constexpr char ChangePartnerTutorialCompleteModalButtonText[] = "CHANGE_PARTNER_GO_TO_MYPAGE";

    void SetData(CharaList list, bool inTutorial, Api::UserStatus status, Api::StoryStatus story);
    bool IsSetData() const { return isSetData; }
    bool IsInTutorial() const { return isInTutorial; }
    Status CurrentStatus() const { return currentStatus; }
    // Null until a refresh has found the active cell.
    const CharaPtr& ActiveChara() const { return activeCharaModel; }

    void ShowCharaDetail(int index);
    // With force, the line may cut off one that is playing. An index without a line does nothing.
    void PlayVoice(int index, bool force);
    void OnTouchEndVoiceIcon(int index) { PlayVoice(index, true); }
    void LoadData();
    void OnChangeStoryType();
    /// The scene hides the page, which stops a wait for a picture: the cover goes, and the button answers again.
    void OnLeavePage();

    /// Called by the confirm dialog's answers.
    void CharaChagneRequest(int resetFlag);
    /// Called once the attention dialog has closed, and directly in the tutorial.
    void ExecuteChangeChara(Models::Chara character, int resetFlag);
    // Outside the tutorial it leads to My Page, within it to the closing message.
    void OnChangeCharaComplete(bool inTutorial);

    Ref<CursorController> cursorController;
    Ref<CommonButton> changeCharaButton;
    Ref<CommonButton> selectedButton;
    Ref<CommonButton> preparingButton;
    Ref<CommonButton> clearBonusButton;
    Ref<CommonButton> peepingButton;
    Ref<CommonButton> storyTypeChangeButton;
    Ref<RawImage> storyTypeChangeButtonImage;
    Ref<SceneObject> storyAddVoiceIcon;
    /// One for each voice line of the page.
    std::vector<Ref<CommonButton>> voiceButtons;

    Ref<Modals::ChangePartnerConfirmModalController> confirmModal;
    Ref<Modals::ChangePartnerAttentionModalController> attentionModal;
    Ref<Modals::ChangePartnerCompleteModalController> completeModal;
    Ref<Modals::TutorialPrologueInductionModalController> tutorialPrologueInductionModal;
    Ref<ChangePartnerClearBonusPopupController> clearBonusPopup;
    Ref<Common::UI::TutorialInfoModalController> tutorialInfoModalController;

protected:
    void OnStart() override;
    // A single character has no neighbour to turn to, so drags and page moves are ignored.
    bool CanPage() const override { return gridDataList.size() >= 2; }
    int PagesOfDrag(float distance) const override;
    void RefreshPage() override;
    void OnArrived() override;

private:
    /// A button's action that waits behind the loading display for a picture of the lazy loading.
    enum class PictureWait
    {
        None,
        Confirm,
        ClearBonus
    };

    // Shows the loading display only if the picture is missing, and leaves hiding it to the
    // caller.
    Routine WaitBehindLoadingDisplay(PictureWait wait, std::function<bool()> isLoaded);
    // Connects the handler for one click; it must be called again for the next.
    void SubscribeNextClick(const Ref<CommonButton>& button, void (CharaDetailViewController::*handler)());
    void OnTouchEndConfirmButton();
    void OnTouchEndClearBonusButton();
    void OnReadOutlineStoryButton();
    Routine ShowConfirmModal();
    /// Before the confirmation of a character of the second season or chapter.
    void ShowPrologueInductionModal(int storySeason);
    Routine ShowClearBonusModal();
    // Closes the confirm dialog, then opens the attention dialog; does nothing unless the status
    // is Attention.
    void ConfirmChangeChara(Models::Chara character, int resetFlag);
    Routine ChangePartnerApi(Models::Chara character, int resetFlag);
    // Closes whichever dialog asked last: the confirm dialog in the tutorial, otherwise the
    // attention dialog.
    void CloseTheQuestion();
    void ShowComplete(const Models::Chara& character, bool hasCard);
    void ShowTutorialComplete();
    Routine PlayVoiceRoutine();
    // Adds the sheet only if the current voiceSheetAndCue is not available yet, so that field must
    // be set first.
    void RegisterSheet(const std::string& sheet) const;
    int ClearCount(const std::string& charaCd) const;
    Ref<ChangePartnerController> Scene() const;

    Inject<ApiRequestManager> apiRequestManager;
    Inject<PackageDataManager> packageDataManager;
    Inject<ICommonUIManager> commonUIManager;
    Inject<SystemSoundManager> sound;
    Inject<LanguageManager> language;
    Inject<Common::Manager::LocalNotificationManager> localNotificationManager;

    Status currentStatus = Status::Init;
    // Other than None only while a button's action waits behind the cover; OnLeavePage uses it to
    // know which button to revive.
    PictureWait pictureWait = PictureWait::None;
    // Raised by the first SetData and never lowered.
    bool isSetData = false;
    bool isInTutorial = false;
    Api::UserStatus userStatus;
    Api::StoryStatus storyStatus;
    // Shared with the cell it came from. It changes only in RefreshPage, so during a scroll it is
    // still the page being left.
    CharaPtr activeCharaModel;
    // The line asked for last; PlayVoiceRoutine reads these three after its waits.
    std::string voiceSheet;
    std::string voiceTagName;
    std::string voiceSheetAndCue;
    // Parent of each pending click; created in OnStart.
    Subscription clickSubscriptions;
};

}
