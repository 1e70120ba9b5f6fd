#pragma once

#include "Engine/Core/Ref.h"
#include "Vestra/Story/Driver/Commands/INovelCommand.h"

namespace Vestra::Story::Driver
{

/// Pulls commands from the story and runs them, up to the first that holds it up.
class CommandExecution
{
public:
    explicit CommandExecution(Ref<NovelContext> context) : context(std::move(context)) {}

    /// One frame.
    void Exec();
    /// A tap.
    void Flush();
    bool IsBusy() const;

private:
    void ExecCommands();
    /// Parks it, makes it current, or is done with it.
    void StartCommand(CommandPtr command);

    Ref<NovelContext> context;
    CommandPtr current;
};

}
