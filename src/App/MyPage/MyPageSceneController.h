/*
 * Drives the home page as one component. Starting it launches the Initalize coroutine, and the
 * private methods are grouped by the stage they serve: start-up, the partner's card and messages,
 * the buttons with their badges, and the queue of steps shown on arrival. These groups share state
 * through members: the API responses, the card and message state, and the queue. Widgets and
 * dialogs are public Refs, open to MyPageLayout, while services come in through Inject. Because
 * much of the work is done by coroutines, a tap can arrive while another routine is suspended
 * halfway.
 */
#pragma once

#include "App/Common/Api/Response/AdNetwork.h"
#include "App/Common/Api/Response/Banner.h"
#include "App/Common/Api/Response/Card.h"
#include "App/Common/Api/Response/Chara.h"
#include "App/Common/Api/Response/Mission.h"
#include "App/Common/Api/Response/News.h"
#include "App/Common/Api/Response/UserBadge.h"
#include "App/Common/Api/Response/UserEventStatus.h"
#include "App/Common/Api/Response/UserMypage.h"
#include "App/Common/Api/Response/UserStatus.h"
#include "App/Common/Chrome/FooterController.h"
#include "App/Common/Chrome/HeaderController.h"
#include "App/Common/ResourceDataRequest/Package.h"
#include "App/Common/StoryPlayer/CommonStoryPlayerController.h"
#include "App/Common/UI/Modal/TutorialInfoModalController.h"
#include "App/Common/UI/Modeless/ModelessLaunchers.h"
#include "App/CommonUI/FreeTicket/FreeTicketCoolDownModalController.h"
#include "App/CommonUI/News/PrivateNewsPopupController.h"
#include "App/CommonUI/Prompts/PresentAppealModal.h"
#include "App/CommonUI/TermsOfService/TermsOfServiceManager.h"
#include "App/CommonUI/WebDialog/BasicWebViewModalController.h"
#include "App/MyPage/InitInsertWindowController.h"
#include "App/MyPage/MyPageRules.h"
#include "App/Shop/StorePurchase/StorePurchaseVariants.h"

namespace App::CommonScene
{
// Declared without a definition, as are the classes in the blocks below, because the controller
// refers to them only through Ref and Inject. A source file that calls one of them needs that
// class's own header.
class MenuModalController;
}

namespace App::Banner
{
class BannerListController;
}

namespace App::LoginBonus
{
class LoginBonusController;
class BirthdayLoginBonusPopupController;
class TotalLoginBonusPopupController;
}

namespace App::RookieEvent
{
class RookieEventPromoteModalController;
}

namespace App::CommonUI::PromoteFever
{
class CollectEventPromoteFeverModalController;
class PartyEventPromoteFeverModalController;
class ScenarioEventPromoteFeverModalController;
}

namespace App::Shop::SetOffer
{
class MyPageSetOfferController;
}

namespace App::Shop::SubscriptionShop
{
class SubscriptionLoginBonusController;
}

