#pragma once

#include "App/Common/Api/Response/Banner.h"
#include "App/Common/Api/Response/Party.h"
#include "App/Common/Api/Response/Voice.h"
#include "App/Common/Events/EventBonus.h"
#include "App/Common/Framework/Framework.h"
#include "App/CommonUI/EventTop/EventHomeController.h"
#include "App/CommonUI/UseItemModal/UseItemModalParams.h"
#include "App/Navigation/PartyEvent.h"
#include "Vestra/HTTPCommunication/WWWRecoverableError.h"

#include "Engine/Core/SceneObject.h"

#include <array>
#include <optional>

namespace App::Common::Events
{
class PartyEventManager;
}

namespace App::PartyEvent
{

class PartyEventFeverScheduleModalController;
class PartyEventFirstPresentModalController;
class PartyEventGuideModalController;
class PartyEventItemUseController;
class PartyLevelGauge;

/// The party event's home: the join before the player has joined, then the partner with its lines, the party level
/// and points, the rank, the next bonuses and the ways to the party's other screens.
class PartyEventMypageController : public CommonUI::EventTop::EventHomeController
{
public:
    using SceneParam = Navigation::PartyEventMypage::SceneParam;
    using EventRecord = Common::Api::PartyMst::PartyEvent;
    using Bonus = EventRecord::BonusList::Bonus;
    using Reward = Common::Api::EventReward;

    struct LocalizeKey
    {
        static constexpr char HelpModalTitle[] = "PARTY_EVENT_MYPAGE_HELP_MODAL_TITLE";
        static constexpr char PeriodUntilAt[] = "PARTY_EVENT_MYPAGE_PERIOD_UNTIL_AT";
        static constexpr char PeriodEndAt[] = "PARTY_EVENT_MYPAGE_PERIOD_END_AT";
        static constexpr char PeriodEndAtMessage[] = "PARTY_EVENT_MYPAGE_PERIOD_END_AT_MESSAGE";
        static constexpr char TutorialUrl[] = "TUTORIAL_PARTY_EVENT_URL";
        static constexpr char FirstPresentTitle[] = "PARTY_EVENT_FIRST_PRESENT_TITLE";
        static constexpr char FirstPresentTopText[] = "PARTY_EVENT_FIRST_PRESENT_MODAL_TOP_TEXT";
        static constexpr char LoginPresentTitle[] = "PARTY_EVENT_LOGIN_PRESENT_TITLE";
        static constexpr char AmLoginPresentTopText[] = "PARTY_EVENT_AM_LOGIN_PRESENT_MODAL_TOP_TEXT";
        static constexpr char PmLoginPresentTopText[] = "PARTY_EVENT_PM_LOGIN_PRESENT_MODAL_TOP_TEXT";
        static constexpr char NextBonusEarlyPartyLevelBonus[] = "PARTY_EVENT_MYPAGE_NEXT_BONUS_EARLY_PARTY_LEVEL_BONUS";
        static constexpr char NextBonusRanking[] = "PARTY_EVENT_MYPAGE_NEXT_BONUS_RANKING";
        static constexpr char NextBonusTime[] = "PARTY_EVENT_MYPAGE_NEXT_BONUS_TIME";
    };

    /// The kinds of next bonus, in the order tried.
    enum class BonusType
    {
        EarlyPpartyLevelBonus,
        RankingBonus
    };

    /// The first by display priority, the list's order kept among equals; none of an empty list.
    static std::optional<Reward> FirstByPriority(std::vector<Reward> items);
    /// The countdown's text arguments: hours, minutes and seconds.
    static std::array<std::int64_t, 3> SplitTime(std::int64_t seconds);
    /// The login bonus's line by the server's time of day.
    static const char* LoginTopTextKey(int hourOfDay);
    /// The bonuses of the codes, in their order; a code that names none is left out.
    static std::vector<Bonus> BonusesOf(const EventRecord& m, const std::vector<std::string>& codes);
    /// The next-bonus line of the ranking: its text, none for an event without a ranking bonus, and the first item of
    /// the first ranking bonus, none when it has no item.
    struct RankingLine
    {
        const char* textKey = nullptr;
        std::optional<Reward> item;
    };
    static RankingLine RankingLineOf(const EventRecord& m);

    // The join face.
    Ref<CommonText> eventEndDateTimeText;

