#include "Platform/Desktop/SystemSheets.h"

#include "Engine/Core/Runtime.h"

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

void SystemSheets::Show(Sheet sheet, Answered answered)
{
    if (!script.empty() && Offers(sheet, script.front()))
    {
        Deliver(std::move(answered), script.front());
        script.pop_front();
        return;
    }
    open.push_back({std::move(sheet), std::move(answered)});
}

bool SystemSheets::Choose(const std::string& choice)
{
    if (open.empty() || !Offers(open.front().sheet, choice))
        return false;
    Deliver(std::move(open.front().answered), choice);
    open.pop_front();
    return true;
}

}
