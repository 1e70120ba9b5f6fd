#pragma once

#include "Engine/Core/Event.h"

namespace Engine
{

/// Where the lines of `Log` go.
class Logger
{
public:
    /// Lines below this level are dropped.
    LogLevel filter = LogLevel::Info;
    bool printsToConsole = true;
    /// Every line that passes the filter.
    Event<LogLevel, std::string_view> logged;
    /// Every line, whatever the filter: for tests and tools.
    Event<LogLevel, std::string_view> written;

    void Write(LogLevel level, std::string_view line);

private:
    bool isWriting = false;
};

}
