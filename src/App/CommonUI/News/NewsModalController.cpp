/*
 * Shows one notice in a modal whose body is a web page. Init reports the post as read if needed
 * and prepares the frame and content, so it has to finish before Show. Once the frame has opened,
 * OpenWebView loads the site's page; OnLoaded then writes the body into it, and messages from the
 * page go to ActionRunner.
 */
#include "App/CommonUI/News/NewsModalController.h"

#include "App/Common/Actions/PageScripts.h"
#include "App/Common/Api/Request/NewsRequests.h"
#include "App/Common/UI/UI.h"
#include "Vestra/HTTPCommunication/CustomUserAgent.h"
#include "Vestra/HTTPCommunication/WWWClientConf.h"
#include "Vestra/QVWebView/QVWebViewObject.h"
#include "Vestra/Utilities/UnixTime.h"

namespace App::CommonUI::News
{

using namespace Vestra::HTTPCommunication;
namespace UnixTime = Vestra::Utilities::UnixTime;

namespace
{

/// A link in an article may lead to a page that has no place for the body.
constexpr char FillFunction[] = R"js((function (html) {
    function fill() {
        var element = document.getElementById('content');
        if (element) element.innerHTML = html[0];
    }
    if (document.readyState === 'loading') document.addEventListener('DOMContentLoaded', fill);
    else fill();
}))js";

}

// The post is taken by value, so it survives the wait for the request even if the caller's list is
// replaced meanwhile.
Routine NewsModalController::Init(Post post, Action runEndCallback)
{
    if (!post.Readed())
        co_await Api::NewsReadRequest().Request(post.id);

    // Kept in the controller because the page asks for it only after loading, long after this
    // routine has ended.
    body = post.body;
    onRunEnd = std::move(runEndCallback);
    frame->SetupBegin(ButtonLayout::None, "",
                      {.showCloseButton = true,
                       .closeAction = Bind(this, &NewsModalController::Close),
                       .openEndAction = Bind(this, &NewsModalController::OpenWebView),
                       .orderInLayer = OrderInLayer});
    content = frame->SetupViewContent(ModalSize::Large, contentTemplate);
    content->Owner()->SetName(content->Owner()->Name() + std::to_string(UnixTime::Now()));
    content->heading->Init(post);
    content->title->SetText(post.title);
}

void NewsModalController::Show()
{
    // An article may link to another.
    frame->Show({.reShow = true});
}

void NewsModalController::OpenWebView()
{
    QVWebViewObject& webView = *content->webView;
    webView.Init({.onJS = Bind(this, &NewsModalController::OnMessageFromPage),
                  .transparent = true,
                  .userAgent = CustomUserAgent::MakeUserAgentString(),
                  .onError = [](const std::string& error) { Log::Error("CallOnError[{}]", error); },
                  .onLoaded = Bind(this, &NewsModalController::OnLoaded)});

    const std::string url = language->Format("NEWS_URL", Resolve<WWWClientConf>().webviewSiteUrl, UnixTime::Now());
    Log::Info("Open URL: {}", url);
    webView.LoadURL(url);
    webView.FitSceneObject(webView.Owner(), frame->viewCanvas);
    webView.SetVisibility(true);
}

void NewsModalController::OnMessageFromPage(const std::string& message)
{
    // onRunEnd goes along so that the owner can clear the screen when an action takes over;
    // NewsPopupController closes the article and its popup then.
    ActionRunner::RunWithWebview(message, content->webView, this, onRunEnd);
}

void NewsModalController::OnLoaded()
{
    // The body travels as an array of one, which is why FillFunction reads html[0]. A body of Hi
    // becomes the JSON text ["Hi"], which Quote turns into a script string for JSON.parse to read
    // back, so quotes and line breaks in the body cannot end the script early.
    const std::string html = PageScripts::Quote(WriteJson(JsonArray{Json(body)}));
    // If the document is still loading, the function puts off filling until DOMContentLoaded; the
    // two store scripts run straight after the call in either case.
    content->webView->EvaluateJS(fmt::format("{}(JSON.parse({}));{}{}", FillFunction, html,
                                             PageScripts::StorePlatform(), PageScripts::StoreFriendSearchCode()));
}

void NewsModalController::Close()
{
    // There is no content until Init has got that far. The web view is hidden first, before the
    // frame begins to close.
    if (content)
        content->webView->SetVisibility(false);
    frame->Close();
}

}
