/*
 * Controls the bars, the loading cover, the input lock, the forced notices, the return to the
 * title and the free story point countdown. Screens call it through the interfaces bound in
 * OnCreated. Notices share one modal: ShowForcedNotice resets what the previous notice left
 * behind, then installs the new button action, which usually ends in LeaveForTitle or a retry. Web
 * pages are hidden whenever a cover or notice goes up, and OnLateFrame brings them back. Input
 * requests pass through InputNG and InputOK, which may hold them back while a notice is open or
 * the title is on its way.
 */
#include "App/CommonScene/CommonUIManager.h"

#include "App/Common/Chrome/FooterController.h"
#include "App/Common/Chrome/HeaderController.h"
#include "App/Common/Endpoint/EndpointCheckers.h"
#include "App/Common/UI/Modal/ForceNoticeModalController.h"
#include "App/Common/UI/Modeless/CommonModelessController.h"
#include "App/CommonScene/ConnectingDisplayController.h"
#include "App/CommonScene/LoadingDisplayController.h"
#include "App/Navigation/MyPage.h"
#include "App/Navigation/Title.h"
#include "Engine/Core/Stream.h"
#include "Engine/UI/EventSystem.h"
#include "Platform/Browser.h"
#include "Vestra/AppManager/VestraAppManager.h"
#include "Vestra/CommonUI/Manager/LanguageManager.h"
#include "Vestra/HTTPCommunication/WWWClient.h"
#include "Vestra/QVWebView/QVWebViewObject.h"
#include "Vestra/ResourceData/ResourceDataManager.h"

