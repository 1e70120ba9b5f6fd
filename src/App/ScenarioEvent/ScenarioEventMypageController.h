/*
 * Declares the page's controller, which keeps building apart from filling: a free layout function
 * binds the widget references, and the methods then write texts, pictures and visibility through
 * them. SetupUI fills the status panel, ShowCharacter loads one figure or a pair, and
 * SetNextBonusItemToCome fills the line of the next bonus. They share their state through members:
 * isEventActive gates buttons and marks, while param, masters and banner supply the kind of event
 * and the records to read. The layout has to have bound the references before these methods use
 * them.
 */
#pragma once

#include "App/Common/Api/Response/Banner.h"
#include "App/Common/Api/Response/EventUser.h"
#include "App/Common/Api/Response/UserEventStatus.h"
#include "App/Common/Api/Response/Voice.h"
#include "App/Common/Events/EventBonus.h"
#include "App/Common/Events/StoryEventKinds.h"
#include "App/CommonUI/EventTop/EventHomeController.h"
#include "App/CommonUI/UseItemModal/UseItemModalParams.h"
#include "App/Navigation/ScenarioEvent.h"
#include "App/ScenarioEvent/ScenarioEventNextBonus.h"
#include "Vestra/HTTPCommunication/WWWRecoverableError.h"

#include <optional>

namespace App::Common::Events
{
class CommonEventManager;
}

namespace App::CommonUI
{
class CharacterViewController;
class ScenarioEventStoryProgressModalController;
class SwitchToggle;
}

namespace App::RookieEvent
{
class RookieEventPromoteModalController;
}

namespace App::ScenarioEvent
{

class ScenarioEventFeverScheduleModalController;
class ScenarioEventItemUseController;

/// The home of a story event of any kind: the entry before the player has entered, then the partner with its messages,
/// the player's standing, the next bonus and the ways to the event's other screens.
class ScenarioEventMypageController : public CommonUI::EventTop::EventHomeController
{
public:
    using SceneParam = Navigation::ScenarioEventMypage::SceneParam;
    using EventRecord = Common::Api::EventMst::ScenarioEvent;
    using SceneSettingInfo = EventRecord::SceneSettingInfo;

    struct LocalizeKey
    {
        static constexpr char PeriodUntilAt[] = "SCENARIO_EVENT_MYPAGE_PERIOD_UNTIL_AT";
        static constexpr char PeriodEndAt[] = "SCENARIO_EVENT_MYPAGE_PERIOD_END_AT";
        static constexpr char RookieEventMypagePeriodUnitAt[] = "ROOKIE_EVENT_MYPAGE_PERIOD_UNTIL_AT";
        static constexpr char RookieEventPromoteModalEventMypageMessage[] =
            "ROOKIE_EVENT_PROMOTE_MODAL_EVENT_MYPAGE_MESSAGE";
        static constexpr char RouteName[] = "SCENARIO_EVENT_MYPAGE_ROUTE_NAME";
        static constexpr char StoryProgress[] = "SCENARIO_EVENT_MYPAGE_STORY_PROGRESS";
        static constexpr char NumComma[] = "NUM_COMMA";
    };

    enum class RouteClearStatus
    {
        Invalid,
        Valid
    };

    // Sprites for the small picture on the minigame button. SetupUI sets them for a rookie event
    // only, this one while the event is active and the next one otherwise.
    static constexpr char ButtonImageRookieEvent[] = "event_story_btn_function_3";
    static constexpr char ButtonDisableImageRookieEvent[] = "event_story_btn_function_3_off";

    // The entry layout.
    Ref<CommonText> periodText;

    // The event layout.
    Ref<CommonUI::CharacterViewController> versusLeftCharacterViewController;
    // With a pair of figures, the left side takes the setting of route A and the right side the
    // other one.
    Ref<CommonUI::CharacterViewController> versusRightCharacterViewController;
    Ref<SceneObject> singleCharacterObject;
    Ref<SceneObject> versusCharacterObject;
    Ref<SceneObject> eventOverPanel;
    Ref<CommonText> eventOverText;
    Ref<SceneObject> bonusListArea;
    std::vector<Ref<CommonButton>> bonusListButtons;
    // Kept apart from hideableUiList, so that hiding for a player who never entered does not
    // depend on the interface switch.
    std::vector<Ref<SceneObject>> notEntryHideObjects;
    Ref<CommonText> routeNameText;
    Ref<CommonText> storyProgressText;
    Ref<CommonText> pointLabelText;
    Ref<CommonText> pointText;
    Ref<MyPage::StaminaGauge> staminaGauge;
    Ref<SceneObject> feverMark;
    Ref<SceneObject> appealObject;
    Ref<CommonText> appealText;
    // Chooses which of storyPartnerChangeButton and storyButton takes the shared place in the
    // button row.
    Ref<CommonUI::SwitchToggle> storyButtonToggle;
    Ref<CommonButton> storyButton;
    Ref<CommonButton> storyPartnerChangeButton;
    Ref<CommonButton> minigameButton;
    Ref<AtlasImage> minigameButtonImage;
    Ref<CommonButton> feverScheduleButton;
    Ref<CommonButton> partnerChangeButton;
    Ref<CommonButton> storyProgressButton;
    Ref<CommonButton> prologueButton;
    Ref<CommonButton> eventBannerButton;
    Ref<RawImage> eventBannerImage;
    Ref<Animator> eventBannerAnimator;
    Ref<CommonUI::SwitchToggle> uiSwitch;
    // Filled by the layout with the heading, the panels, the side columns, the messages and the
    // story buttons. The interface switch stays out of it.
    std::vector<Ref<SceneObject>> hideableUiList;
    std::vector<Ref<SceneObject>> uiOffList;

