#include "tools/playtest/Monkey.h"

#include "App/Common/Const/SceneConst.h"
#include "App/Debug/TestScreens.h"
#include "App/Title/TitleScene.h"
#include "Engine/Data/Strings.h"
#include "Engine/Scene/Application.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/Scene/Screen.h"
#include "tools/playtest/Drive.h"
#include "tools/playtest/FirstRun.h"
#include "tools/playtest/Lobby.h"
#include "tools/playtest/Saboteur.h"
#include "tools/playtest/Samples.h"

namespace Playtest
{

namespace
{

/// Each episode has a device and a server of its own, so that its seed alone replays it.
constexpr int EpisodeSteps = 500;
/// The app is relaunched after about so many steps, and sooner after so many taps on controls tapped before.
constexpr std::size_t VisitSteps = 300;
constexpr int BoringTaps = 25;
/// One relaunch in so many shows a veteran the title.
constexpr std::size_t TitleVisits = 12;
/// A veteran sent back to the title, by a refusal or a changed resource, is relaunched into the game after so many
/// steps there or in the download that follows: those are covered by then, and the steps are worth more inside.
constexpr int DoorSteps = 60;
/// Every refusal logs this. One that no screen handles logs more.
constexpr char RefusalLine[] = "API Call Error: ";

using StepsByScene = std::map<std::string, int>;

constexpr char Start[] = "the start";
constexpr char TheLobby[] = "the lobby";
constexpr char OnTheLobby[] = "a sample on the lobby";

/// Where a step is taken before the game proper: the app starting, the title, the download and the title's stand-in.
bool IsAtTheDoor(std::string_view scene)
{
    namespace Name = App::SceneConst::Name;
    constexpr std::string_view Door[] = {
        Start, TheLobby, Name::BootScene, Name::TitleScene, Name::OpeningMovietScene, Name::DownloadingScene};
    return std::ranges::find(Door, scene) != std::end(Door);
}

/// The title's start, the download's question and the button after it.
bool IsTheWayIn(const Control& control)
{
    namespace Name = App::SceneConst::Name;
    const auto is = [&](std::string_view path) { return ('/' + control.path).ends_with(path); };
    return is("/TitleScene/Start") || is("/DownloadingScene/Next") ||
           (View::Scene() == Name::DownloadingScene && is("/MessageBox/Right/Positive"));
}

constexpr char NewPlayer[] = "NewPlayer";
constexpr char NewPlayerAfterDownload[] = "NewPlayerAfterDownload";

/// A sample, or a new player's first run.
struct Beginning
{
    std::string name;
    /// None for a new player.
    const Sample* sample = nullptr;
    bool skipsDownload = false;
};

Beginning BeginningNamed(const std::string& name)
{
    if (name == NewPlayer || name == NewPlayerAfterDownload)
        return {.name = name, .skipsDownload = name == NewPlayerAfterDownload};
    const auto found = AllSamples().find(name);
    if (found == AllSamples().end())
        throw std::invalid_argument(fmt::format("there is no sample named '{}'", name));
    return {.name = name, .sample = &found->second};
}

/// Consecutive seeds begin in turn from each sample, and one in six from a new player's first run, half of those
/// after the download.
Beginning BeginningOf(std::uint32_t seed)
{
    const std::map<std::string, Sample>& samples = AllSamples();
    const std::size_t turn = seed % (samples.size() + samples.size() / 5);
    if (turn >= samples.size())
        return BeginningNamed(turn % 2 == 0 ? NewPlayerAfterDownload : NewPlayer);
    return BeginningNamed(std::next(samples.begin(), static_cast<std::ptrdiff_t>(turn))->first);
}

/// A story's page, which only moves on for somebody who keeps tapping. A scroll view's tall and narrow edge is none:
/// taps there do nothing.
bool FillsScreen(const Rect& rect)
{
    const Vec2 screen = Service<Screen>().Size();
    return rect.width > screen.x / 2 && rect.height > screen.y / 2;
}

template <class Range>
std::string LastOf(const Range& lines, std::size_t count, std::string_view separator)
{
    return Strings::Join({lines.end() - std::min(count, lines.size()), lines.end()}, separator);
}

class Episode
{
public:
    Episode(std::uint32_t seed, const MonkeyOptions& options, Beginning beginning)
        : random(seed), faults(options.faults), start(std::move(beginning)), isNewPlayer(!start.sample),
          saboteur(server, seed), player(server, {.preset = isNewPlayer ? Preset::New : Preset::Veteran,
                                                  .seed = seed,
                                                  .checksDrawingEvery = options.checksDrawingEvery})
    {
        player.AllowError(RefusalLine);
    }

