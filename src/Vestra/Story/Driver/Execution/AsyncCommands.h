#pragma once

#include "Vestra/Story/Driver/Commands/INovelCommand.h"

#include <vector>

namespace Vestra::Story::Driver
{

/// The commands that run on in the background, oldest first.
class AsyncCommands
{
public:
    void Add(CommandPtr command) { commands.push_back(std::move(command)); }
    void Update(NovelContext& context);
    /// Flushes nothing unless all allow it. True when none is left.
    bool Flush(NovelContext& context);
    void Clear() { commands.clear(); }

    int Count() const { return static_cast<int>(commands.size()); }
    bool IsEmpty() const { return commands.empty(); }

    template <class T>
    std::vector<T*> FindAll() const
    {
        std::vector<T*> found;
        for (const CommandPtr& command : commands)
        {
            if (T* match = dynamic_cast<T*>(command.get()))
                found.push_back(match);
        }
        return found;
    }

private:
    void DropFinished();

    std::vector<CommandPtr> commands;
};

}
