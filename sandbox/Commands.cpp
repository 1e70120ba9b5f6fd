/*
 * Runs a typed line against the server: RunCommand cuts it into Words and takes the first as the
 * command. Commands with something to show, such as clock, call, last and log, give their own
 * text. The others go to Change, which alters the server or its game and gives nothing back, so
 * "ok" is printed. Changes to a player are mostly lambdas handed to Game::Edit for the game's
 * LastIdentity. A line that makes no sense ends in std::invalid_argument, whose text says what was
 * expected.
 */
#include "sandbox/Commands.h"

#include "sandbox/Handlers/Events.h"
#include "sandbox/Handlers/Rankings.h"
#include "sandbox/Handlers/Story.h"

#include "Engine/Data/Numbers.h"
#include "Engine/Data/Strings.h"

namespace Sandbox
{
namespace
{

// Printed as it stands, so a command added to RunCommand or a table of Change has to be added here
// by hand. Where a line offers several words between bars, its descriptions follow in the same
// order.
constexpr char Help[] = R"(clock [SECONDS | +SECONDS]        show, set or advance the time
fail ACTION CODE [TIMES]          refuse the next batches that carry the action
drop|stall|truncate WHAT [TIMES]  spoil the next requests for an action, or a part of a path
garbage|huge|trickle WHAT [TIMES] answer them with bytes that are no answer | 64 MB more | a byte each 15 s
vast WHAT [TIMES]                 answer them with a valid picture of 8192 x 8192, 256 MB decoded, from some 260 KB
shape nulls|lists|fields|types|negative WHAT [TIMES]
                                  answer them with valid JSON where each value is null | each object a list | every
                                  other field is missing | numbers are text and text numbers | numbers are negative
dense zeros|objects|copies|keys WHAT [TIMES]
                                  answer them with valid JSON whose lists hold megabytes of zeros | empty objects |
                                  copies of their own entries | or with a key of 2 MB over 800 empty lists
damage short|padded|empty|flipped WHAT [TIMES]
                                  answer them whole by their length but damaged: half of the file | 4 KB of zeros
                                  more | nothing | eight bytes inverted
release | clear                   end the stalls and trickles | forget all faults
maintenance on|off
version [VERSION]                 the store's version; none clears it
hash master|resource              announce new content
player new|veteran                start the latest player afresh
closet full|roomy                 fill the latest player's closet to its last hanger, or give it room
purse FREE PAID COINS             give the latest player that many free and paid gems and coins
town followers|follows|blocks N   have the first N of the town's other players follow the latest player | be
                                  followed | be blocked by them, beside the neighbours
mission parameter|avatar          hold the latest player's story up with the partner's mission of that kind
collect EVENT | leave             put that collect event first, where the home page looks, or take the latest
                                  player out of the first one
call ACTION [JSON]                send an action as the latest player
last ACTION | log                 the latest parameters | every request)";

// The words of a line with a cursor. Reading a word uses it up, so callers must read in the order
// in which the words are typed.
class Words
{
public:
    // Empty pieces are dropped, so several spaces count as one, and a blank line holds no word:
    // the first Take then throws.
    explicit Words(std::string_view line) : words(Strings::Split(line, " ", Strings::Empty::Drop)) {}

    bool Ended() const { return next == words.size(); }

    std::string Take()
    {
        if (Ended())
            throw std::invalid_argument("A word is missing; try \"help\"");
        return words[next++];
    }

    // The exchange hands over the old position and moves the cursor to the end in one step. The
    // words are joined by single spaces, so a run of spaces in the typed text comes back as one.
    // With nothing left it gives an empty string.
    std::string Rest() { return Strings::Join({words.begin() + std::exchange(next, words.size()), words.end()}, " "); }

    // An optional count at the end of a command: once when it is left out.
    int Times() { return Ended() ? 1 : static_cast<int>(Number(Take())); }

    // The result refers into `choices`, so that map must outlive its use; Change passes static
    // ones. An unknown word is answered with the map's keys, in alphabetical order.
    template <class Value>
    const Value& Pick(const std::map<std::string, Value>& choices)
    {
        const std::string word = Take();
        if (const auto choice = choices.find(word); choice != choices.end())
            return choice->second;
        std::vector<std::string> names;
        for (const auto& [name, value] : choices)
            names.push_back(name);
        throw std::invalid_argument("Expected " + Strings::Join(names, " or "));
    }