    // The next-bonus line.
    Ref<RawImage> nextBonusImage;
    // Its object holds both the picture and the stamp, so switching it off removes the two
    // together.
    Ref<CommonButton> nextBonusImageButton;
    // The same widget as nextBonusTimeText, bound as an object to show or hide it. It carries
    // either the countdown or the partner points still missing.
    Ref<SceneObject> nextBonusTimeObject;
    Ref<CommonText> nextBonusTimeText;
    Ref<SceneObject> nextBonusCompleteMark;

    // Dialogs.
    Ref<CommonUI::ItemDetail::ItemDetailModalController> itemDetailModal;
    Ref<CommonUI::EventBonus::EventBonusPopupController> bonusPopup;
    Ref<CommonUI::ScenarioEventStoryProgressModalController> storyProgressModal;
    Ref<ScenarioEventFeverScheduleModalController> feverScheduleModal;
    Ref<ScenarioEventItemUseController> itemUseController;
    Ref<RookieEvent::RookieEventPromoteModalController> rookiePromoteModal;
    Ref<CommonUI::WebDialog::BasicWebViewModalController> webViewModal;

    // The status panel and the partner, which run again after an item use.
    void SetupUI(const EventRecord& m, const Common::Api::EventUserStatus& s);
    // Takes copies, since it waits for the figures to load and still reads the settings
    // afterwards. The settings must not be empty.
    Routine ShowCharacter(std::vector<SceneSettingInfo> settings, EventRecord m);
    void SetupVoice(const Common::Api::VoiceMst& voiceMst, const Common::Api::EventUserStatus& s);
    void PlayVoice();
    void ChangeNextVoice();
    void SetVisible();
    CommonUI::EventTop::EventHomeInterface Interface() const;
    Routine SetEventMypageButton();

    // Works on its own copy of the event, because it waits for a picture while the bonus choice is
    // in use.
    Routine SetNextBonusItemToCome(EventRecord m);
    Routine RemainTimeCountDown(std::int64_t seconds);

    void ShowHelpModal();

private:
    Routine Initialize() override;
    Routine ShowEntryLayout();
    Routine ShowEventLayout();
    Routine LoadBackground(std::optional<SceneSettingInfo> setting);
    void SetUpButtons();
    void SetPeriodText();
    void CheckRookieEvent();
    void FadeIn();

    Routine StartBonusEffect(std::vector<std::string> bonusCodes, Action closeAction);
    void PlayEpilogue(std::string ticketCd, Action endAction);
    Routine CoPlayEpilogue(std::string ticketCd, Action endAction);
    void OnClickEntryButton();
    Routine Entry();
    void RecoverableErrorEvent(const Vestra::HTTPCommunication::WWWRecoverableError& error);
    void ItemUseEnd(CommonUI::UseItemModal::UseItemResult result);
    Routine CoItemUseEnd(CommonUI::UseItemModal::UseItemResult result);
    void OnBackButton();
    void OnStoryButton();
    void OnChangePartnerButton();
    void OnBonusListButton();
    void OnRankingButton();
    void OnMinigameButton();
    void OnFeverScheduleButton();
    void OnUseItemButton();

    void ShowNextBonusPicture(const NextBonus::Choice& choice, TexturePtr texture);

    Inject<Common::Events::CommonEventManager> events;

    SceneParam param;
    // Set before SetupUI and SetNextBonusItemToCome run, as both read it to decide what is shown
    // or can be pressed.
    bool isEventActive = false;
    bool isRookieEventEnabeld = true;
    // While this is empty, SetupUI leaves the appeal line hidden.
    std::optional<Common::Api::UserEventStatus> userEventStatus;
    std::optional<Common::Api::EventStoryList> eventStoryList;
    Common::Api::BannerList banner;
    // Can be null; the next-bonus line then goes without the partner's name and the item's image
    // filename.
    Common::Events::BonusMastersPtr masters;
    Common::Api::VoiceMst voiceMst;
    std::optional<SceneSettingInfo> sceneSetting;
    std::int64_t timeStamp = 0;

    // Stays empty until SetupVoice finds a record, and PlayVoice does nothing while it is empty.
    std::optional<Common::Api::VoiceMst::Voice> voiceData;
    // True while the interface is shown. SetVisible flips it on each call.
    bool isAction = true;
    // Emptied when ShowCharacter starts and filled once the figures are ready, so it never names a
    // figure that is still loading. For a pair the left voice comes first.
    std::vector<std::string> shownVoiceCodes;
};

// Binds the references of the controller passed in, which therefore has to exist before the tree
// is built.
Node ScenarioEventMypageLayout(ScenarioEventMypageController& c);

}