    /// Throws at the first fault.
    void Play(int steps, StepsByScene& tally)
    {
        Begin();
        int doorSteps = 0;
        for (int step = 0; step < steps; ++step)
        {
            const std::string where = Where();
            ++tally[where];
            const bool isAtTheDoor = IsAtTheDoor(where);
            doorSteps = !isNewPlayer && isAtTheDoor ? doorSteps + 1 : 0;
            isSentBack = isAtTheDoor && (isSentBack || wasInside);
            wasInside = !isAtTheDoor;
            Act();
            Pause();
            CheckErrors();
            NoteTheFirstRun(step + 1);
            if (IsOver() || Chance(VisitSteps) || doorSteps > DoorSteps)
            {
                Relaunch();
                doorSteps = 0;
            }
        }
    }

    int FramesCompared() const { return player.FramesCompared(); }

    /// For a new player, after how many steps the first run reached the home page and the end of the tutorial.
    std::optional<std::string> FirstRun() const
    {
        if (!isNewPlayer)
            return std::nullopt;
        const auto after = [](std::optional<int> step) {
            return step ? fmt::format("after {} steps", *step) : std::string("never");
        };
        return fmt::format("the home page {}, the end of the tutorial {}", after(homeStep), after(tutorialEndStep));
    }

    /// How it began, and what happened last.
    std::string Report()
    {
        NoteFaults();
        return fmt::format("  commands:\n    {}\n  log:\n    {}", LastOf(history, 24, "\n    "),
                           LastOf(player.LogLines(), 12, "\n    "));
    }

private:
    std::size_t Below(std::size_t limit) { return random() % limit; }
    bool Chance(std::size_t oneIn) { return Below(oneIn) == 0; }

    template <class Range>
    const auto& OneOf(const Range& range)
    {
        return *std::next(std::begin(range), Below(std::size(range)));
    }

    std::string Where() const
    {
        if (Lobby::IsShown())
            return isStaged ? OnTheLobby : TheLobby;
        const std::string scene = View::Scene();
        return scene.empty() ? Start : scene;
    }

    // Where to play

    void Begin()
    {
        if (start.skipsDownload)
            UntilDownloaded(player);
        if (start.sample)
        {
            isStaged = !start.sample->enter;
            start.sample->Show(player);
        }
        saboteur.SetActive(faults);
    }

    const Sample& AnyScene()
    {
        for (;;)
        {
            if (const Sample& sample = OneOf(AllSamples()).second; sample.enter && !IsAtTheDoor(sample.name))
                return sample;
        }
    }

    /// Kills the app wherever it is. A veteran mostly skips the title for some other scene; a new player goes on with
    /// the first run. A device that the debug page named by what the sandbox refuses has no player to change or to
    /// open a scene for: the client goes to the title, where it shows the server's refusal.
    void Relaunch()
    {
        saboteur.SetActive(false);
        const bool isKnown = LocalServer::KnowsTheDevice();
        if (isKnown)
            server.Edit([](Sandbox::Call& call) { call.player.account.banReason.clear(); });
        history.push_back("(relaunch)");
        player.Restart();
        isStaged = isStranded = isSentBack = wasInside = false;
        oldTaps = 0;
        if (!isNewPlayer && !Chance(TitleVisits) && isKnown)
        {
            const Sample& scene = AnyScene();
            history.push_back("open " + scene.name);
            player.LogIn();
            scene.enter();
        }
        saboteur.SetActive(faults);
    }

    void NoteTheFirstRun(int steps)
    {
        if (!isNewPlayer)
            return;
        if (!homeStep && View::Scene() == App::SceneConst::Name::MyPageScene)
            homeStep = steps;
        if (!tutorialEndStep && LocalServer::KnowsTheDevice() && server.Saved().tutorialId == Sandbox::Tutorial::End)
            tutorialEndStep = steps;
    }

    bool IsOver() { return Service<Application>().wantsToQuit || isStranded || oldTaps > BoringTaps; }

    // What to do

    void Act()
    {
        constexpr const char* Texts[] = {"小晴", "管理員",    "a",        "  ", "0123456789abcdef",
                                         "😀",   "<color=x>", "{0}%NAME%"};
        // Somebody whom the game sent back to the title wants to play on. The title's other ways are played on the
        // visits that a relaunch makes, and by new players.
        if (isSentBack && TakeTheWayIn())
            return;
        // Stories only move on for somebody who keeps tapping.
        if (repeats > 0 && GoesOnRepeating())
        {
            --repeats;
            return Run(repeated);
        }
        repeats = 0;

        const std::size_t dice = Below(200);
        if (dice < 156)
            TapAControl();
        else if (dice < 168)
            Run("tap " + AnyPoint());
        else if (dice < 184)
        {
            const std::string from = AnyPoint();
            Run(fmt::format("drag {} {}", from, AnyPoint()));
        }
        else if (dice < 190)
            Run("back");
        else if (dice < 197)
            Run(fmt::format("type {}", OneOf(Texts)));
        else if (dice < 199)
            LeaveForAWhile();
        else
            player.Screenshot();
    }

