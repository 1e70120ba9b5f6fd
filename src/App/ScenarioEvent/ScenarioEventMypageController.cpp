/*
 * Builds an event's home page and keeps it current until the player moves to another scene.
 * `Initialize` requests the event, turns away where the page cannot open, loads the packages and
 * then picks one of two layouts: the entry page or the event page. Both end in `FadeIn`, which
 * runs the bonus popup and voice and gives input back, or in the prologue story, whose end calls
 * it. An item's use returns through `ItemUseEnd`, which requests the event again before redrawing.
 * The steps share `events`, `param` and the two flags for an active event and an enabled rookie
 * event, so these must be settled before a layout is chosen.
 */
#include "App/ScenarioEvent/ScenarioEventMypageController.h"

#include "App/Banner/BannerListController.h"
#include "App/Common/Advertising/AdUtility.h"
#include "App/Common/Api/ApiRequestManager.h"
#include "App/Common/Api/Response/Item.h"
#include "App/Common/Chrome/FooterController.h"
#include "App/Common/Chrome/HeaderController.h"
#include "App/Common/Events/CommonEventManager.h"
#include "App/Common/Manager/PackageDataManager.h"
#include "App/Common/Manager/SystemSoundManager.h"
#include "App/Common/ResourceDataRequest/EventTexturePackages.h"
#include "App/Common/ResourceDataRequest/SoundPackages.h"
#include "App/Common/ResourceDataRequest/TexturePackages.h"
#include "App/Common/StoryPlayer/CommonStoryPlayerController.h"
#include "App/Common/UI/Modeless/ModelessLaunchers.h"
#include "App/Common/UI/UI.h"
#include "App/Common/User/UserConfig.h"
#include "App/Common/Utility/TimeLog.h"
#include "App/CommonScene/MenuModalController.h"
#include "App/CommonUI/EventBonus/EventBonusPopupController.h"
#include "App/CommonUI/EventStoryProgress/ScenarioEventStoryProgress.h"
#include "App/CommonUI/EventTop/EventHomeVoiceLines.h"
#include "App/CommonUI/WebDialog/BasicWebViewModalController.h"
#include "App/CommonUI/Widgets/Switches.h"
#include "App/Navigation/Minigame.h"
#include "App/Navigation/MyPage.h"
#include "App/Navigation/PresentBox.h"
#include "App/Navigation/ScenarioEventStory.h"
#include "App/Navigation/Shop.h"
#include "App/RookieEvent/RookieEventPromoteModalController.h"
#include "App/ScenarioEvent/ScenarioEventFeverScheduleModalController.h"
#include "App/ScenarioEvent/ScenarioEventItemUseController.h"
#include "App/ScenarioEvent/ScenarioEventPeriod.h"
#include "Vestra/AppManager/VestraAppManager.h"
#include "Vestra/CommonUI/Effects/GaussianBlur.h"
#include "Vestra/SceneManager/AppSceneManager.h"
#include "Vestra/Utilities/UnixTime.h"

