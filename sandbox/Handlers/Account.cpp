/*
 * Moves accounts between devices by a take-over id with a password, and binds accounts to outside
 * sign-in services. Both ways rest on links in the store, from keys that begin with "takeover/" or
 * "signin/" to a player, so an account's fields and its links must change together. A take-over
 * needs an id reserved first, then a password saved for it, then a request from the other device
 * that carries both. The tally of wrong passwords lives in memory and is shared by the confirming
 * and the executing step.
 */
#include "Engine/Data/Crypto.h"
#include "Engine/Data/Strings.h"
#include "sandbox/Economy.h"
#include "sandbox/Handlers/Handlers.h"

#include <map>

#include <openssl/evp.h>

namespace Sandbox
{
namespace
{

constexpr char TakeOverBonus[] = "gems_50";
// The rounds are not stored beside a hash, so a change of this number makes passwords saved
// earlier fail to match.
constexpr int HashRounds = 10'000;
/// The client's batches set or check one password each.
constexpr int MostHashesPerBatch = 1;
/// A player who mistypes can try again soon; a guesser gets a few hundred tries a day.
constexpr int MostWrongPasswords = 5;
// In seconds, counted from the first wrong password of a tally, not from the last. With wrong ones
// at 0, 100, 200, 300 and 400, a try at 500 is turned away; at 900 the tally is dropped and the
// count begins anew.
constexpr Time GuessWindow = 15 * 60;
constexpr char WrongPasswordMessage[] = "繼承代碼或密碼不正確。";
constexpr char TooManyGuessesMessage[] = "輸入錯誤的次數太多，請稍後再試。";
/// The services' ids of an account are at most 255 characters of ASCII, and an address of mail at most 254.
constexpr std::size_t LongestSignInId = 255;
constexpr std::size_t LongestEmail = 254;

// The field idKey names the request's entry that holds the service's id, and status is the number
// reported for an account bound there; 0 is left for an unbound one.
struct SignInService
{
    const char* name;
    const char* idKey;
    int status;
};

constexpr SignInService Services[] = {{"facebook", "fbid", 1}, {"google", "googleid", 2}, {"apple", "appleid", 3}};

/// The wrong passwords given for each take-over id. They are kept apart from the players, so that a refused batch does
/// not undo them.
class Guesses
{
public:
    // Drops outdated tallies before it looks, so it has to be called ahead of Wrong; otherwise a
    // new mistake would be added to a tally whose window has passed.
    bool RunOut(const std::string& takeOverId, Time now)
    {
        Forget(now);
        const auto tally = tallies.find(takeOverId);
        return tally != tallies.end() && tally->second.count >= MostWrongPasswords;
    }

    void Wrong(const std::string& takeOverId, Time now)
    {
        // An existing tally keeps its start time, so further mistakes do not lengthen the window;
        // a new one starts at 0 and becomes 1 here.
        ++tallies.try_emplace(takeOverId, Tally{now, 0}).first->second.count;
    }
    void Right(const std::string& takeOverId) { tallies.erase(takeOverId); }

private:
    struct Tally
    {
        Time since;
        int count;
    };

    void Forget(Time now)
    {
        // Sweeps the tallies of all ids, not just the one asked about, so that ids nobody tries
        // again do not pile up.
        std::erase_if(tallies, [now](const auto& tally) { return now - tally.second.since >= GuessWindow; });
    }

    std::map<std::string, Tally> tallies;
};

// Gives PBKDF2 with SHA-256 as 64 hex digits. The batch's count goes up before the work, so a
// second hash is refused without its cost. The salt goes in as the hex text that the account
// stores, not decoded, and saving and checking must agree on that.
std::string HashOf(Call& call, const std::string& password, const std::string& salt)
{
    Require(++call.passwordHashes <= MostHashesPerBatch);
    std::string hash(32, '\0');
    if (!PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()),
                           reinterpret_cast<const unsigned char*>(salt.data()), static_cast<int>(salt.size()),
                           HashRounds, EVP_sha256(), static_cast<int>(hash.size()),
                           reinterpret_cast<unsigned char*>(hash.data())))
        throw std::runtime_error("Cannot hash a password");
    return Crypto::ToHex(hash);
}

