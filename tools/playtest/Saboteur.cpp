#include "tools/playtest/Saboteur.h"

#include "Engine/Data/Strings.h"
#include "sandbox/Commands.h"

namespace Playtest
{

namespace
{

using Lines = std::vector<std::string_view>;

/// One in so many is spoiled. A first run fetches dozens of files, and should get through now and then.
constexpr unsigned ApiOdds = 12;
constexpr unsigned FileOdds = 40;
/// Of the faults that may befall a request, each spoiled answer counts as so many.
constexpr unsigned SpoilingWeight = 2;
/// Longer than the client waits for an answer.
constexpr Sandbox::Time TimeOutSeconds = 65;

const Lines LostAnswer{"API Call Error3"};
const Lines LostFile{"API Call Error3", "Download Error", "CallOnError"};
const Lines DamagedFile{"Download Error", "CallOnError"};
const Lines TimedOut{"通信がタイムアウトしました"};
// A purchase that the server refuses in a way the shop handles logs that too, before the store's sheet or after.
const Lines Refused{"not error recovery",
                    "想定外のエラー発生",
                    "TicketMstが見つからない",
                    "Abort StoryPlayer.",
                    "Story Scene Abort",
                    "OnPreBuyPointRecoverableError",
                    "OnPreBuySubscriptionRecoverableError",
                    "OnBuyPointRecoverableError",
                    "OnBuySubscriptionRecoverableError"};

/// An answer that does not read gets the common notice, which logs what a refusal does (see `CausesOf`).
const Lines Unreadable{"API Call Error2: the answer from"};

/// An answer spoiled on its way: the fault's command, its kinds to choose from, and the lines that it rightly causes.
struct Spoiling
{
    std::string_view command;
    std::vector<std::string_view> kinds;
    Lines causes;
};

const std::vector<std::string_view> Shapes{"nulls", "lists", "fields", "types", "negative"};
const Spoiling Garbage{"garbage", {}, Unreadable};
const Spoiling HugeAnswer{"huge", {}, Unreadable};
const Spoiling Trickle{"trickle", {}, TimedOut};
/// A user answer reads as far as it goes, into values that may make no sense; see `NonsenseLines`.
const Spoiling WrongShape{"shape", Shapes, {}};
const std::vector<Spoiling> UserSpoilings{Garbage, WrongShape, HugeAnswer, Trickle};
/// A master whose values a field cannot take gets the common notice, and is asked for again. One that lacks fields, or
/// has numbers out of range, reads as the records' conventions have it, into lookups that find nothing.
const std::vector<Spoiling> MasterSpoilings{
    Garbage, {"shape", {"nulls", "lists", "types"}, Unreadable}, HugeAnswer, Trickle};
/// A download that crawls fails as timed out, and one that does not check out as failed. A web page that is none
/// fails to load.
const std::vector<Spoiling> FileSpoilings{{"garbage", {}, DamagedFile},
                                          {"damage", {"short", "padded", "empty", "flipped"}, DamagedFile},
                                          {"huge", {}, DamagedFile},
                                          {"trickle", {}, LostFile}};

/// A banner that a wrong answer left stays until its list is asked for again, and may be tapped as often.
constexpr std::size_t TapsOnNonsense = 10;
/// A play names the presents of its boxes and bonuses, which the animation and the result each look up.
constexpr std::size_t PresentLookupsOfAPlay = 10;
/// The present box looks up each present of its list for each of its tabs, and again at each tab that is turned to.
constexpr std::size_t PresentLookupsOfTheBox = 200;

Lines Repeated(const Lines& lines, std::size_t times)
{
    Lines repeated;
    for (std::size_t time = 0; time < times; ++time)
        repeated.insert(repeated.end(), lines.begin(), lines.end());
    return repeated;
}

/// What the client rightly logs when a user answer of the wrong shape has read into nonsense, by the beginning of the
/// action.
const std::pair<std::string_view, Lines> NonsenseLines[] = {
    // A banner or notice whose action reads empty does nothing when tapped, and says so.
    {"", Repeated({"There is no such action", "]のアクションの実行に失敗しました"}, TapsOnNonsense)},
    // The partner's code, which the status of many answers tells, reads empty, and the texts of the reminders named by
    // it are missing: the keys stand for them.
    {"",
     {"Missing string key: LOCAL_NOTIFICATION_NO_LOGIN__1", "Missing string key: LOCAL_NOTIFICATION_NO_LOGIN__2",
      "Missing string key: LOCAL_NOTIFICATION_NO_LOGIN__3"}},
    // A dress-up scene shows the common notice.
    {"avatar/list", {"The avatar list has the player wear no body"}},
    // An exchange shop whose list reads without the exchange shows no line, and says so each time that it lists them.
    {"exchange/list", Repeated({"ExchangeCd:"}, TapsOnNonsense)},
    // A play or a present box whose presents read without their codes shows them as nothing, and says so for each.
    {"minigame/exec", Repeated({"PresentCd:"}, PresentLookupsOfAPlay)},
    {"present/list", Repeated({"PresentCd:"}, PresentLookupsOfTheBox)},
    // A character's announcement whose voice reads without its code says so each time that it is shown.
    {"chara/announce", Repeated({"VoiceCd:"}, TapsOnNonsense)},
};

/// A master that does not read fails as a refused one does. A user's request has taken effect, so that the server may
/// refuse its repeat.
Lines CausesOf(const Spoiling& spoiling, std::string_view target, bool isFile, bool isMaster)
{
    Lines causes = spoiling.causes;
    if (isFile)
        return causes;
    causes.insert(causes.end(), Refused.begin(), Refused.end());
    if (!isMaster && spoiling.command == WrongShape.command)
        for (const auto& [prefix, lines] : NonsenseLines)
            if (target.starts_with(prefix))
                causes.insert(causes.end(), lines.begin(), lines.end());
    return causes;
}

std::string CommandOf(const Spoiling& spoiling, const std::string& target, std::mt19937& dice)
{
    if (spoiling.kinds.empty())
        return fmt::format("{} {}", spoiling.command, target);
    return fmt::format("{} {} {}", spoiling.command, spoiling.kinds[dice() % spoiling.kinds.size()], target);
}

/// The refusals that screens handle themselves, by the beginning of the action.
const std::pair<std::string_view, std::vector<std::string_view>> HandledCodes[] = {
    {"story/valid", {"0108", "1412"}},
    {"story/complete", {"0108", "1412", "0601"}},
    {"user/savename", {"0201", "0203", "0205"}},
    {"item/use", {"1202", "1203", "1204", "1206"}},
    {"shop/", {"1401", "1402", "1403", "1411", "1412"}},
    {"adnetwork/", {"0809", "3916"}},
    {"card/", {"1801"}},
};

std::string_view RefusalOf(std::string_view action, std::mt19937& dice)
{
    for (const auto& [prefix, codes] : HandledCodes)
    {
        if (action.starts_with(prefix) && dice() % 3 > 0)
            return codes[dice() % codes.size()];
    }
    return "9999";
}

}

Saboteur::Saboteur(LocalServer& server, std::uint32_t seed) : server(server), seed(seed)
{
    server.Watch([this](const Sandbox::LoggedRequest& request) { OnRequest(request); });
}

Saboteur::~Saboteur()
{
    server.Watch({});
}

void Saboteur::SetActive(bool active)
{
    const std::scoped_lock lock(mutex);
    isActive = active;
    server.ClearFaults();
    server.SetMaintenance(false);
}

bool Saboteur::Update()
{
    const std::scoped_lock lock(mutex);
    if (!recoverAt || server.World().Now() < *recoverAt)
        return false;
    recoverAt.reset();
    server.ReleaseStalls();
    server.SetMaintenance(false);
    return true;
}

bool Saboteur::Excuses(std::string_view line)
{
    const std::scoped_lock lock(mutex);
    const auto excuse = std::ranges::find_if(excuses, [&](auto part) { return Engine::Strings::Contains(line, part); });
    if (excuse == excuses.end())
        return false;
    excuses.erase(excuse);
    return true;
}

bool Saboteur::IsAboutRefusal(std::string_view line)
{
    return std::ranges::any_of(Refused, [&](auto part) { return line.starts_with(part); });
}

std::vector<std::string> Saboteur::TakeDeeds()
{
    const std::scoped_lock lock(mutex);
    return std::exchange(deeds, {});
}

void Saboteur::OnRequest(const Sandbox::LoggedRequest& request)
{
    const std::scoped_lock lock(mutex);
    const bool isFile = request.action.empty();
    const std::string& target = isFile ? request.path : request.action;
    std::seed_seq seeds{seed, static_cast<std::uint32_t>(std::hash<std::string>()(target)), timesAsked[target]++};
    std::mt19937 dice(seeds);
    if (!isActive || dice() % (isFile ? FileOdds : ApiOdds) > 0)
        return;

    const auto holdFor = [&](Sandbox::Time seconds) {
        recoverAt = std::max(recoverAt.value_or(0), server.World().Now() + seconds);
    };
    const bool isMaster = request.path.starts_with("/api/master/");
    const std::vector<Spoiling>& spoilings = isFile ? FileSpoilings : isMaster ? MasterSpoilings : UserSpoilings;
    // The kinds beyond these spoil the answer.
    const unsigned plainKinds = isFile ? 12 : 20;
    const unsigned kind = dice() % (plainKinds + SpoilingWeight * spoilings.size());
    if (kind < 6)
    {
        Do("stall " + target, TimedOut);
        holdFor(kind == 0 ? TimeOutSeconds : 1 + dice() % 8);
    }
    else if (kind < 9)
        Do("drop " + target, isFile ? LostFile : LostAnswer);
    else if (kind < 12)
    {
        Do("truncate " + target, isFile ? LostFile : LostAnswer);
        // The request has taken effect, so the server may refuse its repeat.
        if (!isFile)
            excuses.insert(excuses.end(), Refused.begin(), Refused.end());
    }
    else if (kind >= plainKinds)
    {
        const Spoiling& spoiling = spoilings[(kind - plainKinds) / SpoilingWeight];
        Do(CommandOf(spoiling, target, dice), CausesOf(spoiling, target, isFile, isMaster));
    }
    else if (kind < 18)
        Do(fmt::format("fail {} {}", target, RefusalOf(target, dice)), Refused);
    else if (kind == 18)
        Do(dice() % 2 == 0 ? "hash master" : "hash resource", {});
    else
    {
        Do("maintenance on", {});
        holdFor(2);
    }
}

void Saboteur::Do(const std::string& command, const Lines& causedLines)
{
    Sandbox::RunCommand(server, command);
    deeds.push_back("fault " + command);
    excuses.insert(excuses.end(), causedLines.begin(), causedLines.end());
}

}