    // True for `yes` and false for `no`. Any other word throws, so a misspelt "on" is not taken
    // for "off".
    bool Choose(std::string_view yes, std::string_view no)
    {
        const std::string word = Take();
        if (word != yes && word != no)
            throw std::invalid_argument(fmt::format("Expected {} or {}", yes, no));
        return word == yes;
    }

    // Static, as Clock converts the rest of a line without taking a word.
    static std::int64_t Number(const std::string& word)
    {
        if (const auto number = ParseLong(word))
            return *number;
        throw std::invalid_argument("Not a number: " + word);
    }

private:
    std::vector<std::string> words;
    std::size_t next = 0;
};

// Only a leading plus means a step from the present time; other numbers, negative ones included,
// are set as the time itself. Without text nothing changes. In each case the time that now holds
// is printed.
std::string Clock(Game& game, const std::string& time)
{
    if (time.starts_with('+'))
        game.AdvanceClock(Words::Number(time));
    else if (!time.empty())
        game.SetClock(Words::Number(time));
    return std::to_string(game.Now());
}

// Sends a batch of one action through Game::Answer. Parameters that are left out become an empty
// object, and text that is no JSON object is turned down before the game sees it.
std::string CallAction(Game& game, Words& words)
{
    const std::string action = words.Take();
    const auto data = ParseJson(words.Ended() ? "{}" : words.Rest());
    if (!data || !data->is_object())
        throw std::invalid_argument("The parameters must be a JSON object");
    return WriteJson(game.Answer(Api::User, game.LastIdentity(), {{action, data->get_object()}}));
}

/// The first `count` of the town's other players in one of the player's lists; the neighbours stay as they are.
void JoinTheTown(Call& call, const std::string& list, int count)
{
    if (list == "followers")
    {
        // Followers are kept as a mere number, unlike the two lists of codes below.
        call.player.social.otherFollowers = count;
        return;
    }
    if (list != "follows" && list != "blocks")
        throw std::invalid_argument("followers, follows or blocks, not " + list);
    Codes& codes = list == "follows" ? call.player.follows : call.player.social.blacklist;
    // The town's players are taken out first, so the command sets their number instead of adding
    // to it: "town follows 5" and then "town follows 2" leaves two of them, and 0 leaves none.
    std::erase_if(codes, [](const std::string& code) { return RivalIndex(code).has_value(); });
    for (int index = 0; index < count; ++index)
        codes.push_back(RivalCode(index));
}

// One line for each request, with the status padded to four places. A request that carried no
// action is shown by its path.
std::string Describe(const std::vector<LoggedRequest>& requests)
{
    std::vector<std::string> lines;
    for (const LoggedRequest& request : requests)
        lines.push_back(
            fmt::format("{:>4} {}", request.status,
                        request.action.empty() ? request.path : request.action + " " + WriteJson(request.data)));
    return Strings::Join(lines, "\n");
}

void Change(Server& server, const std::string& command, Words& words)
{
    // Faults whose command is the whole choice. Those in `kinds` need a second word to tell which
    // fault is meant.
    static const std::map<std::string, Fault> faults{
        {"drop", Fault::Drop}, {"stall", Fault::Stall},     {"truncate", Fault::Truncate}, {"garbage", Fault::Garbage},
        {"huge", Fault::Huge}, {"trickle", Fault::Trickle}, {"vast", Fault::Vast}};
    static const std::map<std::string, std::map<std::string, Fault>> kinds{
        {"shape",
         {{"nulls", Fault::Nulls},
          {"lists", Fault::Lists},
          {"fields", Fault::Fields},
          {"types", Fault::Types},
          {"negative", Fault::Negative}}},
        {"dense",
         {{"zeros", Fault::Zeros}, {"objects", Fault::Objects}, {"copies", Fault::Copies}, {"keys", Fault::Keys}}},
        {"damage",
         {{"short", Fault::Short}, {"padded", Fault::Padded}, {"empty", Fault::Empty}, {"flipped", Fault::Flipped}}}};
    Game& game = server.World();
    if (faults.contains(command) || kinds.contains(command))
    {
        // Kind, target and count are read in separate statements. Were they all taken within one
        // call's arguments, C++ would not fix which is read first, and the words could change
        // places.
        const Fault fault = faults.contains(command) ? faults.at(command) : words.Pick(kinds.at(command));
        const std::string target = words.Take();
        server.Inject(fault, target, words.Times());
    }
    else if (command == "fail")
    {
        const std::string action = words.Take();
        const std::string code = words.Take();
        game.Fail(action, code, words.Times());
    }
    else if (command == "release")
        server.ReleaseStalls();
    else if (command == "clear")
        server.ClearFaults();
    else if (command == "maintenance")
        server.SetMaintenance(words.Choose("on", "off"));
    else if (command == "version")
        server.SetStoreVersion(words.Rest());
    else if (command == "hash")
        words.Choose("master", "resource") ? game.RenewMasterHash() : game.RenewResourceHash();
    else if (command == "player")
        game.MakePlayer(game.LastIdentity(), words.Choose("new", "veteran") ? Preset::New : Preset::Veteran);
    else if (command == "mission")
    {
        // Choose gives only a bool, so the word is turned back into a literal, which the lambda
        // can hold as a bare pointer.
        const char* kind = words.Choose("parameter", "avatar") ? "parameter" : "avatar";
        game.Edit(game.LastIdentity(), [kind](Call& call) { OpenMission(call, kind); });
    }
    else if (command == "collect")
    {
        // "leave" is tested before the word is tried as an event's code.
        const std::string which = words.Take();
        if (which == "leave")
            game.Edit(game.LastIdentity(), [](Call& call) { LeaveCollectEvent(call); });
        else if (!game.PutCollectEventFirst(which))
            throw std::invalid_argument("No collect event " + which);
    }
    else if (command == "closet")
    {
        const bool full = words.Choose("full", "roomy");
        game.Edit(game.LastIdentity(), [full](Call& call) {
            const int owned = static_cast<int>(call.player.avatars.size());
            // Full makes the size equal to what is owned: 37 avatars give 37 hangers. Roomy leaves
            // at least 20 free, so 37 avatars in a closet of 40 raise it to 57, while a closet of
            // 100 stays at 100.
            call.player.closetSize = full ? owned : std::max(call.player.closetSize, owned + 20);
        });
    }
    else if (command == "purse")
    {
        const std::int64_t free = Words::Number(words.Take());
        const std::int64_t paid = Words::Number(words.Take());
        const std::int64_t coins = Words::Number(words.Take());
        // Both kinds of gems are told as one sum too.
        std::int64_t gems = 0;
        // The sum itself is not used; the builtin tells whether it fits in 64 bits.
        // 9223372036854775807 free gems and 1 paid one are refused.
        if (__builtin_add_overflow(free, paid, &gems))
            throw std::invalid_argument("The gems together pass the largest figure");
        game.Edit(game.LastIdentity(), [&](Call& call) {
            call.player.freeGems = free;
            call.player.paidGems = paid;
            call.player.gold = coins;
        });
    }
    else if (command == "town")
    {
        const std::string list = words.Take();
        // Clamped while still 64 bits wide, so a huge number becomes MostRivals instead of
        // wrapping in the cast to int, and -3 becomes 0.
        const auto count = static_cast<int>(std::clamp<std::int64_t>(Words::Number(words.Take()), 0, MostRivals));
        game.Edit(game.LastIdentity(), [&](Call& call) { JoinTheTown(call, list, count); });
    }
    else
        throw std::invalid_argument("Unknown command: " + command);
}

}

std::string RunCommand(Server& server, std::string_view line)
{
    Words words(line);
    const std::string command = words.Take();
    if (command == "help")
        return Help;
    if (command == "clock")
        return Clock(server.World(), words.Rest());
    if (command == "call")
        return CallAction(server.World(), words);
    if (command == "last")
        return WriteJson(server.Last(words.Take()));
    if (command == "log")
        return Describe(server.Requests());
    // An unknown command throws in Change, so "ok" is given only for a command that was carried
    // out.
    Change(server, command, words);
    return "ok";
}

}
