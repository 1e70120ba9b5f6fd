#include "tools/bench/Outside.h"

#include "App/Common/Api/AbstractApiRequestBase.h"
#include "Engine/Data/Files.h"
#include "tools/bench/Display.h"
#include "tools/playtest/FirstRun.h"
#include "tools/playtest/Reading.h"

#include <algorithm>
#include <optional>
#include <span>
#include <thread>

using namespace std::chrono_literals;

namespace Bench
{

namespace
{

using namespace Playtest;
using Path = std::filesystem::path;

constexpr int Starts = 5;
constexpr PixelRect MiddleOfScreen{175, 647, 400, 40};
constexpr PixelRect TitleLogo{175, 220, 400, 80};
/// Without the corner where the prompt bounces.
constexpr PixelRect MessageText{40, 1020, 620, 240};
const Vec2 ClearOfButtons{20, 500};
/// Of the home page's partner, between the buttons and above the speech.
constexpr PixelRect CardFace{175, 300, 400, 40};

/// A piece of a screen to know it by, and where to tap it.
struct Landmark
{
    Landmark() = default;

    Landmark(Player& player, std::string control, std::optional<PixelRect> where = {}) : name(std::move(control))
    {
        player.UntilControl(name);
        player.Wait(1);
        point = player.UntilControl(name).point;
        region = where.value_or(PixelRect{static_cast<int>(point.x) - 100, static_cast<int>(point.y) - 20, 200, 40});
        look = player.Screenshot().Crop(region);
    }

    bool IsOn(const Display& display) const
    {
        constexpr std::size_t MeanTolerance = 4;
        const Bitmap seen = display.Look(region);
        const auto distance = [](int a, int b) { return static_cast<std::size_t>(std::abs(a - b)); };
        return std::transform_reduce(seen.pixels.begin(), seen.pixels.end(), look.pixels.begin(), std::size_t(),
                                     std::plus(), distance) < MeanTolerance * seen.pixels.size();
    }

