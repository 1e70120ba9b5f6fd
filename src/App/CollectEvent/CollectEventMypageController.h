/*
 * Declares the home page's controller, with the scene parts it drives, its text keys and the state
 * shared by start-up, buttons and refreshes. The scene parts are public, so the layout function
 * can reach them, while the fetched data and the start-up steps are private. Start-up copies the
 * event and the player's status from the shared manager into optional members, and the display
 * steps work on those copies. Some handlers and helpers are also called before the copies exist,
 * so what they may read depends on their callers.
 */
#pragma once

#include "App/CollectEvent/CollectEventKinds.h"
#include "App/Common/Api/Response/Banner.h"
#include "App/Common/Api/Response/CollectUser.h"
#include "App/Common/Api/Response/Item.h"
#include "App/Common/Api/Response/Ranking.h"
#include "App/Common/Api/Response/Voice.h"
#include "App/Common/Events/EventBonus.h"
#include "App/Common/Framework/Framework.h"
#include "App/CommonUI/EventTop/EventHomeController.h"
#include "App/CommonUI/UseItemModal/UseItemModalParams.h"
#include "App/Navigation/CollectEvent.h"
#include "Engine/Core/Component.h"
#include "Vestra/HTTPCommunication/WWWRecoverableError.h"

#include <array>

#include <optional>

namespace App::Common::Events
{
// Only named as a template argument in this header, so a declaration is enough; the .cpp that
// calls it includes the full type.
class CollectEventManager;
}

namespace App::CommonUI::CollectEvent
{
// These dialogs appear here only inside Ref, which spares the includers of this header their full
// definitions.
class CollectEventFeverScheduleModalController;
class CollectEventFirstPresentModalController;
class CollectEventGuideModalController;
class CollectEventSelectCharaUseItemModalController;
class CollectEventUseItemModalController;
}

namespace App::CollectEvent
{

class CollectEventCollectItemTransitionPopupController;

/// The three texts and the icon of the use-item button, in the layout of one kind.
struct UseItemButtonTexts
{
    Ref<CommonText> upper;
    Ref<CommonText> middle;
    Ref<CommonText> lower;
    // May be unset: LoadUseItemIcon tests it before giving it a texture.
    Ref<RawImage> icon;
};

/// The hub of a collect event of any kind: the entry page before the player has joined, then the home character
/// with its lines, the player's counts, rank and next bonuses, and the ways to item use and the event's other screens.
class CollectEventMypageController : public CommonUI::EventTop::EventHomeController
{
public:
    using SceneParam = Navigation::CollectEventMypage::SceneParam;
    using EventRecord = Common::Api::CollectMst::CollectEvent;
    using Route = EventRecord::Route;
    using Stage = Route::Stage;
    using VoteChara = EventRecord::VoteChara;
    using Reward = Common::Api::EventReward;

    static constexpr char UseItemImageOn[] = "collect_button_on";
    static constexpr char UseItemImageOff[] = "collect_button_off";
    static constexpr char UseItemImageDisable[] = "collect_button_disable";
    static constexpr char ChangePartnerImage[] = "collect_icon_choicecharacter";
    static constexpr char VoteChangePartnerImage[] = "election_icon_choicecharacter";
    // Sent by RouteFirstVisit in the place of a character's code when a contribute event makes the
    // choice for the player.
    static constexpr char RandomCollectVoteCharaCd[] = "999";

