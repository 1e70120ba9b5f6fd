#include "Engine/Core/Log.h"

void Engine::Log::Write(LogLevel level, std::string_view line)
{
    if (level != LogLevel::Info)
        fmt::print(stderr, "{}\n", line);
}
