/*
 * Queues sheets and shows the one at the front. Show either takes a scripted answer at once or
 * adds the sheet to the queue; Choose answers the front sheet and moves on to the next. Answers
 * are posted to the runtime.
 */
#include "Platform/Desktop/SystemSheets.h"

#include "Engine/Core/Runtime.h"
#include "Platform/Desktop/SheetLayout.h"

namespace Platform::Desktop
{

namespace
{

bool Offers(const Sheet& sheet, const std::string& choice)
{
    return std::ranges::find(sheet.choices, choice, &SheetChoice::name) != sheet.choices.end();
}

void Deliver(SystemSheets::Answered answered, std::string choice)
{
    Runtime::Current().Post([answered = std::move(answered), choice = std::move(choice)] { Invoke(answered, choice); });
}

}

SystemSheets::SystemSheets()
{
    Service<Input>().overlayKey.Add(Bind(this, &SystemSheets::OnKey));
}

void SystemSheets::Show(Sheet sheet, Answered answered)
{
    // If the sheet lacks the first scripted choice, it is shown as usual and the script waits for
    // a later sheet.
    if (!script.empty() && Offers(sheet, script.front()))
    {
        Deliver(std::move(answered), script.front());
        script.pop_front();
        return;
    }
    open.push_back({std::move(sheet), std::move(answered)});
    // With more than one in the queue, an earlier sheet is already on screen and this one waits.
    if (open.size() == 1)
        ShowCurrent();
}

bool SystemSheets::Choose(const std::string& choice)
{
    if (open.empty() || !Offers(open.front().sheet, choice))
        return false;
    // Deliver takes its own copy of the choice before the pop. OnKey depends on this, as it passes
    // a name that lives inside the sheet being removed.
    Deliver(std::move(open.front().answered), choice);
    open.pop_front();
    ShowCurrent();
    return true;
}

void SystemSheets::ShowCurrent()
{
    if (view)
        view->SetActive(false);
    Destroy(view);
    // An empty queue leaves a null view, which also clears the input overlay below.
    view = open.empty() ? nullptr : AddLasting(SheetLayout(open.front().sheet, *this));
    Service<Input>().overlay = view;
}

void SystemSheets::OnKey(Key key)
{
    if (key != Key::Back || open.empty())
        return;
    const std::vector<SheetChoice>& choices = open.front().sheet.choices;
    if (const auto cancel = std::ranges::find(choices, SheetChoice::Style::Cancel, &SheetChoice::style);
        cancel != choices.end())
        Choose(cancel->name);
}

}
