#include "sandbox/PlayerLocks.h"

namespace Sandbox
{

PlayerLocks::Held::Held(PlayerLocks& locks, const std::string& identity) : locks(locks)
{
    {
        const std::scoped_lock lock(locks.mutex);
        entry = locks.entries.try_emplace(identity).first;
        ++entry->second.holders;
    }
    entry->second.mutex.lock();
}

PlayerLocks::Held::~Held()
{
    entry->second.mutex.unlock();
    const std::scoped_lock lock(locks.mutex);
    if (--entry->second.holders == 0)
        locks.entries.erase(entry);
}

int PlayerLocks::Waiting() const
{
    const std::scoped_lock lock(mutex);
    int waiting = 0;
    for (const auto& [identity, entry] : entries)
        waiting += entry.holders - 1;
    return waiting;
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
    turns.passed.notify_all();
}

std::uint64_t Turns::Waiting() const
{
    const std::scoped_lock lock(mutex);
    return nextTicket > serving ? nextTicket - serving - 1 : 0;
}

}
