/*
 * Declares the terms dialog and the content component that holds its web view, error block and
 * retry button. The controller implements the interface through which the manager's modal
 * reference drives it, and its private handlers are bound to the page, the buttons and the back
 * key.
 */
#pragma once

#include "App/CommonUI/TermsOfService/TermsOfServiceManager.h"

namespace Vestra::QVWebView
{
class QVWebViewObject;
}

namespace App::CommonUI::TermsOfService
{

class TermsOfServiceModalContent : public Component
{
public:
    Ref<Vestra::QVWebView::QVWebViewObject> webView;
    Ref<SceneObject> errorTextAndButton;
    Ref<CommonButton> retryButton;
};

/// Shows the terms page. Nobody can agree to a page that has not loaded.
class TermsOfServiceModalController : public Component, public ITermsOfServiceModalController
{
public:
    void Initialize(TermsOfServiceType type, const std::string& pageUrl, Action onAgree, Action onDecline,
                    Action saveKeyword) override;
    void Show() override;
    void ShowWebView() override;

    // The source that Initialize hands to the frame. The methods work on instantiatedContent,
    // which the frame returns, and not on this one.
    Ref<TermsOfServiceModalContent> content;

private:
    void InstantiatedSetup();
    void LoadPage();
    void OnMessageFromPage(const std::string& message);
    void OnPageError(const std::string& message);
    void OnPageLoaded(const std::string& message);
    void SetActiveAgreeButton(bool isActive);
    void OnAgreeButton();
    void OnDeclineButton();
    void OnRetryButton();
    void Close(Action then);

    Inject<ICommonUIManager> commonUIManager;
    Inject<CommonModalController> frame;
    Inject<LanguageManager> languageManager;
    Inject<VestraAppManager> vestraAppManager;

    // True from a page error until the next retry or Initialize.
    bool isNetworkError = false;
    Action okButtonCallback;
    // May be empty, which selects the layout with a single agree button.
    Action ngButtonCallback;
    Action saveKeywordCallback;
    std::string url;
    Ref<TermsOfServiceModalContent> instantiatedContent;
};

}
