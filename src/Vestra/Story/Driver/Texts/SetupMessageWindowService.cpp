/*
 * Prepares the name and message windows for a new line and returns the `Typematic` that reveals
 * it. Names and messages are both parsed as `NovelString`, so variables work in either. The
 * message is not shown here: that happens through the returned object's `Update` or `Flush`.
 */
#include "Vestra/Story/Driver/Texts/SetupMessageWindowService.h"

#include "Vestra/Story/Driver/Contexts/NovelContext.h"

namespace Vestra::Story::Driver::SetupMessageWindowService
{

Typematic Setup(NovelContext& context, std::string_view speaker, std::string_view message)
{
    SetupSpeakerName(*context.uiController, speaker, context.blackBoard);
    return SetupMessageText(*context.uiController, message, context.blackBoard);
}

void SetupSpeakerName(IUiController& ui, std::string_view speaker, const BlackBoard& blackBoard)
{
    // Without a speaker the window is only closed, and its old name is left untouched.
    if (!speaker.empty())
        ui.SetNameText(CreateSpeakerName(speaker, blackBoard));
    ui.OpenNameWindow(!speaker.empty());
}

Typematic SetupMessageText(IUiController& ui, std::string_view message, const BlackBoard& blackBoard)
{
    ui.ClearMessageText();
    // Rubies are cleared by a call of their own, or those of the previous line could remain over
    // the new one.
    ui.ClearRubyText();
    ui.OpenPagePrompt(false);
    ui.OpenMessageWindow(!message.empty());
    return CreateTypematic(message, blackBoard);
}

std::string CreateSpeakerName(std::string_view speaker, const BlackBoard& blackBoard)
{
    return NovelString::Create(speaker, blackBoard).ToString();
}

Typematic CreateTypematic(std::string_view message, const BlackBoard& blackBoard)
{
    return Typematic(NovelString::Create(message, blackBoard));
}

}
