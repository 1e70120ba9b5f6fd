/*
 * Drives the dialog that shows a terms page in a web view and passes the player's answer back to
 * the caller. Initialize stores the callbacks and builds the frame with its content; the frame is
 * given InstantiatedSetup as its open-end action, and that step wires the web view and starts the
 * first load. From then on the page events decide whether the answer buttons have their texts: an
 * error takes them away and offers a retry, and a load without an error brings them back. Both
 * answers leave through Close, which hides the web view before the frame closes.
 */
#include "App/CommonUI/TermsOfService/TermsOfServiceModalController.h"

#include "App/Common/Actions/ActionRunner.h"
#include "App/Common/Actions/PageScripts.h"
#include "App/Common/UI/UI.h"
#include "Vestra/AppManager/VestraAppManager.h"
#include "Vestra/HTTPCommunication/CustomUserAgent.h"
#include "Vestra/QVWebView/QVWebViewObject.h"
#include "Vestra/Utilities/UnixTime.h"

namespace App::CommonUI::TermsOfService
{

namespace
{

// A value that matches no case falls out of the switch and gives an empty title.
std::string TitleOf(TermsOfServiceType type, LanguageManager& language)
{
    switch (type)
    {
    case TermsOfServiceType::Basic: return language.LocalizeText("TERMS_OF_SERVICE_TITLE");
    case TermsOfServiceType::Subscription: return language.LocalizeText("SUBSCRIPTION_SHOP_TERMS_OF_SERVICE_TITLE");
    }
    return {};
}

}

void TermsOfServiceModalController::Initialize(TermsOfServiceType type, const std::string& pageUrl, Action onAgree,
                                               Action onDecline, Action saveKeyword)
{
    url = pageUrl;
    okButtonCallback = std::move(onAgree);
    ngButtonCallback = std::move(onDecline);
    saveKeywordCallback = std::move(saveKeyword);
    // Cleared here too, so that an error from an earlier use does not keep the buttons hidden in
    // this one.
    isNetworkError = false;

    // The layout is chosen from the member, because onDecline has already been moved from.
    // SetActiveAgreeButton makes the same test, and the two must agree: Left and Right belong to
    // the two-button layout, Center to the one-button layout.
    frame->SetupBegin(ngButtonCallback ? ButtonLayout::TwoN1P1 : ButtonLayout::OneP1, TitleOf(type, *languageManager),
                      {.openEndAction = Bind(this, &TermsOfServiceModalController::InstantiatedSetup)});
    instantiatedContent = frame->SetupViewContent(ModalSize::Full, content);
    const Ref<SceneObject> object = instantiatedContent->Owner();
    // The Unix time is appended to the name, so contents set up at different times carry different
    // names.
    object->SetName(object->Name() + std::to_string(Vestra::Utilities::UnixTime::Now()));
    instantiatedContent->errorTextAndButton->SetActive(false);
    // Must come after the callbacks are stored and SetupBegin has run, since it picks the buttons
    // by ngButtonCallback and sets them on the frame.
    SetActiveAgreeButton(false);
}

void TermsOfServiceModalController::Show()
{
    frame->Show();
}

void TermsOfServiceModalController::ShowWebView()
{
    instantiatedContent->webView->SetVisibility(true);
    commonUIManager->SetQvWebview(instantiatedContent->webView);
}

void TermsOfServiceModalController::InstantiatedSetup()
{
    instantiatedContent->webView->Init({
        .onJS = Bind(this, &TermsOfServiceModalController::OnMessageFromPage),
        .userAgent = Vestra::HTTPCommunication::CustomUserAgent::MakeUserAgentString(),
        .onError = Bind(this, &TermsOfServiceModalController::OnPageError),
        .onLoaded = Bind(this, &TermsOfServiceModalController::OnPageLoaded),
    });
    instantiatedContent->retryButton->onClick.Set(Bind(this, &TermsOfServiceModalController::OnRetryButton));
    // Last, so that the handlers are in place before the page can report a load or an error.
    LoadPage();
}

void TermsOfServiceModalController::LoadPage()
{
    // Serves the first load and each retry. ShowWebView is needed for the retry, because
    // OnPageError has hidden the view.
    const auto webView = instantiatedContent->webView;
    ShowWebView();
    webView->LoadURL(url);
    webView->FitSceneObject(webView->Owner(), frame->viewCanvas);
}

void TermsOfServiceModalController::OnMessageFromPage(const std::string& message)
{
    // The log gets the masked form of the message, while the runner gets it in full.
    Log::Info("CallFromJS[{}]", ActionRunner::Masked(message));
    ActionRunner::RunWithWebview(message, instantiatedContent->webView, this);
}

void TermsOfServiceModalController::OnPageError(const std::string& message)
{
    Log::Error("CallOnError[{}]", message);
    // Set before anything else can report a load: OnPageLoaded reads it and leaves the buttons
    // hidden if a load is reported after the error. Only a retry or a new Initialize clears it.
    isNetworkError = true;
    instantiatedContent->webView->SetVisibility(false);
    SetActiveAgreeButton(false);
    instantiatedContent->errorTextAndButton->SetActive(true);
}

void TermsOfServiceModalController::OnPageLoaded(const std::string& message)
{
    Log::Info("CallOnLoaded[{}]", message);
    instantiatedContent->webView->EvaluateJS(PageScripts::StorePlatform());
    if (!isNetworkError)
        SetActiveAgreeButton(true);
}

void TermsOfServiceModalController::SetActiveAgreeButton(bool isActive)
{
    // A button without a text is hidden.
    const auto label = [&](std::string_view key) { return isActive ? languageManager->LocalizeText(key) : ""; };
    // The actions and the back key are set even when isActive is false. While the page loads, or
    // after an error, the buttons have no text, but the back key still declines or, without a
    // decline callback, opens the finish dialog.
    const Action agree = Bind(this, &TermsOfServiceModalController::OnAgreeButton);
    const Action decline = Bind(this, &TermsOfServiceModalController::OnDeclineButton);

    // The caller waits for an answer, so the back key must never just close the dialog.
    if (ngButtonCallback)
    {
        frame->SetupPositiveButton(ButtonPos::Right, label("TERMS_OF_SERVICE_AGREE_BUTTON"), agree);
        frame->SetupNegativeButton(ButtonPos::Left, label("TERMS_OF_SERVICE_DECLINE_BUTTON"), decline);
        vestraAppManager->SetBackKeyEvent(decline);
    }
    else
    {
        frame->SetupPositiveButton(ButtonPos::Center, label("TERMS_OF_SERVICE_AGREE_BUTTON"), agree);
        vestraAppManager->SetBackKeyEvent(Bind(vestraAppManager.Get(), &VestraAppManager::ShowFinishDialog));
    }
}

void TermsOfServiceModalController::OnAgreeButton()
{
    // Outside the Main status the tap is ignored, so an answer is not handled again once the frame
    // has left that status. The keyword is saved before the frame receives the caller's callback.
    if (frame->GetStatus() != CommonModalController::Status::Main)
        return;
    Invoke(saveKeywordCallback);
    Close(okButtonCallback);
}

void TermsOfServiceModalController::OnDeclineButton()
{
    if (frame->GetStatus() == CommonModalController::Status::Main)
        Close(ngButtonCallback);
}

void TermsOfServiceModalController::OnRetryButton()
{
    // The flag must be cleared before loading, or a successful retry would still leave the buttons
    // hidden.
    isNetworkError = false;
    instantiatedContent->errorTextAndButton->SetActive(false);
    LoadPage();
}

void TermsOfServiceModalController::Close(Action then)
{
    instantiatedContent->webView->SetVisibility(false);
    frame->Close(std::move(then));
}

}
