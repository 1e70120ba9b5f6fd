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

}
