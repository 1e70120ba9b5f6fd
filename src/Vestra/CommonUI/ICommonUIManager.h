#pragma once

#include "Engine/Core/Routine.h"
#include "Vestra/CommonUI/Constants.h"
#include "Vestra/HTTPCommunication/INetworkNotices.h"

#include <any>

namespace Engine
{
class Camera;
template <class T>
class ReactiveProperty;
}

namespace Vestra::QVWebView
{
class QVWebViewObject;
}

namespace Vestra::CommonUI
{

struct HeaderFooterOptions
{
    Ref<Camera> camera;
    bool isFooterBgShow = true;
    bool isHeaderBgShow = true;
};

/// What all screens share: header and footer, the fade cover, the input lock, the forced notices and the story
/// point's cool-down. Each `cb` runs when its step is done.
class ICommonUIManager : public HTTPCommunication::INetworkNotices
{
public:
    virtual void ShowHeaderFooter(Action cb = {}, HeaderFooterOptions options = {}) = 0;
    virtual void ShowHeader(Action cb = {}, HeaderFooterOptions options = {}) = 0;
    virtual void ShowFooter(Action cb = {}, HeaderFooterOptions options = {}) = 0;
    virtual void HideHeaderFooter(Action cb = {}) = 0;
    virtual void HideHeader(Action cb = {}) = 0;
    virtual void HideFooter(Action cb = {}) = 0;

    /// The flag belongs to the badge manager, which lasts for the whole run. Null until it is handed over.
    virtual void SetUserBadgeEventFlg(ReactiveProperty<bool>& userBadgeEventFlag) = 0;
    virtual ReactiveProperty<bool>* UserBadgeEventFlg() const = 0;

    virtual void FadeOut(Action cb = {}, LoadingDisplayOption option = LoadingDisplayOption::Default) = 0;
    virtual Routine FadeOutAndWait(LoadingDisplayOption option = LoadingDisplayOption::Default) = 0;
    virtual void FadeIn(Action cb = {}) = 0;
    virtual Routine FadeInAndWait() = 0;
    /// The cover without its fade.
    virtual void ShowLoadingDisplay(Action cb = {}, LoadingDisplayOption option = LoadingDisplayOption::Default) = 0;
    virtual void HideLoadingDisplay(Action cb = {}) = 0;
    /// Takes the app's loading-tips master record, whose type the framework does not know.
    virtual void SetLoadingDisplayTipsInfo(std::any loadingTipsMst) = 0;

    /// The lock is a flag, not a counter. It covers the back key too.
    virtual void InputNG() = 0;
    virtual void InputOK() = 0;
    virtual bool IsInput() const = 0;
    virtual void AvailableBackKey() = 0;
    virtual void UnavailableBackKey() = 0;

    virtual void ShowResourceUpdateNotice() = 0;
    virtual void ShowMaintenanceNotice(const std::string& title, const std::string& message) = 0;
    virtual void ShowVersionUpdateNotice(const std::string& binaryUrl, const std::string& minimumOsVersion) = 0;
    virtual void ShowEventPeriodErrorModal() = 0;
    virtual void ShowFinishApplicationModal() = 0;
    virtual void GotoTitleScene() = 0;

    /// Remembers the web view on screen, or none, so that a forced notice can hide it.
    virtual void SetQvWebview(Ref<QVWebView::QVWebViewObject> webView) = 0;
    /// Hides the remembered web view and forgets it.
    virtual void QvWebviewDisable() = 0;

    virtual void SetGlobalCoolDownTimer(int seconds) = 0;
    virtual void SetGlobalApplicationPauseTime(int seconds) = 0;
    /// Seconds until the next free story point; it goes on counting below zero.
    virtual int CurrentCoolTime() const = 0;
};

}
