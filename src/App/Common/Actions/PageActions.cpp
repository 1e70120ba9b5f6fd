/*
 * Opens screens and web pages, copies text and sends API requests for an action, and answers the
 * page that asked. An answer is a call to a JavaScript function that the page named, made in the
 * web view of the caller's IWebViewScene. ApiAction starts SendForPage, which blocks input, awaits
 * the request and passes the results through DeliverResults to CallPage. ShowsOwnSite tells the
 * game's own pages from others, and is asked again after that wait.
 */
#include "App/Common/Actions/ActionTargets.h"
#include "App/Common/Actions/Actions.h"
#include "App/Common/Actions/PageScripts.h"
#include "App/Common/Api/Request/AnyUserApiRequest.h"
#include "App/Common/Chrome/HeaderController.h"
#include "App/Navigation/BasicWebview.h"
#include "App/Navigation/MyPage.h"
#include "App/Navigation/Navigation.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Data/Url.h"
#include "Platform/Browser.h"
#include "Platform/Clipboard.h"
#include "Vestra/CommonUI/ICommonUIManager.h"
#include "Vestra/HTTPCommunication/WWWClientConf.h"
#include "Vestra/QVWebView/QVWebViewObject.h"
#include "Vestra/Utilities/UnixTime.h"

namespace App::Common::Actions
{

using Vestra::HTTPCommunication::WWWClientConf;

namespace
{

/// Empty unless the caller is the web-view scene: pages in dialogs get no answers.
Ref<QVWebViewObject> SceneWebViewOf(const ActionCall& call)
{
    const Ref<IWebViewScene> scene = call.caller ? call.caller->Owner()->GetComponent<IWebViewScene>() : nullptr;
    return scene ? scene->WebView() : nullptr;
}

// `arguments` is pasted in as script, so text must have gone through Quote first. An empty
// callback means that the page wants no answer, and is passed over without a log entry.
void CallPage(QVWebViewObject& webView, const std::string& callback, const std::string& arguments = {})
{
    if (PageScripts::IsFunctionName(callback))
        webView.EvaluateJS(fmt::format("{}({});", callback, arguments));
    else if (!callback.empty())
        Log::Error("A page's callback was not called: it is not the name of a function.");
}

// Takes the first result with the entry's API name, so two entries of one name get the same
// result, each under its own callback. An entry without a result gets no call. The JSON travels as
// a quoted string, which the page has to parse.
void DeliverResults(QVWebViewObject& webView, const Api::ActionParameter& parameter,
                    const Api::AnyUserApiRequest& request)
{
    const auto& results = request.ResultList();
    for (const auto& entry : parameter.scene_params.user_api_list)
    {
        const auto result = std::ranges::find(results, entry.api_name, [](const auto& pair) { return pair.first; });
        if (result != results.end())
            CallPage(webView, entry.callback, PageScripts::Quote(WriteJson(result->second ? *result->second : Json())));
    }
}

// Takes its arguments by value, because the ActionCall and the record it refers to may be gone
// when the request resumes the routine.
Routine SendForPage(Api::ActionParameter parameter, Ref<QVWebViewObject> webView, Ref<QVWebViewObject> sender)
{
    auto& ui = Resolve<ICommonUIManager>();
    ui.InputNG();
    // A dialog's page would cover a notice just as the scene's would.
    ui.SetQvWebview(webView ? webView : sender);
    const bool wasVisible = webView && webView->GetVisibility();

    Api::AnyUserApiRequest request;
    co_await request.Request(parameter);
    ui.InputOK();

    // This exit comes after InputOK, so input returns even when there is no scene web view to
    // answer.
    if (!webView)
        co_return;
    // A retry notice may have hidden it in between.
    webView->SetVisibility(wasVisible && request.IsSucceeded());
    // The page may have moved on to another site while it waited.
    if (request.IsSucceeded() && ShowsOwnSite(*webView))
        DeliverResults(*webView, parameter, request);
}

/// The back button is the page's only way out, so it must lead somewhere.
void BackToHomePage()
{
    if (Navigation::CheckAvailable(SceneConst::Name::MyPageScene))
        Navigation::MyPage::ChangeScene();
    else
        Resolve<HeaderController>().DefaultBack();
}

// EventTop, and numbers outside the enum such as 0, give an empty action.
Action BackHandlerOf(RoundBackID backId)
{
    if (backId == RoundBackID::Mypage)
        return BackToHomePage;
    if (backId == RoundBackID::Title)
        return [] { AppSceneManager::Instance().AdditiveScene(SceneConst::Name::TitleScene, false, {}); };
    return {};
}

}

// Compares whole origins, since a test of how the address begins would also accept a longer host
// name that starts like ours. An empty origin is refused first, or it would match a configured
// address that also yields none.
bool ShowsOwnSite(const QVWebViewObject& webView)
{
    const auto& conf = Resolve<WWWClientConf>();
    const std::string origin = Url::OriginOf(webView.CurrentUrl());
    return !origin.empty() &&
           (origin == Url::OriginOf(conf.webviewSiteUrl) || origin == Url::OriginOf(conf.userdataSiteUrl));
}

void AnyAction(const ActionCall& call)
{
    const std::string& name = call.Params().name;
    if (name == SceneConst::Name::BootScene || name == SceneConst::Name::CommonScene)
        throw std::invalid_argument(name + " is not a screen.");
    Navigation::Open(name, {.argument = call.Params(), .blocksInput = false});
}

void BrowserAction(const ActionCall& call)
{
    Resolve<Platform::IBrowser>().OpenURL(call.Params().url);
}

// Does nothing while input is blocked, rather than throwing. An empty storage key leaves the page
// without a script.
void WebViewAction(const ActionCall& call)
{
    if (!Resolve<ICommonUIManager>().IsInput())
        return;
    Navigation::BasicWebview::SceneParam param{.url = call.Params().url, .title = call.Params().title};
    if (const auto& storage = call.Params().storage; !storage._key.empty())
        param.javascript = PageScripts::StoreItem(storage._key, storage._value);
    Navigation::BasicWebview::ChangeScene(std::move(param));
}

// The site address must end in a slash, as none is added here. Escaping keeps a code such as "a/b"
// in one path segment, and the changing time keeps a cached copy from being shown. The scripts can
// be joined because each ends in a semicolon.
void RoundAction(const ActionCall& call)
{
    const auto& conf = Resolve<WWWClientConf>();
    Navigation::BasicWebview::ChangeScene({
        .url = fmt::format("{}round/appgl/{}/index.html?_ts={}", conf.webviewSiteUrl,
                           Url::EscapeData(call.Params().code), Vestra::Utilities::UnixTime::Now()),
        .title = call.Params().title,
        .javascript = PageScripts::StorePlatform() + PageScripts::StoreFriendSearchCode() +
                      PageScripts::StoreItem("_api_url", conf.apiUrl),
        .onPressBackButton = BackHandlerOf(static_cast<RoundBackID>(call.Params().back_id)),
    });
}

void ClipboardCopyAction(const ActionCall& call)
{
    Resolve<Platform::IClipboard>().SetText(call.Params().code);
    if (const auto webView = SceneWebViewOf(call))
        CallPage(*webView, call.Params().callback);
}

// Refuses before the routine starts, so a refused call neither blocks input nor sends anything.
void ApiAction(const ActionCall& call)
{
    if (!call.isTrusted)
        throw std::runtime_error("Only the server and the game's own sites may use the API.");
    // Not on the caller, which may go away while input is blocked.
    Runtime::Current().StartRoutine(SendForPage(call.parameter, SceneWebViewOf(call), call.sender));
}

}
