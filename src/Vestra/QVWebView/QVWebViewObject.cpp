/*
 * Wraps a native web view that Init creates, with calls that check for the view first. Two flags
 * decide whether it is seen: the visibility asked for and the cover laid over it, and the native
 * view shows only with the first on and the second off. Pages made visible also enter a shared
 * list, from which Shown answers. Events from the page return through the listener methods to the
 * callbacks given to Init.
 */
#include "Vestra/QVWebView/QVWebViewObject.h"

#include "Engine/Core/Container.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Canvas.h"
#include "Engine/Scene/Screen.h"

namespace Vestra::QVWebView
{

namespace
{

// Shared by all web view objects. The references do not keep pages alive and may turn null, so
// both users prune the list.
struct ShownPages
{
    std::vector<Ref<QVWebViewObject>> pages;
};

}

void QVWebViewObject::Init(InitParam param)
{
    // The options are filled before the parameters are moved away below; the other way round, the
    // user agent would be read from a moved-from object.
    const Platform::WebViewOptions options{.objectName = Owner()->Name(),
                                           .transparent = param.transparent,
                                           .usesCache = param.cachePolicy,
                                           .userAgent = param.userAgent,
                                           .debug = param.isDebug};
    // The callbacks are stored before the view is created, so an event raised during creation
    // already finds them.
    callbacks = std::move(param);
    webView = Resolve<Platform::IWebViews>().Create(options, this);
}

void QVWebViewObject::SetMargins(int left, int top, int right, int bottom)
{
    if (View())
        View()->SetMargins({left, top, right, bottom});
}

void QVWebViewObject::FitSceneObject(const Ref<SceneObject>& element, Ref<Canvas> canvas)
{
    if (!canvas)
        canvas = Canvas::RootOf(*element);
    const Ref<Camera> camera = canvas ? canvas->GetCamera() : nullptr;

    // Corner 1 is used as the top left and corner 3 as the bottom right.
    const auto corners = element->WorldCorners();
    const Vec2 topLeft = Camera::WorldToScreen(corners[1], camera);
    const Vec2 bottomRight = Camera::WorldToScreen(corners[3], camera);
    const Vec2 screen = Service<Screen>().Size();
    // Screen y counts up from the bottom, so only the top margin is subtracted from the height. On
    // a 1080 by 1920 screen, corners (100, 1800) and (980, 300) give left 100, top 120, right 100
    // and bottom 300.
    SetMargins(static_cast<int>(topLeft.x), static_cast<int>(screen.y - topLeft.y),
               static_cast<int>(screen.x - bottomRight.x), static_cast<int>(bottomRight.y));
}

void QVWebViewObject::SetVisibility(bool visible)
{
    if (!View())
        return;
    View()->SetVisibility(visible && !*isCovered);
    visibility = visible;
    auto& shown = Service<ShownPages>().pages;
    // Removing the page before adding it keeps it in the list once, and moves a page that is shown
    // again to the end.
    std::erase_if(shown, [this](const Ref<QVWebViewObject>& page) { return !page || page.Get() == this; });
    if (visible)
        shown.push_back(this);
}

std::vector<Ref<QVWebViewObject>> QVWebViewObject::Shown()
{
    auto& shown = Service<ShownPages>().pages;
    std::erase_if(shown, [](const Ref<QVWebViewObject>& page) { return !page || !page->GetVisibility(); });
    // The caller gets a copy, so it may change visibilities while going through the pages.
    return shown;
}

void QVWebViewObject::SetCovered(bool covered)
{
    // The flag is kept even without a view, so a later SetVisibility takes it into account.
    isCovered = covered;
    if (View())
        View()->SetVisibility(visibility && !*isCovered);
}

void QVWebViewObject::LoadURL(const std::string& url)
{
    if (View() && !url.empty())
        View()->LoadURL(url);
}

void QVWebViewObject::LoadHTML(const std::string& html, const std::string& baseUrl)
{
    if (View() && !html.empty())
        View()->LoadHTML(html, baseUrl);
}

void QVWebViewObject::EvaluateJS(const std::string& js)
{
    // A script travels as an address with the script scheme in front, and so shares LoadURL's
    // check for a view.
    LoadURL(Platform::IWebView::ScriptScheme + js);
}

std::string QVWebViewObject::CurrentUrl() const
{
    return View() ? View()->CurrentUrl() : "";
}

bool QVWebViewObject::CanGoBack() const
{
    return View() && View()->CanGoBack();
}

bool QVWebViewObject::CanGoForward() const
{
    return View() && View()->CanGoForward();
}

void QVWebViewObject::GoBack()
{
    if (View())
        View()->GoBack();
}

void QVWebViewObject::GoForward()
{
    if (View())
        View()->GoForward();
}

void QVWebViewObject::ClearCache()
{
    if (View())
        View()->ClearCache();
}

}
