/*
 * Reads the command line, opens the window, starts the game and runs the host; a std::exception on
 * the way is printed to stderr and ends the program with EXIT_FAILURE.
 */
#include "App/Boot/Boot.h"
#include "App/Boot/GameWindow.h"
#include "Engine/Core/Heap.h"
#include "Engine/Host/CommandLine.h"

int main(int argc, char** argv)
{
    using Engine::WindowHost;

    Engine::Heap::Prepare();
    App::Boot::Options options{.opensSystemBrowser = true};
    std::filesystem::path data = WindowHost::UserDataFolder("harbourlight");

    Engine::CommandLine command(
        "汐燈來信, a romance story game. The mouse is the finger, the wheel scrolls, Escape goes back.");
    command.AddFileOption("--config", options.configFile, "Endpoints and keys, to play against another server");
    command.AddOption("--data", data, "Where the player's data is kept (default: the XDG data folder)", "DIR");
    command.AddArgument("link", options.deepLink, "A deep link to open");
    // A status means that the parser has settled the run, so no window is opened.
    if (const std::optional<int> status = command.Parse(argc, argv))
        return *status;

    try
    {
        // The host comes before Start, which needs a running engine, and Run comes last, since
        // Start must precede the first frame.
        WindowHost host(App::Boot::GameWindow(data));
        App::Boot::Start(options);
        host.Run();
        return EXIT_SUCCESS;
    }
    catch (const std::exception& error)
    {
        fmt::print(stderr, "harbourlight: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
