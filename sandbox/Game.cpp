/*
 * Answers batches of client actions and offers controls to change the clock, the master data and
 * the failures to come. `Answer` sends a master batch to the loaded tables and a user batch
 * through `Change`, which loads or creates the player, runs the handlers and saves the result in
 * one transaction. Refusals and errors become an answer with a status and no results. One mutex
 * guards the shared state; locking functions call each other while holding it, so it must be
 * recursive. `Change`, `Create`, `Header` and `CacheTime` do not lock it themselves and rely on
 * their callers.
 */
#include "sandbox/Game.h"

#include "sandbox/Handlers/Avatar.h"

#include "Engine/Data/Record.h"
#include "Engine/Data/Unicode.h"
#include "sandbox/Handlers/Handlers.h"
#include "sandbox/Presets.h"

namespace Sandbox
{
namespace
{

/// The client names its device by a GUID in text, of 36 characters.
constexpr std::size_t LongestIdentity = 36;

JsonObject Result(const Action& action, JsonObject data)
{
    return {{"action", action.name}, {"data", std::move(data)}};
}

}

bool IsIdentity(std::string_view identity)
{
    // The length is counted in bytes, so 36 ASCII characters just fit, while other characters
    // reach the limit sooner.
    return !identity.empty() && identity.size() <= LongestIdentity && Unicode::IsValid(identity);
}

std::filesystem::path PackedContent()
{
    // Found from the running program, not the working directory: a program in /srv/build/bin leads
    // to /srv/content/server. The path is normalised as text, without a check that it exists.
    const auto programs = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    return (programs / "../../content/server").lexically_normal();
}

// `Now()` runs while `masters` is being initialised and reads `options`, `clockOffset` and
// `mutex`, so these must be declared before it in the class.
Game::Game(Options given, const std::string& baseUrl)
    : options(std::move(given)), masters(options.content, baseUrl, Now()), store(options.database),
      handlers(AllHandlers())
{
}

JsonObject Game::Answer(Api api, const std::string& identity, const std::vector<Action>& actions)
{
    // Master batches change no player, so they wait for no lock of one, but they are counted all the same.
    const PlayerLocks::Held own(playerLocks, identity, api == Api::User);
    // Thrown outside the try block, so `Crowded` reaches the caller instead of becoming a refusal.
    // The player's lock is taken before the turn and the mutex, so a request waiting for its
    // player does not hold up the others.
    if (!own)
        throw Crowded();
    const Turns::Held turn(turns);
    const std::scoped_lock lock(mutex);
    try
    {
        Require(!actions.empty());
        Require(actions.size() <= MostActions, Status::TooLarge, "一次請求的動作太多。");
        // Comes before any handler, so a batch that is made to fail changes no player.
        RefuseIfAsked(actions);
        return api == Api::Master ? AnswerMasters(actions) : AnswerUser(identity, actions);
    }
    catch (const Refusal& refusal)
    {
        // A refusal by one action discards the results of the whole batch, and the exception
        // leaves `Change` before its commit.
        return Refused(refusal.status, refusal.what());
    }
    catch (const std::exception& error)
    {
        return Refused(Status::Broken, error.what());
    }
}

JsonObject Game::Refused(std::string_view status, std::string_view message) const
{
    const std::scoped_lock lock(mutex);
    JsonObject header = Header(status);
    header.insert(
        {{"error_name", "Refused"}, {"error_msg", message}, {"timestamp", Now()}, {"timezone_offset", TimeZoneOffset}});
    return JsonObject{{"header", header}, {"response", JsonArray()}};
}

void Game::RefuseIfAsked(const std::vector<Action>& actions)
{
    // One batch uses up one failure, the first in the list that matches, even if several do. A
    // failure set for two times refuses two batches and lets the third through; its entry then
    // stays in the list without effect.
    for (Failure& failure : failures)
        if (failure.times > 0 && std::ranges::count(actions, failure.action, &Action::name) > 0)
        {
            --failure.times;
            throw Refusal(failure.status, "伺服器暫時無法處理這項請求。");
        }
}

JsonObject Game::AnswerMasters(const std::vector<Action>& actions)
{
    JsonArray results;
    for (auto action = actions.begin(); action != actions.end(); ++action)
    {
        // The client reads the first answer to an action, so a repeated one is answered once.
        if (std::find_if(actions.begin(), action, [&](const Action& earlier) {
                // The search stops before the current action, so reaching `action` means that no
                // earlier one is equal. A, B, A gives two results; the same name with other data
                // is answered separately.
                return earlier.name == action->name && earlier.data == action->data;
            }) != action)
            continue;
        const Json data = action->data;
        std::optional<JsonObject> result = masters.Answer(action->name, Row(data));
        if (!result)
            throw Refusal(Status::UnknownAction,
                          fmt::format("The sandbox has no master {} {}", action->name, WriteJson(data)));
        results.push_back(Result(*action, std::move(*result)));
    }
    // The client takes its cache times from master answers too, so these must not let stale results back in.
    JsonObject header = Header("200");
    header.insert({{"user_cache_at_per_all", allChangedAt}, {"user_cache_at_per_user", anyChangedAt}});
    return {{"header", header}, {"response", std::move(results)}};
}

JsonObject Game::AnswerUser(const std::string& identity, const std::vector<Action>& actions)
{
    JsonArray results;
    // The whole batch is one change, so an action sees what earlier ones did, and all are saved
    // together. A repeated action runs again here, unlike in a master batch.
    const Player player = Change(identity, [&](Call& call) {
        // Set inside the change, so an identity that `Change` rejects is not remembered.
        lastIdentity = identity;
        for (const Action& action : actions)
        {
            const auto handler = handlers.find(action.name);
            if (handler == handlers.end())
                throw Refusal(Status::UnknownAction, "The sandbox has no handler for " + action.name);
            const Json data = action.data;
            call.data = Row(data);
            results.push_back(Result(action, handler->second(call)));
        }
    });

    // Built from the player that `Change` returns, so it carries the new `changedAt` if the batch
    // changed anything.
    JsonObject header = Header("200");
    header.insert({{"timestamp", Now()},
                   {"timezone_offset", TimeZoneOffset},
                   {"in_tutorial", Flag(player.tutorialId != Tutorial::End)},
                   {"stamina_max_schedule", player.stamina.SecondsUntilFull(Now())},
                   {"sp_max_schedule", 0},
                   {"user_cache_at_per_all", allChangedAt},
                   {"user_cache_at_per_user", player.changedAt}});
    return {{"header", header}, {"response", std::move(results)}};
}

JsonObject Game::Header(std::string_view status) const
{
    // The counter gives a hash a new text although the data may be the same: after two renewals
    // its suffix goes from -0 to -2.
    return {{"status", status},
            {"master_hash", fmt::format("{}-{}", masters.MasterHash(), masterRenewals)},
            {"resource_hash", fmt::format("{}-{}", masters.ResourceHash(), resourceRenewals)}};
}

// The caller must hold the mutex. An unknown identity gets a new player with the preset from the
// options.
Player Game::Change(const std::string& identity, const std::function<void(Call&)>& change)
{
    Require(IsIdentity(identity), Status::NoIdentity, "無法辨識這台裝置。");
    Store::Transaction transaction(store);
    std::optional<Player> found = store.Find(Store::DeviceKey(identity));
    Player player = found ? std::move(*found) : Create(identity, options.preset);
    // Taken before the avatar fitting and the refills, so that what those alter is saved as well,
    // even if `change` does nothing.
    const Json before = WriteRecord(player);

    Call call{player, masters, store, Now()};
    if (found) // saved, perhaps under a catalogue of another version
        FitAvatarsToCatalogue(call);
    for (Gauge* gauge : {&player.stamina, &player.partyStamina, &player.freeTickets})
        gauge->Refill(call.now);
    change(call);

    // Comparing the written records finds a change wherever it was made, with no need for handlers
    // to report it. Without a difference the time stamps stay put. The stamp is set before `Save`,
    // so that the stored record includes it.
    if (WriteRecord(player) != before)
    {
        player.changedAt = anyChangedAt = CacheTime();
        store.Save(player);
    }
    transaction.Commit();
    return player;
}

// Must run inside a transaction of the caller, since it neither opens nor commits one. A veteran
// is made on top of a newcomer.
Player Game::Create(const std::string& identity, Preset preset)
{
    Player player{.id = store.NewPlayerId(),
                  .account = {.identity = identity},
                  .createdAt = Now(),
                  .changedAt = anyChangedAt = CacheTime()};
    Call call{player, masters, store, Now()};
    MakeNewcomer(call);
    if (preset == Preset::Veteran)
        MakeVeteran(call, handlers);
    store.Save(player);
    // `Change` looks players up by this key; without the link the next request would create
    // another player.
    store.Link(Store::DeviceKey(identity), player);
    return player;
}

void Game::MakePlayer(const std::string& identity, Preset preset)
{
    const std::scoped_lock lock(mutex);
    Store::Transaction transaction(store);
    Create(identity, preset);
    transaction.Commit();
}

Player Game::PlayerOf(const std::string& identity)
{
    const std::scoped_lock lock(mutex);
    // Not a pure read: it creates an unknown player, and refilled gauges are saved.
    return Change(identity, [](Call&) {});
}

std::optional<std::string> Game::AvatarThumbnail(const std::string& searchCode)
{
    const std::scoped_lock lock(mutex);
    const std::optional<Player> player = store.Find(AvatarThumbnailKey(searchCode));
    return player ? SavedAvatarThumbnail(*player) : std::nullopt;
}

void Game::Edit(const std::string& identity, const std::function<void(Call&)>& change)
{
    const std::scoped_lock lock(mutex);
    Change(identity, change);
}

std::string Game::LastIdentity() const
{
    const std::scoped_lock lock(mutex);
    return lastIdentity;
}

std::size_t Game::UnderWay() const
{
    // Takes no mutex, so it need not wait for a batch that is being answered.
    return static_cast<std::size_t>(playerLocks.Holders());
}

Time Game::Now() const
{
    const std::scoped_lock lock(mutex);
    // The offset is added to a frozen time too, so a frozen clock stands still but can be moved.
    return options.frozenAt.value_or(std::time(nullptr)) + clockOffset;
}

/// No earlier than any time stamp given out so far, even when the clock was set back.
Time Game::CacheTime()
{
    return latestTime = std::max(latestTime, Now());
}

void Game::SetClock(Time now)
{
    const std::scoped_lock lock(mutex);
    // `Now()` already includes the offset, so adding the difference lands on the wanted time: with
    // an offset of 100 and a clock at 1100, setting 1500 adds 400 and makes the offset 500.
    AdvanceClock(now - Now());
}

void Game::AdvanceClock(Time seconds)
{
    const std::scoped_lock lock(mutex);
    // Must come before the offset moves: it records the present time in `latestTime`, so that
    // stamps given after the clock goes back are no lower.
    const Time latest = CacheTime();
    // Going back, or into another day, marks the cached results of all players as changed; a step
    // forward within the day does not.
    if (seconds < 0 || DayOf(Now() + seconds) != DayOf(Now()))
        allChangedAt = latest;
    clockOffset += seconds;
}

void Game::Fail(std::string action, std::string status, int times)
{
    const std::scoped_lock lock(mutex);
    // Entries are used in the order in which they were added: a second one for the same action
    // takes effect when the first is used up.
    failures.push_back({std::move(action), std::move(status), times});
}

void Game::ClearFailures()
{
    const std::scoped_lock lock(mutex);
    failures.clear();
}

void Game::RenewMasterHash()
{
    const std::scoped_lock lock(mutex);
    ++masterRenewals;
}

// Like the other master edits that return a bool, it renews the hash after a successful edit, and
// on false leaves it as it was.
bool Game::PutCollectEventFirst(std::string_view eventCd)
{
    const std::scoped_lock lock(mutex);
    if (!masters.PutFirst("collect", "collect_mst_list", "event_cd", eventCd))
        return false;
    ++masterRenewals;
    return true;
}

bool Game::DropMasterEntry(const std::string& table, std::string_view list, std::string_view field,
                           std::string_view value)
{
    const std::scoped_lock lock(mutex);
    if (!masters.Drop(table, list, field, value))
        return false;
    ++masterRenewals;
    return true;
}

bool Game::GrowMasterList(const std::string& table, std::string_view list, std::string_view field, std::size_t count,
                          const std::function<bool(Row)>& copied)
{
    const std::scoped_lock lock(mutex);
    if (!masters.Grow(table, list, field, count, copied))
        return false;
    ++masterRenewals;
    return true;
}

bool Game::SetMasterText(const std::string& table, std::string_view list, std::string_view field,
                         std::string_view value, std::string_view key, std::string_view text)
{
    const std::scoped_lock lock(mutex);
    if (!masters.SetText(table, list, field, value, key, text))
        return false;
    ++masterRenewals;
    return true;
}

bool Game::GrowLineup(std::string_view gachaCd, std::size_t count, bool ownCards)
{
    const std::scoped_lock lock(mutex);
    if (!masters.GrowLineup(gachaCd, count, ownCards))
        return false;
    ++masterRenewals;
    return true;
}

bool Game::GrowPickups(std::string_view gachaCd, std::size_t count)
{
    const std::scoped_lock lock(mutex);
    if (!masters.GrowPickups(gachaCd, count))
        return false;
    ++masterRenewals;
    return true;
}

// Unlike those edits, this leaves `master_hash` unchanged.
void Game::GrowRankings(int rivals)
{
    const std::scoped_lock lock(mutex);
    masters.GrowRankings(rivals);
}

void Game::RenewResourceHash()
{
    const std::scoped_lock lock(mutex);
    ++resourceRenewals;
}

}