// Repeated calls give the same id, so one that was noted down stays good. A new id is five random
// bytes, written as ten upper-case hex digits.
JsonObject Reserve(Call& call)
{
    Account& account = call.player.account;
    if (account.takeOverId.empty())
    {
        account.takeOverId = Strings::ToUpper(Crypto::ToHex(Crypto::RandomBytes(5)));
        call.store.Link("takeover/" + account.takeOverId, call.player);
    }
    return {{"take_over_id", account.takeOverId}, {"password_flg", Flag(!account.passwordHash.empty())}};
}

JsonObject SavePassword(Call& call)
{
    Account& account = call.player.account;
    const std::string password = call.data.Text("password");
    // A password can be saved only after Reserve has given an id, and the id sent must be the
    // player's own.
    Require(!account.takeOverId.empty() && call.data.Text("take_over_id") == account.takeOverId);
    if (password.empty() || password != call.data.Text("password_confirm"))
        return {{"flg", 0}, {"message", "兩次輸入的密碼不一致。"}};

    JsonArray presents;
    // An empty hash marks the first password, which earns the present, so this test has to come
    // before the new hash is stored. Later changes answer with an empty present_list.
    if (account.passwordHash.empty())
    {
        SendPresent(call, TakeOverBonus);
        presents.push_back(JsonObject{{"present_item_cd", TakeOverBonus}});
        AdvancePanels(call, "takeover");
    }
    account.passwordSalt = Crypto::ToHex(Crypto::RandomBytes(16));
    account.passwordHash = HashOf(call, password, account.passwordSalt);
    return {{"flg", 1}, {"message", ""}, {"present_list", presents}};
}

struct TakeOverAttempt
{
    std::optional<Player> owner; ///< Only when the password is right.
    const char* message = WrongPasswordMessage;
};

TakeOverAttempt AccountToTakeOver(Call& call, Guesses& guesses)
{
    const std::string takeOverId = call.data.Text("take_over_id");
    std::optional<Player> owner = call.store.Find("takeover/" + takeOverId);
    // An unknown id gets the same message as a wrong password, and leaves no tally behind.
    if (!owner)
        return {};
    // Asked before hashing, so while the tally is full even the right password is turned away.
    if (guesses.RunOut(takeOverId, call.now))
        return {.message = TooManyGuessesMessage};
    // An account with a reserved id but no password yet has an empty hash, which no computed one
    // equals, so it cannot be taken over.
    if (owner->account.passwordHash != HashOf(call, call.data.Text("password"), owner->account.passwordSalt))
    {
        guesses.Wrong(takeOverId, call.now);
        return {};
    }
    guesses.Right(takeOverId);
    return {.owner = std::move(owner)};
}

JsonObject Failed(const TakeOverAttempt& attempt)
{
    return {{"flg", 0}, {"message", attempt.message}};
}

// Makes the same check as TakeOver but moves nothing; a wrong password here counts towards the
// same limit.
JsonObject Confirm(Call& call, Guesses& guesses)
{
    const TakeOverAttempt attempt = AccountToTakeOver(call, guesses);
    if (!attempt.owner)
        return Failed(attempt);
    return {{"flg", 1}, {"message", ""}, {"nickname", attempt.owner->nickname}};
}

/// The account moves to this device; its old device starts afresh.
JsonObject TakeOver(Call& call, Guesses& guesses)
{
    TakeOverAttempt attempt = AccountToTakeOver(call, guesses);
    if (!attempt.owner)
        return Failed(attempt);
    Player& owner = *attempt.owner;
    // A copy, because the identities of both players are rewritten below.
    const std::string identity = call.player.account.identity;
    if (owner.id != call.player.id)
    {
        // The account that is left behind gets an identity of its own, so that its sign-in still leads to it.
        call.player.account.identity = Strings::ToUpper(Crypto::NewGuid());
        call.store.Link(Store::DeviceKey(call.player.account.identity), call.player);
        // The batch's player is replaced a few lines down, so the one left behind must be saved
        // here or its new identity would be lost.
        call.store.Save(call.player);

        // The exchange gives the owner this device's identity and hands back the former one, whose
        // link is removed so that the old device no longer leads to the account.
        call.store.Unlink(Store::DeviceKey(std::exchange(owner.account.identity, identity)));
        call.store.Link(Store::DeviceKey(identity), owner);
        call.player = std::move(owner);
    }
    return {{"flg", 1}, {"message", ""}};
}

