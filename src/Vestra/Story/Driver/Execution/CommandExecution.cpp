/*
 * Advances the async commands first, then the one command that blocks the story. When nothing
 * blocks any more, it pulls and starts further commands within the same frame, until one stays
 * busy or the provider has none left.
 */
#include "Vestra/Story/Driver/Execution/CommandExecution.h"

#include "Vestra/Story/Driver/Contexts/NovelContext.h"

namespace Vestra::Story::Driver
{

void CommandExecution::Exec()
{
    if (!context->commandProvider)
        return;
    const IUiController& ui = *context->uiController;
    if (context->uiMode == UIMode::Normal && (ui.IsModal() || ui.AreUserInterfacesHidden()))
        return;
    context->asyncCommands->Update(*context);
    ExecCommands();
}

void CommandExecution::ExecCommands()
{
    if (current)
    {
        current->Update(*context);
        if (current->IsBusy())
            return;
        current.reset();
    }

    // Whoever hears of the story's end may drop the provider, or the whole driver.
    const auto provider = context->commandProvider;
    while (!current && context)
    {
        CommandPtr command = provider->GetCommand();
        if (!command)
        {
            KeepScreenAwake(false);
            return;
        }
        StartCommand(std::move(command));
    }
}

void CommandExecution::StartCommand(CommandPtr command)
{
    command->Start(*context);
    // The first update follows the start at once, so a command that is done by then takes up no
    // frame.
    command->Update(*context);
    if (!command->IsBusy())
        return;
    if (command->IsAsync())
        context->asyncCommands->Add(std::move(command));
    else
        current = std::move(command);
}

void CommandExecution::Flush()
{
    // The async commands are flushed first, and the current one only if that returns true. Without
    // a flushable current command neither is flushed.
    if (current && current->IsFlushable() && context->asyncCommands->Flush(*context))
        current->Flush(*context);
}

bool CommandExecution::IsBusy() const
{
    return current || !context->asyncCommands->IsEmpty();
}

}