namespace App::MyPage
{

class MonthlySpecialSaleModalController;
class MyPageTouchArea;
class RoundModalController;
class SpecialSaleModalController;
class StaminaGauge;

// The enumerators stand in the same order that SortEventButtons uses for events starting at one
// time, and each has its own ButtonImageEventIcon constant. A new kind needs a place in both.
enum class EventIconType
{
    Scenario,
    Collect,
    Vote,
    Party
};

// One event waiting for a button. A record whose StartedAt is left at 0 sorts ahead of those with
// a real start time, since the earliest comes first.
struct EventButtonData
{
    std::string EventCd;
    EventIconType eventIconType = EventIconType::Scenario;
    std::int64_t StartedAt = 0;
};

/// Where payment is on the web ("is3dedur"), the page prepares no store and offers neither the pass nor sets.
bool IsStoreOff();

/// Earliest first; at one time scenario, collect, vote, party.
void SortEventButtons(std::vector<EventButtonData>& records);

// Pairs the tap target with its icon, so that one entry of listEventButton reaches both.
class EventEntranceButton : public Component
{
public:
    Ref<CommonButton> button;
    Ref<AtlasImage> icon;
};

/// The hub: the partner's card with what they say, the way to every feature, and the popups of each arrival.
class MyPageSceneController : public Component
{
public:
    static constexpr float MypageBgChangeTimeSecond = 0.2f;
    static constexpr float MypageButtonAppealChangeTimeSecond = 5.0f;
    static constexpr float MypageButtonAppealFadeTimeSecond = 0.2f;
    static constexpr int RoundModalFreeTicketNum = 4;
    // 259200 / 86400 = 3, so the span is three days. Compare it with a difference of two
    // timestamps in seconds, without multiplying by 60.
    static constexpr int RookieEventPromoteEntryAfterMinutes = 259200; ///< Seconds, whatever the name says.
    // These names are char arrays: compare them by content, through std::string, since == between
    // two arrays compares addresses.
    static constexpr char TransitionSceneNone[] = "Default";
    static constexpr char ButtonAnimationFade[] = "Fade";
    static constexpr char ButtonImageNewStory[] = "mypage_btn_function_1_new";
    static constexpr char ButtonImageEventIconScenario[] = "mypage_icon_scenario";
    static constexpr char ButtonImageEventIconCollect[] = "mypage_icon_collect";
    static constexpr char ButtonImageEventIconVote[] = "mypage_icon_vote";
    static constexpr char ButtonImageEventIconParty[] = "mypage_icon_party";
    static constexpr char MypageTutorialInfoModalCharaCd[] = "10";
    static constexpr char MypageTutorialInfoModalVoiceCd[] = "10_common_265";
    static constexpr char TakeOverTutorialInfoModalCharaCd[] = "9";
    static constexpr char TakeOverTutorialInfoModalVoiceCd[] = "9_tutorial_264";
    static constexpr char AdvertisementTutorialInfoModalCharaCd[] = "10";
    static constexpr char AdvertisementTutorialInfoModalVoiceCd[] = "10_tutorial_264";
    static constexpr float voiceTimeMax = 10;
    static constexpr float noVoiceTimeMax = 15;

    // Not constexpr, unlike the constants above, so it needs exactly one definition in a source
    // file. It is also built at run time, so the initialiser of another file's static must not
    // rely on it.
    static const std::vector<Package> UsePackageList;

