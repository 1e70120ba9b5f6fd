/*
 * Sends a line to the current runtime's logger or, when there is no runtime, straight to stderr,
 * where info lines are dropped.
 */
#include "Engine/Core/Log.h"

#include "Engine/Core/Runtime.h"

#include <cstdio>

namespace Engine
{

namespace
{

void Print(LogLevel level, std::string_view line)
{
    constexpr const char* Labels[] = {"info", "warning", "error"};
    std::fprintf(stderr, "%s: %.*s\n", Labels[static_cast<int>(level)], static_cast<int>(line.size()), line.data());
}

}

void Log::Write(LogLevel level, std::string_view line)
{
    if (Runtime* runtime = Runtime::TryCurrent())
        runtime->logger.Write(level, line);
    else if (level != LogLevel::Info)
        Print(level, line);
}

void Logger::Write(LogLevel level, std::string_view line)
{
    if (printsToConsole && level >= filter)
        Print(level, line);
    // A listener that logs must not start a loop.
    if (std::exchange(isWriting, true))
        return;
    // `written` gets lines of every level, `logged` those from `filter` up; a line that a listener
    // logs meanwhile may be printed but is raised to neither.
    written.Raise(level, line);
    if (level >= filter)
        logged.Raise(level, line);
    isWriting = false;
}

}
