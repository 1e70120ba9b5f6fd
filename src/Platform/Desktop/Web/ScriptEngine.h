#pragma once

#include "Engine/Core/Namespaces.h"

#include <array>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>

struct duk_hthread;

namespace Platform::Desktop::Web
{

/// An ECMAScript 5 interpreter whose only way out is the global function `__host`, which takes and gives strings.
class ScriptEngine
{
public:
    using Arguments = std::array<std::string, 4>;
    /// None is `null` to the script.
    using Host = std::function<std::optional<std::string>(const Arguments&)>;

    static constexpr std::chrono::seconds TimeLimit{1};

    explicit ScriptEngine(Host host);
    ScriptEngine(const ScriptEngine&) = delete;
    ~ScriptEngine();

    /// The script's value as a text. A failure is logged as a warning, and gives none.
    /// A script that outlasts the time limit is stopped, and no other runs after it.
    std::optional<std::string> Evaluate(std::string_view script);
    /// For the interpreter, which asks now and then.
    bool IsOverdue();

private:
    static int CallHost(duk_hthread* context);

    Host host;
    /// A member, as the interpreter may leave `CallHost` by a long jump.
    std::optional<std::string> answer;
    std::chrono::steady_clock::time_point deadline = std::chrono::steady_clock::time_point::max();
    bool isStopped = false;
    duk_hthread* context;
};

}
