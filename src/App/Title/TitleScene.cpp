/*
 * Runs the title from arrival to departure as a chain of steps. Each step records itself in
 * currentStatus, and NextStatusUpdate starts the one that follows, at once or when a fade, timer
 * or request has ended. The chain checks the endpoints, shows the attention screen after a boot,
 * handles the terms, makes the start requests and brings up the title. It then rests in
 * Status::Title, where the player's taps take over. The start requests leave behind gachaData and
 * friendSearchCode, which the ways out and the inquiry use.
 */
#include "App/Title/TitleScene.h"

#include "App/Avatar/AvatarCaptureController.h"
#include "App/Common/Advertising/AdUtility.h"
#include "App/Common/Api/ApiRequestManager.h"
#include "App/Common/Api/Request/MasterRequests.h"
#include "App/Common/Api/Request/ShopRequests.h"
#include "App/Common/Api/Request/UserRequests.h"
#include "App/Common/Api/Response/LoadingTips.h"
#include "App/Common/Api/Response/Shop.h"
#include "App/Common/Const/BgmSoundCd.h"
#include "App/Common/Const/SceneConst.h"
#include "App/Common/Endpoint/EndpointCheckers.h"
#include "App/Common/Manager/LocalNotificationManager.h"
#include "App/Common/Manager/PackageDataManager.h"
#include "App/Common/Manager/SystemSoundManager.h"
#include "App/Common/Models/Gacha.h"
#include "App/Common/Tutorial/TutorialUtility.h"
#include "App/Common/UI/Modal/ForceNoticeModalController.h"
#include "App/Common/UI/UI.h"
#include "App/Common/User/UserConfig.h"
#include "App/Common/Utility/TimeLog.h"
#include "App/Common/Voice/HardCodeVoice.h"
#include "App/CommonUI/TermsOfService/TermsOfServiceManager.h"
#include "App/Navigation/Account.h"
#include "App/Navigation/Downloading.h"
#include "App/Navigation/Title.h"
#include "App/Title/Inquiry.h"
#include "Engine/Core/Stream.h"
#include "Engine/Core/Tween.h"
#include "Engine/Render/CanvasGroup.h"
#include "Engine/Scene/Resources.h"
#include "Platform/Browser.h"
#include "Platform/Notifications.h"
#include "Vestra/AppManager/VestraAppManager.h"
#include "Vestra/CvRound/CvRoundManager.h"
#include "Vestra/HTTPCommunication/ResponseCacheManager.h"
#include "Vestra/HTTPCommunication/WWWClientConf.h"
#include "Vestra/HTTPCommunication/WWWErrorModal.h"
#include "Vestra/Native/ATTCheck.h"
#include "Vestra/Native/AndroidVersion.h"
#include "Vestra/ResourceData/ResourceDataDownloadManager.h"
#include "Vestra/ResourceData/ResourceDataManager.h"
#include "Vestra/SceneManager/AppSceneManager.h"
#include "Vestra/Sounds/MiddlewareManager.h"
#include "Vestra/User/UserConfig.h"
#include "Vestra/Utilities/UnixTime.h"

