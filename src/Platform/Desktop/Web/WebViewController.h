#pragma once

#include "Engine/Core/SceneObject.h"
#include "Platform/Desktop/Web/Page.h"
#include "Platform/WebView.h"

namespace Engine
{
class Node;
class ScrollRect;
}

namespace Platform::Desktop::Web
{

/// One web view, on a canvas of its own over the game: it loads pages, keeps their history and shows the current one.
class WebViewController : public Component
{
public:
    static Node Make(const WebViewOptions& options, Ref<IWebViewListener> listener);

    void SetMargins(const WebViewMargins& margins);
    void SetVisibility(bool visible) { frame->SetActive(visible); }
    void LoadURL(const std::string& url);
    void LoadHTML(const std::string& html, const std::string& baseUrl);
    /// By that many pages of the history.
    bool CanGo(int steps) const;
    void Go(int steps);
    std::string CurrentUrl() const { return *page ? (*page)->Address() : ""; }

protected:
    void OnFrame() override;

private:
    struct HistoryEntry
    {
        std::string url;
        /// Of a page that was handed over as a text.
        std::optional<std::string> html;
    };

    /// A page's link may lead to a file, which goes to the browser; an address that the app loads must be a page.
    enum class Arrival
    {
        Load,
        Link,
    };

    /// What the layout on screen was made from.
    struct Shown
    {
        int revision = 0;
        std::size_t resources = 0;
        Vec2 size{0};

        bool operator==(const Shown&) const = default;
    };

    void Visit(HistoryEntry entry, std::optional<int> placeInHistory = {}, Arrival arrival = Arrival::Load);
    Routine Load(HistoryEntry entry, std::optional<int> placeInHistory, Arrival arrival);
    void Show(const std::string& url, const std::string& html);
    void Remember(HistoryEntry entry, std::optional<int> placeInHistory);
    HttpHeaders Headers() const;
    void RefreshLayout();
    void OnClick(Dom::Id element);
    void DeliverMessages();

    WebViewOptions options;
    Ref<IWebViewListener> listener;
    Ref<SceneObject> frame;
    Ref<ScrollRect> scroll;

    std::vector<HistoryEntry> history;
    int historyIndex = -1;
    RoutineHandle loading;
    Transient<std::unique_ptr<Page>> page;
    std::optional<Shown> shown;
};

}
