/*
 * Declares the controller behind the mini-game's top screen and the free function that returns a
 * Node for it. The start hook launches the setup as a routine, so control can return to the engine
 * before the setup has finished. View handles and click handlers are public because the layout
 * function stands outside the class and is no friend of it, while injected managers, request steps
 * and cached data stay private. The event type, user status, packages and notice texts are
 * members, so they outlast the suspensions of the routines that work with them.
 */
#pragma once

#include "App/Common/Api/ApiRequestManager.h"
#include "App/Common/Api/Response/Avatar.h"
#include "App/Common/Api/Response/UserStatus.h"
#include "App/Common/Chrome/FooterController.h"
#include "App/Common/Chrome/HeaderController.h"
#include "App/Common/ResourceDataRequest/Package.h"
#include "App/CommonUI/CardPopups/CardDetailPopupController.h"
#include "App/Navigation/Minigame.h"

namespace App::Common::Events
{
// These classes appear here only as arguments of Ref and Inject, so a declaration is enough; a
// source file that calls into one must include its header. CardDetailPopupController can't be
// handled this way, because its nested ILevelUpCallback is a base class below and a base needs its
// full definition.
class CollectEventManager;
class CommonEventManager;
class PartyEventManager;
}

namespace App::Common::UI
{
class TutorialInfoModalController;
}

namespace App::CommonUI::WebDialog
{
class BasicWebViewModalController;
}

namespace App::ScenarioEvent
{
class ScenarioEventGuideModalController;
}

namespace App::CommonUI::StaminaRecoverModal
{
class StaminaRecoverModalController;
class PartyStaminaRecoverModalController;
}

namespace App::PartyEvent
{
class PartyEventGuideModalController;
}

namespace App::Minigame
{

class AvatarThumbnailView;
class DeckListView;
class EventNotificationViewController;
class MinigameTopCommunicator;
class PartyStaminaRecoverController;
class StaminaRecoverController;
class StaminaView;
// A declaration is enough to pass a shared_ptr to this struct around. Creating one with
// make_shared or reading its fields needs the definition.
struct AnimationSceneParam;

/// Where a play starts: the decks as pages, the rented card, the stamina, and one play or ten. It runs the tutorial's
/// mini-game step, and the first explanations of the event mini-games.
class MinigameTopSceneController : public Component, public CardDetailPopupController::ILevelUpCallback
{
public:
    using SceneParam = Navigation::Minigame::SceneParam;

    // The values count up from 0 without gaps: Normal is 0, ScenarioEvent 1, PartyEvent 2.
    // Inserting one in the middle shifts those after it, and as a scoped enum it needs a cast
    // before it can serve as an index.
    enum class BgToggleIndex
    {
        Normal,
        ScenarioEvent,
        PartyEvent
    };