    bool TakeTheWayIn()
    {
        const std::vector<Control> controls = View::Controls();
        const auto wayIn = std::ranges::find_if(controls, IsTheWayIn);
        if (wayIn == controls.end())
            return false;
        repeats = 0;
        Run(fmt::format("tap {:.0f} {:.0f}", wayIn->point.x, wayIn->point.y), wayIn->path);
        return true;
    }

    /// Of a few at random, the one that has been tapped least.
    void TapAControl()
    {
        const std::vector<Control> controls = View::Controls();
        if (controls.empty())
            return Run("tap " + AnyPoint());
        const Control* control = &OneOf(controls);
        if (const Control& rival = OneOf(controls); timesTapped[rival.path] < timesTapped[control->path])
            control = &rival;
        oldTaps = timesTapped[control->path]++ > 0 ? oldTaps + 1 : 0;

        repeated = fmt::format("tap {:.0f} {:.0f}", control->point.x, control->point.y);
        const bool isPage = FillsScreen(control->rect);
        repeats = isPage ? Below(24) : Chance(8);
        repeatedPage = isPage ? control->path : std::string();
        Run(repeated, control->path);
    }

    /// A run of taps on a page ends when the page has gone, as the attention screen or the title's start do after
    /// their first tap. A quick second tap on a button lands on whatever is there by then.
    bool GoesOnRepeating() const
    {
        return repeatedPage.empty() || std::ranges::any_of(View::Controls(), [&](const Control& control) {
                   return control.path == repeatedPage;
               });
    }

    void LeaveForAWhile()
    {
        constexpr int Absences[] = {2, 600, 5 * 3600, 26 * 3600};
        const int seconds = OneOf(Absences);
        history.push_back(fmt::format("(away for {} s)", seconds));
        player.Host().SetPaused(true);
        player.Host().SkipTime(seconds);
        server.World().AdvanceClock(seconds);
        player.Host().SetPaused(false);
    }

    std::string AnyPoint()
    {
        const Vec2 size = Service<Screen>().Size();
        const std::size_t x = Below(static_cast<std::size_t>(size.x));
        return fmt::format("{} {}", x, Below(static_cast<std::size_t>(size.y)));
    }

    void Run(const std::string& command, const std::string& remark = {})
    {
        NoteFaults();
        history.push_back(remark.empty() ? command : fmt::format("{} ({})", command, remark));
        if (const JsonObject answer = RunCommand(player, command); !answer.at("ok").as_bool())
            throw Failure(answer.at("error").as_string().c_str());
    }

    // What to expect

    /// Often none at all, and sometimes too short for the client to be ready: haste finds the races.
    void Pause()
    {
        if (Chance(3))
            Run(fmt::format("step {}", Chance(60) ? 150 : 1 + Below(20)));
        saboteur.Update();
        if (!Chance(6))
            UntilSomethingToTap();
    }

    void UntilSomethingToTap()
    {
        constexpr int FramesBetweenLooks = 4;
        constexpr int LobbyPatience = 90;
        // Counted from the server's last recovery, since a long stall may follow another that held up the client.
        const int patience = static_cast<int>(Player::Patience * Service<Screen>().targetFrameRate);
        int frames = 0;
        int idleFrames = 0;
        int framesSinceRecovery = 0;
        player.Until(
            "something to tap",
            [&] {
                framesSinceRecovery = saboteur.Update() ? 0 : framesSinceRecovery + 1;
                if (framesSinceRecovery > patience)
                    throw Failure(fmt::format("waited in vain for something to tap\n{}", player.Describe()));
                CheckErrors();
                if (Service<Application>().wantsToQuit)
                    return true;
                if (View::TakesInput() && idleFrames++ % FramesBetweenLooks == 0 && !View::Controls().empty() &&
                    !IsTitleAppearing())
                    return true;
                // A sample that was put on the empty lobby leads nowhere, and a ban locks the title for good.
                if (++frames % LobbyPatience == 0)
                    isStranded = (Lobby::IsShown() && idleFrames >= LobbyPatience) || IsBanned();
                return isStranded;
            },
            // However often the server recovers, the wait has an end.
            10 * Player::Patience);
        if (frames > 0)
            history.push_back(fmt::format("step {}", frames));
    }

