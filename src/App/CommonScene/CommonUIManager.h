#pragma once

#include "App/Common/Framework/Framework.h"
#include "App/Navigation/Navigation.h"
#include "Engine/Render/Texture.h"
#include "Vestra/CommonUI/ICommonUIManager.h"

namespace App::Common::Chrome
{
class FooterController;
class HeaderController;
}

namespace App::Common::UI
{
class ForceNoticeModalController;
}

namespace App::CommonScene
{

class ConnectingDisplayController;
class LoadingDisplayController;

/// Drives what the common scene holds, for the screens and the framework alike.
class CommonUIManager : public Component, public ICommonUIManager, public Navigation::INotice
{
public:
    using WWWClient = Vestra::HTTPCommunication::WWWClient;
    using QVWebViewObject = Vestra::QVWebView::QVWebViewObject;

    void ShowHeaderFooter(Action cb = {}, HeaderFooterOptions options = {}) override;
    void ShowHeader(Action cb = {}, HeaderFooterOptions options = {}) override;
    void ShowFooter(Action cb = {}, HeaderFooterOptions options = {}) override;
    void HideHeaderFooter(Action cb = {}) override;
    void HideHeader(Action cb = {}) override;
    void HideFooter(Action cb = {}) override;

    void SetUserBadgeEventFlg(ReactiveProperty<bool>& flag) override { userBadgeEventFlg = &flag; }
    ReactiveProperty<bool>* UserBadgeEventFlg() const override { return userBadgeEventFlg; }

    void FadeOut(Action cb = {}, LoadingDisplayOption option = LoadingDisplayOption::Default) override;
    Routine FadeOutAndWait(LoadingDisplayOption option = LoadingDisplayOption::Default) override;
    void FadeIn(Action cb = {}) override;
    Routine FadeInAndWait() override;
    void ShowLoadingDisplay(Action cb = {}, LoadingDisplayOption option = LoadingDisplayOption::Default) override;
    void HideLoadingDisplay(Action cb = {}) override;
    /// Takes an `Api::LoadingTipsMst`; anything else leaves no tips.
    void SetLoadingDisplayTipsInfo(std::any loadingTipsMst) override;
    void ShowConnectingDisplay(bool displayBackground) override;
    void HideConnectingDisplay() override;

    void InputNG() override;
    void InputOK() override;
    bool IsInput() const override { return isInput; }
    void AvailableBackKey() override;
    void UnavailableBackKey() override;

    void ShowResourceUpdateNotice() override;
    void ShowMaintenanceNotice(const std::string& title, const std::string& message) override;
    void ShowVersionUpdateNotice(const std::string& binaryUrl, const std::string& minimumOsVersion) override;
    void ShowUncachedNetworkErrorNotice(const std::string& errorCode) override;
    void ShowNetworkRetryNotice(Ref<WWWClient> client) override;
    void ShowNetworkRetryLimitNotice() override;
    void ShowServerListRetryNotice(Action onEnd) override;
    void ShowCanNotReadResourceNotice() override;
    void ShowEventPeriodErrorModal() override;
    void ShowFinishApplicationModal() override;
    void GotoTitleScene() override;
    void ShowNotice(const std::string& text) override;

    void SetQvWebview(Ref<QVWebViewObject> webView) override { qvWebview = std::move(webView); }
    void QvWebviewDisable() override;

    void SetGlobalCoolDownTimer(int seconds) override;
    void SetGlobalApplicationPauseTime(int seconds) override;
    int CurrentCoolTime() const override { return currentCoolTime; }

    Ref<Common::Chrome::HeaderController> header;
    Ref<Common::Chrome::FooterController> footer;
    Ref<LoadingDisplayController> loadingDisplay;
    Ref<ConnectingDisplayController> connectingDisplay;
    TexturePtr freePointThumbnail;

protected:
    void OnCreated() override;
    void OnLateFrame() override;

private:
    /// Finished texts.
    struct NoticeTexts
    {
        std::string title, message, button;
    };

    void SetInput(bool isOn);

    NoticeTexts Localize(std::string_view title, std::string_view message, std::string_view button) const;
    /// Takes the place of any notice that is open.
    void ShowForcedNotice(const NoticeTexts& texts, Action onButton);
    /// Web views lie over the game, so a notice under one could be neither read nor answered, and one over the cover
    /// of a scene change could still be tapped while its screen leaves.
    bool IsCoverUp() const;
    void CoverPages();
    void UncoverPages();
    /// Its button puts the input lock back as it is now.
    void ShowRetryNotice(Action retry);
    void ResendWaitingExchanges();
    /// Like every way back to the title, it does nothing while the title is starting.
    void FadeOutToTitle();
    /// Fades out and runs `load`, which brings the title up, unless a title is starting already. Either way the
    /// screens being left take no input until it has arrived.
    void LeaveForTitle(Action load);
    Routine ReturnToTitle();
    Routine LeaveAfterRetryLimit();

    void CountDown();
    void ReduceCoolTime(int seconds);

    Inject<VestraAppManager> vestraAppManager;
    Inject<LanguageManager> languageManager;
    Inject<AppSceneManager> appSceneManager;
    Inject<Common::UI::ForceNoticeModalController> forceNoticeModal;
    Inject<CommonModelessController> commonModeless;

    ReactiveProperty<bool>* userBadgeEventFlg = nullptr;
    Ref<QVWebViewObject> qvWebview;
    std::vector<Ref<QVWebViewObject>> coveredPages;
    bool isInput = false;

    /// The exchanges that wait for the player's retry.
    std::vector<Ref<WWWClient>> wwwClients;
    bool isShowNetworkRetryNotice = false;
    bool isInputAfterRetry = false;
    bool isShowUncachedNetworkErrorNotice = false;

    bool isGlobalTimerSet = false;
    bool isModelessShow = false;
    int currentCoolTime = 0;
};

}
