/*
 * Runs a web page as a screen of its own, over whatever opened it. OnStart puts the open dialogs
 * aside, then loads the page and takes over the header. OnBack tries the ways out in a fixed
 * order, and when dialogs are waiting it fades out to ReturnBeneath, which puts them back and
 * unloads this scene. The optional beneath ties these together: it is set only while dialogs wait,
 * and OnDestroyed closes them if they were not brought back.
 */
#include "App/BasicWebview/BasicWebviewController.h"

#include "App/Common/Actions/PageScripts.h"
#include "App/Common/Chrome/FooterController.h"
#include "App/Common/Chrome/HeaderController.h"
#include "App/Common/Const/SceneConst.h"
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

/// Dialogs put aside that the page never came back to go as they would with their screen: without their callbacks.
void Dismiss(const std::vector<Ref<Common::UI::FrameController>>& frames)
{
    // Closed from the last put aside to the first; a reference that has become null is skipped.
    for (const auto& frame : frames | std::views::reverse)
    {
        if (!frame)
            continue;
        // PutAsideDialogs left the frame inactive, so it is switched on before Close is called.
        frame->SetActive(true);
        if (const auto modal = frame.As<ICommonModalController>())
            modal->Close([] {});
        else if (const auto popup = frame.As<ICommonPopupController>())
            popup->Close([] {});
    }
}

}

void BasicWebviewController::OnStart()
{
    // Must come first: it records the header, the footer and the back key as the opener left them,
    // and the calls below change them.
    PutAsideDialogs();
    param = sceneManager->GetArgumentOrDefault<Navigation::BasicWebview::SceneParam>();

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
    SetUpHeader();
    header->SetActiveBg(true);

    Invoke(param.preFadeIn);
    ui->FadeIn(Bind(this, &BasicWebviewController::OnFadedIn));
}

void BasicWebviewController::PutAsideDialogs()
{
    // The screen below stays loaded, and its dialogs would lie between the page and the header: they wait hidden,
    // with the pages that they show, for the page to go back to them.
    Beneath aside{
        .header = header->CurrentSetting(), .isFooterShown = footer->IsShown(), .backKey = app->GetBackKeyEvent()};
    for (const auto& frame : Service<Common::UI::OpenFrames>().All())
    {
        if (!frame->closesWithScreen)
            continue;
        for (const auto& view : frame->Owner()->GetComponentsInChildren<QVWebViewObject>(false))
        {
            // Only views visible now are noted, so one that was already hidden stays hidden on the
            // way back.
            if (view->GetVisibility())
            {
                view->SetVisibility(false);
                aside.views.push_back(view);
            }
        }
        frame->SetActive(false);
        aside.frames.push_back(frame);
    }
    // With no dialog put aside, beneath stays empty and OnBack falls through to the header's
    // default.
    if (!aside.frames.empty())
        beneath = std::move(aside);
}

void BasicWebviewController::SetUpHeader()
{
    header->SetUpHeaderUI(param.title,
                          {.backButtonCb = Bind(this, &BasicWebviewController::OnBack), .menuButton = false});
}

void BasicWebviewController::OnBack()
{
    // With pages A, B and C visited in the view, two presses lead back to A and the third leaves.
    if (webView->CanGoBack())
    {
        webView->GoBack();
        // The header's back runs once a setting.
        SetUpHeader();
        app->AvailableBackKey();
        return;
    }
    // The opener's own callback wins over waiting dialogs; if the scene then goes, OnDestroyed
    // deals with them.
    if (param.onPressBackButton)
        return param.onPressBackButton();
    if (!beneath)
        return header->DefaultBack();
    ui->InputNG();
    ui->FadeOut(Bind(this, &BasicWebviewController::ReturnBeneath));
}

void BasicWebviewController::ReturnBeneath()
{
    Beneath aside = *std::exchange(beneath, std::nullopt);
    // Set before the unload below, so that OnDestroyed leaves the restored header alone.
    hasReturnedBeneath = true;
    for (const auto& frame : aside.frames)
    {
        if (frame)
            frame->SetActive(true);
    }
    for (const auto& view : aside.views)
    {
        if (view)
            view->SetVisibility(true);
    }
    header->Restore(std::move(aside.header));
    if (aside.isFooterShown)
        ui->ShowFooter();
    app->SetBackKeyEvent(std::move(aside.backKey));
    // The last history entry is deleted only when it is this scene's own; another screen's entry
    // must stay.
    if (const auto last = sceneManager->GetCurrentSceneHistory();
        last && last->sceneName == SceneConst::Name::BasicWebviewScene)
        sceneManager->DeleteLastSceneHistory();
    // The callback holds ui and not this controller, which the unload below takes away.
    ui->FadeIn([ui = ui.Get()] { ui->InputOK(); });
    sceneManager->UnloadScene(SceneConst::Name::BasicWebviewScene);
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
    // Evaluated ahead of the opener's script, which is optional.
    webView->EvaluateJS(PageScripts::StorePlatform());
    if (!javascript)
        return;
    Log::Info("Evaluate JavaScript...{}", PageScripts::Masked(*javascript));
    webView->EvaluateJS(*javascript);
}

void BasicWebviewController::OnDestroyed()
{
    // The header and the dialogs are the screen beneath's again.
    if (hasReturnedBeneath)
        return;
    // Gone with the next screen, the dialogs put aside go with the screen beneath.
    if (beneath)
        Dismiss(beneath->frames);
    if (ui)
        ui->HideHeader();
}

}
