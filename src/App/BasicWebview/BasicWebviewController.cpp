#include "App/BasicWebview/BasicWebviewController.h"

#include "App/Common/Actions/PageScripts.h"
#include "App/Common/Chrome/HeaderController.h"
#include "App/Common/UI/UI.h"
#include "App/Navigation/BasicWebview.h"
#include "Engine/Render/Canvas.h"
#include "Vestra/AppManager/VestraAppManager.h"
#include "Vestra/HTTPCommunication/CustomUserAgent.h"
#include "Vestra/QVWebView/QVWebViewObject.h"
#include "Vestra/SceneManager/AppSceneManager.h"

namespace App::BasicWebview
{

namespace
{

/// The screen below stays loaded, and its dialogs would lie between the page and the header. They go as they would
/// with that screen: without their callbacks.
void DismissDialogs()
{
    auto frames = Service<Common::UI::OpenFrames>().All();
    std::ranges::reverse(frames);
    for (const auto& frame : frames)
    {
        if (!frame->closesWithScreen)
            continue;
        if (const auto modal = frame.As<ICommonModalController>())
            modal->Close([] {});
        else if (const auto popup = frame.As<ICommonPopupController>())
            popup->Close([] {});
    }
}

}

void BasicWebviewController::OnStart()
{
    DismissDialogs();
    const auto param = sceneManager->GetArgumentOrDefault<Navigation::BasicWebview::SceneParam>();

    std::optional<std::string> userAgent;
    if (param.useVestraUserAgent)
        userAgent = Vestra::HTTPCommunication::CustomUserAgent::MakeUserAgentString();
    webView = pageArea->AddComponent<QVWebViewObject>();
    webView->Init({.onJS = Bind(this, &BasicWebviewController::OnMessageFromPage),
                   .userAgent = userAgent,
                   .onError = [](const std::string& error) { Log::Error("CallOnError[{}]", error); },
                   .onLoaded = Bind(this, &BasicWebviewController::OnLoaded, param.javascript),
                   .cachePolicy = false});
    webView->LoadURL(param.url);
    webView->FitSceneObject(pageArea, canvas);
    webView->SetVisibility(true);

    ui->HideHeaderFooter();
    header->SetUpHeaderUI(param.title, {.backButtonCb = param.onPressBackButton, .menuButton = false});
    header->SetActiveBg(true);

    Invoke(param.preFadeIn);
    ui->FadeIn(Bind(this, &BasicWebviewController::OnFadedIn));
}

void BasicWebviewController::OnFadedIn()
{
    ui->InputOK();
    app->AvailableBackKey();
}

void BasicWebviewController::OnMessageFromPage(const std::string& message)
{
    Log::Info("CallFromJS[{}]", ActionRunner::Masked(message));
    ActionRunner::RunWithWebview(message, webView, this);
}

void BasicWebviewController::OnLoaded(const std::optional<std::string>& javascript, const std::string& url)
{
    Log::Info("CallOnLoaded[{}]", url);
    webView->EvaluateJS(PageScripts::StorePlatform());
    if (!javascript)
        return;
    Log::Info("Evaluate JavaScript...{}", PageScripts::Masked(*javascript));
    webView->EvaluateJS(*javascript);
}

void BasicWebviewController::OnDestroyed()
{
    if (ui)
        ui->HideHeader();
}

}