namespace App::CommonScene
{

namespace
{

void ShowBar(Common::Chrome::BarController& bar, const Ref<Camera>& camera, bool isBgShow)
{
    bar.SetCamera(camera);
    bar.SetActiveBg(isBgShow);
    bar.SetActive(true);
}

}

void CommonUIManager::OnCreated()
{
    InputOK();
    vestraAppManager->SetCommonUIManager(this);
    HideConnectingDisplay();
    // The scene starts fully covered and without the clock, until a screen asks for the cover to
    // go.
    ShowLoadingDisplay({}, LoadingDisplayOption::Disable);

    Container& container = Container::Current();
    // The same object is bound under four types, so that callers can ask for just the interface
    // they need.
    container.Bind<CommonUIManager>(this);
    container.Bind<ICommonUIManager>(this);
    container.Bind<INetworkNotices>(this);
    container.Bind<INotice>(this);
}

// This is the one place where covered pages come back. FadeIn and HideLoadingDisplay do not
// uncover anything themselves, so the state is checked anew every frame.
void CommonUIManager::OnLateFrame()
{
    // A page that a dialog shows under the notice is covered too. One that shows over the cover, as a scene's that
    // fades in or a dialog's over the title, is meant to be seen.
    if (forceNoticeModal->IsShowing())
        CoverPages();
    else if (!coveredPages.empty() && !IsCoverUp())
        UncoverPages();
}

// The bars

void CommonUIManager::ShowHeaderFooter(Action cb, HeaderFooterOptions options)
{
    // The callback goes to the footer alone, so it runs once and after both bars are on.
    ShowHeader({}, options);
    ShowFooter(std::move(cb), options);
}

void CommonUIManager::ShowHeader(Action cb, HeaderFooterOptions options)
{
    ShowBar(*header, options.camera, options.isHeaderBgShow);
    Invoke(cb);
}

void CommonUIManager::ShowFooter(Action cb, HeaderFooterOptions options)
{
    ShowBar(*footer, options.camera, options.isFooterBgShow);
    Invoke(cb);
}

void CommonUIManager::HideHeaderFooter(Action cb)
{
    HideHeader();
    HideFooter(std::move(cb));
}

void CommonUIManager::HideHeader(Action cb)
{
    header->SetActive(false);
    Invoke(cb);
}

void CommonUIManager::HideFooter(Action cb)
{
    footer->SetActive(false);
    Invoke(cb);
}

// The cover and the connecting indicator

void CommonUIManager::FadeOut(Action cb, LoadingDisplayOption option)
{
    // Pages are covered before the fade begins, so none of them can be tapped while the cover is
    // still half clear.
    CoverPages();
    loadingDisplay->Show(std::move(cb), option != LoadingDisplayOption::Disable, false);
}

Routine CommonUIManager::FadeOutAndWait(LoadingDisplayOption option)
{
    // The callback and the wait each hold a copy of the same completion. If the cover is already
    // up and the callback runs at once, the wait simply finds it done.
    const Completion covered;
    FadeOut([covered] { covered.Complete(); }, option);
    co_await Until([covered] { return covered.IsDone(); });
}

void CommonUIManager::FadeIn(Action cb)
{
    loadingDisplay->Close(std::move(cb), false);
}

Routine CommonUIManager::FadeInAndWait()
{
    const Completion clear;
    FadeIn([clear] { clear.Complete(); });
    co_await Until([clear] { return clear.IsDone(); });
}

void CommonUIManager::ShowLoadingDisplay(Action cb, LoadingDisplayOption option)
{
    CoverPages();
    loadingDisplay->Show(std::move(cb), option != LoadingDisplayOption::Disable, true);
}

void CommonUIManager::HideLoadingDisplay(Action cb)
{
    loadingDisplay->Close(std::move(cb), true);
}

void CommonUIManager::SetLoadingDisplayTipsInfo(std::any loadingTipsMst)
{
    // The pointer form of any_cast gives null for another type instead of throwing. The parameter
    // is this method's own copy, so its content can be moved out.
    auto* mst = std::any_cast<Common::Api::LoadingTipsMst>(&loadingTipsMst);
    loadingDisplay->SetLoadingTipsMst(mst ? std::move(*mst) : Common::Api::LoadingTipsMst());
}

void CommonUIManager::ShowConnectingDisplay(bool displayBackground)
{
    connectingDisplay->Show(displayBackground);
}

void CommonUIManager::HideConnectingDisplay()
{
    connectingDisplay->Close();
}

// Input

void CommonUIManager::InputNG()
{
    // A screen that starts to load behind an open notice would lock its button, the only way on: the screen's block
    // waits for the notice's end instead.
    if (forceNoticeModal->IsOpen())
    {
        // Remembered for a retry notice: its button will then leave input locked for the screen
        // that is loading.
        isInputAfterRetry = false;
        return;
    }
    SetInput(false);
}

void CommonUIManager::InputOK()
{
    // While the modal itself is releasing input, neither the title check nor the closing check may
    // hold it back.
    if (forceNoticeModal->isReleasingInput)
        return SetInput(true);
    // The screens that a way back to the title leaves keep input blocked until the title has set up.
    if (Navigation::Title::IsDeparting())
        return;
    // A screen may get ready behind a retry notice, and will not release input a second time.
    isInputAfterRetry = true;
    // From a notice's button, input stays blocked until the button's action has moved on.
    if (!forceNoticeModal->IsClosing())
        SetInput(true);
}

// Touch input and the back key are switched together, so the back key cannot act on a locked
// screen. All changes of isInput go through here, which lets ShowRetryNotice save it as the true
// state.
void CommonUIManager::SetInput(bool isOn)
{
    Service<EventSystem>().SetEnabled(isOn);
    if (isOn)
        AvailableBackKey();
    else
        UnavailableBackKey();
    isInput = isOn;
}

void CommonUIManager::AvailableBackKey()
{
    vestraAppManager->AvailableBackKey();
}

void CommonUIManager::UnavailableBackKey()
{
    vestraAppManager->UnavailableBackKey();
}

// Notices

void CommonUIManager::ShowResourceUpdateNotice()
{
    ShowForcedNotice(Localize("FORCE_NOTICE_RESOURCE_UPDATE_TITLE", "FORCE_NOTICE_RESOURCE_UPDATE_MESSAGE",
                              "FORCE_NOTICE_RESOURCE_UPDATE_BUTTON"),
                     Bind(this, &CommonUIManager::FadeOutToTitle));
}

void CommonUIManager::ShowMaintenanceNotice(const std::string& title, const std::string& message)
{
    NoticeTexts texts = Localize("FORCE_NOTICE_MAINTENANCE_TITLE", "FORCE_NOTICE_MAINTENANCE_MESSAGE",
                                 "FORCE_NOTICE_MAINTENANCE_BUTTON");
    // The title replaces the standard one, while the message is appended to the standard text with
    // no separator. An empty title keeps the standard one.
    if (!title.empty())
        texts.title = title;
    texts.message += message;
    ShowForcedNotice(texts, Bind(this, &CommonUIManager::FadeOutToTitle));
}

void CommonUIManager::ShowVersionUpdateNotice(const std::string& binaryUrl, const std::string& minimumOsVersion)
{
    NoticeTexts texts = Localize("FORCE_NOTICE_VERSION_UPDATE_TITLE", "FORCE_NOTICE_VERSION_UPDATE_MESSAGE",
                                 "FORCE_NOTICE_VERSION_UPDATE_BUTTON");
    texts.message += languageManager->Format("FORCE_NOTICE_VERSION_UPDATE_MESSAGE_ANDROID", minimumOsVersion);
    // Runs as the callback of the fade, so the browser opens once the screen is covered, and the
    // title loads behind it.
    const Action openStore = Guard(this, [this, binaryUrl] {
        Resolve<Platform::IBrowser>().OpenURL(binaryUrl);
        GotoTitleScene();
    });
    ShowForcedNotice(texts, Guard(this, [this, openStore] { LeaveForTitle(openStore); }));
}

void CommonUIManager::ShowUncachedNetworkErrorNotice(const std::string& errorCode)
{
    // A further error keeps the notice that is open, with the first error code. It only makes sure
    // that the button can be pressed.
    if (isShowUncachedNetworkErrorNotice)
        return forceNoticeModal->ReleaseInputIfOpen();
    NoticeTexts texts = Localize("UNCATCHED_NETWORK_ERR_NOTICE_TITLE", "UNCATCHED_NETWORK_ERR_NOTICE_MESSAGE",
                                 "UNCATCHED_NETWORK_ERR_NOTICE_BUTTON");
    texts.message = Format(texts.message, errorCode);
    const Action leave = Guard(this, [this] {
        // Cleared before leaving, so that an error on the way to the title can show its own
        // notice.
        isShowUncachedNetworkErrorNotice = false;
        LeaveForTitle(Navigation::Title::Load);
    });
    ShowForcedNotice(texts, leave);
    // Must come after ShowForcedNotice, which clears this flag. Set earlier, it would be lost, and
    // a second error would replace the open notice.
    isShowUncachedNetworkErrorNotice = true;
}

void CommonUIManager::ShowNetworkRetryNotice(Ref<WWWClient> client)
{
    // Any other notice is the only way on for a flow that has already failed, so a retry must not replace it.
    if (!isShowNetworkRetryNotice && forceNoticeModal->commonModalController->IsShowing())
    {
        if (client)
            client->Dispose();
        // The flow that failed may have taken input, and that notice must stay tappable.
        return forceNoticeModal->ReleaseInputIfOpen();
    }
    // The first failed exchange opens the notice and later ones join the list. Three failures give
    // one notice, and one press resends all three. The flag and the list are filled afterwards
    // because opening a notice resets both.
    if (!isShowNetworkRetryNotice)
        ShowRetryNotice(Bind(this, &CommonUIManager::ResendWaitingExchanges));
    isShowNetworkRetryNotice = true;
    wwwClients.push_back(std::move(client));
}

void CommonUIManager::ShowNetworkRetryLimitNotice()
{
    ShowForcedNotice(Localize("NETWORK_RETRY_LIMIT_NOTICE_TITLE", "NETWORK_RETRY_LIMIT_NOTICE_MESSAGE",
                              "NETWORK_RETRY_LIMIT_NOTICE_BUTTON"),
                     Bind(this, &CommonUIManager::LeaveAfterRetryLimit));
}

void CommonUIManager::ShowServerListRetryNotice(Action onEnd)
{
    // The network retry flag stays false here. An exchange that fails while this notice is open is
    // therefore disposed of instead of being queued.
    ShowRetryNotice(Guard(this, [this, onEnd] { Common::Endpoint::ServerListChecker::Check(*this, onEnd); }));
}

void CommonUIManager::ShowCanNotReadResourceNotice()
{
    ShowForcedNotice(Localize("CANNOT_READ_RESOURCE_ERROR_TITLE", "CANNOT_READ_RESOURCE_ERROR_MESSAGE",
                              "CANNOT_READ_RESOURCE_ERROR_BUTTON"),
                     Bind(this, &CommonUIManager::FadeOutToTitle));
}

void CommonUIManager::ShowEventPeriodErrorModal()
{
    ShowForcedNotice(Localize("EVENT_PERIOD_ERROR_TITLE", "EVENT_PERIOD_ERROR_MESSAGE", "EVENT_PERIOD_ERROR_BUTTON"),
                     Bind(this, &CommonUIManager::FadeOutToTitle));
}

void CommonUIManager::ShowFinishApplicationModal()
{
    vestraAppManager->ShowFinishDialog();
}

void CommonUIManager::ShowNotice(const std::string& text)
{
    commonModeless->Launch(languageManager->LocalizeText("NOTICE_TOAST_TITLE"), text);
}

void CommonUIManager::QvWebviewDisable()
{
    // The reference is given up before the page is hidden, so a second call does nothing.
    if (const auto webView = std::exchange(qvWebview, nullptr))
        webView->SetVisibility(false);
}

CommonUIManager::NoticeTexts CommonUIManager::Localize(std::string_view title, std::string_view message,
                                                       std::string_view button) const
{
    return {languageManager->LocalizeText(title), languageManager->LocalizeText(message),
            languageManager->LocalizeText(button)};
}

bool CommonUIManager::IsCoverUp() const
{
    // The alpha counts as well, so a cover that is still fading away at 0.3 keeps the pages
    // hidden.
    return loadingDisplay->IsShowing() || loadingDisplay->CoverAlpha() > 0;
}

// Safe to repeat every frame: a page that is already covered is skipped, so the list holds it
// once. Pages that something else has covered are not listed, and so are not uncovered from here.
void CommonUIManager::CoverPages()
{
    for (const Ref<QVWebViewObject>& webView : QVWebViewObject::Shown())
    {
        if (!webView->IsCovered())
        {
            webView->SetCovered(true);
            coveredPages.push_back(webView);
        }
    }
}

// The list is emptied first, and references that have become null in the meantime are passed over.
void CommonUIManager::UncoverPages()
{
    for (const Ref<QVWebViewObject>& webView : std::exchange(coveredPages, {}))
    {
        if (webView)
            webView->SetCovered(false);
    }
}

void CommonUIManager::ShowForcedNotice(const NoticeTexts& texts, Action onButton)
{
    QvWebviewDisable();
    CoverPages();
    // The button of a notice that is replaced will never be pressed.
    isShowUncachedNetworkErrorNotice = false;
    isShowNetworkRetryNotice = false;
    // Nothing but the retry button resends these exchanges, and that button is being replaced, so
    // they are ended here.
    for (const auto& client : std::exchange(wwwClients, {}))
    {
        if (client)
            client->Dispose();
    }

    forceNoticeModal->SetData(texts.title, texts.message, texts.button, std::move(onButton));
    forceNoticeModal->Show();
}

void CommonUIManager::ShowRetryNotice(Action retry)
{
    // Saved before the notice opens, then updated by InputNG and InputOK while it is up. If a
    // screen had locked input and gets ready behind the notice, its InputOK turns this to true,
    // and the button then unlocks.
    isInputAfterRetry = isInput;
    const Action resume = Guard(this, [this, retry] {
        // Input is restored before the retry runs. The other way round, a lock taken by the retry
        // would be undone at once.
        SetInput(isInputAfterRetry);
        retry();
    });
    ShowForcedNotice(
        Localize("NETWORK_RETRY_NOTICE_TITLE", "NETWORK_RETRY_NOTICE_MESSAGE", "NETWORK_RETRY_NOTICE_BUTTON"), resume);
}

// The flag and the list are cleared before anything is sent. An exchange that fails again straight
// away then opens a new notice and joins a new list, not the one being walked through.
void CommonUIManager::ResendWaitingExchanges()
{
    isShowNetworkRetryNotice = false;
    for (const auto& client : std::exchange(wwwClients, {}))
    {
        if (client)
            client->Request();
    }
}

// The ways back to the title

void CommonUIManager::FadeOutToTitle()
{
    LeaveForTitle(Bind(this, &CommonUIManager::GotoTitleScene));
}

// Departure is marked even when no load follows, because InputOK checks that mark to keep the
// screens being left locked.
void CommonUIManager::LeaveForTitle(Action load)
{
    // A title that is starting already arrives by itself.
    Navigation::Title::Depart();
    if (Navigation::Title::MayReturn())
        FadeOut(std::move(load));
}

void CommonUIManager::GotoTitleScene()
{
    StartRoutine(ReturnToTitle());
}

// The title loads after the resource data and the scene history are cleared. Routes that pass
// Title::Load directly, as after a network error, skip this and keep the data.
Routine CommonUIManager::ReturnToTitle()
{
    co_await Resolve<Vestra::ResourceData::ResourceDataManager>().ClearData();
    appSceneManager->ClearSceneHistory();
    Navigation::Title::Load();
}

Routine CommonUIManager::LeaveAfterRetryLimit()
{
    // Marked before the pause, so that a screen cannot unlock input during that second.
    // LeaveForTitle marks it again, then starts the fade.
    Navigation::Title::Depart();
    co_await Seconds(1);
    LeaveForTitle(Navigation::Title::Load);
}

// The free story point

void CommonUIManager::SetGlobalCoolDownTimer(int seconds)
{
    Log::Info("SetGlobalCoolDownTimer: {}", seconds);
    isModelessShow = false;
    currentCoolTime = seconds;
    // One interval serves every countdown. The first call starts it, and later calls just set a
    // new count and allow the notice again. A second interval would make the count run twice as
    // fast.
    if (!std::exchange(isGlobalTimerSet, true))
        Interval(1).Subscribe(this, [this] { CountDown(); });
}

// Takes off the time spent in the background in one step. Before the first countdown is set there
// is nothing to reduce.
void CommonUIManager::SetGlobalApplicationPauseTime(int seconds)
{
    if (isGlobalTimerSet)
        ReduceCoolTime(seconds);
}

// Zero is tested before the reduction. Set to 2, the count goes to 1, then to 0, and the third
// tick shows the notice and leaves -1.
void CommonUIManager::CountDown()
{
    const bool isDue = currentCoolTime == 0;
    ReduceCoolTime(1);
    if (isDue && !std::exchange(isModelessShow, true))
    {
        commonModeless->Launch("故事點數已回復", "已回復1點故事點數", freePointThumbnail,
                               [] { Navigation::MyPage::ChangeScene(); });
    }
}

void CommonUIManager::ReduceCoolTime(int seconds)
{
    using Limits = std::numeric_limits<int>;
    // The count keeps falling below zero for as long as the timer runs. Subtracting in 64 bits and
    // clamping stops it at the lowest int instead of overflowing.
    const std::int64_t left = std::int64_t{currentCoolTime} - seconds;
    currentCoolTime = static_cast<int>(std::clamp<std::int64_t>(left, Limits::min(), Limits::max()));
}

}
