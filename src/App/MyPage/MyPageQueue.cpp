/*
 * Plans and plays the row of popups, stories and toasts that greets the player on arriving at the
 * home page. InitInsertWindow gathers the state of events, stamps and first-time tutorials, boils
 * it down to StartupFacts, and turns the planned steps into queued actions. What the popups need
 * beyond a yes or no stays in queueData, which the steps read later, so it must be filled before
 * they run. A step passes control on by calling Next, usually when its popup closes; one that
 * leads the player elsewhere does not call it, and the row ends there.
 */
#include "App/Common/Actions/ActionRunner.h"
#include "App/Common/Advertising/AdUtility.h"
#include "App/Common/Api/Request/GachaRequests.h"
#include "App/Common/Api/Request/MyPageRequests.h"
#include "App/Common/Const/BgmSoundCd.h"
#include "App/Common/Const/Const.h"
#include "App/Common/Const/SceneConst.h"
#include "App/Common/Endpoint/EndpointCheckers.h"
#include "App/Common/Events/CollectEventManager.h"
#include "App/Common/Events/PartyEventManager.h"
#include "App/Common/Events/RookieEventManager.h"
#include "App/Common/Events/ScenarioEventManager.h"
#include "App/Common/Manager/PackageDataManager.h"
#include "App/Common/Manager/SystemSoundManager.h"
#include "App/Common/Manager/UserBadgeManager.h"
#include "App/Common/Models/Gacha.h"
#include "App/Common/ResourceDataRequest/TexturePackages.h"
#include "App/Common/Tutorial/TutorialFirstInfoManager.h"
#include "App/Common/UI/Modeless/ModelessLaunchers.h"
#include "App/Common/UI/UI.h"
#include "App/Common/User/UserConfig.h"
#include "App/CommonUI/News/NewsPopupContent.h"
#include "App/CommonUI/News/NewsPopupController.h"
#include "App/CommonUI/PromoteFever/PromoteFeverModal.h"
#include "App/CommonUI/TermsOfService/TermsOfServiceManager.h"
#include "App/LoginBonus/LoginBonusController.h"
#include "App/LoginBonus/LoginBonusPopups.h"
#include "App/LoginBonus/RewardOfPresent.h"
#include "App/MyPage/MyPageSceneController.h"
#include "App/MyPage/SpecialSaleModalController.h"
#include "App/Navigation/Account.h"
#include "App/Navigation/GachaResult.h"
#include "App/Navigation/MyPage.h"
#include "App/Navigation/PresentBox.h"
#include "App/Navigation/Title.h"
#include "App/RookieEvent/RookieEventPromoteModalController.h"
#include "App/Shop/SetOffer/MyPageSetOfferController.h"
#include "App/Shop/SubscriptionShop/SubscriptionLoginBonusController.h"
#include "Vestra/AppManager/VestraAppManager.h"
#include "Vestra/SceneManager/AppSceneManager.h"
#include "Vestra/User/PreferenceAccess.h"
#include "Vestra/Utilities/UnixTime.h"

namespace App::MyPage
{

using Common::Tutorial::FirstTutorialType;
using Common::Tutorial::TutorialFirstInfoManager;
using CommonUI::PromoteFever::CollectEventPromoteFeverModalController;
using CommonUI::PromoteFever::PartyEventPromoteFeverModalController;
using CommonUI::PromoteFever::ScenarioEventPromoteFeverModalController;
namespace UnixTime = Vestra::Utilities::UnixTime;
namespace UserConfig = Common::User::UserConfig;
namespace Prefs = Vestra::User::PreferenceAccess;

/// What the steps of one visit need, gathered by the builder.
struct MyPageSceneController::QueueData
{
    // Shared ownership: the stamp cards and the birthday popup are given the same masters rather
    // than a copy each.
    std::shared_ptr<const LoginBonus::LoginBonusMasters> masters;
    std::vector<Api::LoginStampGet::LoginStamp> stamps;
    Api::TotalLoginBonus totalLoginBonus;
    Api::BirthdayBonus birthdayBonus;
    Api::EntryflashGet entryflash;

    // Each fever is filled together with its flag in facts. The fever steps dereference these
    // without a test, so a step may be planned only when its flag is set.
    std::optional<CollectEventPromoteFeverModalController::Fever> collectFever;
    Api::CollectUserStatus collectStatus;
    std::optional<ScenarioEventPromoteFeverModalController::Fever> scenarioFever;
    Api::EventUserStatus scenarioStatus;
    std::optional<ScenarioEventPromoteFeverModalController::Fever> rookieFever;
    Api::EventUserStatus rookieStatus;
    std::optional<PartyEventPromoteFeverModalController::Fever> partyFever;
    Api::PartyUserStatus partyStatus;

    std::string rookieEventCd;
    std::int64_t rookieEntryEndedAt = 0;

    bool isShowMonthlyBonus = false;

