/*
 * Brings the home page up in a fixed order and takes it down again. Initalize blocks input and
 * fades out, runs the package load and the API request side by side, then passes through
 * SetupMyPage, the purchase setup and SetupUI, which fades in and starts the insert windows.
 * ReadPageData fills the fields that the setup steps work from, so it comes before them. The
 * routines meet through flags such as isQueueBuilt and isBgChanging, which the waiting side polls
 * with Until.
 */
#include "App/MyPage/MyPageSceneController.h"

#include "App/Common/Api/Request/MyPageRequests.h"
#include "App/Common/Const/BgmSoundCd.h"
#include "App/Common/Const/Const.h"
#include "App/Common/Endpoint/EndpointCheckers.h"
#include "App/Common/Manager/PackageDataManager.h"
#include "App/Common/Manager/SystemSoundManager.h"
#include "App/Common/Manager/UserBadgeManager.h"
#include "App/Common/UI/UI.h"
#include "App/Common/Utility/TimeLog.h"
#include "App/MyPage/MyPageTouchArea.h"
#include "App/MyPage/StaminaGauge.h"
#include "App/Navigation/MyPage.h"
#include "App/Shop/SetOffer/MyPageSetOfferController.h"
#include "Vestra/SceneManager/AppSceneManager.h"
#include "Vestra/SceneManager/DeepLinkManager.h"
#include "Vestra/User/PreferenceAccess.h"
#include "Vestra/Utilities/UnixTime.h"

