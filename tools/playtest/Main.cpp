/*
 * Parses the command line and runs one of four ways to play the client against an in-process
 * sandbox: in a window, by commands from standard input, as a gallery of pictures or at random.
 * The first two share Choices and build their own server, which must exist before the client and
 * outlive it. Each way returns whether it succeeded, and main turns that, or an exception, into
 * the exit status.
 */
#include "App/Boot/GameWindow.h"
#include "Engine/Core/Heap.h"
#include "sandbox/Commands.h"
#include "tools/playtest/Drive.h"
#include "tools/playtest/Gallery.h"
#include "tools/playtest/Lobby.h"
#include "tools/playtest/Monkey.h"
#include "tools/playtest/Samples.h"

#include <CLI/CLI.hpp>

#include <iostream>
#include <thread>

namespace
{

using namespace Playtest;

struct Choices
{
    std::string player = "new";
    std::filesystem::path data;
    std::uint32_t seed = 1;
    std::string scene;
    std::vector<std::string> sandboxCommands;
    int checksDrawingEvery = DrawCheck::EveryFromEnvironment();

    // The option accepts only "new" and "veteran", so whatever is not a veteran is new.
    Preset ThePreset() const { return player == "veteran" ? Preset::Veteran : Preset::New; }

    /// The server's players are kept beside the device's data, so that both go together.
    std::filesystem::path Database() const
    {
        // SQLite creates a missing database file but not the folder around it.
        std::filesystem::create_directories(data);
        return data / "sandbox.sqlite";
    }
};

void AddDeviceOptions(CLI::App& command, Choices& choices)
{
    command.add_option("--player", choices.player, "Who a new device is")->check(CLI::IsMember({"new", "veteran"}));
    command.add_option("--data", choices.data, "Where the device and the sandbox keep their data");
}

// Takes its arguments by value, since the routine lives on after the call that started it.
Routine OpenAfter(Completion login, Action enter)
{
    co_await login;
    enter();
}

bool RunInWindow(Choices choices)
{
    // Each kind of player gets a folder of its own, so switching between new and veteran does not
    // mix their devices.
    if (choices.data.empty())
        choices.data = WindowHost::UserDataFolder("harbourlight-sandbox") / choices.player;
    const Action enter = choices.scene.empty() ? Action() : EntryOf(choices.scene);
    LocalServer server({.database = choices.Database()});
    // Run before the client starts, so that its first requests already meet the changed sandbox.
    for (const std::string& command : choices.sandboxCommands)
        fmt::print("{}\n", Sandbox::RunCommand(server, command));
    WindowHost host(App::Boot::GameWindow(choices.data));
    server.StartClient(choices.ThePreset(), {.opensSystemBrowser = true});
    // ReplaceTitle needs the booted client and must come before the first frame, hence its place
    // between StartClient and Run.
    if (enter)
        Runtime::Current().StartRoutine(OpenAfter(Lobby::ReplaceTitle(), enter));
    host.Run();
    return true;
}

// Unlike the window, it pins the sandbox's clock to FixedTime, so that the same commands meet the
// same date. A command that fails says so in its JSON answer; the exit status does not show it.
bool Drive(const Choices& choices)
{
    LocalServer server(
        {.database = choices.data.empty() ? "" : choices.Database(), .frozenAt = LocalServer::FixedTime});
    Player player(server, {.preset = choices.ThePreset(),
                           .dataFolder = choices.data,
                           .seed = choices.seed,
                           .checksDrawingEvery = choices.checksDrawingEvery});
    for (std::string line; std::getline(std::cin, line);)
    {
        // Blank lines get no answer. The flush after each answer matters to a program on the other
        // end of a pipe, which may wait for it before sending the next command.
        if (!line.empty())
            std::cout << WriteJson(RunCommand(player, line)) << std::endl;
    }
    return true;
}

}

int main(int argc, char** argv)
{
    Heap::Prepare();
    CLI::App app("Plays the client against the sandbox.");
    // Exactly one subcommand is required, which lets the choice at the end take monkey for granted
    // when it is none of the other three.
    app.require_subcommand(1);
    Choices choices;

    CLI::App& run = *app.add_subcommand("run", "Play in a window");
    AddDeviceOptions(run, choices);
    run.add_option("--open", choices.scene, "Log in and go straight to this scene");
    run.add_option("--sandbox", choices.sandboxCommands, "A command to the sandbox before the game starts (\"help\")");

    CLI::App& drive = *app.add_subcommand("drive", "Play headless: one command a line, one JSON answer a line");
    AddDeviceOptions(drive, choices);
    drive.add_option("--seed", choices.seed, "Of the client's random source");
    const char* const checkHelp = "Draw as a window does, and compare every Nth frame drawn with the same drawn afresh";
    drive.add_option("--check-drawing", choices.checksDrawingEvery, checkHelp)->check(CLI::NonNegativeNumber);

    std::filesystem::path folder;
    std::string only;
    // The standard library may report 0 when it cannot tell the number of cores; that becomes one
    // job.
    int jobs = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    CLI::App& gallery = *app.add_subcommand("gallery", "Picture every scene and dialog");
    gallery.add_option("folder", folder)->required();
    gallery.add_option("--only", only, "Just the pictures whose name contains this");
    gallery.add_option("--jobs", jobs)->envname("JOBS")->check(CLI::PositiveNumber);

    MonkeyOptions monkeyOptions;
    CLI::App& monkey = *app.add_subcommand("monkey", "Play at random");
    monkey.add_option("--seed", monkeyOptions.seed);
    monkey.add_option("--steps", monkeyOptions.steps);
    monkey.add_flag("--faults", monkeyOptions.faults, "Let the sandbox drop, stall and refuse requests");
    monkey.add_option("--from", monkeyOptions.from,
                      "Where the first episode begins: a sample, NewPlayer or NewPlayerAfterDownload");
    monkey.add_option("--check-drawing", monkeyOptions.checksDrawingEvery, checkHelp)->check(CLI::NonNegativeNumber);

    // Returns from main by itself on a bad option or a call for help, before anything is started.
    CLI11_PARSE(app, argc, argv);
    try
    {
        // A subcommand converts to true when it was given on the command line.
        const bool succeeded = run       ? RunInWindow(choices)
                               : drive   ? Drive(choices)
                               : gallery ? WriteGallery(folder, only, jobs)
                                         : RunMonkey(monkeyOptions);
        return succeeded ? EXIT_SUCCESS : EXIT_FAILURE;
    }
    catch (const std::exception& error)
    {
        std::cerr << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