    /// The page's texts, by key.
    struct LocalizeKey
    {
        static constexpr char Yes[] = "YES";
        // Shares its key with Yes, so a new wording for "YES" changes the text in both uses.
        static constexpr char PositiveButton[] = "YES";
        static constexpr char No[] = "NO";
        static constexpr char NoticeTitle[] = "NOTICE_TITLE";
        static constexpr char TransitonRedrawModalTitle[] = "GACHA_TRANSITION_REDRAW_MODAL_TITLE";
        static constexpr char TransitonRedrawModalText[] = "GACHA_TRANSITION_REDRAW_MODAL_TEXT";
        static constexpr char OutOfTermRedrawModalTitle[] = "GACHA_OUTOFTERM_REDRAW_MODAL_TITLE";
        static constexpr char OutOfTermRedrawModalText[] = "GACHA_OUTOFTERM_REDRAW_MODAL_TEXT";
        static constexpr char TutorialGachaModalTitle[] = "MYPAGE_TUTORIAL_GACHA_MODAL_TITLE";
        static constexpr char TutorialGachaModalText[] = "MYPAGE_TUTORIAL_GACHA_MODAL_TEXT";
        static constexpr char TutorialStoryListModalTitle[] = "MYPAGE_TUTORIAL_STORY_LIST_MODAL_TITLE";
        static constexpr char TutorialStoryListModalText[] = "MYPAGE_TUTORIAL_STORY_LIST_MODAL_TEXT";
        static constexpr char TutorialTakeoverModalTitle[] = "MYPAGE_TUTORIAL_TAKEOVER_MODAL_TITLE";
        static constexpr char TutorialTakeoverModalText[] = "MYPAGE_TUTORIAL_TAKEOVER_MODAL_TEXT";
        static constexpr char TutorialTakeoverModalPositiveText[] = "MYPAGE_TUTORIAL_TAKEOVER_MODAL_POSITIVE_TEXT";
        static constexpr char TermsOfServiceDisagreeModalTitle[] = "TERMS_OF_SERVICE_DISAGREE_TITLE";
        static constexpr char TermsOfServiceDisagreeModalText[] = "TERMS_OF_SERVICE_DISAGREE_CONTENT";
        static constexpr char TermsOfServiceDisagreeModalPositive[] = "TERMS_OF_SERVICE_DISAGREE_POSITIVE";
        // One key for each unit in which a remaining time can be told: days, hours or minutes.
        static constexpr char SpecialSaleLimitDayText[] = "MYPAGE_SPECIAL_SALE_LIMIT_DAY_TEXT";
        static constexpr char SpecialSaleLimitHourText[] = "MYPAGE_SPECIAL_SALE_LIMIT_HOUR_TEXT";
        static constexpr char SpecialSaleLimitMinutesText[] = "MYPAGE_SPECIAL_SALE_LIMIT_MINUTES_TEXT";
        static constexpr char AppealMessageMissionClear[] = "APPEAL_MESSAGE_MISSION_CLEAR";
        static constexpr char AppealMessageMission[] = "APPEAL_MESSAGE_MISSION";
        static constexpr char AppealMessageFever[] = "APPEAL_MESSAGE_FEVER";
        static constexpr char AppealMessageAvatar[] = "APPEAL_MESSAGE_AVATAR";
        static constexpr char RookieEventPromoteModalMypageMessage[] = "ROOKIE_EVENT_PROMOTE_MODAL_MYPAGE_MESSAGE";
        static constexpr char TutorialTicketSpeedUpModalTitle[] = "FREETICKET_TUTORIAL_MODAL_TITLE";
        static constexpr char TutorialTicketSpeedUpModalMessage[] = "FREETICKET_TUTORIAL_MODAL_MESSAGE_TEXT";
        static constexpr char TutorialModalButtonSkip[] = "SKIP";
        static constexpr char TutorialModalButtonLook[] = "LOOK";
        static constexpr char FreeTicketModalTitle[] = "FREETICKET_MODAL_TITLE";
        static constexpr char AdvertisementTutorialModalTitle[] = "ADVERTISEMENT_TUTORIAL_MODAL_TITLE";
        static constexpr char AdvertisementTutorialInfoModalMessage[] = "ADVERTISEMENT_TUTORIAL_INFO_MODAL_MESSAGE";
        static constexpr char NotSaleError[] = "ITEM_SHOP_ERROR_NOT_SALE";
        static constexpr char ErrorTitle[] = "COMBINED_SALE_SHOP_ERROR_TITLE";
        static constexpr char ErrorPurchaseTitle[] = "COMBINED_SALE_SHOP_ERROR_ITEM_PURCHASE_TITLE";
        static constexpr char ErrorTitle01[] = "COMBINED_SALE_SHOP_ERROR_TITLE_01";
        static constexpr char ErrorTitle02[] = "COMBINED_SALE_SHOP_ERROR_TITLE_02";
        static constexpr char ErrorTitle03[] = "COMBINED_SALE_SHOP_ERROR_TITLE_03";
        // The numbers repeat the keys' own suffixes, gaps included: 02, 08, 09 and 12 have no
        // constant here. Closing the gaps would pair names with the wrong texts.
        static constexpr char Error01[] = "COMBINED_SALE_SHOP_ERROR_01";
        static constexpr char Error03[] = "COMBINED_SALE_SHOP_ERROR_03";
        static constexpr char Error04[] = "COMBINED_SALE_SHOP_ERROR_04";
        static constexpr char Error05[] = "COMBINED_SALE_SHOP_ERROR_05";
        static constexpr char Error06[] = "COMBINED_SALE_SHOP_ERROR_06";
        static constexpr char Error07[] = "COMBINED_SALE_SHOP_ERROR_07";
        // A pointer and not an array like its neighbours, because it takes over the key that
        // StorePurchase owns; the two stay equal without a second copy of the string.
        static constexpr const char* Error10 = Shop::StorePurchase::RestoreFailedMessage;
        static constexpr char Error11[] = "COMBINED_SALE_SHOP_ERROR_11";
        static constexpr char Error13[] = "COMBINED_SALE_SHOP_ERROR_13";
        static constexpr char Error14[] = "COMBINED_SALE_SHOP_ERROR_14";
    };

