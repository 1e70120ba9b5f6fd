/*
 * Builds the page in one long routine, `Initialize`, which loads packages and event data and then
 * picks one of two faces. The entry face may first play the prologue, and its button joins the
 * event and reopens the scene with the bonus codes earned. The joined face makes a second request,
 * fills the voices, next bonuses and buttons, and then fades in. Input is switched off at the
 * start and released at the end of the chain in `FadeIn`. Later refreshes go through `SetupUI`,
 * which relies on `isEventActive` and `hasLevelBonusItem` being set.
 */
#include "App/PartyEvent/PartyEventMypageController.h"

#include "App/Banner/BannerListController.h"
#include "App/Common/Api/ApiRequestManager.h"
#include "App/Common/Api/Request/PartyEventRequests.h"
#include "App/Common/Chrome/FooterController.h"
#include "App/Common/Chrome/HeaderController.h"
#include "App/Common/Const/SceneConst.h"
#include "App/Common/Events/PartyEventManager.h"
#include "App/Common/Manager/PackageDataManager.h"
#include "App/Common/Manager/SystemSoundManager.h"
#include "App/Common/ResourceDataRequest/EventTexturePackages.h"
#include "App/Common/ResourceDataRequest/SoundPackages.h"
#include "App/Common/ResourceDataRequest/TexturePackages.h"
#include "App/Common/StoryPlayer/CommonStoryPlayerController.h"
#include "App/Common/UI/UI.h"
#include "App/Common/User/UserConfig.h"
#include "App/Common/Utility/TimeLog.h"
#include "App/CommonScene/MenuModalController.h"
#include "App/CommonUI/CharacterView/CharacterViewController.h"
#include "App/CommonUI/EventTop/EventHomeInterface.h"
#include "App/CommonUI/EventTop/EventHomeVoiceLines.h"
#include "App/CommonUI/WebDialog/BasicWebViewModalController.h"
#include "App/CommonUI/Widgets/Switches.h"
#include "App/MyPage/StaminaGauge.h"
#include "App/Navigation/Minigame.h"
#include "App/Navigation/MyPage.h"
#include "App/Navigation/PresentBox.h"
#include "App/Navigation/Shop.h"
#include "App/PartyEvent/PartyEventFeverScheduleModalController.h"
#include "App/PartyEvent/PartyEventItemUseController.h"
#include "App/PartyEvent/PartyLevelGauge.h"
#include "Vestra/AppManager/VestraAppManager.h"
#include "Vestra/CommonUI/Effects/GaussianBlur.h"
#include "Vestra/SceneManager/AppSceneManager.h"
#include "Vestra/Utilities/UnixTime.h"

