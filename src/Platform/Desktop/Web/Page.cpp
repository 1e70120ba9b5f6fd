/*
 * Joins a page's nodes, its downloads and its script engine. The constructor queues the scripts,
 * and repeated calls of `FinishLoading` run them and move the page through its stages. Scripts
 * call back into `AnswerScript` with an operation's name and text arguments, which reads or
 * changes the `Dom` and the local storage. Messages and navigation are just recorded here, for the
 * owner to pick up.
 */
#include "Platform/Desktop/Web/Page.h"

#include "Engine/Core/Container.h"
#include "Engine/Core/Log.h"
#include "Engine/Data/Numbers.h"
#include "Engine/Data/Strings.h"
#include "Engine/Data/Url.h"
#include "Platform/Desktop/Web/BuiltInSources.h"
#include "Platform/Desktop/Web/LocalStorage.h"
#include "Platform/WebView.h"

namespace Platform::Desktop::Web
{

namespace
{

bool IsScript(const Dom::Node& node)
{
    const std::string type = node.Attribute("type");
    // "text/javascript" passes, while "module" or "application/json" does not, so data blocks are
    // not run.
    return node.tag == "script" && (type.empty() || type.ends_with("/javascript"));
}

}

Page::Page(std::string url, const std::string& html, HttpHeaders headers)
    : dom(html), resources(std::move(headers)), url(std::move(url)), script(std::bind_front(&Page::AnswerScript, this))
{
    script.Evaluate(PagePrelude);
    // The queue is filled once, so a script element that is added later through `innerHTML` does
    // not run.
    for (const Dom::Id id : dom.Elements())
    {
        if (IsScript(dom[id]))
            pendingScripts.push_back(id);
    }
}

std::string Page::Resolve(std::string_view link) const
{
    return Url::Resolve(url, Strings::Trim(link));
}

bool Page::RunScripts()
{
    // A script leaves the queue after it has run. One whose text is not there yet stays in front,
    // so the next call tries it again and the order of the page holds.
    for (; !pendingScripts.empty(); pendingScripts.pop_front())
    {
        const Dom::Id id = pendingScripts.front();
        const std::string source = dom[id].Attribute("src");
        if (source.empty())
            script.Evaluate(dom.Text(id));
        else if (const auto text = resources.Text(Resolve(source)))
            script.Evaluate(*text);
        else
            return false;
    }
    return true;
}

bool Page::FinishLoading()
{
    // A page with nothing left to load passes both steps in one call. Once the stage is
    // `Complete`, further calls return false.
    if (stage == Stage::Scripts && RunScripts())
    {
        stage = Stage::Resources;
        script.Evaluate("__ready()");
    }
    if (stage != Stage::Resources || resources.IsLoading())
        return false;
    stage = Stage::Complete;
    script.Evaluate("__loaded()");
    return true;
}

void Page::Click(Dom::Id element)
{
    // Finds the nearest link around the element, itself included. This comes before the handlers
    // run, since they may detach the element from its parents.
    std::optional<Dom::Id> link = element;
    while (link && !dom[*link].IsLink())
        link = dom[*link].parent;
    if (script.Evaluate(fmt::format("__click({})", element)) == "prevented" || !link)
        return;

    constexpr std::string_view scheme = IWebView::ScriptScheme;
    // Read after the handlers, so an address they have just set is the one followed.
    const std::string href = Strings::Trim(dom[*link].Attribute("href"));
    if (href.starts_with(scheme))
        script.Evaluate(Url::UnescapeData(href.substr(scheme.size())));
    else
        Follow(href);
}

void Page::Follow(const std::string& link)
{
    // A link within the page loads nothing. Of several others, the last one wins.
    if (!link.starts_with('#'))
        navigation = Resolve(link);
}

Page::Answer Page::AnswerScript(const ScriptEngine::Arguments& arguments)
{
    const auto& [operation, first, second, third] = arguments;
    if (operation == "url")
        return url;
    if (operation == "find")
        return FindElement(first);
    if (operation == "getItem")
        return Service<LocalStorage>().Get(Url::OriginOf(url), first);

    // An empty text is still stored as a value; `nullopt` is what removes the item.
    if (operation == "setItem" || operation == "removeItem")
        Service<LocalStorage>().Set(Url::OriginOf(url), first, operation == "setItem" ? Answer(second) : std::nullopt);
    else if (operation == "post")
        messages.push_back(first);
    else if (operation == "navigate")
        Follow(first);
    else if (operation == "warn")
        Log::Warning("A page's script failed: {}", first);
    else if (const auto id = ParseInt(first); id && dom.Has(*id))
        return AnswerAboutElement(operation, *id, second, third);
    return std::nullopt;
}

Page::Answer Page::AnswerAboutElement(const std::string& operation, Dom::Id id, const std::string& first,
                                      const std::string& second)
{
    if (operation == "innerHTML")
        return dom.InnerHtml(id);
    if (operation == "textContent")
        return dom.Text(id);
    if (operation == "parent" && dom[id].parent)
        return std::to_string(*dom[id].parent);
    // `Attribute` gives an empty text for an absent name too, so the check is what lets a script
    // tell the two apart.
    if (operation == "getAttribute" && dom[id].attributes.contains(first))
        return dom[id].Attribute(first);

    if (operation == "innerHTML=")
        dom.SetInnerHtml(id, first);
    else if (operation == "textContent=")
        dom.SetText(id, first);
    else if (operation == "setAttribute")
        dom.SetAttribute(id, first, second);
    else if (operation == "listen")
        dom.MarkClickListener(id);
    return std::nullopt;
}

Page::Answer Page::FindElement(const std::string& name) const
{
    for (const Dom::Id id : dom.Elements())
    {
        // Elements without an id read as empty, so an empty name would match the first of them.
        // Detached elements are not found, and of duplicates the first in the page is.
        if (!name.empty() && dom[id].Attribute("id") == name)
            return std::to_string(id);
    }
    return std::nullopt;
}

}
