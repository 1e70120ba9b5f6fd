/*
 * Drives a web view inside the game. Addresses and handed-over HTML go through Visit, which
 * replaces the running Load routine; that one fetches and judges the answer, records it in the
 * history and shows it as a Page. OnFrame then rebuilds the layout when its inputs change, follows
 * the page's navigation and delivers its messages. A failed load shows an error page and is
 * reported to the listener.
 */
#include "Platform/Desktop/Web/WebViewController.h"

#include "Engine/Data/Strings.h"
#include "Engine/Data/Unicode.h"
#include "Engine/Data/Url.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Canvas.h"
#include "Engine/Scene/Screen.h"
#include "Engine/UI/ScrollRect.h"
#include "Platform/Browser.h"
#include "Platform/Desktop/Web/BuiltInSources.h"
#include "Platform/Desktop/Web/PageLayout.h"

#include <algorithm>
#include <cctype>

namespace Platform::Desktop::Web
{

namespace
{

/// Over the game, under the system's sheets.
constexpr int CameraDepth = 50;

/// What an answer shows: a page, or why it reads as none. Neither for a file that is no page, which a link hands to
/// the browser.
struct Reading
{
    std::optional<std::string> html;
    std::optional<std::string> error;
};

bool IsText(std::string_view text)
{
    // Taken as unsigned, since bytes from 0x80 up would be negative in a signed char and count as
    // control characters.
    const auto isControl = [](unsigned char c) {
        return (c < ' ' && c != '\t' && c != '\n' && c != '\r' && c != '\f') || c == 0x7f;
    };
    return Unicode::IsValid(text) && std::ranges::none_of(text, isControl);
}

// `lower` must be in lower case already, as only the text's side is folded.
bool ContainsIgnoringCase(std::string_view text, std::string_view lower)
{
    const auto same = [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; };
    return !std::ranges::search(text, lower, same).empty();
}

/// A document that opens its html element but never closes it has been cut short. What follows the close, a note of
/// how the page was made or a script that a site adds, does not count.
bool IsCutShort(std::string_view html)
{
    // A fragment such as `<p>Hi</p>` passes, as it has no opening to match, while `<html><p>Hi`
    // counts as cut short.
    return ContainsIgnoringCase(html.substr(0, 512), "<html") && !ContainsIgnoringCase(html, "</html>");
}

Reading ReadPage(const WebRequest& request)
{
    const std::string& html = request.Text();
    // Size is checked first, so that the request's own error is reported and not a flaw of the
    // part that arrived.
    if (request.IsTooLarge())
        return {.error = request.Error()};
    if (Strings::Trim(html).empty())
        return {.error = "the page is empty"};
    if (!IsText(html))
        return {.error = "the page is not text"};
    if (IsCutShort(html))
        return {.error = "the page is cut short"};
    return {.html = html};
}

Reading Read(const WebRequest& request)
{
    const std::string type = request.Headers().Get("Content-Type");
    // An answer without a type is tried as a page. Prefixes are compared because parameters may
    // follow, as in `text/html; charset=utf-8`.
    if (type.empty() || type.starts_with("text/") || type.starts_with("application/xhtml"))
        return ReadPage(request);
    // A picture is wrapped in a small page that shows it at full width.
    if (type.starts_with("image/"))
        return {.html = fmt::format(R"(<img style="width: 100%" src="{}">)", EscapeHtml(request.FinalUrl()))};
    return {};
}

}

Node WebViewController::Make(const WebViewOptions& options, Ref<IWebViewListener> listener)
{
    return Build<WebViewController>([&](WebViewController& c) {
        c.options = options;
        c.listener = listener;
        Ref<Camera> camera;
        const Node root = Node().Name("WebView").With(camera);
        camera->SetDepth(CameraDepth);

        // The empty node only stands in until RefreshLayout puts the first layout in its place.
        const Node scroll = ScrollView(Node()).Into(c.scroll);
        c.scroll->movementType = ScrollRect::MovementType::Clamped;
        const Node frame =
            Box(options.transparent ? Color::Clear() : Color::White()).Add(scroll).Hidden().Into(c.frame);
        return root.Add(Node().With<Canvas>([&](Canvas& canvas) { canvas.SetCamera(camera); }).Add(frame));
    });
}

void WebViewController::SetMargins(const WebViewMargins& margins)
{
    // As fractions, they still hold when the window is resized.
    const Vec2 screen = Service<Screen>().Size();
    // On a screen of 1000 by 500, margins of 100 left, 50 bottom, 200 right and 0 top give the
    // anchors (0.1, 0.1) and (0.8, 1).
    frame->SetAnchors(Vec2(margins.left, margins.bottom) / screen, 1.0f - Vec2(margins.right, margins.top) / screen);
}

void WebViewController::LoadURL(const std::string& url)
{
    constexpr std::string_view scheme = IWebView::ScriptScheme;
    // A script address runs in the current page and leaves the history alone; with no page yet, it
    // is dropped.
    if (!url.starts_with(scheme))
        Visit({url});
    else if (*page)
        (*page)->Evaluate(url.substr(scheme.size()));
}

void WebViewController::LoadHTML(const std::string& html, const std::string& baseUrl)
{
    Visit({baseUrl.empty() ? "about:blank" : baseUrl, html});
}

bool WebViewController::CanGo(int steps) const
{
    // With three pages and the index at 1, steps of -1 and 1 are allowed and 2 is not. An empty
    // history has the index -1, which refuses 0 and 1 as well.
    return historyIndex + steps >= 0 && historyIndex + steps < std::ssize(history);
}

void WebViewController::Go(int steps)
{
    // The index itself moves only in Remember, so a step whose load is replaced midway leaves the
    // position as it was.
    if (CanGo(steps))
        Visit(history[historyIndex + steps], historyIndex + steps);
}

void WebViewController::Visit(HistoryEntry entry, std::optional<int> placeInHistory, Arrival arrival)
{
    // At most one load runs, so an older one cannot show its page over a newer one.
    loading.Stop();
    loading = StartRoutine(Load(std::move(entry), placeInHistory, arrival));
}

Routine WebViewController::Load(HistoryEntry entry, std::optional<int> placeInHistory, Arrival arrival)
{
    std::optional<std::string> html = entry.html, error;
    // Even a text at hand waits for a frame, so that the listener is not called from inside
    // LoadHTML or Go.
    if (html)
        co_await NextFrame();
    else
    {
        const WebRequest request(
            {.url = entry.url, .headers = Headers(), .leastPace = LeastDownloadPace, .answerLimit = MostPageBytes});
        co_await NextFrame();
        co_await request;
        // A large file that is no page is still a file.
        if (request.IsSucceeded() || request.IsTooLarge())
        {
            // After a redirect, the history and the listener get the address that answered.
            entry.url = request.FinalUrl();
            Reading read = Read(request);
            html = std::move(read.html);
            error = std::move(read.error);
        }
        else
            error = request.Error();
    }

    // A link to a file leaves both the current page and the history untouched.
    if (!html && !error && arrival == Arrival::Link)
    {
        Resolve<IBrowser>().OpenURL(entry.url);
        co_return;
    }
    // The app waits for the page that it asked for to load or fail, whatever else it is answered with.
    if (!html && !error)
        error = "the answer is not a page";

    // A failed address is remembered too. Both steps come before the listener is told, so
    // CurrentUrl and CanGo already answer for the new page.
    Remember(entry, placeInHistory);
    Show(entry.url, error ? fmt::format(fmt::runtime(ErrorPage), EscapeHtml(*error)) : *html);
    if (error)
    {
        if (listener)
            listener->CallOnError(*error);
        co_return;
    }

    // A navigation that OnFrame follows in the meantime stops this routine, and the listener then
    // hears nothing of this page's loading.
    while (!(*page)->FinishLoading())
        co_await NextFrame();
    if (listener)
        listener->CallOnLoaded(entry.url);
}

void WebViewController::Remember(HistoryEntry entry, std::optional<int> placeInHistory)
{
    // Moving within the history keeps the pages ahead, so that one can go forward again.
    if (placeInHistory)
    {
        historyIndex = *placeInHistory;
        return;
    }
    // A new visit drops the pages ahead: at index 0 of three, only the first stays.
    history.resize(historyIndex + 1);
    // Loading the same address again is a reload.
    if (history.empty() || entry.html || history.back().url != entry.url)
        history.push_back(std::move(entry));
    historyIndex = static_cast<int>(history.size()) - 1;
}

/// Messages that the last page has left go with it, so that none seems to come from this one.
void WebViewController::Show(const std::string& url, const std::string& html)
{
    page = std::make_unique<Page>(url, html, Headers());
    // The new page's revision and resource count may equal the old page's, and RefreshLayout would
    // then keep the old layout.
    shown.reset();
    RefreshLayout();
    // Scrolling back to the top must follow RefreshLayout, which carries the old position over to
    // the new content.
    scroll->StopMovement();
    scroll->content->SetAnchoredPosition(Vec2(0));
}

HttpHeaders WebViewController::Headers() const
{
    return options.userAgent ? HttpHeaders{{{"User-Agent", *options.userAgent}}} : HttpHeaders();
}

void WebViewController::RefreshLayout()
{
    Page& current = **page;
    const Shown wanted{current.dom.Revision(), current.resources.ArrivedCount(), frame->Size()};
    // Stores the new state and compares the old one in a single step; an empty `shown` equals
    // nothing and forces a layout.
    if (std::exchange(shown, wanted) == wanted)
        return;

    const Node content = LayOutPage(current, wanted.size, Bind(this, &WebViewController::OnClick)).Dock(Edge::Top);
    // Keeps the reader's place when a script or a late picture changes the page.
    content->SetAnchoredPosition(scroll->content->AnchoredPosition());
    DestroyImmediate(scroll->content);
    scroll->content = scroll->viewport->AddChild(content);
}

// The layout is left to OnFrame, so that the tapped control is not destroyed while its click still
// runs.
void WebViewController::OnClick(Dom::Id element)
{
    (*page)->Click(element);
}

void WebViewController::DeliverMessages()
{
    // The list is emptied before the calls, so a message that one of them causes waits for the
    // next delivery.
    for (const std::string& message : std::exchange((*page)->messages, {}))
    {
        // Asked for each message, as the listener may hide the view in between; messages that fail
        // this test are dropped.
        if (listener && IsActiveAndEnabled())
            listener->CallFromJS(message);
    }
}

void WebViewController::OnFrame()
{
    if (!*page)
        return;
    RefreshLayout();
    // Taking the address out makes sure that it is followed once.
    if (const auto url = std::exchange((*page)->navigation, std::nullopt))
    {
        if (Url::IsWeb(*url))
            Visit({*url}, {}, Arrival::Link);
        else
            Log::Warning("A page's link was not followed: it is neither http nor https.");
    }
    DeliverMessages();
}

}
