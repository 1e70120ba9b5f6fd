#pragma once

#include "sandbox/Player.h"

#include <filesystem>
#include <memory>

struct sqlite3;

namespace Sandbox
{

/// The players, in SQLite. Each is found by any of its keys: its device, its take-over id, its sign-in.
class Store
{
public:
    /// Rolls back unless it was committed.
    class Transaction
    {
    public:
        explicit Transaction(Store& store);
        Transaction(const Transaction&) = delete;
        ~Transaction();
        void Commit();

    private:
        Store& store;
    };

    /// An empty path keeps everything in memory.
    explicit Store(const std::filesystem::path& file);

    static std::string DeviceKey(const std::string& identity) { return "device/" + identity; }

    /// Nothing when no player has the key, or when the player's state no longer reads, which is then set aside.
    std::optional<Player> Find(const std::string& key);
    /// The id of the player that the key leads to, without reading the state.
    std::optional<std::int64_t> PlayerIdOf(const std::string& key);
    std::int64_t NewPlayerId();
    void Save(const Player& player);
    void Link(const std::string& key, const Player& player);
    void Unlink(const std::string& key);

private:
    /// Moves a state that no longer reads out of the players' way, so that nothing overwrites it before it is mended.
    void SetAside(std::int64_t id);
    /// The first column of the first row, if any.
    std::optional<std::string> Run(const char* sql, const std::vector<std::string>& values = {});

    std::shared_ptr<sqlite3> database;
};

}
