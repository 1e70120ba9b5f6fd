#pragma once

#include <map>
#include <mutex>
#include <string>

namespace Sandbox
{

/// One lock for each player whose batches are under way, by the identity that sent them. Any thread may use it.
class PlayerLocks
{
    struct Entry
    {
        std::mutex mutex;
        int holders = 0; ///< Holding it or waiting for it; the entry goes with the last.
    };

public:
    /// Holds a player's lock from its making to its end.
    class Held
    {
    public:
        Held(PlayerLocks& locks, const std::string& identity);
        Held(const Held&) = delete;
        Held& operator=(const Held&) = delete;
        ~Held();

    private:
        PlayerLocks& locks;
        std::map<std::string, Entry>::iterator entry;
    };

private:
    std::mutex mutex; // Guards the entries.
    std::map<std::string, Entry> entries;
};

}