namespace App::PartyEvent
{

namespace UserConfig = Common::User::UserConfig;
namespace TimeLog = Common::Utility::TimeLog;
namespace UnixTime = Vestra::Utilities::UnixTime;
using Common::ResourceDataRequest::PackageTexturePartyevent;
using Common::ResourceDataRequest::PackageTextureStoryBg;

namespace
{

constexpr char DefaultBgm[] = "1002";
// Status of a refused join that means the event is over; `RecoverableErrorEvent` compares against
// it.
constexpr char EventEndedStatus[] = "3901";

// Loaded before either face is built, because the images and voices below are taken from these
// packages.
const std::vector<Package> PagePackages{Package::VoiceEvent,     Package::VoiceCommon,      Package::VoiceStory,
                                        Package::TextureStoryBg, Package::TextureItem,      Package::TextureAvatar,
                                        Package::TextureCard,    Package::TextureBanner,    Package::TextureChara,
                                        Package::TextureStill,   Package::TexturePartyEvent};

}

Routine PartyEventMypageController::Initialize()
{
    // The menu is asked through a callback, so the answer is its state at that moment and not the
    // one at start-up.
    voiceLines->Init({.message = messageText, .isSilenced = [this] { return menu->IsLoginBonusConfShow(); }});
    // Without an argument `param` keeps its default values.
    if (const auto argument = sceneManager->GetArgument<SceneParam>())
        param = *argument;
    // Both values are copied out before `param` is cleared and written back, so this visit still
    // has them while the stored scene no longer does.
    isFirstTransition = param.isFirstTransition;
    bonusCodes = param.partyBonusCds;
    if (isFirstTransition)
    {
        // Coming back to the page later is an ordinary visit.
        param.isFirstTransition = false;
        param.partyBonusCds.clear();
        sceneManager->ReplaceLastScene(SceneConst::Name::PartyEventMypageScene, param);
    }

    ui->InputNG();
    co_await sceneManager->UnloadScenes();
    packageList = PagePackages;
    {
        // The package load is started first and runs alongside the event request; both are waited
        // for before the page goes on, so the wait is about that of the slower one.
        const RoutineHandle load = StartRoutine(packages->LoadPackageCoroutine(packageList, {.isAutoUnload = true}));
        co_await partyEvents->Request(param.eventCd);
        co_await load;
    }
    if (!partyEvents->isSucceeded)
        co_return; // The request layer's notice takes over.
    // There are two stages of being over. When this check fails the page is left by way of the
    // event-ended path; when just `IsEventActive` fails, the page still opens with its end panel.
    if (!partyEvents->IsEventMstActive())
        co_return partyEvents->OnEventEndedError();

    timeStamp = api->Timestamp();
    // Taken once for the visit. The period text, panels and buttons all use this copy, so they
    // agree with each other even if the event ends while the page is open.
    isEventActive = partyEvents->IsEventActive();
    packages->AddVoicesToCueSheet();

    header->SetUpHeaderUI("", {.backButton = false, .helpCb = Bind(this, &PartyEventMypageController::ShowHelpModal)});
    ui->ShowHeaderFooter({}, {.isFooterBgShow = false, .isHeaderBgShow = false});
    footer->SetUp(FooterTab::None);
    // The header has no back button here, but the back key still leads to the main page.
    Resolve<VestraAppManager>().SetBackKeyEvent([] { Navigation::MyPage::ChangeScene(); });

    RefreshPresentBadge();

    SetPeriodText();
    eventEndPanel->SetActive(!isEventActive);
    bonusList->SetActive(isEventActive);
    for (const auto& button : listBonusListButton)
        button->onClick.Add(this, [] { Navigation::PartyEventBonusList::ChangeScene(); });
    if (const auto package = packages->FindPackage<PackageTexturePartyevent>())
        co_await package->LoadLogoImage(logoImage, param.eventCd);

    // Joining is offered while the event runs. After its end a player who never joined gets the
    // joined face as well, with some objects hidden there.
    const bool isJoinWanted = isEventActive && !partyEvents->IsEventEntry();
    // Index 0 is the entry face, 1 the joined one.
    entryToggle->SetIndex(isJoinWanted ? 0 : 1);
    if (isJoinWanted)
        co_return co_await ShowEntryFace();
    co_await ShowJoinedFace();
}

// Needs `isEventActive` to be set already: it chooses between a text with the end time filled in
// and a fixed one.
void PartyEventMypageController::SetPeriodText()
{
    const auto event = partyEvents->partyEvent;
    eventEndDateTimeText->SetText(
        isEventActive ? UnixTime::DateTimeToFormat(event->ended_at, language->LocalizeText(LocalizeKey::PeriodUntilAt))
                      : language->LocalizeText(LocalizeKey::PeriodEndAt));
}

// Before joining

Routine PartyEventMypageController::ShowEntryFace()
{
    entryButton->onClick.Add(this, Bind(this, &PartyEventMypageController::OnClickEntryButton));
    if (const auto package = packages->FindPackage<PackageTexturePartyevent>())
        co_await package->LoadTopImage(bgImage, param.eventCd);
    bgBlur->Owner()->SetActive(false);

    const std::string prologue = partyEvents->partyEvent->prologue_ticket_cd;
    // The prologue starts by itself once per event. The setting holds a single event code, so a
    // different event's code replaces it and that event's prologue plays in turn.
    if (!prologue.empty() && UserConfig::GetPartyEventReadPrologueEventCd() != param.eventCd)
    {
        // Stored before the story starts, so returning to this face does not play it again.
        UserConfig::SetPartyEventReadPrologueEventCd(param.eventCd);
        // The story hides the page, which ends this routine; the start-up goes on once the story has started.
        PlayEpilogue(prologue, Guard(this, [this] { sound->PlayBgm(DefaultBgm, true); }),
                     Bind(this, &PartyEventMypageController::FadeIn));
        co_return;
    }
    // With no story to play, music and fade-in start right away; otherwise the two are handed to
    // the player as its end and start callbacks.
    sound->PlayBgm(DefaultBgm, true);
    FadeIn();
}

void PartyEventMypageController::OnClickEntryButton()
{
    ui->InputNG();
    StartRoutine(EntryRequest());
}

// Joining does not switch faces in place. The scene is opened again with the codes from the
// response and the first-transition flag set; `Initialize` then finds the player joined, and the
// guide and the bonuses follow.
Routine PartyEventMypageController::EntryRequest()
{
    Common::Api::PartyEventUserMypageRequest request;
    co_await request.Request(param.eventCd,
                             {.recoverable = Bind(this, &PartyEventMypageController::RecoverableErrorEvent)});
    if (!request.IsSucceeded())
        co_return; // The request layer's notice takes over.
    partyUserMypage = api->Get<Common::Api::PartyUserMypage>();
    Navigation::PartyEventMypage::ChangeScene(param.eventCd, partyUserMypage.party_bonus_cds, true);
}

void PartyEventMypageController::RecoverableErrorEvent(const Vestra::HTTPCommunication::WWWRecoverableError& error)
{
    // Joining can be refused because the event ended after the page was opened, when
    // `isEventActive` is still true.
    if (error.status == EventEndedStatus)
        partyEvents->OnEventEndedError();
}

// Joined, or over

Routine PartyEventMypageController::ShowJoinedFace()
{
    Common::Api::PartyEventMypageRequest request;
    co_await request.Request(param.eventCd);
    if (!request.IsSucceeded())
        co_return; // The request layer's notice takes over.

    // The responses are copied into members because later steps depend on them: the masters for
    // the bonus items, `voiceMst` for the lines and the early list for the next-bonus panel.
    masters = Common::Events::BonusMasters::Read(*api);
    voiceMst = api->Get<Common::Api::VoiceMst>();
    banner = api->Get<Common::Api::BannerList>();
    partyUserMypage = api->Get<Common::Api::PartyUserMypage>();
    partyBonusEarlylist = api->Get<Common::Api::PartyBonusEarlylist>();

    // Copies, since the values are captured by button callbacks and passed to routines that
    // outlast single statements here.
    const EventRecord event = *partyEvents->partyEvent;
    const Common::Api::PartyUserStatus status = *partyEvents->partyUserStatus;
    characterViewController->ShowCustomCode(event.chara_cd, event.mypage_chara.chara_image_cd, {});
    // The page is not faded in until the character is ready, so it does not appear without the
    // partner.
    co_await Until([this] { return characterViewController->IsReady(); });

    BuildVoiceList(status);
    // Depends on `BuildVoiceList` having run: with no usable line there is nothing to tap for.
    messageButton->Owner()->SetActive(!voiceLines->IsEmpty());
    messageButton->onClick.Add(this, Bind(this, &PartyEventMypageController::ChangeNextVoice));

    // Reached without having joined when the event is already over.
    if (!status.JoinedFlg())
        for (const auto& object : notEntryHideObjects)
            object->SetActive(false);
    bannerListController->Initialize(Banner::BannerListController::FilteringType::PartyCarousel, banner, timeStamp,
                                     param.eventCd);
    {
        // The bonus images and the background load side by side. Waiting for both makes sure that
        // `hasLevelBonusItem` is set before `SetupUI` reads it.
        const RoutineHandle nextBonus = StartRoutine(SetNextBonusItemToCome(event, status));
        co_await LoadBackground();
        co_await nextBonus;
    }

    BindButtons();
    // The event code is copied into the callback, which hands the result to `ItemUseEnd` to
    // refresh the page.
    partyEventItemUseController->Initialize(
        status.IsInFever(), Guard(this, [this, eventCd = param.eventCd](CommonUI::UseItemModal::UseItemResult result) {
            ItemUseEnd(eventCd, std::move(result));
        }));
    // The replay needs a prologue and a running event.
    playPrologueButton->Owner()->SetActive(!event.prologue_ticket_cd.empty() && isEventActive);
    playPrologueButton->onClick.Add(this, Guard(this, [this, prologue = event.prologue_ticket_cd] {
                                        // Unlike the first play from the entry face, the page is
                                        // already visible, so no start callback is passed and the
                                        // earlier music is restored at the end.
                                        PlayEpilogue(prologue, Guard(this, [this] { sound->RestoreBgm(false); }));
                                    }));
    exchangeShopButton->Owner()->SetActive(!event.exchange_cd.empty());
    exchangeShopButton->onClick.Add(
        this, [exchangeCd = event.exchange_cd] { Navigation::ExchangeShop::ChangeScene(exchangeCd); });
    presentBoxButton->onClick.Add(this, [] { Navigation::PresentBox::ChangeSceneAndSwitchItem(); });
    SetupUI(event, status);
    sound->PlayBgm(DefaultBgm, true);
    // The codes brought along from joining come first and those of this request are added behind:
    // {A} and {B} become {A, B}. This has to precede `FadeIn`, whose callback presents the whole
    // list.
    std::ranges::copy(partyUserMypage.party_bonus_cds, std::back_inserter(bonusCodes));
    FadeIn();
}

// A character without its own background uses the event's page image with the blur off. Otherwise
// one story background serves both the image and the blur, so both are set from the same texture.
// If the package is not found, the image stays as it was.
Routine PartyEventMypageController::LoadBackground()
{
    const auto& chara = partyEvents->partyEvent->mypage_chara;
    if (chara.bg_cd.empty())
    {
        if (const auto package = packages->FindPackage<PackageTexturePartyevent>())
            co_await package->LoadMyPageImage(bgImage, param.eventCd);
        bgBlur->Owner()->SetActive(false);
        co_return;
    }
    if (const auto package = packages->FindPackage<PackageTextureStoryBg>())
        co_await package->LoadImage(
            [this](TexturePtr texture) {
                bgImage->SetTexture(texture);
                bgBlur->SetTexture(texture);
            },
            chara.bg_cd);
}

void PartyEventMypageController::BindButtons()
{
    minigameButton->onClick.Add(this, [] {
        Navigation::Minigame::ChangeScene({.initialDeckNo = UserConfig::GetPartyEventDeckNo(),
                                           .minigameType = Common::Api::MinigameType::PartyEvent});
    });
    rankingButton->onClick.Add(this, [] { Navigation::PartyEventRanking::ChangeScene(); });
    // The fever list is read at the click, so it comes from the event as last requested, including
    // after an item use.
    feverScheduleButton->onClick.Add(
        this, Guard(this, [this] { feverModal->SetupToShow(partyEvents->partyEvent->fever_list); }));
    useItemButton->onClick.Add(this, Bind(this, &PartyEventMypageController::OnUseItemButton));
}

// The fever state is passed again on each opening. The one given at initialization may be
// outdated, as an item use can start a fever and renews the user status.
void PartyEventMypageController::OnUseItemButton()
{
    partyEventItemUseController->SetFever(partyEvents->partyUserStatus->IsInFever());
    partyEventItemUseController->OpenItemUse();
}

// Runs at start-up and again after each item use, so it sets every state outright, hiding as well
// as showing. Once the event is over, the gauge, fever parts and level bonus are hidden and the
// game and item buttons are disabled.
void PartyEventMypageController::SetupUI(const EventRecord& m, const Common::Api::PartyUserStatus& s)
{
    minigameButton->SetInteractable(isEventActive);
    useItemButton->SetInteractable(isEventActive);
    feverScheduleButton->Owner()->SetActive(isEventActive);
    rankText->SetText(partyEvents->DisplayRank());
    staminaGauge->SetPartyValue(s.party_stamina_point);
    staminaGauge->Owner()->SetActive(isEventActive);
    feverIcon->SetActive(isEventActive && s.IsInFever());

    CommonUI::EventTop::ResetInterface(Interface(), this, Bind(this, &PartyEventMypageController::SetVisible));

    eventEndText->SetText(language->LocalizeText(LocalizeKey::PeriodEndAtMessage));
    // Gauge and number take the same total, so they cannot disagree.
    partyLevelGauge->SetLevelGauge(m, s.total_party_point);
    partyPtValueText->SetText(std::to_string(s.total_party_point));
    // Overrides the visibility set by `LoadNextBonusImage`, which looks at the item alone and not
    // at whether the event is running.
    partyLevelBonusImage->Owner()->SetActive(isEventActive && hasLevelBonusItem);
}

CommonUI::EventTop::EventHomeInterface PartyEventMypageController::Interface() const
{
    // The members are filled by position, so the order must match `EventHomeInterface`; the last
    // two lists have the same type, and swapping them would still compile.
    return {uiSwitchToggle, uiOnButton, uiOffButton, offHideObjects, offViewObjects};
}

// `isAction` starts as true, so the first call hides the interface. Hiding it also brings up the
// partner's next line; showing it again does not.
void PartyEventMypageController::SetVisible()
{
    isAction = !isAction;
    CommonUI::EventTop::ShowInterface(Interface(), isAction, *ui, *header, *footer);
    if (!isAction)
        ChangeNextVoice();
}

// What follows the fade depends on the player: not joined, just `finish`; joined, the bonuses and
// then `finish`; on the first visit after joining, the guide before both. `finish` releases the
// input, so each path has to end in it.
void PartyEventMypageController::FadeIn()
{
    ui->FadeIn(Guard(this, [this] {
        TimeLog::End(TimeLog::EventKey::PartyEventMypage);
        const auto finish = Guard(this, [this] {
            ChangeNextVoice();
            ui->InputOK();
        });
        if (!partyEvents->IsEventEntry())
            return finish();
        const EventRecord event = *partyEvents->partyEvent;
        // `bonusCodes` is read from the member when `present` runs, after the guide if there is
        // one; the event is a copy made here.
        const auto present = Guard(this, [this, event, finish] { ShowJoinedEventBonus(event, bonusCodes, finish); });
        if (isFirstTransition)
            StartRoutine(ShowGuideModal(present));
        else
            present();
    }));
}

void PartyEventMypageController::ShowHelpModal()
{
    basicWebViewModal->ShowSitePage(LocalizeKey::TutorialUrl, LocalizeKey::HelpModalTitle);
}

// The partner's lines

void PartyEventMypageController::BuildVoiceList(const Common::Api::PartyUserStatus& s)
{
    // The party level selects the voices, which is why the list is built again after an item use.
    // Empty codes and codes without a record are dropped, so the result can be shorter than the
    // event's list, or empty.
    std::vector<Common::Api::VoiceMst::Voice> lines;
    for (const auto& voice : partyEvents->partyEvent->mypage_chara.GetVoiceListCdByLevel(s.party_level))
        if (const auto* record = voice.voice_cd.empty() ? nullptr : voiceMst.GetByVoiceCd(voice.voice_cd))
            lines.push_back(*record);
    voiceLines->SetLines(std::move(lines));
}

void PartyEventMypageController::ChangeNextVoice()
{
    voiceLines->ShowNext();
}

// The prologue

void PartyEventMypageController::PlayEpilogue(std::string ticketCd, Action endAction, Action onStarted)
{
    StartRoutine(CoPlayEpilogue(std::move(ticketCd), std::move(endAction), std::move(onStarted)));
}

// The code and both callbacks are by-value parameters, so they belong to the routine and do not
// depend on the caller's variables. `onStarted` may be empty, as it is for the replay button.
Routine PartyEventMypageController::CoPlayEpilogue(std::string ticketCd, Action endAction, Action onStarted)
{
    co_await Common::StoryPlayer::CommonStoryPlayerController::PlayOverEventScreen(
        commonStoryPlayer, Owner(), std::move(ticketCd), std::move(endAction), std::move(onStarted));
}

}