    // PlanStartupQueue is given only these facts; the rest of the struct is for the steps
    // themselves.
    StartupFacts facts;
};

namespace
{

// Compared with the event's type in CollectEvents: an election gets no button and no fever text, a
// vote gets its own icon.
constexpr int CollectPlayTypeElection = 3;
constexpr int CollectPlayTypeVote = 4;

}

// The builder

Routine MyPageSceneController::InitInsertWindow(Action callback)
{
    // Both are made new, so steps and data of an earlier visit are gone before this one is
    // planned.
    iiwController.emplace();
    queueData = std::make_shared<QueueData>();
    queueData->masters = LoginBonus::LoginBonusMasters::Read(*api);
    queueData->totalLoginBonus = api->Get<Api::TotalLoginBonus>();
    queueData->entryflash = api->Get<Api::EntryflashGet>();
    // Without an answer the birthday data keeps its empty list, which leaves the birthday flag
    // false.
    if (const auto birthday = api->GetUserClassData<Api::BirthdayBonus>())
        queueData->birthdayBonus = *birthday;

    SetBackKey();
    SetNoticeAndBadges();

    StartupFacts& facts = queueData->facts;
    facts.tutorialId = userStatus.tutorial_id;
    // Only a subscriber is checked for changed subscription terms; for others the second half is
    // not evaluated.
    facts.subscriptionTermsUpdated =
        userStatus.subscription.subscription_flg == 1 &&
        termsOfServiceManager->IsUpdated(CommonUI::TermsOfService::TermsOfServiceType::Subscription);
    // StepGachaRedraw uses the held gacha without a test, so it depends on this flag.
    facts.holdsGacha = static_cast<bool>(Service<Navigation::MyPage::Arrival>().holdGachaData);

    // During the tutorial none of this is asked for: the facts below keep their default values,
    // and no event, stamp or promotion check is made.
    if (userStatus.tutorial_id == Common::Const::TutorialEndId)
    {
        // CollectEvents has to come before CheckPromotions, which reads the event state that it
        // leaves in the managers.
        co_await CollectEvents();
        co_await SaveLoginStamps();
        const auto& subscription = userStatus.subscription;
        facts.subscriberDailyBonus = subscription.daily_enable_show_flg == 1 && subscription.subscription_flg == 1;
        queueData->isShowMonthlyBonus = subscription.subscription_enable_show_flg == 1;
        facts.totalLoginBonuses = static_cast<int>(queueData->totalLoginBonus.bonus_list.size());
        facts.birthdayBonus = !queueData->birthdayBonus.bonus_list.empty();
        facts.entryFlashes = static_cast<int>(queueData->entryflash.entryflash_list.size());
        co_await CheckFirstTutorials();
        CheckPromotions(facts);
    }

    // The cached present list would lack what these steps hand out, so it is dropped and the next
    // reader fetches it again.
    if (GrantsPresents(facts))
        api->RemoveCache(Api::UserApi::PresentList);
    for (const PlannedStep& planned : PlanStartupQueue(facts))
        AddStep(planned);
    Invoke(callback);
}

void MyPageSceneController::SetBackKey()
{
    // The answer is captured by value, so the back key keeps this behaviour until SetBackKey runs
    // again. After the tutorial it offers the way to the title; before that it only shows a
    // notice.
    const bool isTutorialOver = userStatus.tutorial_id == Common::Const::TutorialEndId;
    appManager->SetBackKeyEvent(Guard(this, [this, isTutorialOver] {
        if (isTutorialOver)
            textModal->ShowGoTitle();
        else
            textModal->ShowNotBackKey();
    }));
}

Routine MyPageSceneController::CollectEvents()
{
    StartupFacts& facts = queueData->facts;
    // Emptied first, or a repeated run would list the same events twice.
    listEventButtonData.clear();

    auto& collect = CollectEventManager::Instance();
    collect.RequestCollectMst(std::make_shared<const Api::CollectMst>(api->Get<Api::CollectMst>()));
    if (const auto open = collect.OpenEventList(); !open.empty())
    {
        // Only the first open event is used, here and for the scenario and party events below.
        const auto event = open.front();
        co_await collect.Request(event.event_cd);
        const int playType = static_cast<int>(event.EventType());
        // The election's status has been requested all the same, and CheckPromotions reads it for
        // the fever popup.
        if (playType != CollectPlayTypeElection && collect.collectUserStatus)
        {
            const auto& fever = collect.collectUserStatus->fever_info;
            if (fever.StoryActiveFlg())
                listStoryAppealText.push_back(language->LocalizeText(LocalizeKey::AppealMessageFever));
            if (fever.MinigameActiveFlg())
                listMinigameAppealText.push_back(language->LocalizeText(LocalizeKey::AppealMessageFever));
            listEventButtonData.push_back(
                {event.event_cd, playType == CollectPlayTypeVote ? EventIconType::Vote : EventIconType::Collect,
                 event.started_at});
        }
    }

    auto& scenario = ScenarioEventManager::Instance();
    co_await scenario.RequestEventMst();
    if (const auto active = scenario.ActiveEventList(); !active.empty())
    {
        // The event's own state can only be asked for once the master has told which event is
        // active, hence the two waits.
        co_await scenario.Request(active.front().event_cd, scenario.eventMst);
        listEventButtonData.push_back({active.front().event_cd, EventIconType::Scenario, active.front().started_at});
    }

    auto& party = PartyEventManager::Instance();
    co_await party.RequestPartyMst();
    if (const auto active = party.ActiveEventList(); !active.empty())
    {
        co_await party.Request(active.front().event_cd);
        listEventButtonData.push_back({active.front().event_cd, EventIconType::Party, active.front().started_at});
    }

    // The button is set after all three kinds have been added; rookie events have no entry in the
    // list.
    SetEventButton();

    // Nothing in this routine uses the answer; CheckPromotions does.
    if (!userEventStatus.rookie.empty())
        co_await RookieEventManager::Instance().Request(userEventStatus.rookie.front().event_cd);
    facts.collectEventActive = collect.IsAnyEventActive();
}

Routine MyPageSceneController::SaveLoginStamps()
{
    for (const auto& stamp : api->Get<Api::LoginStampGet>().loginstamp_mst_list)
    {
        if (!stamp.IsEnableLogin())
            continue;
        // stamps holds only the enabled ones, and StepLoginStamp indexes this list, not the
        // master's. With three stamps and the middle one disabled, the count is 2 and index 1 is
        // the third stamp.
        queueData->stamps.push_back(stamp);
        // Saved before it is shown: a stamp that the player never sees is still theirs.
        Api::LoginstampSaveRequest save;
        co_await save.Request(stamp.cd);
        // The condition never comes true, so InitInsertWindow, which waits for this routine,
        // builds no queue after a failed save.
        if (!save.IsSucceeded())
            co_await Until([] { return false; }); // The error notice takes the player away.
    }
    queueData->facts.enabledLoginStamps = static_cast<int>(queueData->stamps.size());
}

Routine MyPageSceneController::CheckFirstTutorials()
{
    StartupFacts& facts = queueData->facts;
    // IsWillShow takes no type and so answers for the latest check. Each result is therefore read
    // before the next check starts.
    auto& firstInfo = Resolve<TutorialFirstInfoManager>();
    if (userStatus.remain_tickets < FreeTicketMax)
    {
        co_await firstInfo.ShowCheck(FirstTutorialType::TicketSpeedUp);
        facts.ticketSpeedUpTutorial = firstInfo.IsWillShow();
    }
    co_await firstInfo.ShowCheck(FirstTutorialType::MyPageTakeover);
    facts.takeoverTutorial = firstInfo.IsWillShow();

    const bool isTitle = Service<Navigation::MyPage::Arrival>().isTitle;
    const bool isFirstNews = !Resolve<Preferences>().HasKey(CommonUI::News::NewsPopupContent::FirstNewsDisplayKey);
    // Hidden for today means that a time was stored and the date has not changed since. It
    // outweighs both reasons for showing: coming from the title on the day of the stored time
    // gives true && !true, so no news; on the next day isHiddenToday is false and the news
    // appears.
    const bool isHiddenToday = Resolve<Preferences>().HasKey(CommonUI::News::NewsPopupContent::TimeKey) &&
                               !CommonUI::News::NewsPopupContent::IsChangeDate(api->Timestamp());
    facts.news = (isTitle || isFirstNews) && !isHiddenToday;

    co_await firstInfo.ShowCheckFirstTutorial(FirstTutorialType::PresentBox);
    facts.presentBoxTutorial = firstInfo.IsWillShow();
}

void MyPageSceneController::CheckPromotions(StartupFacts& facts)
{
    const std::int64_t now = api->Timestamp();
    auto& rookie = RookieEventManager::Instance();
    if (!userEventStatus.rookie.empty() && rookie.rookieEvent && rookie.rookieUserStatus)
    {
        const auto& status = *rookie.rookieUserStatus;
        queueData->rookieEventCd = rookie.rookieEvent->event_cd;
        queueData->rookieEntryEndedAt = rookie.GetEntryEndedAt();
        // The promotion is for a player who finished the tutorial but has not entered: entry_at is
        // negative and tutorial_ended_at positive. The waiting time is added to the timestamp
        // without conversion, so it must be in the same unit; for example, an end at 1000 and a
        // wait of 600 would allow the popup from 1600 on.
        facts.rookiePromotion =
            rookie.rookieEvent->IsFirstEvent() && status.entry_at < 0 && status.tutorial_ended_at > 0 &&
            now >= static_cast<std::int64_t>(status.tutorial_ended_at) + RookieEventPromoteEntryAfterMinutes &&
            RookieEvent::RookieEventPromoteModalController::IsChangeDate(now);
    }

    auto& collect = CollectEventManager::Instance();
    if (collect.collectMst && collect.collectUserStatus)
    {
        // Copied, so that the popup shows the state the check was made with, even if the manager's
        // is refreshed meanwhile.
        queueData->collectStatus = *collect.collectUserStatus;
        queueData->collectFever = CollectEventPromoteFeverModalController::Check(tenkTimestamp, *collect.collectMst,
                                                                                 queueData->collectStatus);
    }
    // Scenario, rookie and party fevers are looked at only if the player has joined; the collect
    // event is checked without that condition here.
    auto& scenario = ScenarioEventManager::Instance();
    if (scenario.eventMst && scenario.eventUserStatus && scenario.eventUserStatus->IsEntry())
    {
        queueData->scenarioStatus = *scenario.eventUserStatus;
        queueData->scenarioFever = ScenarioEventPromoteFeverModalController::Check(tenkTimestamp, *scenario.eventMst,
                                                                                   queueData->scenarioStatus);
    }
    if (!userEventStatus.rookie.empty() && rookie.eventUserStatus && rookie.eventUserStatus->IsEntry())
    {
        queueData->rookieStatus = *rookie.eventUserStatus;
        // The rookie event may be missing although its user status is there, so the pointer passed
        // can be null.
        queueData->rookieFever = ScenarioEventPromoteFeverModalController::CheckForRookie(
            tenkTimestamp, rookie.rookieEvent ? &*rookie.rookieEvent : nullptr, queueData->rookieStatus);
    }
    auto& party = PartyEventManager::Instance();
    if (party.partyMst && party.partyUserStatus && party.partyUserStatus->JoinedFlg())
    {
        queueData->partyStatus = *party.partyUserStatus;
        queueData->partyFever =
            PartyEventPromoteFeverModalController::Check(tenkTimestamp, *party.partyMst, queueData->partyStatus);
    }
    facts.collectFever = queueData->collectFever.has_value();
    facts.scenarioFever = queueData->scenarioFever.has_value();
    facts.rookieFever = queueData->rookieFever.has_value();
    facts.partyFever = queueData->partyFever.has_value();

    // The monthly sale and the set offers are left out while the store is off.
    facts.monthlySale = MonthlySpecialSaleModalController::Check(tenkTimestamp) &&
                        api->Get<Api::MonthlySpecialDailyCheck>().expired_flg && !IsStoreOff();
    facts.specialSale =
        SpecialSaleModalController::Check(tenkTimestamp, userMyPage.GetSaleType()) && userMyPage.IsSpecialSaleFlg();
    if (!IsStoreOff() && Shop::CombinedsaleSpecialPurchaseController::CheckPersonal(tenkTimestamp) &&
        !userMyPage.popup_promote_combinedsale.empty())
        facts.setOffers = setOfferController->OffersToShow(tenkTimestamp);
}

void MyPageSceneController::AddStep(const PlannedStep& planned)
{
    iiwController->Add(StepAction(planned));
}

// Nothing runs here: each step becomes an action to be called later from the queue. Plain methods
// are bound or wrapped as they are, while routines are wrapped so that the call starts them.
Action MyPageSceneController::StepAction(const PlannedStep& planned)
{
    const int index = planned.index;
    // step and at are captured by value, because the action is called after this function has
    // returned.
    const auto run = [this](Routine (MyPageSceneController::*step)(int), int at) {
        return Guard(this, [this, step, at] { StartRoutine((this->*step)(at)); });
    };
    const auto call = [this](void (MyPageSceneController::*step)()) { return Bind(this, step); };
    switch (planned.step)
    {
    case StartupStep::SubscriptionTerms: return call(&MyPageSceneController::StepSubscriptionTerms);
    case StartupStep::GachaRedraw: return call(&MyPageSceneController::StepGachaRedraw);
    case StartupStep::GachaTutorial: return call(&MyPageSceneController::StepGachaTutorial);
    case StartupStep::StoryTutorial: return call(&MyPageSceneController::StepStoryTutorial);
    case StartupStep::LoginStamp: return run(&MyPageSceneController::StepLoginStamp, index);
    case StartupStep::RefreshStamps: return Guard(this, [this] { StartRoutine(StepRefreshStamps()); });
    case StartupStep::TotalLoginBonus: return run(&MyPageSceneController::StepTotalLoginBonus, index);
    case StartupStep::BirthdayBonus: return call(&MyPageSceneController::StepBirthdayBonus);
    case StartupStep::EntryFlash: return run(&MyPageSceneController::StepEntryFlash, index);
    case StartupStep::TicketSpeedUp: return call(&MyPageSceneController::StepTicketSpeedUp);
    case StartupStep::Takeover: return call(&MyPageSceneController::StepTakeover);
    case StartupStep::News: return call(&MyPageSceneController::StepNews);
    case StartupStep::PresentAppeal: return Guard(this, [this] { StartRoutine(StepPresentAppeal()); });
    case StartupStep::RookiePromotion: return call(&MyPageSceneController::StepRookiePromotion);
    case StartupStep::CollectFever: return call(&MyPageSceneController::StepCollectFever);
    case StartupStep::ScenarioFever: return Guard(this, [this] { StepScenarioFever(false); });
    case StartupStep::RookieFever: return Guard(this, [this] { StepScenarioFever(true); });
    case StartupStep::PartyFever: return call(&MyPageSceneController::StepPartyFever);
    case StartupStep::MonthlySale: return call(&MyPageSceneController::StepMonthlySale);
    case StartupStep::SpecialSale: return call(&MyPageSceneController::StepSpecialSale);
    case StartupStep::CollectToast: return call(&MyPageSceneController::StepCollectToast);
    case StartupStep::ProgressToasts: return call(&MyPageSceneController::StepProgressToasts);
    case StartupStep::BadgeRefresh: return call(&MyPageSceneController::StepBadgeRefresh);
    case StartupStep::Greeting: return call(&MyPageSceneController::StepGreeting);
    case StartupStep::SetOffer: return Guard(this, [this, index] { StepSetOffer(index); });
    case StartupStep::SubscriberBonus: return call(&MyPageSceneController::StepSubscriberBonus);
    }
    // A step that the switch does not know just moves the queue on instead of leaving it stuck.
    return Bind(this, &MyPageSceneController::Next);
}

// The steps

void MyPageSceneController::StepSubscriptionTerms()
{
    ui->InputNG();
    // One callback serves both outcomes that let the player continue. The last one passed, for a
    // refusal, opens a dialog whose button closes it and loads the title scene, so Next is not
    // called and the queue ends there.
    const auto onAgree = Guard(this, [this] {
        ui->InputOK();
        Next();
    });
    termsOfServiceManager->CheckService(
        CommonUI::TermsOfService::TermsOfServiceType::Subscription, onAgree, onAgree, Guard(this, [this] {
            textModal->SetupBegin(ButtonLayout::OneP1,
                                  language->LocalizeText(LocalizeKey::TermsOfServiceDisagreeModalTitle));
            textModal->SetupViewContent(ModalSize::Small,
                                        language->LocalizeText(LocalizeKey::TermsOfServiceDisagreeModalText));
            textModal->SetupPositiveButton(
                ButtonPos::Center, language->LocalizeText(LocalizeKey::TermsOfServiceDisagreeModalPositive), [this] {
                    textModal->Close([this] { sceneManager->AdditiveScene(SceneConst::Name::TitleScene, false); });
                });
            textModal->Show();
            ui->InputOK();
        }));
}

void MyPageSceneController::StepGachaRedraw()
{
    const std::shared_ptr<Common::Models::Gacha> gacha = Service<Navigation::MyPage::Arrival>().holdGachaData;
    // A draw still in its period is taken up again on the result scene; otherwise the player is
    // told that the time is over and the held result is settled. The callbacks hold a shared
    // pointer, so the gacha outlives this step. Neither way calls Next.
    if (gacha->PeriodFlg)
    {
        textModal->ShowMessageOneButton(
            ModalSize::Small, language->LocalizeText(LocalizeKey::TransitonRedrawModalTitle),
            language->LocalizeText(LocalizeKey::TransitonRedrawModalText), language->LocalizeText(LocalizeKey::Yes),
            [gacha] { Navigation::GachaResult::ChangeScene(gacha); });
        ui->InputOK();
        return;
    }
    textModal->ShowMessage(ModalSize::Small, language->LocalizeText(LocalizeKey::OutOfTermRedrawModalTitle),
                           language->LocalizeText(LocalizeKey::OutOfTermRedrawModalText),
                           Guard(this, [this, gacha] { StartRoutine(DecideHeldGacha(gacha->GachaCode)); }));
    ui->InputOK();
}

Routine MyPageSceneController::DecideHeldGacha(std::string gachaCd)
{
    // Let go before the request, so the next arrival does not find it again. gachaCd is the
    // routine's own copy, so this reset cannot take it away.
    Service<Navigation::MyPage::Arrival>().holdGachaData.reset();
    Api::GachaDecideRequest decide;
    co_await decide.Request(gachaCd);
}

void MyPageSceneController::StepGachaTutorial()
{
    // Input comes back only when the player presses the popup's button, together with the gacha
    // arrow on the footer. The queue stops here, as Next is not called.
    ui->InputNG();
    StartRoutine(ShowTutorialInfo({.title = language->LocalizeText(LocalizeKey::TutorialGachaModalTitle),
                                   .text = language->LocalizeText(LocalizeKey::TutorialGachaModalText),
                                   .charaCd = MypageTutorialInfoModalCharaCd,
                                   .voiceCd = MypageTutorialInfoModalVoiceCd},
                                  Guard(this, [this] {
                                      footer->footerGachaTutorialArrow->SetActive(true);
                                      ui->InputOK();
                                  })));
}

Routine MyPageSceneController::ShowTutorialInfo(TutorialPage page, Action onButton)
{
    // SetUpToShow has to wait until the popup's own Init is done.
    co_await tutorialInfoModal->Init();
    tutorialInfoModal->SetUpToShow(page, std::move(onButton));
}

void MyPageSceneController::StepStoryTutorial()
{
    // Ends the queue in the same way: closing the message only turns on the story arrow.
    textModal->ShowMessage(ModalSize::Small, language->LocalizeText(LocalizeKey::TutorialStoryListModalTitle),
                           language->LocalizeText(LocalizeKey::TutorialStoryListModalText),
                           Guard(this, [this] { storyTutorialArrow->SetActive(true); }));
    ui->InputOK();
}

Routine MyPageSceneController::StepLoginStamp(int index)
{
    // A card is instantiated for each stamp, and its end calls Next, so several stamps appear one
    // after another.
    const auto stampCard = Instantiate(loginBonusTemplate, Owner());
    Common::Advertising::AdUtility::TrackLoginStamp();
    co_await stampCard->InitAndShow(queueData->masters, queueData->stamps[static_cast<std::size_t>(index)],
                                    Bind(this, &MyPageSceneController::Next), false);
}

Routine MyPageSceneController::StepRefreshStamps()
{
    // The stamp's card has given input back; the next popup takes it again once it stands.
    ui->InputNG();
    Api::LoginstampGetRequest refresh;
    co_await refresh.Request();
    if (refresh.IsSucceeded())
        Next();
}

Routine MyPageSceneController::StepTotalLoginBonus(int index)
{
    ui->InputNG();
    const Api::TotalLoginBonus::Bonus bonus = queueData->totalLoginBonus.bonus_list[static_cast<std::size_t>(index)];
    const std::optional<LoginBonus::RewardOfPresent> reward =
        LoginBonus::RewardOfPresent::Find(bonus.present_item_cd, *queueData->masters, *language);
    if (!reward)
    {
        // A present that the masters lack has no popup; the queue goes on.
        Log::Warning("Total login bonus {} names no known present", bonus.present_item_cd);
        ui->InputOK();
        Next();
        co_return;
    }
    // The lambda may write to this local by reference because the routine waits for the load to
    // finish before reading it.
    TexturePtr thumbnail;
    co_await LoginBonus::LoadRewardThumbnail(*reward,
                                             [&thumbnail](TexturePtr texture) { thumbnail = std::move(texture); });
    totalLoginBonusPopup->Show(reward->name, bonus.login_count, thumbnail, Bind(this, &MyPageSceneController::Next));
}

void MyPageSceneController::StepSubscriberBonus()
{
    subscriptionLoginBonus->SetupAndShowPopup(queueData->isShowMonthlyBonus, false,
                                              Bind(this, &MyPageSceneController::Next));
}

void MyPageSceneController::StepBirthdayBonus()
{
    ui->InputNG();
    birthdayLoginBonusPopup->Show(queueData->birthdayBonus, queueData->masters,
                                  Bind(this, &MyPageSceneController::Next));
}

Routine MyPageSceneController::StepEntryFlash(int index)
{
    const Api::EntryflashGet::Entryflash flash = queueData->entryflash.entryflash_list[static_cast<std::size_t>(index)];
    // The popup before has given input back, and the loading display leaves the back key live: the story takes input
    // once it plays.
    ui->InputNG();
    ui->FadeOut();
    Api::EntryflashReadRequest read;
    // Reported as read before the story plays, so a story broken off halfway is already recorded.
    // If the report fails, no story is played.
    co_await read.Request(flash.entryflash_cd);
    if (read.IsSucceeded())
        PlayOutlineStory(flash);
}

void MyPageSceneController::PlayOutlineStory(Api::EntryflashGet::Entryflash flash)
{
    sound->StopVoice();
    // Taken off the unload queue, so the page's packages stay for its return after the story.
    packages->RemoveUnloadPackageQueue(UsePackageList);
    const auto player = Instantiate(commonStoryPlayer);
    player->SetSkipButtonType(SkipButtonType::Skip);
    player->SetUIMode(UIMode::Collection);
    // The follow-up action is put together now and bound to the callback, as flash is gone when
    // the story ends. The player gets the same callback twice, so both ways out lead to
    // OnOutlineStoryEnd.
    const Action end =
        Bind(this, &MyPageSceneController::OnOutlineStoryEnd, Api::ActionParameter(flash.action_runner_info));
    player->Play(flash.story_ticket_cd, rootObject, end, end);
}

void MyPageSceneController::OnOutlineStoryEnd(const Api::ActionParameter& action)
{
    // Without a target scene the player returns to the home page: its music is started again and
    // SetupUI rebuilds it. With one, the action takes over and this page does not set itself up
    // again.
    if (action.scene_name == TransitionSceneNone || action.scene_name.empty())
    {
        // The queue goes on once the page is back: a tap meanwhile would open a dialog under its next popup.
        ui->InputNG();
        sound->PlayBgm(BgmSoundCd::MyPage, true);
        StartRoutine(SetupUI());
        return;
    }
    Common::Actions::ActionRunner::Run(action, this);
}

void MyPageSceneController::StepTicketSpeedUp()
{
    ui->InputNG();
    // The tutorial is stored as seen only on a button press, whichever button it is, so a visit
    // broken off while the popup stands leaves it unsaved.
    const auto seen = [this] {
        ui->InputNG();
        Resolve<TutorialFirstInfoManager>().Save(FirstTutorialType::TicketSpeedUp);
    };
    const auto goOn = Guard(this, [this] {
        ui->InputOK();
        Next();
    });
    textModal->SetupBegin(ButtonLayout::TwoN1P1, language->LocalizeText(LocalizeKey::TutorialTicketSpeedUpModalTitle));
    textModal->SetupViewContent(ModalSize::Middle,
                                language->LocalizeText(LocalizeKey::TutorialTicketSpeedUpModalMessage));
    textModal->SetupNegativeButton(ButtonPos::Left, language->LocalizeText(LocalizeKey::TutorialModalButtonSkip),
                                   [this, seen, goOn] {
                                       textModal->Close([seen, goOn] {
                                           seen();
                                           goOn();
                                       });
                                   });
    textModal->SetupPositiveButton(
        ButtonPos::Right, language->LocalizeText(LocalizeKey::TutorialModalButtonLook), [this, seen, goOn] {
            textModal->Close(Guard(this, [this, seen, goOn] {
                seen();
                // goOn is handed to the web page, so the queue waits until that page reports back,
                // whereas Skip goes on at once.
                webViewModal->ShowSitePage("TUTORIAL_TICKET_SPEED_UP_URL", LocalizeKey::TutorialTicketSpeedUpModalTitle,
                                           goOn);
            }));
        });
    textModal->Show();
    ui->InputOK();
}

void MyPageSceneController::StepTakeover()
{
    ui->InputNG();
    StartRoutine(ShowTakeover());
}

Routine MyPageSceneController::ShowTakeover()
{
    co_await tutorialInfoModal->Init();
    // Copied into both button callbacks, since this routine has ended by the time one is pressed.
    const auto seen = [this] {
        Resolve<TutorialFirstInfoManager>().Save(FirstTutorialType::MyPageTakeover);
        ui->InputOK();
    };
    tutorialInfoModal->SetUpToShowTwoButton(
        {.title = language->LocalizeText(LocalizeKey::TutorialTakeoverModalTitle),
         .text = language->Format(LocalizeKey::TutorialTakeoverModalText, userStatus.nickname),
         .charaCd = TakeOverTutorialInfoModalCharaCd,
         .voiceCd = TakeOverTutorialInfoModalVoiceCd},
        Guard(this,
              [seen] {
                  // The account page takes over from here, so the queue is not moved on.
                  seen();
                  Navigation::Account::Binding();
              }),
        language->LocalizeText(LocalizeKey::TutorialTakeoverModalPositiveText),
        Guard(this,
              [this, seen] {
                  seen();
                  Next();
              }),
        language->LocalizeText(LocalizeKey::No));
}

void MyPageSceneController::StepNews()
{
    StartRoutine(Resolve<CommonUI::News::NewsPopupController>().Show(
        {}, Guard(this, [this](bool isCloseButton, int unreadCount) {
            // The badge follows the number of items still unread. Only the close button moves the
            // queue on; any other way out of the popup leaves it where it is.
            noticeBadge->SetVisibility(unreadCount > 0);
            if (isCloseButton)
                Next();
        })));
}

Routine MyPageSceneController::StepPresentAppeal()
{
    ui->InputNG();
    TexturePtr appeal;
    if (const auto package = packages->FindPackage<Common::ResourceDataRequest::PackageTextureMypage>())
        co_await package->LoadPresentAppeal([&appeal](TexturePtr texture) { appeal = std::move(texture); });
    // The button opens the present box scene, and Next is not passed on, so this step ends the
    // queue.
    presentAppealModal->SetUpToShow(appeal, [] { Navigation::PresentBox::ChangeScene(-1); });
}

void MyPageSceneController::StepRookiePromotion()
{
    const std::int64_t now = api->Timestamp();
    // Stored as soon as the step runs, not when the popup closes, so a visit broken off in between
    // still counts as shown.
    UserConfig::SetRookieEventPromoteModalLastShowTimestamp(static_cast<int>(now));
    // The localized text is itself the date format, into which the end of entry is put.
    const std::string message = UnixTime::DateTimeToFormat(
        queueData->rookieEntryEndedAt, language->LocalizeText(LocalizeKey::RookieEventPromoteModalMypageMessage));
    rookieEventPromoteModal->Show(queueData->rookieEventCd, message, true, Bind(this, &MyPageSceneController::Next));
}

void MyPageSceneController::StepCollectFever()
{
    const auto& fever = *queueData->collectFever;
    collectFeverModal->Show(fever, queueData->collectStatus, Bind(this, &MyPageSceneController::Next));
    // The log is written while the popup is still open, so it holds even if the player leaves
    // without closing it. The other fever and sale steps keep this order.
    CollectEventPromoteFeverModalController::SaveShowModalLog(fever, tenkTimestamp,
                                                              queueData->collectStatus.fever_info.fever_end_time);
}

void MyPageSceneController::StepScenarioFever(bool isRookie)
{
    // Both kinds of event share one popup; the flag picks the matching pair of fever and status,
    // and its opposite goes to the log.
    const auto& fever = isRookie ? *queueData->rookieFever : *queueData->scenarioFever;
    const Api::EventUserStatus& status = isRookie ? queueData->rookieStatus : queueData->scenarioStatus;
    scenarioFeverModal->Show(fever, status, Bind(this, &MyPageSceneController::Next),
                             isRookie ? EventKind::RookieEvent : EventKind::ScenarioEvent);
    ScenarioEventPromoteFeverModalController::SaveShowModalLog(fever, tenkTimestamp, status.fever_end_time, !isRookie);
}

void MyPageSceneController::StepPartyFever()
{
    const auto& fever = *queueData->partyFever;
    partyFeverModal->Show(fever, queueData->partyStatus, Bind(this, &MyPageSceneController::Next));
    PartyEventPromoteFeverModalController::SaveShowModalLog(fever, tenkTimestamp,
                                                            queueData->partyStatus.fever_end_time);
}

void MyPageSceneController::StepMonthlySale()
{
    monthlySpecialSaleModal->Show(Bind(this, &MyPageSceneController::Next));
    MonthlySpecialSaleModalController::SaveShowModalLog(tenkTimestamp);
}

void MyPageSceneController::StepSpecialSale()
{
    const Api::UserMypage::SaleType type = userMyPage.GetSaleType();
    // The first callback is for the player who goes to the sale, the second moves the queue on.
    specialSaleModal->Show(Bind(this, &MyPageSceneController::OnClickSpecialSale),
                           Bind(this, &MyPageSceneController::Next), type, userMyPage.remain_time,
                           userMyPage.special_sale_type, tenkTimestamp, userMyPage.image_filename);
    SpecialSaleModalController::SaveShowModalLog(tenkTimestamp, type);
}

void MyPageSceneController::StepSetOffer(int index)
{
    StartRoutine(setOfferController->ShowOffer(index, tenkTimestamp, Bind(this, &MyPageSceneController::Next)));
}

void MyPageSceneController::StepCollectToast()
{
    ui->InputNG();
    // Unlike the progress toasts below, this one holds the queue until it reports its end.
    StartRoutine(CollectEventManager::Instance().Launch("get", Guard(this, [this] {
                                                            ui->InputOK();
                                                            Next();
                                                        })));
}

void MyPageSceneController::StepProgressToasts()
{
    ui->InputNG();
    // Started without waiting, and Next follows at once: the toasts run beside the later steps.
    // Input is given back by the routine when both sets have finished.
    StartRoutine(LaunchProgressToasts());
    Next();
}

Routine MyPageSceneController::LaunchProgressToasts()
{
    co_await panelChallengeToasts->Launch();
    co_await titleToasts->Launch();
    ui->InputOK();
}

void MyPageSceneController::StepBadgeRefresh()
{
    ui->InputNG();
    // The refresh sends its own batch, so the count is the manager's: the cached home answer still holds the box as it
    // was before the stamps sent their presents to it.
    auto& badges = Common::Manager::UserBadgeManager::Instance();
    badges.RefreshRequest(&*ui, Guard(this, [this, &badges] {
        ui->InputOK();
        presentBadge->SetText(badges.present.Get());
        Next();
    }));
}

void MyPageSceneController::StepGreeting()
{
    // Speaks for the first card in the list. SetBg left the balloon hidden on the first display,
    // so this is where its first line appears.
    const std::string cardCd = userMyPage.card_list.empty() ? std::string() : userMyPage.card_list.front().value_or("");
    const Api::CardMst::Card* card = cards.GetByCardCd(cardCd);
    if (!card)
    {
        Next();
        return;
    }
    const Api::CardList::UserCard* user = userCardList.GetByCardCd(cardCd);
    messageLists = card->messages;
    isUnlockMessage = user && user->UnlockVoiceFlg();
    // Without messages the balloon stays hidden.
    if (!messageLists.empty())
    {
        UpdateDispMessage(messageLists, isUnlockMessage, true);
        VoicePlay();
    }
    // The queue does not wait for the voice or the timer; the greeting keeps running by itself
    // through the message chain.
    Next();
}

}
