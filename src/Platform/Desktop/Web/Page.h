#pragma once

#include "Platform/Desktop/Web/Dom.h"
#include "Platform/Desktop/Web/PageResources.h"
#include "Platform/Desktop/Web/ScriptEngine.h"

#include <deque>

namespace Platform::Desktop::Web
{

/// One loaded page with its scripts. They reach the app with `AppBridge.postMessage(text)`.
class Page
{
public:
    Page(std::string url, const std::string& html, HttpHeaders headers);

    const std::string& Address() const { return url; }
    std::string Resolve(std::string_view link) const;

    /// Runs the page's scripts as they arrive. True once, when everything has.
    bool FinishLoading();
    void Evaluate(std::string_view source) { script.Evaluate(source); }
    void Click(Dom::Id element);

    Dom dom;
    PageResources resources;
    // What the page has asked for, until its view takes it.
    std::deque<std::string> messages;
    std::optional<std::string> navigation;

private:
    enum class Stage
    {
        Scripts,
        Resources,
        Complete
    };

    using Answer = std::optional<std::string>;

    bool RunScripts();
    void Follow(const std::string& link);
    Answer AnswerScript(const ScriptEngine::Arguments& arguments);
    Answer AnswerAboutElement(const std::string& operation, Dom::Id id, const std::string& first,
                              const std::string& second);
    Answer FindElement(const std::string& name) const;

    std::string url;
    std::deque<Dom::Id> pendingScripts;
    Stage stage = Stage::Scripts;
    ScriptEngine script;
};

}
