#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"
#include "Platform/WebView.h"

namespace Engine
{
class Canvas;
}

namespace Vestra::QVWebView
{

/// Drives one native web view that lies over the game. Before `Init` and after its end, every call does nothing.
class QVWebViewObject : public Component, public Platform::IWebViewListener
{
public:
    using Callback = std::function<void(const std::string&)>;

    struct InitParam
    {
        /// A message from the page's script.
        Callback onJS;
        bool transparent = false;
        std::optional<std::string> userAgent;
        bool isDebug = false;
        Callback onError;
        /// With the address of the page.
        Callback onLoaded;
        /// Only the other mobile platform reads this and `bounce`.
        bool enableWKWebView = true;
        bool cachePolicy = true;
        bool bounce = false;
    };

    void Init(InitParam param);

    /// Pixels from the edges of the screen.
    void SetMargins(int left, int top, int right, int bottom);
    /// Covers an element's rectangle as it lies now. Without a canvas, the element's own is taken.
    void FitSceneObject(const Ref<SceneObject>& element, Ref<Canvas> canvas = {});
    /// Has no effect on this platform.
    void SetCenterPositionWithScale(Vec2 /*center*/, Vec2 /*scale*/) {}

    void SetVisibility(bool visible);
    bool GetVisibility() const { return visibility; }
    /// Those whose visibility is on, in the order in which it was set, without a search of every scene.
    static std::vector<Ref<QVWebViewObject>> Shown();
    /// While covered, the view is hidden whatever its visibility, which it takes again afterwards.
    void SetCovered(bool covered);
    bool IsCovered() const { return *isCovered; }
    bool IsKeyboardVisible() const { return isKeyboardVisible; }

    void LoadURL(const std::string& url);
    void LoadHTML(const std::string& html, const std::string& baseUrl = {});
    void EvaluateJS(const std::string& js);
    /// The address of the page that is shown, and so of the sender of its messages.
    std::string CurrentUrl() const;

    bool CanGoBack() const;
    bool CanGoForward() const;
    void GoBack();
    void GoForward();
    void ClearCache();

    void CallFromJS(const std::string& message) override { Invoke(callbacks->onJS, message); }
    void CallOnLoaded(const std::string& url) override { Invoke(callbacks->onLoaded, url); }
    void CallOnError(const std::string& error) override { Invoke(callbacks->onError, error); }
    void SetKeyboardVisible(const std::string& isVisible) override { isKeyboardVisible = isVisible == "true"; }

protected:
    void OnDestroyed() override { webView->reset(); }

private:
    Platform::IWebView* View() const { return webView->get(); }

    Transient<InitParam> callbacks;
    Transient<std::unique_ptr<Platform::IWebView>> webView;
    bool visibility = false;
    /// A copy of a covered view is not covered by the same cover.
    Transient<bool> isCovered;
    bool isKeyboardVisible = false;
};

}