    // The strings are lookup keys for the language manager, not text to show. A constant can be
    // renamed freely within the code, but changing its string makes the lookup ask for another
    // entry.
    struct LocalizeKey
    {
        static constexpr const char* TopTitle = "MINIGAME_TOP_TITLE";
        static constexpr const char* TimeZoneErrorTitle = "MINIGAME_TIMEZONE_ERROR_TITLE";
        static constexpr const char* TimeZoneErrorMessage = "MINIGAME_TIMEZONE_ERROR_MESSAGE";
        static constexpr const char* CardStoryModalTitle = "MINIGAME_CARD_STORY_MODAL_TITLE";
        static constexpr const char* CardStoryModalMessage = "MINIGAME_CARD_STORY_MODAL_MESSAGE";
        static constexpr const char* CardStoryModalYesButton = "MINIGAME_CARD_STORY_MODAL_YES_BUTTON";
        // This key has no screen prefix, unlike its neighbours, and so do YES and CANCEL below;
        // rewording the entry behind it may also show on other screens.
        static constexpr const char* CardStoryModalNoButton = "NO";
        static constexpr const char* TutorialMinigameInfoModalTitle = "MINIGAME_TUTORIAL_INFO_MODAL_TITLE";
        static constexpr const char* TutorialMinigameInfoModalText = "MINIGAME_TUTORIAL_INFO_MODAL_MESSAGE";
        static constexpr const char* TutorialMinigameStartModalTitle = "MINIGAME_TUTORIAL_START_MODAL_TITLE";
        static constexpr const char* TutorialMinigameStartModalText = "MINIGAME_TUTORIAL_START_MODAL_MESSAGE";
        static constexpr const char* TutorialMinigameStartModalPositiveButton =
            "MINIGAME_TUTORIAL_START_MODAL_POSITIVE_BUTTON";
        static constexpr const char* TutorialMinigameStartModalNegativeButton =
            "MINIGAME_TUTORIAL_START_MODAL_NEGATIVE_BUTTON";
        static constexpr const char* TutorialMinigameEndModalTitle = "MINIGAME_TUTORIAL_END_MODAL_TITLE";
        static constexpr const char* TutorialMinigameEndModalText = "MINIGAME_TUTORIAL_END_MODAL_MESSAGE";
        static constexpr const char* TutorialMinigameEndModalButton = "MINIGAME_TUTORIAL_END_MODAL_BUTTON";
        static constexpr const char* HelpModalTitle = "MINIGAME_HELP_MODAL_TITLE";
        static constexpr const char* ScenarioEventTopTitle = "SCENARIO_EVENT_MINIGAME_TOP_TITLE";
        static constexpr const char* RookieEventTopTitle = "ROOKIE_EVENT_MINIGAME_TOP_TITLE";
        static constexpr const char* CollectEventNotPeriodEventErrorTitle =
            "COLLECT_EVENT_NOT_PERIOD_EVENT_ERROR_MINIGAME_TITLE";
        static constexpr const char* CollectEventNotPeriodEventErrorMessage =
            "COLLECT_EVENT_NOT_PERIOD_EVENT_ERROR_MINIGAME_MESSAGE";
        static constexpr const char* NormalEventMessage = "MINIGAME_TOP_NORMAL_EVENT_MESSAGE";
        static constexpr const char* NormalEventClearMessage = "MINIGAME_TOP_NORMAL_EVENT_CLEAR_MESSAGE";
        static constexpr const char* ScenarioEventMessage = "MINIGAME_TOP_SCENARIO_EVENT_MESSAGE";
        static constexpr const char* ScenarioEventClearMessage = "MINIGAME_TOP_SCENARIO_EVENT_CLEAR_MESSAGE";
        static constexpr const char* CollectEventMessage = "MINIGAME_TOP_COLLECT_EVENT_MESSAGE";
        static constexpr const char* FeverTimeMessage = "MINIGAME_TOP_FEVER_TIME_MESSAGE";
        static constexpr const char* RookieEventMessage = "MINIGAME_TOP_ROOKIE_EVENT_MESSAGE";
        static constexpr const char* RookieEventClearMessage = "MINIGAME_TOP_ROOKIE_EVENT_CLEAR_MESSAGE";
        static constexpr const char* PartyEventNotDeckInTitle = "MINIGAME_TOP_PARTY_EVENT_NOT_DECK_IN_TITLE";
        static constexpr const char* PartyEventNotDeckInMessage = "MINIGAME_TOP_PARTY_EVENT_NOT_DECK_IN_MESSAGE";
        static constexpr const char* PartyEventTopTitle = "PARTY_EVENT_MINIGAME_TOP_TITLE";
        static constexpr const char* Yes = "YES";
        static constexpr const char* Cancel = "CANCEL";
    };

    // Character codes are text here, not numbers: the value is a one-digit string and must not be
    // compared with an integer.
    static constexpr char TutorialInfoModalCharaCd[] = "4";
    static constexpr char TutorialInfoModalVoiceCd[] = "4_tutorial_264";
    static constexpr char ButtonImagePartyOneButton[] = "minigame_btn_function_3";
    static constexpr char ButtonDissableImagePartyOneButton[] = "minigame_btn_function_3";

    void IUpdateScene() override;
    // Must stay public: EventNotificationViewController calls it from ChangeEventNotificationText.
    // The view only signals, while the texts and the current position are kept in this controller.
    void ChangeEventNotificationView();
    void OnDeckChanged();
    void OnParameterMissionButton();
    bool IsSkillActive() const;

    void OnClickOnePlayButton();
    void OnClickTenPlayButton();
    void OnClickHistoryButton();
    void OnClickCardStoryButton();
    void OnClickSupportCardButton();
    void ChangeDeckOrganizeScene(int deckNo);
    // The code arrives by reference, so work that goes on after this call returns needs its own
    // copy.
    void OnListCellLongPress(const std::string& cardCd);
    void OnHelpButton();

    // Returns Normal until another type has been stored, so an early caller can't tell a normal
    // mini-game from one whose type isn't known yet.
    Api::MinigameType MinigameType() const { return minigameType; }

