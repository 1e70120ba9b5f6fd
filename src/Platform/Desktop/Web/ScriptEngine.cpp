/*
 * Runs a page's scripts in a Duktape heap and passes their `__host` calls to the C++ host
 * function. The heap carries the engine's pointer as its user data, by which the C callbacks find
 * their way back. Evaluate sets a deadline, and both IsScriptOverdue and CallHost check it through
 * IsOverdue.
 */
#include "Platform/Desktop/Web/ScriptEngine.h"

#include "Engine/Core/Log.h"
#include "Engine/Data/Unicode.h"

#include <duktape.h>

bool IsScriptOverdue(void* engine)
{
    return static_cast<Platform::Desktop::Web::ScriptEngine*>(engine)->IsOverdue();
}

namespace Platform::Desktop::Web
{

namespace
{

/// The interpreter keeps a character beyond the basic plane as two surrogates of three bytes each.
std::string JoinSurrogates(std::string_view text)
{
    // Gives the surrogate that starts at this byte, or 0 if there is none of the wanted half. The
    // bytes ED A0 BD give D83D, a first half, and ED B8 80 give DE00, a second.
    const auto surrogateAt = [text](std::size_t at, char16_t first) -> char16_t {
        if (at + 3 > text.size() || text[at] != '\xED')
            return 0;
        const auto unit = static_cast<char16_t>(0xD000 | (text[at + 1] & 0x3F) << 6 | (text[at + 2] & 0x3F));
        return (unit & 0xFC00) == first ? unit : 0;
    };

    std::string joined;
    for (std::size_t at = 0; at < text.size();)
    {
        const std::u16string pair{surrogateAt(at, 0xD800), surrogateAt(at + 3, 0xDC00)};
        const bool isPair = pair[0] && pair[1];
        // A half without its partner is copied unchanged, byte by byte.
        joined += isPair ? Unicode::ToUtf8(pair) : std::string(1, text[at]);
        at += isPair ? 6 : 1;
    }
    return joined;
}

std::string TextAt(duk_context* context, duk_idx_t index)
{
    // Duktape's safe conversion turns an error thrown by the value's own `toString` into text, so
    // it cannot escape from here.
    duk_size_t length = 0;
    const char* text = duk_safe_to_lstring(context, index, &length);
    return JoinSurrogates({text, length});
}

}

ScriptEngine::ScriptEngine(Host host)
    : host(std::move(host)), context(duk_create_heap(nullptr, nullptr, nullptr, this, nullptr))
{
    // With a fixed count of four, Duktape fills missing arguments with undefined and drops extra
    // ones, so CallHost can read indices 0 to 3.
    duk_push_c_function(context, CallHost, std::tuple_size_v<Arguments>);
    duk_put_global_string(context, "__host");
}

ScriptEngine::~ScriptEngine()
{
    // Finalisers run now, when the page is half gone.
    isStopped = true;
    // As the flag is set, a finaliser's call to `__host` is refused before it reaches the host.
    duk_destroy_heap(context);
}

std::optional<std::string> ScriptEngine::Evaluate(std::string_view script)
{
    if (script.empty())
        return "";
    if (isStopped)
        return std::nullopt;
    // Each script gets the whole time limit anew.
    deadline = std::chrono::steady_clock::now() + TimeLimit;
    const bool failed = duk_peval_lstring(context, script.data(), script.size()) != 0;
    // The protected call leaves either the result or the error on the stack, so one read and one
    // pop serve both.
    std::string value = TextAt(context, -1);
    duk_pop(context);
    if (!failed)
        return value;
    Log::Warning("A page's script failed: {}", value);
    return std::nullopt;
}

bool ScriptEngine::IsOverdue()
{
    // Once set, the flag stays, so a script that catches the error is stopped again at the next
    // check.
    isStopped = isStopped || std::chrono::steady_clock::now() > deadline;
    return isStopped;
}

int ScriptEngine::CallHost(duk_context* context)
{
    duk_memory_functions memory;
    duk_get_memory_functions(context, &memory);
    auto& self = *static_cast<ScriptEngine*>(memory.udata);
    // The interpreter asks only every so many instructions, which is too seldom for a loop of slow calls.
    if (self.IsOverdue())
        return DUK_RET_RANGE_ERROR;

    // Cleared first, so that a host call that fails gives null and not the previous answer.
    self.answer.reset();
    CatchAndLog("page script", [&] {
        self.answer = self.host({TextAt(context, 0), TextAt(context, 1), TextAt(context, 2), TextAt(context, 3)});
    });
    if (self.answer)
        duk_push_lstring(context, self.answer->data(), self.answer->size());
    else
        duk_push_null(context);
    return 1;
}

}