namespace App::Title
{

namespace
{

namespace AndroidVersion = Vestra::Native::AndroidVersion;
namespace ATTCheck = Vestra::Native::ATTCheck;
namespace FrameworkConfig = Vestra::User::UserConfig;
namespace TimeLog = Common::Utility::TimeLog;
using Vestra::CvRound::CvRoundManager;
using Vestra::ResourceData::ResourceDataDownloadManager;
using Vestra::ResourceData::ResourceDataManager;
using Vestra::Sounds::SoundChannelKind;

Vestra::Sounds::MiddlewareSoundSubSystem& Sound()
{
    return Vestra::Sounds::MiddlewareManager::Instance().Sound();
}

void ReturnFromMovie()
{
    // Given to the movie as its way back. The scenes are swapped once the fade is over, so the
    // player does not see the change.
    Resolve<ICommonUIManager>().FadeOut([] {
        auto& scenes = Resolve<AppSceneManager>();
        scenes.UnLoadLastScene();
        scenes.DeleteLastSceneHistory();
        scenes.AdditiveScene(SceneConst::Name::TitleScene, true);
    });
}

}

// Takes the step that has just finished, not the one to start: ServerListCheck leads to
// Initialize, and Start to ShowAttention1.
void TitleScene::NextStatusUpdate(Status status)
{
    switch (status)
    {
    case Status::Initalize: return CheckEndpoint(Status::AccessPointCheck, Common::Endpoint::AccessPointChecker::Check);
    case Status::AccessPointCheck:
        return CheckEndpoint(Status::ServerListCheck, Common::Endpoint::ServerListChecker::Check);
    case Status::ServerListCheck: return Initialize();
    case Status::Start: return ShowAttention1();
    case Status::ShowAttention1: return ShowAttention1End();
    case Status::ShowAttention1End:
    case Status::NoneAttention: return EndAttention();
    case Status::EndAttention: return TermsOfService();
    case Status::TermsOfService:
    case Status::RequestTrackingAuthorization: StartRoutine(InitializeCvRound()); return;
    case Status::InitializeCvRound: StartRoutine(GameStartRequest()); return;
    // No work is done for RemoteConfig. The status moves on and the case falls through to
    // PlaySound.
    case Status::GameStartRequest: currentStatus = Status::RemoteConfig; [[fallthrough]];
    case Status::RemoteConfig: return PlaySound();
    case Status::PlaySound: return ShowTitle();
    case Status::ShowTitle: return Title();
    // End is set first because it has no next step, so a late continuation does nothing.
    case Status::GameStart: currentStatus = Status::End; return GameStartChangeScene();
    // Title, End and the re-download states land here: they wait for the player or are final.
    default: return;
    }
}

Action TitleScene::Continuation()
{
    // The status is read when the action runs, not when it is made. A step therefore has to set
    // its own status before the action can fire.
    return Guard(this, [this] { NextStatusUpdate(currentStatus); });
}

// Set-up

Routine TitleScene::SceneInitialize()
{
    currentStatus = Status::Initalize;
    // Input stays off until the attention screen or the terms need it.
    commonUIManager->InputNG();
    co_await appSceneManager->UnloadScenes();

    if (commonPopup->IsShowing())
        commonPopup->Close();
    appInfo = fmt::format("{}({})", AndroidVersion::GetAppVersion(), AndroidVersion::GetBuildNo());
    appInfoText->SetText(appInfo);
    SetUpButtons();
    commonUIManager->HideHeaderFooter();
    commonUIManager->ShowLoadingDisplay({}, LoadingDisplayOption::Disable);
    vestraAppManager->SetBackKeyEvent(nullptr);
    Navigation::Title::Arrived();
    // Both start out invisible: Title fades in the logo, and PlaySound sets the start prompt
    // pulsing.
    logoCanvasGroup->SetAlpha(0);
    startButtonCanvasGroup->SetAlpha(0);
    apiRequestManager->AllRemoveCache();

    // The chain begins when the voice table is loaded, since StartVoice later looks up the title
    // call in it.
    HardCodeVoice::LoadVoiceTable(Continuation());
}

void TitleScene::SetUpButtons()
{
    attention1Button->SetInteractable(false);
    SetTitleButtonsInteractable(false);
    debugModeButton->SetActive(false);
    // Comes back in GameStartRequest if there is downloaded data to delete.
    reDownloadButton->SetActive(false);
    // The movie is offered here once its played flag has been set.
    movieButton->SetActive(FrameworkConfig::GetOpeningMoviePlayedFlg());
}

void TitleScene::SetTitleButtonsInteractable(bool isInteractable)
{
    // The attention button is left out because its own steps switch it.
    for (const auto& button :
         {startButton, backgroundStartButton, reDownloadButton, takeOverButton, contactUsButton, movieButton})
        button->SetInteractable(isInteractable);
}

void TitleScene::CheckEndpoint(Status status, void (*check)(Component&, Action))
{
    // Set before the check starts, so that its callback goes on from this step and does not repeat
    // the one before.
    currentStatus = status;
    commonUIManager->ShowLoadingDisplay();
    check(*this, Guard(this, [this] {
        commonUIManager->HideConnectingDisplay();
        NextStatusUpdate(currentStatus);
    }));
}

// The attention screen

void TitleScene::Initialize()
{
    // The boot scene in the history means a fresh launch, which gets push messaging and the
    // attention screen. Any other arrival skips both.
    if (appSceneManager->GetSceneHistory(SceneConst::Name::BootScene))
    {
        SetUpPushMessaging();
        StartScene();
    }
    else
        NoneAttention();

    // Has to come after the test above, which reads the history.
    appSceneManager->ClearSceneHistory();
    vestraAppManager->AvailableBackKey();
}

void TitleScene::SetUpPushMessaging()
{
    const std::string channelName = "訊息通知";
    auto& messaging = Resolve<Platform::IPushMessaging>();
    messaging.Init(languageManager->LocalizeText("APP_DISPLAY_TITLE"), channelName,
                   languageManager->LocalizeText("APP_DISPLAY_TITLE_SHORT") + channelName);
    messaging.BindService("gl_data");
    messaging.BindService("gl");
    // Version 1.2.0, for example, binds to "android_TW_1.2.0", so each version has its own name.
    messaging.BindService("android_TW_" + AndroidVersion::GetAppVersion());
}

void TitleScene::StartScene()
{
    currentStatus = Status::Start;
    // If the picture cannot be read, the screen is still shown and the chain goes on.
    if (const auto picture = Service<Resources>().ReadFile(fmt::format("Localize/{}.png", TopAttention1FileName)))
        attention1Image->SetTexture(Texture::FromFile(*picture));
    attention1Image->SetActive(true);
    noticeCanvasGroupe->SetActive(true);
    noticeCanvasGroupe->SetAlpha(1);
    // Waiting for the fade keeps it out of the attention screen's display time, which
    // ShowAttention1 starts to count.
    commonUIManager->FadeIn(Continuation());
}

void TitleScene::ShowAttention1()
{
    currentStatus = Status::ShowAttention1;
    commonUIManager->InputOK();
    attention1Button->SetInteractable(true);
    // The constant is in milliseconds and the timer takes seconds: 1500 would give 1.5. The
    // subscription is kept so that a tap can end the wait early.
    attentionWait = Timer(ShowAttentionWaitTime / 1000.0).Subscribe(this, Continuation());
}

void TitleScene::OnClickAttention1()
{
    if (currentStatus != Status::ShowAttention1)
        return;
    // Without this the timer would still fire after the tap and push the chain on from whatever
    // step it had reached.
    attentionWait.Dispose();
    ShowAttention1End();
}

void TitleScene::ShowAttention1End()
{
    currentStatus = Status::ShowAttention1End;
    attention1Button->SetInteractable(false);
    // This short delay is not kept anywhere, so a tap cannot shorten it.
    Timer(ShowAttentionDelayTime / 1000.0).Subscribe(this, Continuation());
}

void TitleScene::NoneAttention()
{
    currentStatus = Status::NoneAttention;
    // The player may come from another scene whose sounds are still running, so they are stopped
    // before the title starts its own.
    for (const auto channel : {SoundChannelKind::Voice, SoundChannelKind::Bgm, SoundChannelKind::Se})
        Sound().Stop(channel);
    Sound().RestoreBuiltInCueSheets();
    noticeCanvasGroupe->SetActive(false);
    NextStatusUpdate(currentStatus);
}

void TitleScene::EndAttention()
{
    currentStatus = Status::EndAttention;
    commonUIManager->InputNG();
    // After NoneAttention the screen is already off and there is nothing to fade out.
    if (!noticeCanvasGroupe->Owner()->IsActive())
    {
        NextStatusUpdate(currentStatus);
        return;
    }
    // The screen is switched off only when it is fully covered, so it does not vanish in view.
    commonUIManager->FadeOut(Guard(this, [this] {
        noticeCanvasGroupe->SetActive(false);
        NextStatusUpdate(currentStatus);
    }));
}

// Terms, identity and the game's start

void TitleScene::TermsOfService()
{
    currentStatus = Status::TermsOfService;
    // The player may have to read and accept, so input is needed here.
    commonUIManager->InputOK();
    const Action onAgreed = Guard(this, [this] {
        // The time spent reading is no loading time.
        TimeLog::Cancel();
        NextStatusUpdate(currentStatus);
    });
    // Both callbacks lead to the next step; the first also drops the time measurement.
    termsOfServiceManager->CheckService(TermsOfServiceType::Basic, onAgreed, Continuation());
}

Routine TitleScene::InitializeCvRound()
{
    currentStatus = Status::InitializeCvRound;
    co_await Seconds(1);

    auto& cvRoundManager = Resolve<CvRoundManager>();
    co_await cvRoundManager.StartRequestCvRoundIds();
    // A timeout shows its notice and ends the chain here. Any other result goes on.
    if (cvRoundManager.GetStatusCode() == CvRoundManager::TIME_OUT_FAILED)
        Resolve<Vestra::HTTPCommunication::WWWErrorModal>().ShowTimeOut();
    else
        NextStatusUpdate(currentStatus);
}

/// After a request that fails, its error notice takes over and starts the title again.
Routine TitleScene::GameStartRequest()
{
    currentStatus = Status::GameStartRequest;
    // Started ahead of the requests, since the advertising id is not needed until the last of them
    // is sent.
    ATTCheck::InitializeADIDAsync();
    AdUtility::Initialize(*wwwClientConf);
    apiRequestManager->Reset();

    // The requests run one after another, and one that fails ends the routine without calling
    // NextStatusUpdate, so the title does not appear.
    Api::TitleRequest titleRequest;
    co_await titleRequest.Request();
    if (!titleRequest.IsSucceeded())
        co_return;
    commonUIManager->SetLoadingDisplayTipsInfo(apiRequestManager->Get<Api::LoadingTipsMst>());

    Api::UserGameStartRequest gameStartRequest;
    co_await gameStartRequest.Request();
    if (!gameStartRequest.IsSucceeded())
        co_return;
    // A shared copy, so that MakeRedrawData can hold on to it while its own request is under way.
    const auto userGameStart = std::make_shared<const Api::UserGameStart>(apiRequestManager->Get<Api::UserGameStart>());

    Api::UserStatusRequest statusRequest;
    co_await statusRequest.Request();
    if (!statusRequest.IsSucceeded())
        co_return;

    Api::UserIdfaRequest idfaRequest;
    co_await idfaRequest.Request(ATTCheck::GetADID());
    if (!idfaRequest.IsSucceeded())
        co_return;

    // Downloading again makes sense only if something has been downloaded.
    reDownloadButton->SetActive(ResourceDataDownloadManager::DirectoryExists());
    friendSearchCode = userGameStart->friend_search_code;
    // A list with entries means that a gacha result is still held for the player. It is rebuilt
    // now and handed to the next scene on leaving.
    if (!userGameStart->hold_gacha_result.present_list.empty())
    {
        co_await MakeRedrawData(userGameStart);
        // Still null when the rebuild's request failed, and then the start ends as with the other
        // requests.
        if (!gachaData)
            co_return;
    }

    // Does not wait for an answer: the steps below run on behind the notice.
    ShowBanNotice(*userGameStart);
    if (userGameStart->IsInitUserFlg())
        Common::User::UserConfig::ClearByInitUser();

    FrameworkConfig::SetFriendSearchCode(friendSearchCode);
    appInfoText->SetText(languageManager->Format(LocalizeKey::AppInfo, appInfo, friendSearchCode));
    Vestra::Utilities::UnixTime::SetTimeZoneOffset(apiRequestManager->TimeZoneOffset());
    NextStatusUpdate(currentStatus);
}

// The pointer is taken by value so that the coroutine owns the data across its co_await. A
// reference could outlive what it refers to.
Routine TitleScene::MakeRedrawData(std::shared_ptr<const Api::UserGameStart> userGameStart)
{
    using Common::Models::Gacha;

    Api::MakeRedrawGachaDataRequest gachaLoadRequest;
    co_await gachaLoadRequest.Request();
    if (!gachaLoadRequest.IsSucceeded())
        co_return;

    const auto masters = std::make_shared<const Gacha::Masters>(Gacha::Masters{
        .CardMasters = apiRequestManager->Get<Api::CardMst>(),
        .AvatarMaster = apiRequestManager->Get<Api::AvatarMst>(),
        .ItemMaster = apiRequestManager->Get<Api::ItemMst>(),
        .PresentMaster = apiRequestManager->Get<Api::PresentMst>(),
        .CharaMaster = apiRequestManager->Get<Api::CharaMst>(),
    });
    gachaData = std::make_shared<Gacha>(userGameStart->hold_gacha_result, masters);
}

void TitleScene::ShowBanNotice(const Api::UserGameStart& userGameStart)
{
    const auto& banned = userGameStart.banned;
    // One of the two texts is enough for a notice; with both empty there is no ban to report.
    if (banned.notice_title.empty() && banned.notice_message.empty())
        return;

    Log::Warning("BANユーザー");
    const Action contactUs = Guard(this, [this] {
        // The title goes on behind the notice, and may have released input since the tap.
        isLockedOut = true;
        // Input may already be off at this point, and then it is not blocked a second time.
        if (commonUIManager->IsInput())
            commonUIManager->InputNG();
        StartRoutine(OnClickContactUs());
    });
    auto& notice = Resolve<Common::UI::ForceNoticeModalController>();
    notice.SetData(banned.notice_title, banned.notice_message, languageManager->LocalizeText(LocalizeKey::ContactUs),
                   contactUs);
    notice.Show();
}

// The title itself

void TitleScene::PlaySound()
{
    currentStatus = Status::PlaySound;
    StartVoice();
    // Alpha runs from 0 to 1 and back for as long as the title is there.
    Tweens::Fade(startButtonCanvasGroup, 1, StartTweenTime)
        .SetEase(Ease::OutSine)
        .SetLoops(Tween::Forever, LoopType::Yoyo);
    // The buttons react from here on, but their handlers ignore taps until the status is Title.
    SetTitleButtonsInteractable(true);
    NextStatusUpdate(currentStatus);
}

void TitleScene::StartVoice()
{
    const std::optional<std::string> voice = HardCodeVoice::Find(HardCodeVoiceKind::Title_Call);
    // Without a playable title call the music starts at once, as there is no voice end to wait
    // for.
    if (!voice || !Sound().IsSoundAvailable(*voice))
    {
        systemSoundManager->PlayBgm(BgmSoundCd::Title);
        return;
    }

    // Keeps what follows the last slash, as "title/call_01" gives "call_01". With no slash, rfind
    // returns npos, adding 1 wraps to 0, and the whole name is kept.
    titleCallVoice = voice->substr(voice->rfind('/') + 1);
    // Listening starts before playing, so even a very short voice cannot end unnoticed.
    voiceEnd = Sound().completionDelegate.Add(Bind(this, &TitleScene::OnVoisePlayEnd));
    Sound().Play(SoundChannelKind::Voice, *voice);
}

void TitleScene::OnVoisePlayEnd(const std::string& cue)
{
    // The delegate may report other cues as well, and those must not start the music.
    if (cue != titleCallVoice)
        return;
    voiceEnd.Dispose();
    systemSoundManager->PlayBgm(BgmSoundCd::Title);
}

/// A voice that is stopped reports its end too, so the listener goes first.
void TitleScene::StopTitleCall()
{
    voiceEnd.Dispose();
    Sound().Stop(SoundChannelKind::Voice);
}

void TitleScene::ShowTitle()
{
    currentStatus = Status::ShowTitle;
    // Set while the screen is still covered, so the picture is in place when the fade-in begins.
    background->SetTexture(Sprite::Find("title_background")->texture);
    titleGroup->SetActive(true);
    commonUIManager->FadeIn(Continuation());
}

void TitleScene::Title()
{
    TimeLog::End(TimeLog::EventKey::TapToStart);
    Tweens::Fade(logoCanvasGroup, 1, LogoFadeTime).SetEase(Ease::OutSine).OnComplete(Guard(this, [this] {
        // Taps count only from here, when the logo is fully visible. Until then the handlers
        // return at their status check.
        currentStatus = Status::Title;
        if (!isLockedOut)
            commonUIManager->InputOK();
    }));
}

// The player's choices

void TitleScene::OnStartButton()
{
    // The prompt and the whole background both lead here. The first tap changes the status, so a
    // second one is dropped.
    if (currentStatus != Status::Title)
        return;
    currentStatus = Status::GameStart;
    commonUIManager->InputNG();
    vestraAppManager->UnavailableBackKey();
    // The status is already GameStart, so the end of the fade leads to GameStartChangeScene.
    commonUIManager->FadeOut(Continuation());
    LocalNotificationManager::Instance().CancelNoLogin();
    AdUtility::TrackGameStart();
}

void TitleScene::GameStartChangeScene()
{
    Service<TutorialUtility>().useOnlyBuildInResource = false;
    // gachaData is null unless a held result was rebuilt at the start.
    Navigation::Downloading::ChangeScene(gachaData);
    StopTitleCall();
}

void TitleScene::OnClickMovieButton()
{
    if (currentStatus != Status::Title)
        return;
    // End, not GameStart: this way out calls its navigation itself and needs no further step.
    currentStatus = Status::End;
    vestraAppManager->UnavailableBackKey();
    StopTitleCall();
    // The title stays loaded below the movie, where drawing it would only cost frames.
    commonUIManager->FadeOut(Bind(titleGroup, &SceneObject::SetActive, false));
    Navigation::Title::OpeningMovie(ReturnFromMovie);
}

void TitleScene::OnClickTakeOverButton()
{
    if (currentStatus != Status::Title)
        return;
    currentStatus = Status::End;
    vestraAppManager->UnavailableBackKey();
    // Also removes the voice listener, which would otherwise start the title's music on the next
    // screen.
    StopTitleCall();
    Navigation::Account::Binding();
}

// Has no status check, because the ban notice calls it too, possibly before the title is ready.
// The status is left alone, so the title can still be used after the browser.
Routine TitleScene::OnClickContactUs()
{
    StopTitleCall();
    const std::string playerName = FrameworkConfig::GetPlayerName();

    Api::PurchaseInfoRequest request;
    co_await request.Request();
    // Without the purchase total the address cannot be made, so the browser stays closed.
    if (!request.IsSucceeded())
        co_return;
    const int purchaseCash = apiRequestManager->Get<Api::PurchaseInfo>().purchase_cash;
    Resolve<Platform::IBrowser>().OpenURL(
        MakeInquiryUrl(wwwClientConf->contactUrl, friendSearchCode, playerName, purchaseCash));
}

// Downloading everything again

void TitleScene::OnClickReDownloadButton()
{
    if (currentStatus != Status::Title)
        return;
    commonUIManager->InputNG();
    // Leaves Title, so that start and the other shortcuts do nothing while the question is open.
    currentStatus = Status::ReDownloadCheck;

    textModal->SetupBegin(ButtonLayout::TwoN1P1, languageManager->LocalizeText(LocalizeKey::ReDataDl));
    textModal->SetupViewContent(ModalSize::Middle, languageManager->LocalizeText(LocalizeKey::ReDataDl01));
    textModal->SetupNegativeButton(ButtonPos::Left, languageManager->LocalizeText(LocalizeKey::No),
                                   Bind(this, &TitleScene::OnClickReDownloadCancel));
    textModal->SetupPositiveButton(ButtonPos::Right, languageManager->LocalizeText(LocalizeKey::Yes),
                                   Bind(this, &TitleScene::OnClickReDownloadOk));
    textModal->Show();
}

void TitleScene::OnClickReDownloadCancel()
{
    if (currentStatus != Status::ReDownloadCheck)
        return;
    // "Yes" must not be taken while the box fades.
    commonUIManager->InputNG();
    textModal->Close(Guard(this, [this] {
        // Only when the box is gone do the title's buttons count again.
        currentStatus = Status::Title;
        commonUIManager->InputOK();
    }));
}

Routine TitleScene::OnClickReDownloadOk()
{
    if (currentStatus != Status::ReDownloadCheck)
        co_return;
    // Set before the first deletion, so a second "Yes" or a late "No" is turned away by its status
    // check.
    currentStatus = Status::ReDownloadDelete;

    Avatar::AvatarCaptureController::DeleteAll();
    Vestra::HTTPCommunication::ResponseCacheManager::DeleteCacheAll();
    ResourceDataDownloadManager::DeleteAllResource();
    co_await packageDataManager->UnloadAllPackageCoroutine();

    auto& resourceDataManager = Resolve<ResourceDataManager>();
    // Runs on the manager rather than on this scene, so the reset does not depend on the title
    // staying loaded.
    resourceDataManager.StartRoutine(resourceDataManager.ResetBinderCache());
    // The notice uses the same textModal, so it has to wait until the question has closed.
    textModal->Close(Bind(this, &TitleScene::ShowReDownloadNotice));
}

void TitleScene::ShowReDownloadNotice()
{
    commonUIManager->InputNG();
    textModal->SetupBegin(ButtonLayout::OneP1, languageManager->LocalizeText(LocalizeKey::ReDataDl));
    textModal->SetupViewContent(ModalSize::Small, languageManager->LocalizeText(LocalizeKey::ReDataDl02));
    textModal->SetupPositiveButton(ButtonPos::Center, languageManager->LocalizeText(LocalizeKey::Yes),
                                   Bind(this, &TitleScene::OnClickReDownloadNoticeOk));
    // An empty action takes over the back key: the data is gone, and the notice's button is the
    // way on.
    vestraAppManager->SetBackKeyEvent([] {});
    textModal->Show();
}

void TitleScene::OnClickReDownloadNoticeOk()
{
    if (currentStatus != Status::ReDownloadDelete)
        return;
    textModal->Close(Guard(this, [this] {
        // Set when the box has closed; until then the status stays at ReDownloadDelete.
        currentStatus = Status::End;
        vestraAppManager->UnavailableBackKey();
        commonUIManager->InputNG();
        StopTitleCall();
        // Goes to the same scene as a normal start and takes the held gacha result along, so
        // deleting the data does not lose it.
        Navigation::Downloading::ChangeScene(gachaData);
    }));
}

}
