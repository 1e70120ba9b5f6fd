#pragma once

#include "sandbox/Call.h"
#include "sandbox/PlayerLocks.h"

#include <mutex>
#include <stdexcept>

namespace Sandbox
{

enum class Preset
{
    New,
    /// Tutorial done and all hints seen; in the middle of character 1's first chapter, with cards, items and gems.
    Veteran,
};

/// Where `./dev pack` leaves the server's content, seen from the running program.
std::filesystem::path PackedContent();

/// Whether the game takes this as a device's identity rather than refusing the batches that carry it.
bool IsIdentity(std::string_view identity);

struct Options
{
    std::filesystem::path content = PackedContent();
    std::filesystem::path database;          ///< Empty keeps the players in memory.
    int port = 0;                            ///< 0 picks a free one.
    std::string secret = "hL7tQx2Vb9Rm4KcW"; ///< The key of the identities in requests, as in the client's settings.
    Preset preset = Preset::New;             ///< What an unknown identity starts as.
    std::optional<Time> frozenAt;            ///< With this, the clock moves only when it is told to.
};

enum class Api
{
    Master,
    User
};

struct Action
{
    std::string name;
    JsonObject data;
};

/// Thrown when a player has as many batches under way as they may; the batch has had no effect.
struct Crowded : std::runtime_error
{
    Crowded() : std::runtime_error("The player has too many batches under way") {}
};

/// The game behind the HTTP server: batches in, answers out. Any thread may call it; one batch is handled at a time,
/// and a player's batches wait their turn apart, so that many of one player's take the game in turn with everybody
/// else's rather than all ahead of them, and only so many of them wait at once.
class Game
{
public:
    /// The client's largest batch, the home page's, has 15 actions.
    static constexpr std::size_t MostActions = 20;

    Game(Options options, const std::string& baseUrl);

    /// The whole answer to a batch, header included. A refusal has a status other than "200" and changes nothing.
    /// Throws `Crowded` when the identity has `PlayerLocks::MostHolders` batches under way already.
    JsonObject Answer(Api api, const std::string& identity, const std::vector<Action>& actions);
    /// The answer that refuses a whole batch.
    JsonObject Refused(std::string_view status, std::string_view message) const;

    /// Gives the identity a fresh player, in place of any that it had.
    void MakePlayer(const std::string& identity, Preset preset);
    Player PlayerOf(const std::string& identity);
    /// The small picture of the avatar that the player of that friend search code saved last, as a PNG file.
    std::optional<std::string> AvatarThumbnail(const std::string& searchCode);
    /// Changes a player as a handler would; Economy.h has the helpers.
    void Edit(const std::string& identity, const std::function<void(Call&)>& change);
    std::string LastIdentity() const;
    /// The batches that have come for the game and not yet left it.
    std::size_t UnderWay() const;

    Time Now() const;
    /// Going back, or on to another day, outdates every client's cached results.
    void SetClock(Time now);
    void AdvanceClock(Time seconds);

    /// Refuses the next batches that carry the action.
    void Fail(std::string action, std::string status, int times = 1);
    void ClearFailures();
    void RenewMasterHash();
    /// Puts that collect event first, where the home page's entrance looks, and tells the clients that the masters
    /// have changed. False when there is no such event.
    bool PutCollectEventFirst(std::string_view eventCd);
    /// Takes an entry out of a master table, as a server whose masters moved on before its players' data, and tells
    /// the clients that the masters have changed. False when there is no such entry.
    bool DropMasterEntry(const std::string& table, std::string_view list, std::string_view field,
                         std::string_view value);
    /// Grows a master table's list to `count` entries with copies under new codes (`Masters::Grow`), and tells the
    /// clients that the masters have changed.
    bool GrowMasterList(const std::string& table, std::string_view list, std::string_view field, std::size_t count,
                        const std::function<bool(Row)>& copied = {});
    /// Sets a text of that entry of a master table, and tells the clients that the masters have changed. False when
    /// there is no such entry.
    bool SetMasterText(const std::string& table, std::string_view list, std::string_view field, std::string_view value,
                       std::string_view key, std::string_view text);
    /// Grows a draw's line-up to `count` entries (`Masters::GrowLineup`), and tells the clients that the masters have
    /// changed.
    bool GrowLineup(std::string_view gachaCd, std::size_t count, bool ownCards = false);
    /// `Masters::GrowPickups`, telling the clients that the masters have changed.
    bool GrowPickups(std::string_view gachaCd, std::size_t count);
    /// Has every board of the rankings rank at least that many rivals (`Masters::GrowRankings`).
    void GrowRankings(int rivals);
    void RenewResourceHash();

    const Masters& Tables() const { return masters; }

private:
    struct Failure
    {
        std::string action;
        std::string status;
        int times;
    };

    JsonObject AnswerMasters(const std::vector<Action>& actions);
    JsonObject AnswerUser(const std::string& identity, const std::vector<Action>& actions);
    void RefuseIfAsked(const std::vector<Action>& actions);
    JsonObject Header(std::string_view status) const;
    Player Create(const std::string& identity, Preset preset);
    /// One transaction over the identity's player, who is given back as saved.
    Player Change(const std::string& identity, const std::function<void(Call&)>& change);
    Time CacheTime();

    PlayerLocks playerLocks;
    Turns turns;                        // Taken after a player's lock and before the mutex.
    mutable std::recursive_mutex mutex; // Taken after a player's lock, never before.
    Options options;
    Time clockOffset = 0;
    Time latestTime = 0;
    Time allChangedAt = 0;
    Time anyChangedAt = 0; ///< The latest change to any player.
    int masterRenewals = 0;
    int resourceRenewals = 0;
    std::string lastIdentity;
    std::vector<Failure> failures;
    Masters masters;
    Store store;
    Handlers handlers;
};

}
