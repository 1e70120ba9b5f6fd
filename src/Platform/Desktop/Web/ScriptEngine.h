#pragma once

#include "Engine/Core/Namespaces.h"

#include <array>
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

    explicit ScriptEngine(Host host);
    ScriptEngine(const ScriptEngine&) = delete;
    ~ScriptEngine();

    /// The script's value as a text. A failure is logged as a warning, and gives none.
    std::optional<std::string> Evaluate(std::string_view script);

private:
    static int CallHost(duk_hthread* context);

    Host host;
    /// A member, as the interpreter may leave `CallHost` by a long jump.
    std::optional<std::string> answer;
    duk_hthread* context;
};

}