    std::string name;
    Vec2 point{0};
    PixelRect region;
    Bitmap look;
};

using Master = App::Common::Api::MasterApi;

/// Every master that is asked for without parameters, as a player who has been everywhere has them in the cache.
const std::vector<Master> EveryMaster{
    Master::Avatar,
    Master::Card,
    Master::Chara,
    Master::Collect,
    Master::Commu,
    Master::Event,
    Master::EventMinigame,
    Master::Item,
    Master::Letter,
    Master::Mission,
    Master::PanelMission,
    Master::Present,
    Master::Rookie,
    Master::RookieMinigame,
    Master::ShopItem,
    Master::ShopCombinedSale,
    Master::Sns,
    Master::Still,
    Master::StorySpecial,
    Master::Voice,
    Master::CardSkill,
    Master::Movie,
    Master::AdNetworkAppLovin,
    Master::Party,
    Master::Archive,
    Master::LoadingTips,
    Master::Exchange,
    Master::ShopStory,
    Master::AdNetworkTips,
    Master::Title,
};

/// The server takes no more actions in a batch than the client's largest screen load sends.
constexpr std::size_t MastersABatch = 15;

struct MasterRequest : App::Common::Api::AbstractApiRequestBase
{
    Routine Request(std::vector<App::Common::Api::MasterCall> masters)
    {
        return Send({.master = std::move(masters)}, {});
    }
};

void CacheEveryMaster(Player& player)
{
    for (std::size_t first = 0; first < EveryMaster.size(); first += MastersABatch)
    {
        const auto batch = std::span(EveryMaster).subspan(first, std::min(MastersABatch, EveryMaster.size() - first));
        MasterRequest request;
        Runtime::Current().StartRoutine(request.Request({batch.begin(), batch.end()}));
        player.Until("every master", [&] { return request.IsCompleted(); });
        if (!request.IsSucceeded())
            throw Failure("the masters could not be cached");
    }
    // The cache is written on a thread of its own, which the next frames wait for.
    player.Step(2);
}

/// What a rehearsal without a window has found out about the way through the game.
struct Route
{
    std::string port;
    Landmark notice, title, begin, choice, confirm, end;
};

/// Leaves in `device` a player who has downloaded everything and stands before the prologue.
Route Rehearse(const Path& device)
{
    const TemporaryFolder folder;
    LocalServer server({.database = folder.Path() / "sandbox.sqlite"});
    Files::Write(folder.Path() / "settings.json", WriteJson(server.ClientSettings()));
    Route route{.port = server.Url().substr(server.Url().rfind(':') + 1)};

    Player player(server, {.preset = Preset::New, .dataFolder = folder.Path() / "data"});
    UntilDownloaded(player);
    for (const char* control : {"Next", "Center/Positive", "Right/Positive", "開始故事"})
        player.Tap(control);
    player.UntilControl("開始閱讀");
    player.Restart();
    route.notice = Landmark(player, "Attention", MiddleOfScreen);
    UntilTitle(player);
    player.Wait(3);
    route.title = Landmark(player, "Start", TitleLogo);
    player.Tap("Start");
    route.begin = Landmark(player, "開始閱讀");
    CacheEveryMaster(player);
    std::filesystem::copy(folder.Path(), device, std::filesystem::copy_options::recursive);

    player.Tap("開始閱讀");
    ReadUntilChoice(player);
    route.choice = Landmark(player, "Choice1");
    player.Tap("Choice1");
    route.confirm = Landmark(player, "Confirm");
    ReadToEnd(player);
    route.end = Landmark(player, "Next");
    return route;
}

/// The way from the title to the home page, on to its next partner, a still card, and to the avatar top.
struct HomeRoute
{
    std::string port;
    Landmark title, home, stillHome, avatarButton, avatarTop;
    Vec2 nextCard{0};
};

/// Leaves in `device` a veteran who has seen the day's popups of the home page and the avatar top's first visit,
/// and the way back to them from the title.
HomeRoute RehearseHome(const Path& device)
{
    const TemporaryFolder folder;
    LocalServer server({.database = folder.Path() / "sandbox.sqlite"});
    Files::Write(folder.Path() / "settings.json", WriteJson(server.ClientSettings()));
    const std::string port = server.Url().substr(server.Url().rfind(':') + 1);

    Player player(server, {.preset = Preset::Veteran, .dataFolder = folder.Path() / "data"});
    UntilDownloaded(player);
    player.Tap("Next");
    player.UntilControl("LoginBonus");
    player.Tap("LoginBonus");
    player.Tap("Continue");
    ReadToEnd(player);
    player.UntilText("今天不再顯示");
    if (player.CanTap("NewsArticle/Dialog/Close"))
        player.Tap("NewsArticle/Dialog/Close");
    // Or the title would bring the news again.
    player.Tap("NotToday");
    player.Tap("CloseNews");
    // The story event's fever, the sale and the set offer.
    for (const char* close : {"Dialog/Close", "Dialog/Close", "Left/Negative"})
        player.Tap(close);
    player.Restart();
    UntilTitle(player);
    player.Wait(3);
    const Landmark title(player, "Start", TitleLogo);
    player.Tap("Start");
    const Landmark home(player, "MYPAGE_BUTTON_COMMU");
    // Over the animated card, the arrow never looks the same twice.
    const Vec2 nextCard = player.UntilControl("NextCard").point;
    player.Tap("NextCard");
    player.Settle();
    const Landmark stillHome(player, "NextCard", CardFace);
    const Landmark avatarButton(player, "MYPAGE_BUTTON_AVATAR");
    player.Tap("MYPAGE_BUTTON_AVATAR");
    player.Until("AvatarTopScene");
    player.Settle();
    const Landmark avatarTop(player, "AVATAR_TOP_LIKE_LIST");
    std::filesystem::copy(folder.Path(), device, std::filesystem::copy_options::recursive);
    return {port, title, home, stillHome, avatarButton, avatarTop, nextCard};
}

double Now()
{
    return SecondsOn(CLOCK_MONOTONIC);
}

void Until(std::string_view what, const std::function<bool()>& condition, std::chrono::milliseconds pause = 3ms)
{
    for (const double deadline = Now() + 180; !condition(); std::this_thread::sleep_for(pause))
    {
        if (Now() > deadline)
            throw Failure(fmt::format("waited in vain for {} in the client's window", what));
    }
}

bool IsBlank(const Bitmap& picture)
{
    return picture == Bitmap(picture.width, picture.height, picture.At(0, 0));
}

/// One run of the client.
class Client
{
public:
    Client(const Display& display, const Path& device)
        : display(display),
          process({Sibling("harbourlight"), "--config", device / "settings.json", "--data", device / "data"})
    {
    }

    /// These give the seconds since the process was started.
    double UntilPicture() const
    {
        Until("a picture", [&] { return !IsBlank(display.Look(MiddleOfScreen)); });
        return Now() - startedAt;
    }

    double UntilSeen(const Landmark& landmark) const
    {
        Until(landmark.name, [&] { return landmark.IsOn(display); });
        return Now() - startedAt;
    }

    void Tap(const Landmark& landmark) const
    {
        UntilSeen(landmark);
        Tap(landmark.point);
    }

    void Tap(Vec2 point) const
    {
        std::this_thread::sleep_for(600ms);
        display.Click(point);
    }

