#include "App/Boot/Boot.h"
#include "App/Boot/GameWindow.h"
#include "Engine/Core/Heap.h"

#include <CLI/CLI.hpp>

int main(int argc, char** argv)
{
    using Engine::WindowHost;

    Engine::Heap::Prepare();
    App::Boot::Options options{.opensSystemBrowser = true};
    std::filesystem::path data = WindowHost::UserDataFolder("harbourlight");

    CLI::App command("汐燈來信, a romance story game. The mouse is the finger, the wheel scrolls, Escape goes back.");
    command.add_option("--config", options.configFile, "Endpoints and keys, to play against another server")
        ->option_text("FILE")
        ->check(CLI::ExistingFile);
    command.add_option("--data", data, "Where the player's data is kept (default: the XDG data folder)")
        ->option_text("DIR");
    command.add_option("link", options.deepLink, "A deep link to open");
    CLI11_PARSE(command, argc, argv);

    try
    {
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