std::string SignInKey(std::string_view service, std::string_view id)
{
    // Only the service is put in lower case; the id is kept as sent, so ids that differ in case
    // are different sign-ins.
    return fmt::format("signin/{}/{}", Strings::ToLower(service), id);
}

JsonObject SignInStatus(Call& call)
{
    const Account& account = call.player.account;
    // An unbound account has an empty service name, which matches no entry and so gives status 0.
    const auto* service = std::ranges::find(Services, account.signInService, &SignInService::name);
    return {{"email", account.signInEmail}, {"status", service == std::end(Services) ? 0 : service->status}};
}

/// The profile names the services by their short codes, the binding screen by their names.
std::string ServiceNamed(const std::string& platform)
{
    static const std::map<std::string, std::string, std::less<>> codes{
        {"fb", "facebook"}, {"gl", "google"}, {"app", "apple"}};
    const auto found = codes.find(platform);
    return found == codes.end() ? platform : found->second;
}

JsonObject CheckSignIn(Call& call)
{
    const auto owner = call.store.Find(SignInKey(ServiceNamed(call.data.Text("platform")), call.data.Text("suid")));
    if (!owner)
        return {{"valid", false}};
    return {{"valid", true},
            {"platform", owner->account.signInService},
            {"name", owner->nickname},
            {"email", owner->account.signInEmail}};
}

JsonObject SignOut(Call& call)
{
    Account& account = call.player.account;
    const bool wasBound = !account.signInId.empty();
    // The key is built from the fields that the next line clears, so the link has to go first.
    call.store.Unlink(SignInKey(account.signInService, account.signInId));
    account.signInService = account.signInId = account.signInEmail = "";
    return {{"uuid", account.identity}, {"logout", wasBound}};
}

/// A known sign-in gives the identity of its account, and is "valid" only for that account; a new one is bound to this
/// account.
JsonObject SignIn(Call& call, const SignInService& service)
{
    const std::string id = call.data.Text(service.idKey);
    Require(!id.empty());
    Require(id.size() <= LongestSignInId && call.data.Text("email").size() <= LongestEmail, Status::TooLarge,
            "登入的帳號資料太長了。");
    if (const auto owner = call.store.Find(SignInKey(service.name, id)))
        return {{"valid", owner->id == call.player.id}, {"uuid", owner->account.identity}};

    // An account holds one sign-in at a time: the former link is removed first, or the old id
    // would still lead here.
    SignOut(call);
    Account& account = call.player.account;
    account.signInService = service.name;
    account.signInId = id;
    account.signInEmail = call.data.Text("email");
    call.store.Link(SignInKey(service.name, id), call.player);
    return {{"valid", true}, {"uuid", account.identity}};
}

}

Handlers AccountHandlers()
{
    // Each game has its own; they are used under its lock.
    const auto guesses = std::make_shared<Guesses>();
    Handlers handlers{{"takeover/reserve", Reserve},
                      {"takeover/save", SavePassword},
                      {"takeover/confirm", [guesses](Call& call) { return Confirm(call, *guesses); }},
                      {"takeover/exec", [guesses](Call& call) { return TakeOver(call, *guesses); }},
                      {"oauth/status", SignInStatus},
                      {"oauth/snscheck", CheckSignIn}};
    for (const SignInService& service : Services)
    {
        // Capturing by reference works because Services is a constant of the whole program and
        // outlives the handlers.
        handlers[fmt::format("oauth/{}/login", service.name)] = [&service](Call& call) {
            return SignIn(call, service);
        };
        handlers[fmt::format("oauth/{}/logout", service.name)] = SignOut;
    }
    return handlers;
}

}
