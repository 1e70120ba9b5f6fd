/*
 * Wraps a CLI11 parser: options are registered first, then Parse fills the variables bound to
 * them.
 */
#include "Engine/Host/CommandLine.h"

#include <CLI/CLI.hpp>

namespace Engine
{

CommandLine::CommandLine(const std::string& description) : app(std::make_unique<CLI::App>(description)) {}

// Defined here because the header only declares CLI::App, and unique_ptr needs the full type to
// delete it.
CommandLine::~CommandLine() = default;

void CommandLine::AddOption(const std::string& name, std::filesystem::path& value, const std::string& help,
                            const std::string& valueName)
{
    // The parser keeps a reference to `value`, so the variable must live until Parse is done.
    app->add_option(name, value, help)->option_text(valueName);
}

void CommandLine::AddFileOption(const std::string& name, std::filesystem::path& value, const std::string& help)
{
    app->add_option(name, value, help)->option_text("FILE")->check(CLI::ExistingFile);
}

void CommandLine::AddArgument(const std::string& name, std::string& value, const std::string& help)
{
    app->add_option(name, value, help);
}

std::optional<int> CommandLine::Parse(int argc, char** argv)
{
    try
    {
        app->parse(argc, argv);
        return std::nullopt;
    }
    catch (const CLI::ParseError& error)
    {
        // A request for help is thrown as well. `exit` prints the help or the error and returns
        // the status, which is 0 for help.
        return app->exit(error);
    }
}

}
