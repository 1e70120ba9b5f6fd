#pragma once

#include <condition_variable>
#include <cstdint>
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

    /// The batches that wait behind another of their own player's.
    int Waiting() const;

private:
    mutable std::mutex mutex; // Guards the entries.
    std::map<std::string, Entry> entries;
};

/// Hands the game to batches in the order that they came for it. A plain mutex lets the batch that has just let go of
/// it, or the next of the same player, take it again ahead of one that has waited all along.
class Turns
{
public:
    /// Holds a turn from its making to its end.
    class Held
    {
    public:
        explicit Held(Turns& turns);
        Held(const Held&) = delete;
        Held& operator=(const Held&) = delete;
        ~Held();

    private:
        Turns& turns;
    };

    /// The turns asked for behind the one under way.
    std::uint64_t Waiting() const;

private:
    mutable std::mutex mutex;
    std::condition_variable passed;
    std::uint64_t nextTicket = 0;
    std::uint64_t serving = 0;
};

}
