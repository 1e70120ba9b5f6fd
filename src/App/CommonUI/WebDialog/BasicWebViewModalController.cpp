/*
 * Shows a web page inside a modal frame. Initialize stores the address and prepares the frame, and
 * Show opens it; only when the opening has ended does InstantiatedSetup create the web view and
 * load the page. From then on the view calls back: page messages go to ActionRunner, a finished
 * load runs a script, and an error hides the view. Initialize must therefore come before Show.
 */
#include "App/CommonUI/WebDialog/BasicWebViewModalController.h"

#include "App/Common/Actions/PageScripts.h"
#include "App/Common/UI/UI.h"
#include "Vestra/HTTPCommunication/CustomUserAgent.h"
#include "Vestra/HTTPCommunication/WWWClientConf.h"
#include "Vestra/QVWebView/QVWebViewObject.h"
#include "Vestra/Utilities/UnixTime.h"

namespace App::CommonUI::WebDialog
{

using namespace Vestra::HTTPCommunication;

namespace
{

Node ContentLayout(BasicWebViewModalContent& c)
{
    return Theme::DialogContent(Node().With(c.webView).Grow()).Name("WebPage").Grow();
}

}

Node BasicWebViewModalController::Make()
{
    return Build<BasicWebViewModalController>([](BasicWebViewModalController& c) {
        return Node()
            .Name("WebDialog")
            .Template(c.basicWebViewModalContent, Build(ContentLayout))
            .Add(ModalFrame().Into(c.frame));
    });
}

void BasicWebViewModalController::Initialize(const std::string& address, const std::string& title, Action onCloseEnd)
{
    // Kept because loading waits until the frame has opened.
    url = address;
    // Cleared so that an error on an earlier page does not count against this one.
    isNetworkError = false;
    frame->SetupBegin(ButtonLayout::None, title,
                      {.showCloseButton = true,
                       .closeAction = Bind(this, &BasicWebViewModalController::Close),
                       .openEndAction = Bind(this, &BasicWebViewModalController::InstantiatedSetup),
                       .closeEndAction = std::move(onCloseEnd)});
    instantiatedContent = frame->SetupViewContent(ModalSize::Large, basicWebViewModalContent);
    const Ref<SceneObject> object = instantiatedContent->Owner();
    // The time in the name tells apart pages opened at different moments from the same template.
    object->SetName(object->Name() + std::to_string(Vestra::Utilities::UnixTime::Now()));
}

void BasicWebViewModalController::Show()
{
    frame->Show();
}

// The text under urlKey is a pattern that takes the configured site address, so the page follows
// the configuration.
void BasicWebViewModalController::ShowSitePage(std::string_view urlKey, std::string_view titleKey, Action onCloseEnd)
{
    Initialize(language->Format(urlKey, Resolve<WWWClientConf>().webviewSiteUrl), language->LocalizeText(titleKey),
               std::move(onCloseEnd));
    Show();
}

void BasicWebViewModalController::InstantiatedSetup()
{
    QVWebViewObject& webView = *instantiatedContent->webView;
    // The callbacks are registered before loading starts, so that neither an early error nor the
    // finished load is missed.
    webView.Init({.onJS = Bind(this, &BasicWebViewModalController::OnMessageFromPage),
                  .transparent = true,
                  .userAgent = CustomUserAgent::MakeUserAgentString(),
                  .onError = Bind(this, &BasicWebViewModalController::OnError),
                  .onLoaded = Bind(this, &BasicWebViewModalController::OnLoaded),
                  .cachePolicy = false});
    webView.LoadURL(url);
    webView.FitSceneObject(webView.Owner(), frame->viewCanvas);
    webView.SetVisibility(true);
}

void BasicWebViewModalController::OnMessageFromPage(const std::string& message)
{
    // The message is masked before it reaches the log, while the runner below gets it in full.
    Log::Info("CallFromJS[{}]", ActionRunner::Masked(message));
    ActionRunner::RunWithWebview(message, instantiatedContent->webView, this);
}

void BasicWebViewModalController::OnError(const std::string& error)
{
    Log::Error("CallOnError[{}]", error);
    isNetworkError = true;
    // Only the page disappears; the frame stays open, and its close button still lets the player
    // leave.
    instantiatedContent->webView->SetVisibility(false);
}

void BasicWebViewModalController::OnLoaded(const std::string& loadedUrl)
{
    Log::Info("CallOnLoaded[{}]", loadedUrl);
    const std::string script = PageScripts::StorePlatform();
    Log::Info("{}", script);
    // Evaluated after loading, because the script has to run in the page that is now present.
    instantiatedContent->webView->EvaluateJS(script);
}

void BasicWebViewModalController::Close()
{
    // The view is hidden before the frame starts to close, so the page does not stay visible over
    // it. The check covers a call made before Initialize has created any content.
    if (instantiatedContent)
        instantiatedContent->webView->SetVisibility(false);
    frame->Close();
}

}