    // The buttons
    void OnClickPresent();
    void OnClickExchangeShop();
    void OnClickPanelChallenge();
    void OnClickNotice();
    void OnClickPrivateNotice();
    void OnClickAdList();
    void OnClickMinigame();
    void OnClickAvatar();
    void OnClickCommu();
    void OnClickGemShop();
    void OnClickStory();
    void OnClickFreeTicket();
    void OnClickSpecialSale();
    void OnClickCombinedsaleSpecialSale();
    void PrevCard();
    void NextCard();
    void changeNextMessage();

    // The partner's picture
    void OnPointerDown(Vec2 position);
    // Takes a Vec2 as MyPageTouchArea's handlers do, measured from the lower left corner, so x
    // grows to the right. A press at x = 600 released at x = 200 differs by -400, which is a move
    // to the left.
    void OnPointerUp(Vec2 position);

    /// The text of a sale's badge.
    std::string GetRemainTimeText(int seconds);

    Ref<SceneObject> rootObject;
    std::vector<Ref<SceneObject>> inTutorialDisableObjects;

    Ref<CommonButton> presentButton, exchangeShopButton, panelChallengeButton, noticeButton, privateNoticeButton,
        specialBillingSaleButton, specialSetSaleButton, adListButton, minigameButton, storyButton, avatarButton,
        commuButton, freeTicketButton, gemShopButton, messageButton, leftArrowButton, rightArrowButton, bannerButton;
    Ref<Animator> bannerButtonAnimator;
    Ref<RawImage> bannerButtonImage;
    // Holds widgets only. The records they stand for are in listEventButtonData, a separate vector
    // that may be longer or shorter, so an index has to be checked against both sizes.
    std::vector<Ref<EventEntranceButton>> listEventButton;
    std::vector<Ref<Animator>> buttonAnimations;
    Ref<Animator> freeTicketButtonAnimation;
    Ref<AtlasImage> storyButtonImage;
    Ref<Badge> presentBadge, panelChallengeBadge, avatarBadge, commuBadge, noticeBadge, adListBadge,
        specialBillingSaleBadge, specialSetSaleBadge;
    Ref<CommonText> goldText, gemText, ticketCountText, freeTicketCoolDownText;
    Ref<SceneObject> ticketCountObject;
    Ref<CommonText> messageText;
    Ref<SceneObject> messageObject, splitMessageMark, voiceMark;
    Ref<RawImage> bgImage;
    Ref<CanvasGroup> fadeCanvasGroup;
    Ref<MyPageTouchArea> fadePointerTrigger;
    std::vector<Ref<CanvasGroup>> hideUiCanvasGroups;
    std::vector<Ref<SceneObject>> hideUiObjects;
    // Each text goes with the CanvasGroup of the same prefix below; SetButtonAppeal takes one such
    // pair together with its list of texts.
    Ref<CommonText> storyAppealText, minigameAppealText;
    Ref<CanvasGroup> storyAppealGroup, minigameAppealGroup;
    Ref<StaminaGauge> staminaGauge;
    Ref<SceneObject> storyTutorialArrow;