    struct LocalizeKey
    {
        // Localized first and then used as the format for the end date, so a translation has to be
        // a valid date format. PeriodEndAt, by contrast, is shown as it is.
        static constexpr char PeriodUntilAt[] = "COLLECT_EVENT_MYPAGE_PERIOD_UNTIL_AT";
        static constexpr char PeriodEndAt[] = "COLLECT_EVENT_MYPAGE_PERIOD_END_AT";
        static constexpr char RouteName[] = "COLLECT_EVENT_MYPAGE_ROUTE_NAME";
        static constexpr char RouteAndStageName[] = "COLLECT_EVENT_MYPAGE_ROUTE_AND_STAGE_NAME";
        static constexpr char ItemGetButton[] = "COLLECT_EVENT_MYPAGE_GET_BUTTON";
        static constexpr char NextBonusEarly[] = "COLLECT_EVENT_MYPAGE_NEXT_BONUS_EARLY";
        static constexpr char RankingBonus[] = "COLLECT_EVENT_MYPAGE_RANKING_BONUS";
        static constexpr char EarlyBonus[] = "COLLECT_EVENT_MYPAGE_EARLY_BONUS";
        static constexpr char NextBonusEventEnd[] = "COLLECT_EVENT_MYPAGE_NEXT_BONUS_EVENT_END";
        static constexpr char RankLabel[] = "COLLECT_EVENT_RANKING_RANK_LABEL";
        static constexpr char RankUncontedLabel[] = "COLLECT_EVENT_RANKING_UNCOUNTED_LABEL";
        static constexpr char RankNotContains[] = "COLLECT_EVENT_RANKING_NOT_CONTAINS_RANKING_LABEL";
        static constexpr char RankNotEntry[] = "COLLECT_EVENT_RANKING_NOT_ENTRY_RANKING_LABEL";
        static constexpr char RankHisOnly[] = "COLLECT_EVENT_RANKING_HIS_ONLY_RANKING_LABEL";
        // Formatted with the stage number, so its text needs a place for one value.
        static constexpr char StageNo[] = "COLLECT_EVENT_MYPAGE_STAGE_NO";
        // Shown by OnChoiceRefused for a refusal that is not explained by the end of the play
        // period.
        static constexpr char NoticeNotInPeriod[] = "COLLECT_EVENT_MYPAGE_CHOICE_REFUSED";
        // The keys that differ by kind, which the kinds' table names.
        static constexpr char HelpModalTitle[] = "COLLECT_EVENT_MYPAGE_HELP_MODAL_TITLE";
        static constexpr char VoteHelpModalTitle[] = "COLLECT_EVENT_MYPAGE_VOTE_HELP_MODAL_TITLE";
        static constexpr char TotalPlayTouchCountValue[] = "COLLECT_EVENT_MYPAGE_TOTAL_PLAY_TOUCH_COUNT_VALUE";
        static constexpr char TotalPlayVoteCountValue[] = "COLLECT_EVENT_MYPAGE_TOTAL_PLAY_VOTE_COUNT_VALUE";
        static constexpr char ItemUseButtonMiddle[] = "COLLECT_EVENT_MYPAGE_USE_BUTTON_MIDDLE";
        static constexpr char TouchButtonMiddle[] = "COLLECT_EVENT_MYPAGE_TOUCH_BUTTON_MIDDLE";
        static constexpr char VoteButtonMiddle[] = "COLLECT_EVENT_MYPAGE_VOTE_BUTTON_MIDDLE";
        static constexpr char NextBonus[] = "COLLECT_EVENT_MYPAGE_NEXT_BONUS";
        static constexpr char NextTouchBonus[] = "COLLECT_EVENT_MYPAGE_NEXT_TOUCH_BONUS";
        static constexpr char NextVoteBonus[] = "COLLECT_EVENT_MYPAGE_NEXT_VOTE_BONUS";
        // BuildMainPage gets the label key through the wording of `kind`, not by naming one of
        // these three, so a new kind brings its key in the table.
        static constexpr char TotalPlayUseCountLabel[] = "COLLECT_EVENT_MYPAGE_TOTAL_PLAY_USE_COUNT_LABEL";
        static constexpr char TotalPlayTouchCountLabel[] = "COLLECT_EVENT_MYPAGE_TOTAL_PLAY_TOUCH_COUNT_LABEL";
        static constexpr char TotalPlayVoteCountLabel[] = "COLLECT_EVENT_MYPAGE_TOTAL_PLAY_VOTE_COUNT_LABEL";
        static constexpr char BottomText[] = "COLLECT_EVENT_FIRST_PRESENT_MODAL_BOTTOM_TEXT";
        static constexpr char BottomTouchText[] = "COLLECT_EVENT_FIRST_PRESENT_MODAL_BOTTOM_TOUCH_TEXT";
        static constexpr char BottomVoteText[] = "COLLECT_EVENT_FIRST_PRESENT_MODAL_BOTTOM_VOTE_TEXT";
    };

