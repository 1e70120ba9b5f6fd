/*
 * Runs the game server from the command line: main reads the options, starts the server and prints
 * its address, then TakeCommands carries out one command per input line until the input ends.
 */
#include "sandbox/Commands.h"

#include <CLI/CLI.hpp>

#include <iostream>

namespace
{

// Errors are caught per line, so a failed command prints its message and the next is still read.
// std::endl flushes, which lets a program reading through a pipe see each answer at once.
void TakeCommands(Sandbox::Server& server)
{
    for (std::string line; std::getline(std::cin, line);)
    {
        try
        {
            std::cout << Sandbox::RunCommand(server, line) << std::endl;
        }
        catch (const std::exception& error)
        {
            std::cout << "error: " << error.what() << std::endl;
        }
    }
}

}

int main(int argc, char** argv)
{
    Sandbox::Options options{.port = 8750};
    std::string player = "new";
    CLI::App app("The stand-in game server. It takes commands (try \"help\") until its input ends.");
    app.add_option("--port", options.port, "The loopback port; 0 picks a free one");
    app.add_option("--content", options.content, "The packed server folder");
    app.add_option("--database", options.database, "Where players are kept; by default, in memory");
    app.add_option("--secret", options.secret, "The key of the identities in requests");
    app.add_option("--player", player, "What an unknown device starts as")->check(CLI::IsMember({"new", "veteran"}));
    // The macro returns from main by itself after a bad option or a request for help.
    CLI11_PARSE(app, argc, argv);
    // IsMember has already limited the value to the two names, so anything but "veteran" is "new"
    // here.
    options.preset = player == "veteran" ? Sandbox::Preset::Veteran : Sandbox::Preset::New;

    try
    {
        Sandbox::Server server(options);
        std::cout << "Listening on " << server.Url() << std::endl;
        TakeCommands(server);
    }
    catch (const std::exception& error)
    {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