    /// A hasty reader: the next line is asked for as soon as one has been typed, with one tap for each line.
    void ReadUntil(const Landmark& landmark) const
    {
        // A tap that brings in a character or a backdrop shows nothing new while their pictures are read, longer
        // than one look; tapping again then would cut short the fade that follows. So after a tap the reader waits
        // for the text to change from what it showed when tapped, then for it to stand still. The longest answer is
        // the chapter's title, which stands a second and a half whatever is tapped; the patience is only there so
        // that a tap that is lost cannot hang the reading.
        constexpr double Patience = 2;
        Bitmap text, atTap;
        std::optional<double> tappedAt;
        const auto tap = [&] {
            display.Click(ClearOfButtons);
            atTap = text;
            tappedAt = Now();
        };
        const auto tapIfTyped = [&] {
            if (landmark.IsOn(display))
                return true;
            const Bitmap before = std::exchange(text, display.Look(MessageText));
            if (!tappedAt)
            {
                if (before == text)
                    tap();
            }
            else if (text != atTap)
                tappedAt.reset();
            else if (Now() - *tappedAt > Patience)
                tap();
            return false;
        };
        Until(landmark.name, tapIfTyped, 150ms);
    }

    double CpuPercentDuring(const Action& action, std::string_view what = {}) const
    {
        const double cpu = process.CpuSeconds(), start = Now();
        action();
        const double spent = process.CpuSeconds() - cpu, took = Now() - start;
        if (!what.empty())
            fmt::print(stderr, "{}: {:.2f} s of processor time in {:.2f} s\n", what, spent, took);
        return 100 * spent / took;
    }

    double CpuPercentAtRest() const
    {
        std::this_thread::sleep_for(3s);
        return CpuPercentDuring([] { std::this_thread::sleep_for(5s); });
    }

    double PeakMegabytes() const { return Megabytes(process.Id(), "VmHWM"); }

private:
    const Display& display;
    double startedAt = Now();
    Process process;
};

double MeasureStart(const Display& display, const Path& device, const Route& route)
{
    std::vector<double> toPicture, toNotice;
    for (int start = 0; start < Starts; ++start)
    {
        {
            const Client client(display, device);
            toPicture.push_back(client.UntilPicture());
            toNotice.push_back(client.UntilSeen(route.notice));
        }
        Until("the end", [&] { return IsBlank(display.Look(MiddleOfScreen)); });
    }
    fmt::print(stderr, "start: first picture {:.3f} s, opening notice faded in {:.3f} s\n", Percentile(toPicture, 0.5),
               Percentile(toNotice, 0.5));
    return Percentile(toPicture, 0.5);
}

}

JsonObject MeasureClient()
{
    const TemporaryFolder folder;
    const Path& device = folder.Path();
    const Route route = Rehearse(device);

    // Cached answers name the server's address, so it must stay the same.
    Process sandbox({Sibling("sandbox"), "--port", route.port, "--database", device / "sandbox.sqlite"});
    sandbox.ReadLine();
    const Display display;
    const double start = MeasureStart(display, device, route);

    const Client client(display, device);
    client.UntilSeen(route.title);
    const double title = client.CpuPercentAtRest();
    client.Tap(route.title);
    client.Tap(route.begin);
    const double reading = client.CpuPercentDuring([&] { client.ReadUntil(route.choice); }, "reading");
    client.Tap(route.choice);
    client.Tap(route.confirm);
    const double line = client.CpuPercentAtRest();
    client.ReadUntil(route.end);
    const double result = client.CpuPercentAtRest();

    fmt::print(stderr, "at rest: title {:.2f} %, a line that waits for a tap {:.2f} %, the ticket's result {:.2f} %\n",
               title, line, result);
    return {{"start_s", start},
            {"reading_cpu_percent", reading},
            {"still_cpu_percent", std::max({title, line, result})},
            {"peak_rss_mb", client.PeakMegabytes()}};
}

JsonObject MeasureHome()
{
    const TemporaryFolder folder;
    const Path& device = folder.Path();
    const HomeRoute route = RehearseHome(device);
    Process sandbox({Sibling("sandbox"), "--port", route.port, "--database", device / "sandbox.sqlite"});
    sandbox.ReadLine();
    const Display display;
    const Client client(display, device);
    client.Tap(route.title);
    client.UntilSeen(route.home);
    const double home = client.CpuPercentAtRest();
    client.Tap(route.nextCard);
    client.UntilSeen(route.stillHome);
    const double stillHome = client.CpuPercentAtRest();
    client.Tap(route.avatarButton);
    client.UntilSeen(route.avatarTop);
    const double avatarTop = client.CpuPercentAtRest();
    fmt::print(
        stderr,
        "at rest: the home page with an animated card {:.2f} %, with a still card {:.2f} %, the avatar top {:.2f} %\n",
        home, stillHome, avatarTop);
    return {{"home_cpu_percent", home}, {"still_cpu_percent", std::max(stillHome, avatarTop)}};
}

}
