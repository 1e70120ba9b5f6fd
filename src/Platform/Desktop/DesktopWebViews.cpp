/*
 * Wraps a web view controller that lives in the scene in an object that the caller owns. Create
 * adds the scene object and returns the wrapper, which forwards its calls to the controller.
 * Destroying the wrapper also destroys the scene object, so the page lasts no longer than the
 * caller's pointer.
 */
#include "Platform/Desktop/DesktopWebViews.h"

#include "Engine/UI/Node.h"
#include "Platform/Desktop/Web/WebViewController.h"

namespace Platform::Desktop
{

namespace
{

class DesktopWebView : public IWebView
{
public:
    explicit DesktopWebView(Ref<Web::WebViewController> view) : view(std::move(view)) {}
    // A copy would destroy the same scene object a second time.
    DesktopWebView(const DesktopWebView&) = delete;

    ~DesktopWebView() override
    {
        if (!view)
            return;
        view->SetActive(false);
        Destroy(view->Owner());
    }

    void SetMargins(const WebViewMargins& margins) override { view->SetMargins(margins); }
    void SetVisibility(bool visible) override { view->SetVisibility(visible); }
    void LoadURL(const std::string& url) override { view->LoadURL(url); }
    void LoadHTML(const std::string& html, const std::string& baseUrl) override { view->LoadHTML(html, baseUrl); }
    // Steps are relative to the current history entry: -1 is the page before, 1 the page after.
    bool CanGoBack() const override { return view->CanGo(-1); }
    bool CanGoForward() const override { return view->CanGo(1); }
    void GoBack() override { view->Go(-1); }
    void GoForward() override { view->Go(1); }
    // Does nothing, because this browser keeps no cache.
    void ClearCache() override {}
    std::string CurrentUrl() const override { return view->CurrentUrl(); }

private:
    Ref<Web::WebViewController> view;
};

}

std::unique_ptr<IWebView> DesktopWebViews::Create(const WebViewOptions& options, Ref<IWebViewListener> listener)
{
    const auto object = AddLasting(Web::WebViewController::Make(options, std::move(listener)));
    return std::make_unique<DesktopWebView>(object->GetComponent<Web::WebViewController>());
}

}