namespace App::MyPage
{

namespace TimeLog = Common::Utility::TimeLog;
namespace UnixTime = Vestra::Utilities::UnixTime;

// Used for both loading and unloading, so a package added here is also released in OnDestroyed.
const std::vector<Package> MyPageSceneController::UsePackageList{
    Package::TextureCard,   Package::VoiceMypage,
    Package::TextureBanner, Package::VoiceCommon,
    Package::TextureItem,   Package::TextureLoginStamp,
    Package::TextureMypage, Package::TextureAvatar,
    Package::PrefabCard,    Package::TextureShopCombinedSale};

namespace
{

/// Keeps the free-ticket toast quiet while the page loads.
constexpr int LoadingCoolDown = 1000000;

}

bool IsStoreOff()
{
    // A key that was never stored reads as 0, which leaves the store on.
    return Vestra::User::PreferenceAccess::GetValue(Common::Endpoint::ServerListChecker::Is3dedurKey, 0) == 1;
}

void SortEventButtons(std::vector<EventButtonData>& records)
{
    // Earlier start first, then the smaller icon type; records equal in both keep the order they
    // came in.
    std::ranges::stable_sort(records, [](const EventButtonData& a, const EventButtonData& b) {
        return std::tie(a.StartedAt, a.eventIconType) < std::tie(b.StartedAt, b.eventIconType);
    });
}

// Start-up

Routine MyPageSceneController::Initalize()
{
    ui->InputNG();
    ui->FadeOut();
    ui->SetGlobalCoolDownTimer(LoadingCoolDown);
    co_await sceneManager->UnloadScenes();

    // Must be set before RequestApi starts, which compares this time with the player's birthday.
    tenkTimestamp = api->Timestamp();
    // Both routines are started before either is awaited, so the wait is about that of the slower
    // one and not the sum.
    const RoutineHandle loading = StartRoutine(LoadPackages());
    const RoutineHandle requesting = StartRoutine(RequestApi());
    co_await loading;
    co_await requesting;
    if (!api->IsSucceeded())
        co_return; // The error notice takes over.

    sceneManager->ClearSceneHistoryExceptLast();
    voiceMark->SetActive(false);
    messageText->SetText({});
    footer->footerGachaTutorialArrow->SetActive(false);
    storyTutorialArrow->SetActive(false);
    Common::Manager::UserBadgeManager::Instance().RefreshRequest(&*ui);
    tenkTimestamp = api->Timestamp();
    co_await SetupMyPage();

    // Comes after SetupMyPage, because ReadPageData is what hands setOfferController its data.
    if (!IsStoreOff())
        co_await setOfferController->InitializePurchase();
    co_await SetupUI();

    // Deep links stay off until no request is running and the insert windows are done, so that one
    // cannot leave the page halfway through its setup.
    co_await Until([this] { return !api->IsBusy() && iiwController && iiwController->IsFinish(); });
    Vestra::SceneManager::DeepLinkManager::Instance().EnableDeepLink();
}

Routine MyPageSceneController::LoadPackages()
{
    co_await packages->LoadPackageCoroutine(UsePackageList, {.isAutoUnload = true});
}

Routine MyPageSceneController::RequestApi()
{
    const Api::UserStatus status = api->Get<Api::UserStatus>();
    // An empty birthday counts as no birthday and never reaches the date check.
    const bool isBirthday = !status.birthday.empty() && UnixTime::IsNowDateCheck(tenkTimestamp, status.birthday);
    Api::MyPageLoadRequest request;
    co_await request.RequestMyPage(isBirthday);
}

void MyPageSceneController::ReadPageData()
{
    cards = api->Get<Api::CardMst>();
    charaMst = api->Get<Api::CharaMst>();
    masterMissionArray = api->Get<Api::MissionMst>();
    userMyPage = api->Get<Api::UserMypage>();
    banner = api->Get<Api::BannerList>();
    userBadge = api->Get<Api::UserBadge>();
    userStatus = api->Get<Api::UserStatus>();
    userEventStatus = api->Get<Api::UserEventStatus>();
    userCardList = api->Get<Api::CardList>();
    adNetworkList = api->Get<Api::AdNetworkList>();
    newsList = api->Get<Api::NewsData>().data;
    privateNews = api->Get<Api::PrivateNewsList>();
    // Passes on userMyPage and userStatus as assigned above, so this has to stay below them.
    setOfferController->SetData(userMyPage, api->Get<Api::ShopCombinedsale>(), api->Get<Api::PresentMst>(), userStatus);
}

Routine MyPageSceneController::SetupMyPage()
{
    // PickFollowingMessage takes a negative number as nothing said yet and begins at index 0.
    lastMessageNumber = -1;
    ReadPageData();
    tenkTimestamp = api->Timestamp();
    AttachButtons();
    sound->PlayBgm(BgmSoundCd::MyPage, true);
    splitMessageMark->SetActive(false);

    // Cleared before the routine starts: if the callback came at once and the flag were reset
    // afterwards, the wait on it below would never end.
    isQueueBuilt = false;
    StartRoutine(InitInsertWindow(Guard(this, [this] { isQueueBuilt = true; })));
    SetSaleButtons();
    co_await SetBg(cardIndex, true);

    fadePointerTrigger->onDown = Bind(this, &MyPageSceneController::OnPointerDown);
    fadePointerTrigger->onUp = Bind(this, &MyPageSceneController::OnPointerUp);
    messageButton->onClick.Add(this, Bind(this, &MyPageSceneController::changeNextMessage));
    staminaGauge->SetValue(userStatus.stamina_point);
    SetupStoryButton();
    SetupTexts();
    SetFreeTicketCoolDown();
    SetAppealTexts();
    // At any stage but the last these objects are hidden here; SetupUI then sets what the tutorial
    // leaves usable.
    if (userStatus.tutorial_id != Common::Const::TutorialEndId)
        for (const Ref<SceneObject>& object : inTutorialDisableObjects)
            object->SetActive(false);
    StartRoutine(SetBannerMypageButton());

    // The appeal texts start only once the insert window queue is built.
    co_await Until([this] { return isQueueBuilt; });
    StartRoutine(SetButtonAppeal(listStoryAppealText, storyAppealText, storyAppealGroup));
    StartRoutine(SetButtonAppeal(listMinigameAppealText, minigameAppealText, minigameAppealGroup));
    // Keeps Initalize from going on to the fade-in while the background is still changing.
    co_await Until([this] { return !isBgChanging; });
}

Routine MyPageSceneController::SetupUI()
{
    // Read anew, since the purchase setup may have run after ReadPageData.
    userStatus = api->Get<Api::UserStatus>();
    const bool isTutorialOver = userStatus.tutorial_id == Common::Const::TutorialEndId;
    header->SetUpHeaderUI({}, {.backButton = false, .menuButton = isTutorialOver});
    ui->ShowHeaderFooter({}, {.isFooterBgShow = true, .isHeaderBgShow = false});
    footer->FocusItem(FooterTab::MyPage);

    SetTutorialButtonsEnable(userStatus.tutorial_id);
    // Follows SetTutorialButtonsEnable, so a count above RoundModalFreeTicketNum hides the button
    // whatever the tutorial stage.
    if (userStatus.remain_tickets > RoundModalFreeTicketNum)
        freeTicketButton->SetActive(false);

    co_await ui->FadeInAndWait();
    // Both measurements end after the fade, so their times include it.
    TimeLog::End(TimeLog::EventKey::FirstMypage);
    TimeLog::End(TimeLog::EventKey::Mypage);

    // The first window is asked for only when the page is visible. If none is left, input opens
    // here; otherwise it stays blocked as far as this method goes.
    iiwController->Next();
    if (iiwController->IsFinish())
        ui->InputOK();
    SetButtonAnimation();
}

void MyPageSceneController::Next()
{
    // May be called before the window controller exists, in which case nothing happens.
    if (iiwController)
        iiwController->Next();
}

void MyPageSceneController::OnDestroyed()
{
    // The field is emptied as its object is handed over, so no handle to the destroyed card
    // remains.
    Destroy(std::exchange(cardAnimObj, {}));
    voiceTimer.Stop();
    // While the app quits, the services are gone before the page.
    if (packages)
        packages->UnloadPackage(UsePackageList, /*isQueue=*/true);
    if (sound)
    {
        // The voice is stopped before the cue sheets it may be playing from are removed.
        sound->StopVoice();
        sound->RemoveAllCueSheet();
    }
}

}