    Ref<Banner::BannerListController> bannerListController;
    Ref<TutorialInfoModalController> tutorialInfoModal;
    Ref<BasicWebViewModalController> webViewModal;
    Ref<CommonUI::News::PrivateNewsPopupController> privateNewsPopup;
    Ref<CommonUI::Prompts::PresentAppealModal> presentAppealModal;
    Ref<CommonUI::FreeTicket::FreeTicketCoolDownModalController> freeTicketCoolDownModal;
    Ref<LoginBonus::TotalLoginBonusPopupController> totalLoginBonusPopup;
    Ref<LoginBonus::BirthdayLoginBonusPopupController> birthdayLoginBonusPopup;
    Ref<CommonUI::PromoteFever::ScenarioEventPromoteFeverModalController> scenarioFeverModal;
    Ref<CommonUI::PromoteFever::PartyEventPromoteFeverModalController> partyFeverModal;
    Ref<CommonUI::PromoteFever::CollectEventPromoteFeverModalController> collectFeverModal;
    Ref<SpecialSaleModalController> specialSaleModal;
    Ref<MonthlySpecialSaleModalController> monthlySpecialSaleModal;
    Ref<RookieEvent::RookieEventPromoteModalController> rookieEventPromoteModal;
    Ref<RoundModalController> roundModal;
    Ref<Shop::SetOffer::MyPageSetOfferController> setOfferController;
    Ref<Shop::SubscriptionShop::SubscriptionLoginBonusController> subscriptionLoginBonus;
    Ref<CommonStoryPlayerController> commonStoryPlayer;
    Ref<LoginBonus::LoginBonusController> loginBonusTemplate;
    Ref<CommonUI::TermsOfService::TermsOfServiceManager> termsOfServiceManager;

    // For tests and the bench.
    int CardIndex() const { return cardIndex; }
    bool IsHideUi() const { return isHideUi; }
    int TicketCount() const { return ticketCount; }
    // False has two meanings: the queue is still running, or iiwController has not been created
    // yet. Code that waits for true therefore also waits through the start-up before the queue
    // exists.
    bool IsQueueFinished() const { return iiwController && iiwController->IsFinish(); }
    // Null until a message has been stored. The pointer leads into the optional itself, so the
    // next message overwrites what it points to, and a reset ends its life; read it at once and
    // don't keep it.
    const Api::CardMst::MessagesInfo* LastMessage() const { return lastMsg ? &*lastMsg : nullptr; }

protected:
    // OnStart doesn't wait for the whole coroutine. Code entered from outside, such as OnFrame or
    // a click handler, must therefore allow for page data that still holds its defaults.
    void OnStart() override { StartRoutine(Initalize()); }
    void OnFrame() override;
    void OnDestroyed() override;

private:
    // Start-up
    Routine Initalize();
    // Like the other Routine methods here, this one has to be awaited by a caller that is itself a
    // coroutine, or handed to StartRoutine as OnStart does. A void method such as ReadPageData
    // runs to its end without suspending, so it can't wait for a load.
    Routine LoadPackages();
    Routine RequestApi();
    Routine SetupMyPage();
    Routine SetupUI();
    void ReadPageData();
    void AttachButtons();

