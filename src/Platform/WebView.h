#pragma once

#include "Engine/Core/Ref.h"

#include <memory>
#include <optional>
#include <string>

namespace Platform
{

/// What a web view reports. Calls arrive on the frame loop, never inside a call to the view, and may destroy it.
class IWebViewListener
{
public:
    virtual ~IWebViewListener() = default;

    virtual void CallFromJS(const std::string& message) = 0;
    virtual void CallOnLoaded(const std::string& url) = 0;
    virtual void CallOnError(const std::string& error) = 0;
    /// "true" or "false".
    virtual void SetKeyboardVisible(const std::string& isVisible) = 0;
};

struct WebViewOptions
{
    /// The name of the scene object that the view belongs to.
    std::string objectName;
    bool transparent = false;
    bool usesCache = true;
    std::optional<std::string> userAgent;
    bool debug = false;
};

/// Pixels from the edges of the screen.
struct WebViewMargins
{
    int left = 0, top = 0, right = 0, bottom = 0;

    bool operator==(const WebViewMargins&) const = default;
};

/// One native view over the game, hidden at first and gone when this is destroyed.
class IWebView
{
public:
    static constexpr char ScriptScheme[] = "javascript:";

    virtual ~IWebView() = default;

    virtual void SetMargins(const WebViewMargins& margins) = 0;
    virtual void SetVisibility(bool visible) = 0;
    /// An address that starts with `ScriptScheme` runs the rest in the current page.
    virtual void LoadURL(const std::string& url) = 0;
    virtual void LoadHTML(const std::string& html, const std::string& baseUrl) = 0;
    virtual bool CanGoBack() const = 0;
    virtual bool CanGoForward() const = 0;
    virtual void GoBack() = 0;
    virtual void GoForward() = 0;
    virtual void ClearCache() = 0;
    /// The address of the page that is shown, and so of the sender of its messages.
    virtual std::string CurrentUrl() const = 0;
};

class IWebViews
{
public:
    virtual ~IWebViews() = default;

    virtual std::unique_ptr<IWebView> Create(const WebViewOptions& options, Ref<IWebViewListener> listener) = 0;
};

}
