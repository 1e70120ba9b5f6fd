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

/// How a fault harms an answer, as its reader meets it.
enum class Harm
{
    None,
    /// Cut off, or never sent.
    Lost,
    /// Held or crawling: whether its reader gives up on it depends on how long the machine takes over the frames of
    /// the wait, so each reader is excused what it logs on giving up, whether it does or not.
    Late,
    /// Whole, but no answer that reads.
    Damaged,
};

/// Each reader of requests, by the paths that it reads, and what it rightly logs for each harm. A request has the
/// first reader whose paths hold its own.
struct Reader
{
    std::string_view paths;
    Lines lost, late, damaged;

    const Lines& LinesOf(Harm harm) const
    {
        static const Lines none;
        return harm == Harm::Lost ? lost : harm == Harm::Late ? late : harm == Harm::Damaged ? damaged : none;
    }
};

const Reader Readers[] = {
    // The API client: a batch, a master, and a batch refused for its size, which names no action. An answer that
    // does not read gets the common notice, which logs what a refusal does (see `CausesOf`).
    {"/api/", {"API Call Error3"}, {"通信がタイムアウトしました"}, {"API Call Error2: the answer from"}},
    // The web view, whose every page (the terms, the help, the news) tells of its failure alike.
    {"/web/", {"CallOnError"}, {"CallOnError"}, {"CallOnError"}},
    // The downloads of archives and a folder's files; a player's picture and the cross-promotion only warn.
    {"/", {"Download Error"}, {"Download Error"}, {"Download Error"}},
};

const Reader& ReaderOf(std::string_view path)
{
    return *std::ranges::find_if(Readers, [&](const Reader& reader) { return path.starts_with(reader.paths); });
}

/// An answer spoiled on its way: the fault's command and its kinds to choose from.
struct Spoiling
{
    std::string_view command;
    std::vector<std::string_view> kinds;
};

const Spoiling Garbage{"garbage", {}};
const Spoiling HugeAnswer{"huge", {}};
const Spoiling Trickle{"trickle", {}};
const std::vector<Spoiling> UserSpoilings{
    Garbage, {"shape", {"nulls", "lists", "fields", "types", "negative"}}, HugeAnswer, Trickle};
/// Only the shapes that a master's reading can tell.
const std::vector<Spoiling> MasterSpoilings{Garbage, {"shape", {"nulls", "lists", "types"}}, HugeAnswer, Trickle};
const std::vector<Spoiling> FileSpoilings{
    Garbage, {"damage", {"short", "padded", "empty", "flipped"}}, {"vast", {}}, HugeAnswer, Trickle};

/// What each fault does to the answer, and whether the request has taken effect on the server, which may then refuse
/// its repeat.
struct FaultHarm
{
    std::string_view command;
    Harm harm;
    bool takesEffect;
};

const FaultHarm FaultHarms[] = {
    {"stall", Harm::Late, false},
    {"drop", Harm::Lost, false},
    {"truncate", Harm::Lost, true},
    // A download that crawls fails as timed out.
    {"trickle", Harm::Late, true},
    {"garbage", Harm::Damaged, true},
    {"huge", Harm::Damaged, true},
    {"damage", Harm::Damaged, true},
    // A picture too large for its place is taken for a damaged file.
    {"vast", Harm::Damaged, true},
    // A user answer whose results are objects with their actions' lists reads as far as it goes, into values that may
    // make no sense (see `NonsenseLines`); any other does not read. A master whose values a field cannot take does not
    // read, and is asked for again; one that lacks fields, or has numbers out of range, reads as the records'
    // conventions have it, into lookups that find nothing.
    {"shape", Harm::None, true},
    {"fail", Harm::None, true},
};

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

const FaultHarm* HarmOf(std::string_view command)
{
    const std::string_view fault = command.substr(0, command.find(' '));
    const auto found = std::ranges::find(FaultHarms, fault, &FaultHarm::command);
    return found == std::end(FaultHarms) ? nullptr : &*found;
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

Lines Saboteur::CausesOf(std::string_view command, const Sandbox::LoggedRequest& request)
{
    const FaultHarm* fault = HarmOf(command);
    if (!fault)
        return {};
    const bool isMaster = request.path.starts_with("/api/master/");
    const bool isShape = fault->command == "shape";
    // An answer of the wrong shape may not read at all, a master's or a batch's whose result is no object or lacks the
    // list that its action names: it fails as one that does not parse.
    Lines causes = ReaderOf(request.path).LinesOf(isShape ? Harm::Damaged : fault->harm);
    if (request.action.empty() || !fault->takesEffect)
        return causes;
    // A master that does not read fails as a refused one does.
    causes.insert(causes.end(), Refused.begin(), Refused.end());
    if (isShape && !isMaster)
        for (const auto& [prefix, lines] : NonsenseLines)
            if (request.action.starts_with(prefix))
                causes.insert(causes.end(), lines.begin(), lines.end());
    return causes;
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
        Do("stall " + target, request);
        holdFor(kind == 0 ? TimeOutSeconds : 1 + dice() % 8);
    }
    else if (kind < 9)
        Do("drop " + target, request);
    else if (kind < 12)
        Do("truncate " + target, request);
    else if (kind >= plainKinds)
        Do(CommandOf(spoilings[(kind - plainKinds) / SpoilingWeight], target, dice), request);
    else if (kind < 18)
        Do(fmt::format("fail {} {}", target, RefusalOf(target, dice)), request);
    else if (kind == 18)
        Do(dice() % 2 == 0 ? "hash master" : "hash resource", request);
    else
    {
        Do("maintenance on", request);
        holdFor(2);
    }
}

void Saboteur::Do(const std::string& command, const Sandbox::LoggedRequest& request)
{
    Sandbox::RunCommand(server, command);
    deeds.push_back("fault " + command);
    const Lines causes = CausesOf(command, request);
    excuses.insert(excuses.end(), causes.begin(), causes.end());
}

}
