/*
 * Counts and serialises batches by player, and queues them for the shared game by ticket. Both
 * holders work by scope: the constructor acquires, the destructor releases.
 */
#include "sandbox/PlayerLocks.h"

namespace Sandbox
{

PlayerLocks::Held::Held(PlayerLocks& locks, const std::string& identity, bool locked)
    : locks(locks), entry(locks.entries.end()), locked(locked)
{
    {
        const std::scoped_lock lock(locks.mutex);
        const auto found = locks.entries.try_emplace(identity).first;
        if (found->second.holders == MostHolders)
            return;
        entry = found;
        ++entry->second.holders;
    }
    // Waits only after the map's mutex is released, or one busy player would block everyone. The
    // count already taken keeps the entry alive.
    if (locked)
        entry->second.mutex.lock();
}

PlayerLocks::Held::~Held()
{
    if (entry == locks.entries.end())
        return;
    // Unlocked before the count drops, as erasing the entry destroys its mutex.
    if (locked)
        entry->second.mutex.unlock();
    const std::scoped_lock lock(locks.mutex);
    if (--entry->second.holders == 0)
        locks.entries.erase(entry);
}

int PlayerLocks::Holders() const
{
    const std::scoped_lock lock(mutex);
    int holders = 0;
    for (const auto& [identity, entry] : entries)
        holders += entry.holders;
    return holders;
}

Turns::Held::Held(Turns& turns) : turns(turns)
{
    std::unique_lock lock(turns.mutex);
    const std::uint64_t ticket = turns.nextTicket++;
    turns.passed.wait(lock, [&] { return turns.serving == ticket; });
}

Turns::Held::~Held()
{
    {
        const std::scoped_lock lock(turns.mutex);
        ++turns.serving;
    }
    // Wakes all waiters, since only the one whose ticket is now served can go on.
    turns.passed.notify_all();
}

}