    /// The rank line's text. `isRankingCounting`: the server is counting the ranking now.
    static const char* DisplayRankKey(bool isEntry, bool isVoteOnlyRanking, bool isRankingCounting, int rank,
                                      bool rankinFlg, bool rankingTallyFlg);
    /// Whether a bonus's picture must be loaded although `shown` is on show: a present of another code, or another
    /// kind of reward.
    static bool CheckLoadImage(const Reward& item, const std::optional<Reward>& shown);
    /// The reward shown for a bonus: the first of its rewards in the order of their kinds.
    static std::optional<Reward> FirstByPriority(std::vector<Reward> items);
    /// The hours, minutes and seconds of a countdown, the hours not wrapped at a day.
    static std::array<std::int64_t, 3> SplitRemainTime(std::int64_t seconds);

    // The entry page.
    Ref<CommonText> eventEndDateText;

    // The main page.
    /// The route name's and the stage's row, closed when it shows neither.
    Ref<SceneObject> routeRow;
    Ref<CommonText> routeNameText;
    Ref<SceneObject> stageObject;
    Ref<CommonText> stageText;
    Ref<CommonText> totalCountLabelText;
    Ref<CommonText> totalCountText;
    Ref<SceneObject> feverIcon;
    // Always set opposite to `earlyRankingBonusObject` by SetEventEndTexts, so the start-up leaves
    // just one of the two active.
    Ref<SceneObject> eventEndPanel;
    Ref<SceneObject> earlyRankingBonusObject;
    // All of these buttons share the one handler OnBonusListButton, which is given no hint of
    // which was tapped.
    std::vector<Ref<CommonButton>> listBonusListButton;
    Ref<CommonUI::SwitchToggle> switchToggleUseItem;
    /// By the kind's number; the kinds without a layout have none.
    std::array<UseItemButtonTexts, 6> useItemTexts;
    Ref<AtlasImage> useItemButtonImage;
    Ref<CommonButton> getItemButton;
    Ref<CommonText> getItemButtonText;
    Ref<CommonButton> scheduleButton;
    // Shown only when there is another route or character to change to; BindMainButtons holds the
    // rule for each kind.
    Ref<CommonButton> changePartnerButton;
    Ref<AtlasImage> changePartnerIcon;
    Ref<CommonButton> lpButton;
    Ref<CommonButton> prologueButton;
    Ref<CommonUI::SwitchToggle> uiSwitchToggle;
    std::vector<Ref<SceneObject>> interfaceObjects;
    std::vector<Ref<SceneObject>> hiddenInterfaceObjects;

    // The bonuses to come.
    Ref<RawImage> nextBonusImage;
    Ref<CommonButton> nextBonusButton;
    Ref<CommonText> bonusTitleText;
    // The event's early bonus and ranking bonus share this one place, filled by
    // SetEarlyOrRankingBonusItem.
    Ref<RawImage> earlyOrRankingBonusImage;
    Ref<CommonButton> earlyOrRankingBonusButton;
    Ref<SceneObject> timeObject;
    Ref<CommonText> timeText;

    // Dialogs.
    Ref<CommonUI::ItemDetail::ItemDetailModalController> itemDetailModal;
    Ref<CommonUI::EventBonus::EventBonusPopupController> bonusPopup;
    Ref<CommonUI::CollectEvent::CollectEventFeverScheduleModalController> feverScheduleModal;
    Ref<CommonUI::CollectEvent::CollectEventFirstPresentModalController> firstPresentModal;
    Ref<CommonUI::CollectEvent::CollectEventGuideModalController> guideModal;
    Ref<CommonUI::CollectEvent::CollectEventUseItemModalController> useItemModal;
    Ref<CommonUI::CollectEvent::CollectEventSelectCharaUseItemModalController> selectCharaUseItemModal;
    Ref<CollectEventCollectItemTransitionPopupController> collectItemTransitionPopup;
    Ref<CommonUI::WebDialog::BasicWebViewModalController> webViewModal;