    // The joined face.
    Ref<SceneObject> eventEndPanel;
    Ref<CommonText> eventEndText;
    Ref<SceneObject> bonusList;
    std::vector<Ref<CommonButton>> listBonusListButton;
    std::vector<Ref<SceneObject>> notEntryHideObjects;
    Ref<CommonText> partyPtValueText;
    Ref<PartyLevelGauge> partyLevelGauge;
    Ref<MyPage::StaminaGauge> staminaGauge;
    Ref<SceneObject> feverIcon;
    Ref<CommonButton> minigameButton;
    Ref<CommonButton> feverScheduleButton;
    Ref<CommonButton> playPrologueButton;
    Ref<CommonUI::SwitchToggle> uiSwitchToggle;
    std::vector<Ref<SceneObject>> offHideObjects;
    std::vector<Ref<SceneObject>> offViewObjects;

    // The next bonuses.
    Ref<RawImage> partyLevelBonusImage;
    Ref<CommonButton> partyLevelBonusButton;
    Ref<RawImage> bonusImage;
    Ref<CommonButton> bonusButton;
    Ref<SceneObject> nextBonusTimeObject;
    Ref<CommonText> nextBonusTimeText;

    // Dialogs.
    Ref<PartyEventFeverScheduleModalController> feverModal;
    Ref<PartyEventFirstPresentModalController> firstPresentModal;
    Ref<PartyEventGuideModalController> guideModalController;
    Ref<CommonUI::EventBonus::EventBonusPopupController> partyEventBonusPopupController;
    Ref<PartyEventItemUseController> partyEventItemUseController;
    Ref<CommonUI::ItemDetail::ItemDetailModalController> itemDetailModalController;
    Ref<CommonUI::WebDialog::BasicWebViewModalController> basicWebViewModal;

    void SetupUI(const EventRecord& m, const Common::Api::PartyUserStatus& s);
    void ChangeNextVoice();
    void SetVisible();
    CommonUI::EventTop::EventHomeInterface Interface() const;

    // The bonuses of a visit, the next-bonus panel and the refresh after an item use.
    void ShowJoinedEventBonus(EventRecord m, std::vector<std::string> codes, Action endAction);
    void ShowLoginMypageBonus(EventRecord m, std::vector<std::string> codes, Action endAction);
    void ShowBonusEffect(EventRecord m, std::vector<std::string> codes, Action endAction);
    Routine StartPartyBonusEffect(std::vector<std::string> codes, Action endAction);
    Routine ShowGuideModal(Action endAction);
    Routine SetNextBonusItemToCome(EventRecord m, Common::Api::PartyUserStatus s);
    Routine RemainTimeCountDown(std::int64_t seconds);
    void ItemUseEnd(std::string eventCd, CommonUI::UseItemModal::UseItemResult result);

private:
    Routine Initialize() override;
    Routine ShowEntryFace();
    Routine ShowJoinedFace();
    Routine LoadBackground();
    void SetPeriodText();
    void BindButtons();
    void FadeIn();
    void ShowHelpModal();

    /// The one-item dialog of a join or login bonus, when the first of that type has an item to show.
    void ShowFirstPresent(const EventRecord& m, const std::vector<std::string>& codes, std::string_view bonusType,
                          const std::string& title, const char* topTextKey, Action next);
    Routine LoadNextBonusImage(Ref<RawImage> image, Ref<CommonButton> button, std::optional<Reward> item);
    void OpenItemDetail(Reward present, TexturePtr texture);
    Routine CoItemUseEnd(std::string eventCd, CommonUI::UseItemModal::UseItemResult result);

    /// `onStarted` runs once the story player has started.
    void PlayEpilogue(std::string ticketCd, Action endAction, Action onStarted = {});
    Routine CoPlayEpilogue(std::string ticketCd, Action endAction, Action onStarted);
    void OnClickEntryButton();
    Routine EntryRequest();
    void RecoverableErrorEvent(const Vestra::HTTPCommunication::WWWRecoverableError& error);
    void OnUseItemButton();

    void BuildVoiceList(const Common::Api::PartyUserStatus& s);

    Inject<Common::Events::PartyEventManager> partyEvents;

    SceneParam param;
    bool isEventActive = false;
    bool isFirstTransition = false;
    bool isAction = true;
    std::int64_t timeStamp = 0;
    std::vector<std::string> bonusCodes;
    bool hasLevelBonusItem = false;

    Common::Events::BonusMastersPtr masters;
    Common::Api::VoiceMst voiceMst;
    Common::Api::BannerList banner;
    Common::Api::PartyUserMypage partyUserMypage;
    Common::Api::PartyBonusEarlylist partyBonusEarlylist;
};

Node PartyEventMypageLayout(PartyEventMypageController& c);

}