    /// The title's buttons show before its logo, and do nothing until it is there: a player waits for it.
    bool IsTitleAppearing()
    {
        const auto title = player.Find<App::Title::TitleScene>();
        return title && title->CurrentStatus() == App::Title::TitleScene::Status::ShowTitle;
    }

    bool IsBanned()
    {
        return View::Scene() == App::SceneConst::Name::TitleScene && LocalServer::KnowsTheDevice() &&
               !server.Saved().account.banReason.empty();
    }

    void CheckErrors()
    {
        for (const std::vector<std::string> errors = player.Errors(); errorsSeen < errors.size(); ++errorsSeen)
        {
            const std::string& line = errors[errorsSeen];
            // The crash test screen's buttons fail on purpose. The sandbox rightly refuses what a gallery picture
            // shows that it never granted, and every batch of a device that the debug page named by what it takes
            // for no device.
            const bool isOnPurpose = View::Scene() == App::Debug::DebugCrashTestController::SceneName;
            const bool isRefusedRightly =
                (isStaged || !LocalServer::KnowsTheDevice()) && Saboteur::IsAboutRefusal(line);
            if (!isOnPurpose && !isRefusedRightly && !saboteur.Excuses(line))
                throw Failure(fmt::format("unexpected error: {}\n{}", line, player.Describe()));
        }
    }

    void NoteFaults() { std::ranges::move(saboteur.TakeDeeds(), std::back_inserter(history)); }

    std::mt19937 random;
    const bool faults;
    const Beginning start;
    const bool isNewPlayer;
    LocalServer server;
    Saboteur saboteur;
    Player player;

    std::vector<std::string> history;
    std::map<std::string, int> timesTapped;
    std::string repeated;
    std::size_t repeats = 0;
    std::string repeatedPage;
    std::size_t errorsSeen = 0;
    int oldTaps = 0;
    bool isStranded = false;
    /// At the title or the download since the game sent the player there from inside, not since a relaunch.
    bool isSentBack = false;
    bool wasInside = false;
    std::optional<int> homeStep;
    std::optional<int> tutorialEndStep;
    /// A gallery picture may show what the server never granted, which it then rightly refuses.
    bool isStaged = false;
};

void PrintTally(const StepsByScene& tally, const std::vector<std::string>& scenes)
{
    int past = 0;
    int all = 0;
    for (const auto& [scene, steps] : tally)
    {
        fmt::print("{:>8} in {}\n", steps, scene);
        past += IsAtTheDoor(scene) ? 0 : steps;
        all += steps;
    }
    fmt::print("{} of {} steps ({:.1f}%) past the title and the download\n", past, all,
               100.0 * past / std::max(all, 1));
    std::vector<std::string> unseen;
    std::ranges::copy_if(scenes, std::back_inserter(unseen),
                         [&](const std::string& scene) { return !tally.contains(scene); });
    if (!unseen.empty())
        fmt::print("never in {}\n", Strings::Join(unseen, ", "));
}

}

bool RunMonkey(const MonkeyOptions& options)
{
    StepsByScene tally;
    std::vector<std::string> scenes;
    bool hasPassed = true;
    int episodes = 0;
    int done = 0;
    int compared = 0;
    for (std::uint32_t seed = options.seed; done < options.steps; ++seed)
    {
        const int steps = std::min(EpisodeSteps, options.steps - done);
        const bool isChosen = seed == options.seed && !options.from.empty();
        Beginning start = isChosen ? BeginningNamed(options.from) : BeginningOf(seed);
        // Printed beforehand, so that it is there after a crash too. The name keeps it true when samples are added.
        const std::string checks =
            options.checksDrawingEvery > 0 ? fmt::format(" --check-drawing {}", options.checksDrawingEvery) : "";
        fmt::print(stderr, "./dev monkey --seed {} --steps {} --from {}{}{}\n", seed, steps, start.name,
                   options.faults ? " --faults" : "", checks);
        Episode episode(seed, options, std::move(start));
        if (scenes.empty())
            scenes = Service<Scenes>().RegisteredNames();
        ++episodes;
        try
        {
            episode.Play(steps, tally);
        }
        catch (const std::exception& error)
        {
            fmt::print(stderr, "failed; the line above replays it: {}\n{}\n", error.what(), episode.Report());
            hasPassed = false;
        }
        if (const auto firstRun = episode.FirstRun())
            fmt::print("seed {}, a new player: {}\n", seed, *firstRun);
        done += steps;
        compared += episode.FramesCompared();
    }
    PrintTally(tally, scenes);
    if (options.checksDrawingEvery > 0)
        fmt::print("{} frames compared with the same drawn afresh\n", compared);
    fmt::print("{} steps in {} episodes {}\n", options.steps, episodes, hasPassed ? "passed" : "FAILED");
    return hasPassed;
}

}
