#include "tools/playtest/Monkey.h"

#include "Engine/Data/Strings.h"
#include "Engine/Scene/Application.h"
#include "Engine/Scene/Screen.h"
#include "tools/playtest/Drive.h"
#include "tools/playtest/Samples.h"

namespace Playtest
{

namespace
{

/// Each episode has a new device and server, and starts at one of the samples.
constexpr int EpisodeSteps = 250;

class Monkey
{
public:
    Monkey(std::uint32_t seed, bool faults) : random(seed), faults(faults), player(server, {.seed = seed}) {}

    /// Throws at the first fault.
    void Play(int steps)
    {
        const Sample& start = std::next(AllSamples().begin(), Below(AllSamples().size()))->second;
        history.push_back("(sample " + start.name + ")");
        start.Show(player);
        for (int step = 0; step < steps && !Service<Application>().wantsToQuit; ++step)
        {
            Run(faults && Below(25) == 0 ? PickFault() : PickInput());
            Run(fmt::format("step {}", Below(4) == 0 ? 1 + Below(40) : 1));
            player.Until("something to tap", [] { return View::TakesInput() && !View::Controls().empty(); });
            if (const auto errors = player.Errors(); !errors.empty())
                throw Failure(errors.front() + "\n" + player.Describe());
        }
    }

    /// The commands so far, as `./dev drive` takes them.
    std::vector<std::string> history;

private:
    std::size_t Below(std::size_t limit) { return random() % limit; }

    template <class Range>
    auto OneOf(const Range& range)
    {
        return range[Below(std::size(range))];
    }

    std::string AnyPoint()
    {
        const Vec2 size = Service<Screen>().Size();
        const std::size_t x = Below(static_cast<std::size_t>(size.x));
        return fmt::format("{} {}", x, Below(static_cast<std::size_t>(size.y)));
    }

    std::string PickInput()
    {
        constexpr const char* Texts[] = {"小晴", "a", "  ", "0123456789abcdef", "😀", "<color=x>", "{0}%NAME%"};
        const std::vector<Control> controls = View::Controls();
        const std::size_t dice = Below(100);
        if (dice < 70 && !controls.empty())
        {
            const Vec2 point = OneOf(controls).point;
            return fmt::format("tap {:.0f} {:.0f}", point.x, point.y);
        }
        if (dice < 78)
            return "tap " + AnyPoint();
        if (dice < 88)
        {
            const std::string from = AnyPoint();
            return fmt::format("drag {} {}", from, AnyPoint());
        }
        return dice < 94 ? "back" : fmt::format("type {}", OneOf(Texts));
    }

    std::string PickFault()
    {
        constexpr const char* Faults[] = {"drop", "stall", "truncate"};
        constexpr const char* Targets[] = {"api/user", "api/master", "/"};
        const std::vector<Sandbox::LoggedRequest> requests = server.Requests();
        if (const std::string action = requests.empty() ? "" : OneOf(requests).action; !action.empty() && Below(3) == 0)
            return fmt::format("fault fail {} 9999", action);
        const char* fault = OneOf(Faults);
        return fmt::format("fault {} {}", fault, OneOf(Targets));
    }

    void Run(const std::string& command)
    {
        history.push_back(command);
        if (const JsonObject answer = RunCommand(player, command); !answer.at("ok").as_bool())
            throw Failure(answer.at("error").as_string().c_str());
    }

    std::mt19937 random;
    bool faults;
    LocalServer server;
    Player player;
};

}

bool RunMonkey(const MonkeyOptions& options)
{
    constexpr std::size_t ShownCommands = 30;
    std::uint32_t seed = options.seed;
    for (int done = 0; done < options.steps; done += EpisodeSteps, seed = seed * 1664525 + 1013904223)
    {
        const int steps = std::min(EpisodeSteps, options.steps - done);
        // Printed beforehand, so that it is there after a crash too.
        fmt::print(stderr, "./dev monkey --seed {} --steps {}{}\n", seed, steps, options.faults ? " --faults" : "");
        Monkey monkey(seed, options.faults);
        try
        {
            monkey.Play(steps);
        }
        catch (const std::exception& error)
        {
            std::vector<std::string>& history = monkey.history;
            if (history.size() > ShownCommands)
                history.erase(history.begin() + 1, history.end() - ShownCommands);
            fmt::print(stderr, "failed; the line above replays it.\n{}\n{}\n", Strings::Join(history, "; "),
                       error.what());
            return false;
        }
    }
    fmt::print("{} steps passed\n", options.steps);
    return true;
}

}