    // The partner
    Routine SetBg(int index, bool isFirst);
    // The code is taken by value because a coroutine can outlive the statement that started it. A
    // reference to a caller's temporary string would dangle after the first suspension.
    Routine ShowStill(std::string cardCd, bool isChange);
    // Card and user are copies for the same reason: the lists they come from may be replaced while
    // this routine is suspended.
    Routine ShowAnimatedCard(std::string cardCd, bool isFirst, Api::CardMst::Card card, Api::CardList::UserCard user);
    Routine ShowPlainBackground(int index);
    // The step is signed, so one routine can serve both directions. Keep C++'s remainder in mind
    // when wrapping the index: with 5 cards, (0 - 1) % 5 is -1, while (0 - 1 + 5) % 5 gives 4, the
    // last card.
    Routine ChangeCard(int step);
    Routine FadeCover(float to);
    Routine LiftCover();
    void EndBgChange();
    // A plain function that ends before its caller goes on, so pointers into the lists are enough
    // here, where the coroutines above take copies. A pointer can also be null, so test it before
    // use.
    void UpdateMessageToPlayVoice(const Api::CardMst::Card* card, const Api::CardList::UserCard* user, bool isFirst);
    void UpdateDispMessage(const std::vector<Api::CardMst::MessagesInfo>& messages, bool isUnlock, bool isFirst);
    void ShowMessageText(const std::string& text);
    void VoicePlay();
    void OnVoisePlayEnd(const std::string& voiceTag);
    // The void starter can be called from plain code, while the waiting needs the coroutine
    // DispMessageTimer.
    void StartDispMessageTimer(float changeTime);
    Routine DispMessageTimer(float changeTime);
    void StopMessage();
    void SetHideUi(bool isHide);
    MessageDay Today() const;

    // Buttons, badges and the tutorial
    void SetupTexts();
    void SetupStoryButton();
    void SetNoticeAndBadges();
    void SetSaleButtons();
    void SetAppealTexts();
    void SetEventButton();
    Routine SetBannerMypageButton();
    // Each run owns its copy of the list, so a later change to listStoryAppealText or
    // listMinigameAppealText doesn't reach a run already under way; start a new run to show new
    // texts.
    Routine SetButtonAppeal(std::vector<std::string> list, Ref<CommonText> text, Ref<CanvasGroup> group);
    void SetFreeTicketCoolDown();
    void OnCoolDownChanged(int coolTime);
    Routine CheckTutorialAdvertisement();
    void ShowFreeTicketCoolDown();
    void SetTutorialButtonsEnable(int tutorialId);
    void SetButtonAnimation();
    void SetBackKey();

    // The start-up queue
    Routine InitInsertWindow(Action callback);
    Routine CollectEvents();
    Routine SaveLoginStamps();
    Routine CheckFirstTutorials();
    void CheckPromotions(StartupFacts& facts);
    void AddStep(const PlannedStep& planned);
    // Turns a planned step, which is data, into something the queue can call. The plan comes by
    // reference, so an Action that outlives this call must copy the values it needs and not
    // capture the reference.
    Action StepAction(const PlannedStep& planned);
    void Next();
    // The return of a void step doesn't mean that its dialog is done. RoundModalController::Show,
    // for one, returns before its dialog has even opened, so what should follow a dialog belongs
    // in its close-end action.
    void StepSubscriptionTerms();
    void StepGachaRedraw();
    void StepGachaTutorial();
    void StepStoryTutorial();
    // Steps that take an index can stand in the queue more than once, with a different number each
    // time. The list behind the number must keep its order from planning until the step runs.
    Routine StepLoginStamp(int index);
    Routine StepRefreshStamps();
    Routine StepTotalLoginBonus(int index);
    void StepBirthdayBonus();
    Routine StepEntryFlash(int index);
    void StepTicketSpeedUp();
    void StepTakeover();
    void StepNews();
    Routine StepPresentAppeal();
    void StepRookiePromotion();
    void StepCollectFever();
    void StepScenarioFever(bool isRookie);
    void StepPartyFever();
    void StepMonthlySale();
    void StepSpecialSale();
    void StepCollectToast();
    void StepProgressToasts();
    void StepBadgeRefresh();
    void StepGreeting();
    Routine DecideHeldGacha(std::string gachaCd);
    // The page and the action are held by the coroutine itself, so the caller may drop its own
    // copies while the dialog is open.
    Routine ShowTutorialInfo(TutorialPage page, Action onButton);
    Routine ShowTakeover();
    Routine LaunchProgressToasts();
    void StepSetOffer(int index);
    void StepSubscriberBonus();
    // Takes the record by value, so playback doesn't depend on the list it was read from; the end
    // of the story is reported separately to OnOutlineStoryEnd.
    void PlayOutlineStory(Api::EntryflashGet::Entryflash flash);
    void OnOutlineStoryEnd(const Api::ActionParameter& action);