    Ref<Common::UI::TutorialInfoModalController> tutorialInfoModal;
    Ref<CommonUI::WebDialog::BasicWebViewModalController> basicWebViewModal;
    Ref<ScenarioEvent::ScenarioEventGuideModalController> scenarioEventGuideModal;
    Ref<PartyEvent::PartyEventGuideModalController> partyEventGuideModal;
    Ref<CardDetailPopupController> cardDetailPopupController;
    Ref<StaminaRecoverController> staminaRecoverController;
    Ref<PartyStaminaRecoverController> partyStaminaRecoverController;
    Ref<CommonUI::StaminaRecoverModal::StaminaRecoverModalController> staminaRecoverModal;
    Ref<CommonUI::StaminaRecoverModal::PartyStaminaRecoverModalController> partyStaminaRecoverModal;
    std::vector<Ref<SceneObject>> backgrounds;
    Ref<CommonButton> historyButton;
    Ref<CommonButton> cardStoryButton;
    Ref<CommonButton> supportCardButton;
    Ref<CommonButton> missionButton;
    Ref<CommonButton> onePlayButton;
    Ref<CommonButton> tenPlayButton;
    Ref<SceneObject> tutorialArrow;
    Ref<MinigameTopCommunicator> communicator;
    Ref<DeckListView> deckListView;
    Ref<StaminaView> staminaView;
    Ref<AvatarThumbnailView> avatarThumbnailView;
    // The link runs both ways: this handle reaches the view, and the view calls back into the
    // controller when its text is to change.
    Ref<EventNotificationViewController> eventNotificationView;
    Ref<SceneObject> uiCanvas;

protected:
    // The start hook can't wait, so Initialize runs as a routine. Other callbacks may therefore
    // arrive while the setup is still suspended and must not take its results for granted.
    void OnStart() override { StartRoutine(Initialize()); }
    void OnDestroyed() override;

private:
    Routine Initialize();
    Routine Setup();
    // A Routine hands back no value here, so the answer goes through the pointer. The bool must
    // live until the routine has finished, and should be read only after awaiting it.
    Routine RefreshEvent(bool* ended);
    void SetupStamina();
    void SetupHeader();
    void WireButtons();
    Routine StartTutorial();
    void ShowTutorialStartModal();
    Routine StartFirstExplanations();
    /// The guides of the event's mini-game; the end action runs once the guide has closed, or at once without one.
    Routine ShowScenarioEventGuideModal(Action endAction);
    // The action is taken by value so that the routine owns it while the guide is open; a
    // reference to a caller's temporary could be dead after the first suspension.
    Routine ShowPartyEventGuideModal(Action endAction);
    Routine OpenGuide(Ref<ScenarioEvent::ScenarioEventGuideModalController> guide, Action endAction);
    // A reference is enough because this is a plain call that answers before the caller goes on.
    // Turned into a routine, it would need its own copy of the deck.
    bool IsPartyCharaDeckIn(const Api::MinigameTop::Deck& deck) const;
    void EventNotificationViewDisplay();
    void SetPlayButtonsShown(bool isShown);
    bool IsTutorial() const;
    void ShowPartyOnePlayButton();

    // The flag is a bare int, passed in the same form to StartMinigameRequest, so the compiler
    // doesn't check which values are given.
    void Play(int summaryFlg);
    Routine StartMinigameRequest(int summaryFlg);
    // The error is borrowed for the length of the call; whatever a modal or later callback needs
    // from it must be copied.
    void OnRecoverableError(const Api::WWWRecoverableError& error);
    // Holding the shared_ptr by value keeps the scene's parameters alive across suspensions, even
    // if the caller drops its own pointer.
    Routine ChangeMainScene(std::shared_ptr<AnimationSceneParam> param);

    Inject<AppSceneManager> sceneManager;
    Inject<ICommonUIManager> commonUIManager;
    Inject<LanguageManager> languageManager;
    Inject<HeaderController> headerController;
    Inject<FooterController> footerController;
    Inject<ApiRequestManager> apiRequestManager;
    Inject<PackageDataManager> packageDataManager;
    Inject<SystemSoundManager> systemSoundManager;
    Inject<TextModalController> textModalController;
    Inject<Common::Events::CollectEventManager> collectEventManager;
    Inject<Common::Events::CommonEventManager> commonEventManager;
    Inject<Common::Events::PartyEventManager> partyEventManager;

    // ChangeMainScene declares a parameter of the same name; where its definition keeps that name,
    // it hides this member, which is then reached through this->param.
    SceneParam param;
    Api::MinigameType minigameType = Api::MinigameType::Normal;
    std::string eventCd;
    bool isPartner = false;
    // Held by value, so it is a snapshot: it changes only when assigned again, and views filled
    // from it don't follow by themselves.
    Api::UserStatus userStatus;
    std::vector<Package> packageList;
    TexturePtr goldThumbnail;
    std::vector<std::string> eventNotificationTexts;
    // Position in eventNotificationTexts, valid only while that list has more entries than this
    // number. It is unsigned, so stepping back from 0 wraps to a huge value, and a modulo by the
    // size needs a list that isn't empty.
    std::size_t displayEventNotificationIndex = 0;
    // Both flags start false, which stands for a setup with no outcome yet, distinct from one that
    // ended or failed.
    bool isSetupEnd = false;
    bool isSetupFailed = false;
};

Node MinigameTopLayout(MinigameTopSceneController& c);

}
