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

}