    Inject<AppSceneManager> sceneManager;
    Inject<ApiRequestManager> api;
    Inject<PackageDataManager> packages;
    Inject<SystemSoundManager> sound;
    Inject<LanguageManager> language;
    Inject<ICommonUIManager> ui;
    Inject<HeaderController> header;
    Inject<FooterController> footer;
    Inject<TextModalController> textModal;
    Inject<VestraAppManager> appManager;
    Inject<CommonScene::MenuModalController> menu;
    Inject<PanelChallengeModelessController> panelChallengeToasts;
    Inject<TitleModelessController> titleToasts;

    // Page data
    Api::CardMst cards;
    // The responses are held by value. Assigning a fresh one destroys the old contents, and with
    // them the targets of pointers or references taken earlier, such as the card and user given to
    // UpdateMessageToPlayVoice.
    Api::CharaMst charaMst;
    Api::MissionMst masterMissionArray;
    Api::UserMypage userMyPage;
    Api::BannerList banner;
    Api::UserBadge userBadge;
    Api::UserStatus userStatus;
    Api::UserEventStatus userEventStatus;
    Api::PrivateNewsList privateNews;
    Api::NewsList newsList;
    Api::CardList userCardList;
    Api::AdNetworkList adNetworkList;
    // Starts at -1, a value that no time since 1970 takes, so "not set" can't be confused with a
    // timestamp of 0.
    std::int64_t tenkTimestamp = -1;

    // The partner
    int cardIndex = 0;
    // A card change runs through several coroutines, so a second swipe can come in the middle of
    // it; this flag lets that call see it. A path that ends a change must clear it, or the page
    // goes on looking busy.
    bool isBgChanging = false;
    bool isHideUi = false;
    std::optional<Api::CardMst::MessagesInfo> lastMsg;
    // -1 is no valid position, so a first message at position 0 doesn't count as a repeat.
    int lastMessageNumber = -1;
    // OnVoisePlayEnd receives a tag too. Comparing it with this one tells the end of the current
    // voice from a late notice about an earlier one.
    std::string voiceTagName;
    std::vector<Api::CardMst::MessagesInfo> messageLists;
    bool isUnlockMessage = false;
    bool isSplitMessage = false;
    // Kept as a member so that a later call can reach a timer already running. Starting another
    // without ending the first would leave two of them counting.
    RoutineHandle voiceTimer;
    Ref<SceneObject> cardAnimObj;
    // Held here because a local in the loading coroutine would let go of the texture as soon as
    // that coroutine ended.
    TexturePtr bgTexture;
    float pointerDownX = 0;

    // Buttons
    std::vector<EventButtonData> listEventButtonData;
    std::vector<std::string> listStoryAppealText;
    std::vector<std::string> listMinigameAppealText;
    int ticketCount = 0;
    // Empty means that no cool-down has been observed yet, which differs from an observed value of
    // 0.
    std::optional<int> observedCoolTime;

    // The queue
    std::optional<InitInsertWindowController> iiwController;
    bool isQueueBuilt = false;
    struct QueueData;
    // A shared_ptr can hold and destroy a type that is only declared here, since its deleter is
    // fixed where the object is created; a unique_ptr would need the full type in the destructor.
    // It also lets a running step keep the data alive with a copy of its own.
    std::shared_ptr<QueueData> queueData;
};

// Register.cpp passes this to Build without naming a component type, so the parameter is what ties
// the layout to its controller.
Node MyPageLayout(MyPageSceneController& c);

}
