/*
 * Updates and flushes the background commands in the order they were added, then drops those no
 * longer busy.
 */
#include "Vestra/Story/Driver/Execution/AsyncCommands.h"

#include <algorithm>

namespace Vestra::Story::Driver
{

void AsyncCommands::Update(NovelContext& context)
{
    for (const CommandPtr& command : commands)
        command->Update(context);
    DropFinished();
}

bool AsyncCommands::Flush(NovelContext& context)
{
    if (!std::ranges::all_of(commands, &INovelCommand::IsFlushable))
        return false;
    for (const CommandPtr& command : commands)
    {
        command->Flush(context);
        // A command still busy after its flush stops the round, so later ones stay unflushed and
        // the answer is false.
        if (command->IsBusy())
            break;
    }
    DropFinished();
    return IsEmpty();
}

void AsyncCommands::DropFinished()
{
    std::erase_if(commands, [](const CommandPtr& command) { return !command->IsBusy(); });
}

}