    // The display, at start-up and after each refresh.
    void SetupUI(const EventRecord& collectEvent, const Route* selectRoute, const Stage* selectStage,
                 const Common::Api::CollectUserStatus& collectUserStatus, bool isFirst);
    void SetupVoice(const EventRecord& collectEvent, const Common::Api::CollectUserStatus& collectUserStatus,
                    const std::string& charaCd);
    std::string DisplayRank(int rank, bool rankinFlg, bool rankingTallyFlg, bool isEntry) const;
    // Event and status come by value, so the routine keeps its own copies across its waits even if
    // a refresh replaces the members. An empty `onComplete` is allowed: the start-up passes one
    // and awaits the routine instead.
    Routine SetNextBonusItem(EventRecord collectEvent, Common::Api::CollectUserStatus collectUserStatus,
                             Action onComplete);
    Routine SetEarlyOrRankingBonusItem(EventRecord collectEvent, Common::Api::CollectBonusEarlyList bonusEarlylist);
    Routine RemainTimeCountDown(Ref<CommonText> textField, std::int64_t remainTimeSec);
    // Called by AfterFadeIn on an ordinary visit, so the first line comes when the page can be
    // seen.
    void ChangeNextVoice();
    void SetVisible();
    CommonUI::EventTop::EventHomeInterface Interface() const;

    // The buttons.
    void OnClickBackButton();
    void OnPresentBoxButton();
    void OnScheduleButton();
    void OnRankingButton();
    void OnHelpButton();
    void OnChangePartnerButton();
    void OnBonusListButton();
    void OnGetItemButton();
    void OnUseItemButton();
    // RouteFirstVisit also calls this without a tap, before Initialize has filled `collectEvent`,
    // `userStatus` and `kind`. It must therefore not depend on them; `param` and `collect` are
    // ready by then.
    void OnLpButton();
    void OnClickEntryButton();
    Routine StartBonusEffect(Common::Api::CollectItemUse collectItemUse, Action closeAction);
    Routine UpdateUI(Action callback);
    // What should follow the guide is passed in as the action: AfterFadeIn hands over
    // ShowFirstPresentModal, which keeps the two dialogs from opening together.
    Routine ShowGuidModal(Action closeEndAction);
    void ShowFirstPresentModal();

    bool IsOpeningSelectCharaUseItemModal() const { return isOpeningSelectCharaUseItemModal; }

private:
    // Private although it overrides, so it is started through the base class and not by users of
    // this class.
    Routine Initialize() override;
    /// Sets `goesOn` when the start-up goes on here.
    Routine RouteFirstVisit();
    // Must run after the event and status are copied and before either builder, which read its
    // results.
    void ChooseCharacter();
    // Expects the packages to be loaded and the response lists to be read. It also serves players
    // who have not joined, once play is over.
    Routine BuildMainPage();
    // For the play period and players who have not joined. If it starts the prologue, it returns
    // before the page has been faded in.
    Routine BuildEntryPage();
    Routine LoadVoteThumbnails(bool isLarge);
    Routine LoadBackground(std::string bgCd);
    Routine LoadUseItemIcon(bool isActive);
    void BindMainButtons();
    void SetUpChrome();
    void SetEventEndTexts();
    // The last step of both builders. With a prologue it runs as the callback for the started
    // story, so it must not count on the builder's routine still being alive.
    void FinishStartUp();
    void AfterFadeIn();
    /// `onStarted` runs once the story player has started.
    void PlayPrologue(Action endAction, Action onStarted = {});
    // Started by OnClickEntryButton with input already off. Success leaves for another scene, so
    // only the refusal handler turns input on again.
    Routine Entry();
    // Serves both the entry and the contribute event's choice. The second happens before
    // `collectEvent` and `userStatus` are copied, so neither may be read here.
    void OnChoiceRefused(const Vestra::HTTPCommunication::WWWRecoverableError& error);

