/*
 * A first-in, first-out queue of driver commands: generators build small lists with `Of` and
 * `Add`, join them with `Append`, and the consumer calls `Take` until `IsEmpty`.
 */
#pragma once

#include "Vestra/Story/Driver/Commands/INovelCommand.h"

#include <deque>

namespace Vestra::Story::Corvalis
{

/// Commands in the order in which they are served. A null entry costs the driver a frame.
class Commands
{
public:
    template <std::derived_from<Driver::INovelCommand> Command, class... Args>
    static Commands Of(Args&&... args)
    {
        Commands one;
        one.Add<Command>(std::forward<Args>(args)...);
        return one;
    }

    template <std::derived_from<Driver::INovelCommand> Command, class... Args>
    void Add(Args&&... args)
    {
        Add(std::make_unique<Command>(std::forward<Args>(args)...));
    }

    void Add(Driver::CommandPtr command) { entries.push_back(std::move(command)); }

    // Moves entries from front to back, which keeps their order and any null ones: [a, b] and [c,
    // null] become [a, b, c, null].
    void Append(Commands more)
    {
        while (!more.IsEmpty())
            Add(more.Take());
    }

    bool IsEmpty() const { return entries.empty(); }

    /// Removes the first.
    Driver::CommandPtr Take()
    {
        // Needs a non-empty list, so check `IsEmpty` first. The entry is moved out before
        // `pop_front` destroys it.
        Driver::CommandPtr first = std::move(entries.front());
        entries.pop_front();
        return first;
    }

private:
    std::deque<Driver::CommandPtr> entries;
};

}
