#pragma once

#include "Engine/Core/Namespaces.h"

#include <fmt/format.h>

#include <exception>
#include <functional>
#include <string_view>

namespace Engine
{

enum class LogLevel
{
    Info,
    Warning,
    Error
};

namespace Log
{

/// Hands the line to the running engine's `Logger`; without one, warnings and errors go to standard error.
void Write(LogLevel level, std::string_view line);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args)
{
    Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args)
{
    Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args)
{
    Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

}

/// The edge of a hook, routine or callback: a failure inside is logged and the frame goes on.
template <class Function>
void CatchAndLog(std::string_view where, Function&& function)
{
    try
    {
        function();
    }
    catch (const std::exception& error)
    {
        Log::Error("{}: {}", where, error.what());
    }
}

}
