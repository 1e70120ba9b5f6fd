#pragma once

#include "Engine/Scene/Input.h"

#include <deque>
#include <string>

namespace Platform::Desktop
{

struct SheetChoice
{
    enum class Style
    {
        Plain,
        Primary,
        Cancel
    };

    /// The name of its button, by which it is tapped or scripted.
    std::string name;
    std::string label;
    Style style = Style::Plain;
};

struct Sheet
{
    std::string name;
    /// A small line above the title that says which service is speaking.
    std::string source;
    std::string title;
    std::string message;
    /// Shown under the message: a PNG file, or a built-in sprite.
    std::string picture;
    std::string spriteName;
    /// The back key takes the first choice of the `Cancel` style, if there is one.
    std::vector<SheetChoice> choices;
};

/// The dialogs that a phone would draw over the app, one at a time. Reach it with `Service<SystemSheets>()`.
class SystemSheets : public Object
{
public:
    using Answered = std::function<void(const std::string& choice)>;

    SystemSheets();

    void Show(Sheet sheet, Answered answered);

    /// The sheet that is waiting for an answer, if any.
    const Sheet* Current() const { return open.empty() ? nullptr : &open.front().sheet; }
    /// Answers the current sheet; false when it has no such choice.
    bool Choose(const std::string& choice);
    /// The next sheet that has this choice takes it without being shown.
    void AnswerNext(std::string choice) { script.push_back(std::move(choice)); }

private:
    struct Request
    {
        Sheet sheet;
        Answered answered;
    };

    void ShowCurrent();
    void OnKey(Key key);

    Ref<SceneObject> view;
    std::deque<Request> open;
    std::deque<std::string> script;
};

}
