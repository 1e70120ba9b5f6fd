/*
 * Keeps each player as one row of JSON text in SQLite, with a second table of keys that lead to
 * players, so that several keys can share one. Each method works through `Run`, which throws on
 * failure; a `Transaction` groups calls and undoes them unless it is committed.
 */
#include "sandbox/Store.h"

#include "Engine/Core/Log.h"
#include "Engine/Data/Numbers.h"
#include "Engine/Data/Record.h"

#include <sqlite3.h>

namespace Sandbox
{

Store::Transaction::Transaction(Store& store) : store(store)
{
    // Takes the write lock at once, not at the first write. Transactions cannot nest: SQLite
    // refuses a second BEGIN, and `Run` throws.
    store.Run("BEGIN IMMEDIATE");
}

Store::Transaction::~Transaction()
{
    // Autocommit is off only while a transaction is open, so nothing happens after a successful
    // `Commit`. `Run` could throw, which a destructor must not.
    if (!sqlite3_get_autocommit(store.database.get()))
        sqlite3_exec(store.database.get(), "ROLLBACK", nullptr, nullptr, nullptr);
}

void Store::Transaction::Commit()
{
    store.Run("COMMIT");
}

Store::Store(const std::filesystem::path& file)
{
    if (file.has_parent_path())
        std::filesystem::create_directories(file.parent_path());
    sqlite3* opened = nullptr;
    const int result = sqlite3_open(file.empty() ? ":memory:" : file.c_str(), &opened);
    // Owned before the check, because SQLite usually hands out a handle even when opening fails.
    database.reset(opened, sqlite3_close);
    if (result != SQLITE_OK)
        throw std::runtime_error("Cannot open the players' database " + file.string());

    Run("PRAGMA journal_mode = WAL");
    Run("PRAGMA synchronous = NORMAL");
    Run("CREATE TABLE IF NOT EXISTS players (id INTEGER PRIMARY KEY, state TEXT NOT NULL)");
    Run("CREATE TABLE IF NOT EXISTS keys (key TEXT PRIMARY KEY, player INTEGER NOT NULL)");
    Run("CREATE TABLE IF NOT EXISTS unreadable_players (id INTEGER PRIMARY KEY, state TEXT NOT NULL, "
        "set_aside_at INTEGER NOT NULL)");
}

std::optional<Player> Store::Find(const std::string& key)
{
    const auto state = Run("SELECT state FROM players JOIN keys ON id = player WHERE key = ?", {key});
    if (!state)
        return std::nullopt;
    std::optional<Player> player = ParseRecord<Player>(*state);
    // The key stays linked, so later calls find no row in the join and return nothing, while
    // `PlayerIdOf` still gives the old id.
    if (!player)
        SetAside(*PlayerIdOf(key));
    return player;
}

std::optional<std::int64_t> Store::PlayerIdOf(const std::string& key)
{
    const auto id = Run("SELECT player FROM keys WHERE key = ?", {key});
    return id ? ParseLong(*id) : std::nullopt;
}

std::int64_t Store::NewPlayerId()
{
    Run("INSERT INTO players (state) VALUES ('{}')");
    return sqlite3_last_insert_rowid(database.get());
}

void Store::SetAside(std::int64_t id)
{
    const std::string player = std::to_string(id);
    Run("REPLACE INTO unreadable_players SELECT id, state, unixepoch() FROM players WHERE id = ?", {player});
    Run("DELETE FROM players WHERE id = ?", {player});
    Log::Error("The state of player {} no longer reads: it is kept in the table unreadable_players, and the player "
               "starts afresh.",
               id);
}

void Store::Save(const Player& player)
{
    // Changes nothing, without an error, when the id has no row; `NewPlayerId` makes one.
    Run("UPDATE players SET state = ? WHERE id = ?", {WriteJson(WriteRecord(player)), std::to_string(player.id)});
}

void Store::Link(const std::string& key, const Player& player)
{
    Run("REPLACE INTO keys VALUES (?, ?)", {key, std::to_string(player.id)});
}

void Store::Unlink(const std::string& key)
{
    Run("DELETE FROM keys WHERE key = ?", {key});
}

// Returns the first column of the first row, or nothing without rows. Values are bound as text;
// integer columns convert them, so "42" matches id 42.
std::optional<std::string> Store::Run(const char* sql, const std::vector<std::string>& values)
{
    sqlite3_stmt* prepared = nullptr;
    int result = sqlite3_prepare_v2(database.get(), sql, -1, &prepared, nullptr);
    const std::shared_ptr<sqlite3_stmt> statement(prepared, sqlite3_finalize);
    if (result == SQLITE_OK)
    {
        int column = 0;
        // SQLITE_STATIC makes no copy: `values` outlives the statement, which is finalized on
        // return.
        for (const std::string& value : values)
            sqlite3_bind_text(prepared, ++column, value.data(), static_cast<int>(value.size()), SQLITE_STATIC);
        result = sqlite3_step(prepared);
    }
    if (result == SQLITE_ROW)
        return reinterpret_cast<const char*>(sqlite3_column_text(prepared, 0));
    if (result != SQLITE_DONE)
        throw std::runtime_error(fmt::format("{}: {}", sql, sqlite3_errmsg(database.get())));
    return std::nullopt;
}

}