    bool IsInUseWindow() const;
    void OnUseItemFinished(CommonUI::UseItemModal::UseItemResult result);
    void ShowItemDetail(Reward item, TexturePtr texture);
    /// The five reward masters, once a page; `hasRewardMasters` tells whether they came.
    Routine LoadRewardMasters();

    // Holds the latest answer of the server. The optional members below are copies and do not
    // follow a later request by themselves.
    Inject<Common::Events::CollectEventManager> collect;

    SceneParam param;
    // Comes from KindOf and is not freed here. Null stands for an unknown kind, and then the page
    // has no wording and no use-item icon.
    const CollectEventKind* kind = nullptr;
    // Taken once at start-up and passed to the banner list; it does not move on while the page is
    // open.
    std::int64_t timeStamp = 0;
    // A snapshot from start-up, so all parts of the page agree on the period even if it ends
    // during the build.
    bool isEventActive = false;
    bool isFirstTransition = false;
    // While true, the home character's lines are silenced by the condition given to `voiceLines`.
    bool isOpeningSelectCharaUseItemModal = false;
    bool isAction = true;
    // Set by the callback of the package loading, and awaited before the first package is looked
    // up.
    bool isReadyLoadPackage = false;
    bool hasRewardMasters = false;
    bool goesOn = false;

    // Empty until the routing lets the start-up go on. The builders use it without a test, so they
    // must not run earlier.
    std::optional<EventRecord> collectEvent;
    std::optional<Common::Api::CollectUserStatus> userStatus;
    // Filled for the Normal and Touch kinds, while `selectVoteChara` belongs to Vote and
    // Contribute; the unused one stays empty.
    std::optional<Route> selectRoute;
    std::optional<Stage> selectRouteStage;
    // Empty when the vote character has no entry in the home list, in which case the lookup of its
    // picture finds none.
    std::string selectMypageCharaCd;
    std::optional<VoteChara> selectVoteChara;
    // Not necessarily the character of the chosen route: on a single-route Normal event
    // BuildMainPage replaces it with the random home character.
    std::string viewCharaCd;
    // Where it comes from depends on the kind: the home character or the route for Normal, the
    // stage's base figure for Touch, the home list for the vote kinds.
    std::string charaImageCd;
    // Empty selects the event's own picture without the blur, so it is a valid value and not an
    // error.
    std::string bgCd;

    Common::Api::BannerList bannerList;
    Common::Api::CollectBonusEarlyList bonusEarlyList;
    // Its `rank_list` sets the order and the number of the thumbnails, and its length also decides
    // their size for a contribute event.
    Common::Api::CollectRankingVoteStatus collectRankingVoteStatus;
    Common::Api::VoiceMst voiceMst;
    /// Shown in a card reward's detail.
    Common::Api::CardSkill cardSkill;
    Common::Events::BonusMastersPtr masters;
    std::optional<Common::Api::ItemMst::Item> itemOfItemMst;
    std::optional<Common::Api::ItemList::Item> itemOfItemList;
    // Indexed like `rank_list`, so a new ranking status calls for LoadVoteThumbnails again.
    // Entries may be null.
    std::vector<TexturePtr> collectVoteThumbnailList;
    std::vector<TexturePtr> resultCharaThumbnailList;
    std::optional<Reward> nextBonusItem;
    std::optional<Reward> earlyOrRankingBonusItem;

    // Codes are added in the order shown and without a check for repeats, so the same line can
    // appear more than once.
    std::vector<std::string> linesShown;
};

// Takes an existing controller by reference and, being no friend of the class, can reach only its
// public members.
Node CollectEventMypageLayout(CollectEventMypageController& c);

}
