#pragma once

#include "Engine/Core/Namespaces.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace CLI
{
class App;
}

namespace Engine
{

/// A program's options and arguments. `--help` and mistakes are answered on the terminal.
class CommandLine
{
public:
    explicit CommandLine(const std::string& description);
    ~CommandLine();

    /// `--name VALUE`; `valueName` stands for the value in the help.
    void AddOption(const std::string& name, std::filesystem::path& value, const std::string& help,
                   const std::string& valueName);
    /// The same, for a file that must exist.
    void AddFileOption(const std::string& name, std::filesystem::path& value, const std::string& help);
    /// An argument without a name.
    void AddArgument(const std::string& name, std::string& value, const std::string& help);

    /// Fills the values. Gives the status to exit with when the program should not go on.
    std::optional<int> Parse(int argc, char** argv);

private:
    std::unique_ptr<CLI::App> app;
};

}