namespace App::ScenarioEvent
{

namespace UserConfig = Common::User::UserConfig;
namespace TimeLog = Common::Utility::TimeLog;
namespace UnixTime = Vestra::Utilities::UnixTime;
using Common::Api::EventUserStatus;
using Common::Events::EventType;
using Common::ResourceDataRequest::PackageTextureStoryBg;
using Common::ResourceDataRequest::ScenarioTexturePackage;

namespace
{

constexpr char DefaultBgm[] = "1002";

// The packages that do not depend on the event. `Initialize` copies this list and adds the event's
// own package once the event is known.
const std::vector<Package> BasePackages{Package::VoiceEvent,   Package::VoiceCommon,
                                        Package::VoiceStory,   Package::TextureStoryBg,
                                        Package::TextureItem,  Package::TextureAvatar,
                                        Package::TextureCard,  Package::TextureBanner,
                                        Package::TextureChara, Package::TextureEventCollectEvent,
                                        Package::TextureStill};

}

Routine ScenarioEventMypageController::Initialize()
{
    // The silence check is passed as a function, so the menu is asked at the time of a line and
    // not just once here.
    voiceLines->Init({.message = messageText, .isSilenced = [this] { return menu->IsLoginBonusConfShow(); }});
    if (const auto argument = sceneManager->GetArgument<SceneParam>())
        param = *argument;
    // Input stays off while the page is built. The callbacks in `FadeIn` turn it on again, so a
    // path that is to leave the page usable has to end there.
    ui->InputNG();
    packageList = BasePackages;
    {
        // The handle lets the old scenes unload while the request is awaited. Both must be done
        // before the checks below.
        const RoutineHandle unload = sceneManager->UnloadScenes();
        co_await events->Request(param.eventCd, param.eventKind);
        co_await unload;
    }
    events->SetupManager();
    if (!events->IsSucceeded())
        co_return; // The manager's handling has taken over.
    // The order of the exits matters. An inactive master ends the visit for every kind, but only
    // an archive event is also turned away when the event itself is inactive. Other kinds go on
    // and show the page with `eventOverPanel`.
    if (!events->IsEventMstActive())
        co_return events->ShowEventEndedError();
    if (param.eventKind == EventKind::ArchiveEvent && !events->IsEventActive())
        co_return events->OnEventEndedError();
    // Leaves before the packages are loaded, as this page will not use them.
    if (events->IsNotTransitionMypage())
        co_return Navigation::ScenarioEventChangePartner::ChangeScene(param.eventCd, param.eventKind);

    // Possible only now: the package is asked of `events`, which knows the event after its
    // request.
    packageList.push_back(events->GetEventPackage());
    {
        const RoutineHandle refresh = RefreshPresentBadge();
        co_await packages->LoadPackageCoroutine(packageList, {.isAutoUnload = true});
        co_await refresh;
    }
    // Both are read once and kept, so the period text, the over panel, the bonus list, the layout
    // choice and the buttons all follow the same answer, even if the event ends while the page is
    // being built.
    timeStamp = api->Timestamp();
    isEventActive = events->IsEventActive();
    packages->AddVoicesToCueSheet();

    header->SetUpHeaderUI("",
                          {.backButton = false, .helpCb = Bind(this, &ScenarioEventMypageController::ShowHelpModal)});
    ui->ShowHeaderFooter({}, {.isFooterBgShow = false, .isHeaderBgShow = false});
    footer->SetUp(FooterTab::None);
    Resolve<VestraAppManager>().SetBackKeyEvent(Bind(this, &ScenarioEventMypageController::OnBackButton));

    const auto event = events->ScenarioEvent();
    const auto status = events->EventUserStatus();
    const bool isPartnerEvent = event->EventTypeCd() == EventType::Partner;
    // Index 0 needs both a kind of event without partners and a status past its end. A partner
    // event gives 1 even when `IsPostEnd` is true, and so does any event whose `IsPostEnd` is
    // false.
    storyButtonToggle->SetIndex(isPartnerEvent || !status->IsPostEnd() ? 1 : 0);
    SetPeriodText();
    eventOverPanel->SetActive(!isEventActive);
    bonusListArea->SetActive(isEventActive);
    for (const auto& button : bonusListButtons)
        button->onClick.Add(this, Bind(this, &ScenarioEventMypageController::OnBonusListButton));

    {
        // The toasts run on their own component while the logo loads. The handle is awaited
        // afterwards, so the layout starts only when both are finished.
        auto& toasts = Resolve<Common::UI::PanelChallengeModelessController>();
        const RoutineHandle launch = toasts.StartRoutine(toasts.Launch());
        if (const auto package = packages->FindPackage(events->GetEventPackage()).As<ScenarioTexturePackage>())
            co_await package->LoadLogoImage(logoImage, param.eventCd);
        co_await launch;
    }
    // Has to come before the layout choice, which reads the flag that this may clear.
    if (param.eventKind == EventKind::RookieEvent)
        CheckRookieEvent();

    // An active event not yet entered gives the entry layout; an ended one not entered gives the
    // event layout, with parts hidden. A disabled rookie event gives the entry layout even to a
    // user who has entered, because the second condition stands alone.
    const bool isEntryLayout = (isEventActive && !status->IsEntry()) || !isRookieEventEnabeld;
    entryToggle->SetIndex(isEntryLayout ? 0 : 1);
    if (isEntryLayout)
        co_await ShowEntryLayout();
    else
        co_await ShowEventLayout();
}

void ScenarioEventMypageController::SetPeriodText()
{
    periodText->SetText(EventPeriodText(*events, *language, isEventActive));
}

// Disables this rookie event while the user's first rookie record belongs to an earlier one. With
// order 1 for the recorded event and 2 for this one, 1 < 2 clears the flag; with 3 and 2, or equal
// numbers, it stays set. Missing data also leaves it set, since each early return comes before the
// assignment.
void ScenarioEventMypageController::CheckRookieEvent()
{
    const auto& rookie = *events->rookieEventManager;
    if (!rookie.userEventStatus)
        return;
    // Kept in the member because `OnClickEntryButton` needs the earlier event's code again.
    userEventStatus = *rookie.userEventStatus;
    if (userEventStatus->rookie.empty() || !rookie.rookieMst || !rookie.rookieEvent)
        return;
    const std::string& earlierCd = userEventStatus->rookie.front().event_cd;
    // The record is for this very event, so nothing stands before it.
    if (earlierCd == param.eventCd)
        return;
    const auto* earlier = rookie.rookieMst->GetScenarioEventByEventCd(earlierCd);
    if (earlier && earlier->order_no < rookie.rookieEvent->order_no)
        isRookieEventEnabeld = false;
}

// The entry layout

Routine ScenarioEventMypageController::ShowEntryLayout()
{
    entryButton->onClick.Add(this, Bind(this, &ScenarioEventMypageController::OnClickEntryButton));
    if (const auto package = packages->FindPackage(events->GetEventPackage()).As<ScenarioTexturePackage>())
        co_await package->LoadTopImage(bgImage, param.eventCd);
    bgBlur->Owner()->SetActive(false);
    if (param.eventKind == EventKind::RookieEvent)
    {
        // For a rookie event the entry deadline replaces the text that `SetPeriodText` wrote. A
        // disabled one has no deadline to show, so the whole period object is hidden.
        periodObject->SetActive(isRookieEventEnabeld);
        if (isRookieEventEnabeld)
            periodText->SetText(
                UnixTime::DateTimeToFormat(events->rookieEventManager->GetEntryEndedAt(),
                                           language->LocalizeText(LocalizeKey::RookieEventMypagePeriodUnitAt)));
    }
    const std::string prologue = events->ScenarioEvent()->event_prologue_ticket_cd;
    // Held as a callable because the music starts at one of two moments: at once, or when the
    // prologue has ended.
    const auto playEntryBgm = Guard(this, [this] { events->PlaySceneBgm("Entry", DefaultBgm); });
    // The prologue starts by itself when the stored code differs from this event's. One code is
    // compared, so with A stored, opening B plays B's prologue and stores B.
    if (!prologue.empty() && UserConfig::GetScenarioEventReadPrologueEventCd() != param.eventCd && isRookieEventEnabeld)
    {
        // Stored before the story starts, since this routine does not live to see its end. A
        // prologue broken off midway therefore counts as read.
        UserConfig::SetScenarioEventReadPrologueEventCd(param.eventCd);
        // The story hides the page, which ends this routine; its end fades the page in.
        PlayEpilogue(prologue, Guard(this, [this, playEntryBgm] {
                         playEntryBgm();
                         FadeIn();
                     }));
        co_return;
    }
    playEntryBgm();
    FadeIn();
}

// Entry is refused while an earlier rookie event is in the way: the player is pointed to that
// event and no request is sent.
void ScenarioEventMypageController::OnClickEntryButton()
{
    ui->InputNG();
    if (param.eventKind == EventKind::RookieEvent && !isRookieEventEnabeld)
    {
        const auto& rookie = *events->rookieEventManager;
        // `front()` needs no check here: the flag is cleared in `CheckRookieEvent` only after the
        // status was stored and its list found not empty.
        const std::string earlierCd = userEventStatus->rookie.front().event_cd;
        const auto* earlier = rookie.rookieMst->GetScenarioEventByEventCd(earlierCd);
        rookiePromoteModal->Show(earlierCd,
                                 language->Format(LocalizeKey::RookieEventPromoteModalEventMypageMessage,
                                                  earlier ? earlier->title : std::string(),
                                                  events->ScenarioEvent()->title),
                                 false);
        return;
    }
    StartRoutine(Entry());
}

// Sends the entry and moves on by the number of characters. With exactly one there is nothing to
// choose, so the home page opens again, now for an entered user; any other count, such as 3, leads
// to the partner choice.
Routine ScenarioEventMypageController::Entry()
{
    // Every kind but the scenario event enters through the rookie entry.
    const auto& info = Common::Events::StoryEventKindOf(
        param.eventKind == EventKind::ScenarioEvent ? EventKind::ScenarioEvent : EventKind::RookieEvent);
    // `started` carries the request beside its routine, so that success can be asked after the
    // routine has ended.
    auto started = info.requests.entry(
        {.eventCd = param.eventCd}, {.recoverable = Bind(this, &ScenarioEventMypageController::RecoverableErrorEvent)});
    co_await std::move(started.routine);
    // A failed entry must not change the scene; the ended-event codes are answered by
    // `RecoverableErrorEvent`.
    if (!started.request.IsSucceeded())
        co_return;
    if (events->ScenarioEvent()->event_chara.size() == 1)
        Navigation::ScenarioEventMypage::ChangeScene(param.eventCd, param.eventKind);
    else
        Navigation::ScenarioEventChangePartner::ChangeScene(param.eventCd, param.eventKind);
}

void ScenarioEventMypageController::RecoverableErrorEvent(const Vestra::HTTPCommunication::WWWRecoverableError& error)
{
    // The entry requests list no other codes.
    if (error.status == "3001" || error.status == "3501")
        events->ShowEventEndedError();
}

// The event layout

Routine ScenarioEventMypageController::ShowEventLayout()
{
    const auto event = events->ScenarioEvent();
    const auto status = events->EventUserStatus();
    const auto& info = events->KindInfo();
    const auto chara = events->SelectEventChara();
    // Without a selected character the route code is sent empty. Nothing before the await below
    // reads the response: the scene settings and the character come from what `events` already
    // holds.
    auto started = info.requests.mypage({.eventCd = param.eventCd,
                                         .eventRouteCd = chara ? chara->event_route_cd : std::string(),
                                         .eventType = event->EventTypeCd()},
                                        {});
    // This is the number stored before this visit's response. The new one is stored further down,
    // after the scene has been chosen, so it does not affect the settings picked here.
    const int nextTicketNo = info.nextTicketNo();
    // A user who has entered but still has the status `First` gets the same settings as one who
    // has not entered.
    const auto settings = status->IsEntry() && status->user_status != EventUserStatus::Status::First
                              ? events->GetCurrentSceneSettingInfo(nextTicketNo)
                              : events->GetNoEntrySettingInfo();
    // The first setting also decides the background. With none, no character is shown, and
    // `LoadBackground` falls back to the event's own image if `sceneSetting` is unset.
    if (!settings.empty())
    {
        sceneSetting = settings.front();
        co_await ShowCharacter(settings, *event);
    }
    co_await std::move(started.routine);
    if (!started.request.IsSucceeded())
        co_return; // The request layer's notice takes over.

    // Read only after the request has succeeded, because these come from the responses that `api`
    // holds.
    masters = Common::Events::BonusMasters::Read(*api);
    voiceMst = api->Get<Common::Api::VoiceMst>();
    banner = api->Get<Common::Api::BannerList>();
    eventStoryList = api->Get<Common::Api::EventStoryList>(info.actions.storyList);
    info.setNextTicketNo(eventStoryList->ticket_no);
    // New bonuses join those already waiting, for one popup after the fade: {A} waiting and {B}
    // received become {A, B}. An empty answer leaves the waiting list as it was.
    const auto received = api->Get<Common::Api::EventBonusReceive>(info.actions.bonusReceive).bonus_list;
    if (!received.empty())
    {
        auto codes = events->EventBonusCdList();
        codes.insert(codes.end(), received.begin(), received.end());
        events->SetEventBonusCdList(std::move(codes));
    }
    userEventStatus = api->Get<Common::Api::UserEventStatus>();

    // Adds the shown characters' voices to the lines already there. Empty codes and codes the
    // master does not know are skipped, so `shownVoiceCodes` may hold both.
    auto lines = voiceLines->Lines();
    for (const std::string& code : shownVoiceCodes)
        if (const auto* voice = code.empty() ? nullptr : voiceMst.GetByVoiceCd(code))
            lines.push_back(*voice);
    voiceLines->SetLines(std::move(lines));
    // Must follow `SetLines`, so that the first message is taken from the full list.
    ChangeNextVoice();
    messageButton->Owner()->SetActive(!voiceLines->IsEmpty());
    messageButton->onClick.Add(this, Bind(this, &ScenarioEventMypageController::ChangeNextVoice));
    // The data is read at the press and not captured here. Only a partner event has a partner
    // status to fetch; other kinds pass an empty optional.
    storyProgressButton->onClick.Add(this, Guard(this, [this] {
                                         const auto partner =
                                             events->ScenarioEvent()->EventTypeCd() == EventType::Partner
                                                 ? std::optional(api->Get<Common::Api::EventRankingPartnerStatus>())
                                                 : std::nullopt;
                                         storyProgressModal->StartRoutine(storyProgressModal->SetupToShow(
                                             eventStoryList, partner, masters->charaMst));
                                     }));

    // `Initialize` brings a user without an entry here only when the event is no longer active, so
    // the page is there to look at and the parts for participants go.
    if (!status->IsEntry())
        for (const auto& object : notEntryHideObjects)
            object->SetActive(false);
    // The cast does no checking, so the kind's value has to match one of the `FilteringType`
    // values.
    bannerListController->Initialize(static_cast<Banner::BannerListController::FilteringType>(info.bannerCarouselType),
                                     banner, timeStamp, param.eventCd);
    {
        // The next bonus item is prepared while the background loads. Both are awaited before the
        // fade, and `event` stays in scope until then for the routine that refers to it.
        const RoutineHandle nextBonus = StartRoutine(SetNextBonusItemToCome(*event));
        co_await LoadBackground(sceneSetting);
        co_await nextBonus;
    }
    SetUpButtons();
    itemUseController->Initialize(status->IsInFever(), Bind(this, &ScenarioEventMypageController::ItemUseEnd));
    SetupUI(*event, *status);
    SetupVoice(voiceMst, *status);
    events->PlaySceneBgm("Mypage", DefaultBgm);
    FadeIn();
}

// Chooses between two sources: the story background named by the setting, or the event's own page
// image when there is no setting or its code is empty. The setting is taken by value, so the
// routine keeps its copy across the awaits.
Routine ScenarioEventMypageController::LoadBackground(std::optional<SceneSettingInfo> setting)
{
    if (!setting || setting->bg_cd.empty())
    {
        if (const auto package = packages->FindPackage(events->GetEventPackage()).As<ScenarioTexturePackage>())
            co_await package->LoadMyPageImage(bgImage, param.eventCd);
        // This image is not given to the blur, so the blur's object is switched off.
        bgBlur->Owner()->SetActive(false);
        co_return;
    }
    if (const auto package = packages->FindPackage<PackageTextureStoryBg>())
        co_await package->LoadImage(
            [this](TexturePtr texture) {
                // One loaded texture serves both the sharp picture and its blurred copy, which is
                // why a callback is passed and not a single image.
                bgImage->SetTexture(texture);
                bgBlur->SetTexture(texture);
            },
            setting->bg_cd);
}

void ScenarioEventMypageController::SetUpButtons()
{
    const auto event = events->ScenarioEvent();
    storyButton->onClick.Add(this, Bind(this, &ScenarioEventMypageController::OnStoryButton));
    storyPartnerChangeButton->onClick.Add(this, Bind(this, &ScenarioEventMypageController::OnChangePartnerButton));
    partnerChangeButton->onClick.Add(this, Bind(this, &ScenarioEventMypageController::OnChangePartnerButton));
    partnerChangeButton->Owner()->SetActive(isEventActive);
    minigameButton->onClick.Add(this, Bind(this, &ScenarioEventMypageController::OnMinigameButton));
    rankingButton->onClick.Add(this, Bind(this, &ScenarioEventMypageController::OnRankingButton));
    feverScheduleButton->onClick.Add(this, Bind(this, &ScenarioEventMypageController::OnFeverScheduleButton));
    useItemButton->onClick.Add(this, Bind(this, &ScenarioEventMypageController::OnUseItemButton));

    const std::string prologue = event->event_prologue_ticket_cd;
    // Replaying the prologue needs a ticket code and an event that is still active; otherwise the
    // button is hidden.
    prologueButton->Owner()->SetActive(!prologue.empty() && isEventActive);
    // The page is already visible and has had its music, so the end of the story only restores
    // that music. The entry layout's callback has to start it and fade in.
    prologueButton->onClick.Add(this, Guard(this, [this, prologue] {
                                    PlayEpilogue(prologue, Guard(this, [this] { sound->RestoreBgm(false); }));
                                }));
    const std::string exchangeCd = event->exchange_cd;
    exchangeShopButton->Owner()->SetActive(!exchangeCd.empty());
    exchangeShopButton->onClick.Add(this, [exchangeCd] { Navigation::ExchangeShop::ChangeScene(exchangeCd); });
    presentBoxButton->onClick.Add(this, [] { Navigation::PresentBox::ChangeSceneAndSwitchItem(); });
}

// The last step of both layouts. For an entered user, voice and input wait until the bonus popup
// is closed; for others they follow the fade directly.
void ScenarioEventMypageController::FadeIn()
{
    ui->FadeIn(Guard(this, [this] {
        TimeLog::End(TimeLog::EventKey::ScenarioEventMypage);
        const auto status = events->EventUserStatus();
        if (status && status->IsEntry())
        {
            StartRoutine(StartBonusEffect(events->EventBonusCdList(), Guard(this, [this] {
                                              PlayVoice();
                                              ui->InputOK();
                                          })));
            return;
        }
        PlayVoice();
        ui->InputOK();
    }));
}

// Shows the bonuses behind the codes and passes `closeAction` to the popup, or runs it at once
// when there is nothing to show. Neither branch may drop it: after the fade it is what turns input
// back on.
Routine ScenarioEventMypageController::StartBonusEffect(std::vector<std::string> bonusCodes, Action closeAction)
{
    const auto event = events->ScenarioEvent();
    std::vector<Common::Events::ScenarioEventBaseManager::Bonus> bonuses =
        event->FindBonusesByEventBonusCodes(bonusCodes);
    // The masters are normally read by the event layout. They are still unset when an entered user
    // sees the entry layout because the rookie event is disabled.
    if (!masters)
        masters = Common::Events::BonusMasters::Read(*api);
    co_await events->SetupBonusPopup(std::move(bonuses), masters);
    // Emptied once the popup's data is ready, so the same bonuses are not shown again by the next
    // `FadeIn`.
    events->SetEventBonusCdList({});
    // The prepared data decides, not the codes: there may be codes and still nothing to show.
    if (!events->ScenarioEventBonusPopupDataList().empty())
        bonusPopup->Show(events->ScenarioEventBonusPopupDataList(), std::move(closeAction));
    else
        Invoke(closeAction);
}

// The prologue

void ScenarioEventMypageController::PlayEpilogue(std::string ticketCd, Action endAction)
{
    // Does not wait for the story. The caller goes on at once, so whatever must follow the story
    // belongs in `endAction`.
    StartRoutine(CoPlayEpilogue(std::move(ticketCd), std::move(endAction)));
}

Routine ScenarioEventMypageController::CoPlayEpilogue(std::string ticketCd, Action endAction)
{
    co_await Common::StoryPlayer::CommonStoryPlayerController::PlayOverEventScreen(
        commonStoryPlayer, Owner(), std::move(ticketCd), std::move(endAction));
}

// Item use

void ScenarioEventMypageController::ItemUseEnd(CommonUI::UseItemModal::UseItemResult result)
{
    StartRoutine(CoItemUseEnd(std::move(result)));
}

// Brings the page up to date after an item's use: requests the event, refreshes the next bonus
// item, shows the bonuses earned and redraws. If the request fails, the page keeps its old
// figures.
Routine ScenarioEventMypageController::CoItemUseEnd(CommonUI::UseItemModal::UseItemResult result)
{
    co_await events->Request(param.eventCd, param.eventKind);
    if (!events->IsSucceeded())
        co_return;
    if (!events->ScenarioEvent())
        co_return events->OnEventEndedError(); // The master no longer has the event.
    co_await SetNextBonusItemToCome(*events->ScenarioEvent());
    // Only this kind of result carries bonus codes. For any other, or an empty one, the cast gives
    // null and the page is redrawn without a popup. The pointer looks into `result`, which the
    // routine owns until it ends.
    const auto* used =
        dynamic_cast<const CommonUI::UseItemModal::ScenarioEventUseItemModalCallbackParam*>(result.get());
    // As the popup's close action this delays the new figures until the player has closed it. The
    // event and status are asked of `events` when it runs, not captured beforehand.
    const auto setupUI = Guard(this, [this] {
        RefreshPresentBadge();
        SetupUI(*events->ScenarioEvent(), *events->EventUserStatus());
    });
    if (used)
        co_await StartBonusEffect(used->eventBonusCdList, setupUI);
    else
        setupUI();
}

// Buttons

void ScenarioEventMypageController::OnBackButton()
{
    Navigation::MyPage::ChangeScene();
}

void ScenarioEventMypageController::ShowHelpModal()
{
    webViewModal->ShowSitePage(events->GetTutorialUrlLocalizeKey(), events->KindInfo().texts.helpTitle);
}

void ScenarioEventMypageController::OnStoryButton()
{
    Navigation::ScenarioEventStoryList::ChangeScene(events->eventCd, events->eventKind);
}

void ScenarioEventMypageController::OnChangePartnerButton()
{
    Navigation::ScenarioEventChangePartner::ChangeScene(events->eventCd, events->eventKind);
}

void ScenarioEventMypageController::OnBonusListButton()
{
    Navigation::ScenarioEventBonusList::ChangeScene(events->eventCd, events->eventKind);
}

void ScenarioEventMypageController::OnRankingButton()
{
    Navigation::ScenarioEventRanking::ChangeScene();
}

void ScenarioEventMypageController::OnMinigameButton()
{
    Navigation::Minigame::ChangeScene({.minigameType = events->KindInfo().minigameType});
}

void ScenarioEventMypageController::OnFeverScheduleButton()
{
    // A rookie event's schedule also needs the time at which this user started, so
    // `rookieUserStatus` must be set by then. For other kinds the fever list is enough.
    const auto event = events->ScenarioEvent();
    if (param.eventKind == EventKind::RookieEvent)
        feverScheduleModal->SetupToShowFromRookie(event->fever_list,
                                                  events->rookieEventManager->rookieUserStatus->started_at);
    else
        feverScheduleModal->SetupToShow(event->fever_list);
}

void ScenarioEventMypageController::OnUseItemButton()
{
    // Set again at each press, because the status may have been requested anew since `Initialize`
    // was given the first value.
    itemUseController->SetFever(events->EventUserStatus()->IsInFever());
    itemUseController->OpenItemUse();
}

}
