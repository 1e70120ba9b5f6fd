#pragma once

#include "Platform/WebView.h"

namespace Platform::Desktop
{

/// A small browser: HTML and CSS 2, links, history, local storage, and scripts with the few objects that the game's
/// pages use. It has no forms, media, timers or cache.
class DesktopWebViews : public IWebViews
{
public:
    std::unique_ptr<IWebView> Create(const WebViewOptions& options, Ref<IWebViewListener> listener) override;
};

}
