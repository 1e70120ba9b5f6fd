#pragma once

#include <condition_variable>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>

namespace Sandbox
{

/// One lock for each player whose batches are under way, by the identity that sent them, and a count of each one's
/// batches, so that one player may have only so many under way at once. Any thread may use it.
class PlayerLocks
{
    struct Entry
    {
        std::mutex mutex;
        int holders = 0; ///< Under way, with the lock, waiting for it or needing none; the entry goes with the last.
    };

public:
    /// Each batch under way holds one of the server's threads, which are few: one player's beyond these would have
    /// them all wait for that player while everybody else's wait for a thread. The client has no more than two under
    /// way at once.
    static constexpr int MostHolders = 8;

    /// Counts a batch of a player in from its making to its end, unless that player already has `MostHolders`; with
    /// `locked`, it also holds the player's lock, so that the player's batches go one at a time.
    class Held
    {
    public:
        Held(PlayerLocks& locks, const std::string& identity, bool locked);
        Held(const Held&) = delete;
        Held& operator=(const Held&) = delete;
        ~Held();

        /// False when the player already had as many batches under way as they may.
        explicit operator bool() const { return entry != locks.entries.end(); }

    private:
        PlayerLocks& locks;
        std::map<std::string, Entry>::iterator entry;
        bool locked;
    };

    /// The batches under way of all players.
    int Holders() const;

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

private:
    std::mutex mutex;
    std::condition_variable passed;
    std::uint64_t nextTicket = 0;
    std::uint64_t serving = 0;
};

}
