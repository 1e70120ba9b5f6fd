/*
 * Carries out one line of text on a `Player` and gives the answer as JSON. `RunCommand` cuts the
 * line at its first space, and `Dispatch` looks the first word up among `Queries`, whose functions
 * return what they read, then among `Steps`, which act and return nothing. A failure thrown along
 * the way, by the number parsing here or by the player, ends in `RunCommand` as an answer whose
 * "ok" is false.
 */
#include "tools/playtest/Drive.h"

#include "Engine/Data/Numbers.h"
#include "Engine/Data/Strings.h"
#include "sandbox/Commands.h"

namespace Playtest
{

namespace
{

using Sandbox::ListOf;

/// Empty unless the text is exactly that many numbers.
std::vector<float> Numbers(const std::string& text, std::size_t count)
{
    // Empty words are dropped, so "10  20" with two spaces still gives two numbers.
    std::vector<float> numbers;
    for (const std::string& word : Strings::Split(text, " ", Strings::Empty::Drop))
    {
        const std::optional<float> number = ParseFloat(word);
        if (!number)
            return {};
        numbers.push_back(*number);
    }
    // An empty result is the only sign of failure, so callers must ask for at least one number: a
    // count of 0 would look the same as bad text.
    return numbers.size() == count ? numbers : std::vector<float>();
}

std::vector<float> RequireNumbers(const std::string& text, std::size_t count)
{
    std::vector<float> numbers = Numbers(text, count);
    if (numbers.empty())
        throw Failure(fmt::format("expected {} number(s), not '{}'", count, text));
    return numbers;
}

JsonObject Describe(const Control& control)
{
    const Rect& r = control.rect;
    const JsonArray rect{std::lround(r.x), std::lround(r.y), std::lround(r.width), std::lround(r.height)};
    return {{"path", control.path}, {"text", control.text}, {"rect", rect}};
}

JsonObject State(Player& player, const std::string&)
{
    // The controls are listed only while the view takes input; otherwise the key stays, with an
    // empty array.
    return {{"scene", View::Scene()},
            {"dialogs", ListOf(View::Dialogs())},
            {"input", View::TakesInput()},
            {"controls", View::TakesInput() ? ListOf(View::Controls(), Describe) : JsonArray()},
            {"texts", ListOf(View::Texts())},
            {"errors", ListOf(player.Errors())}};
}

JsonObject Requests(Player& player, const std::string&)
{
    JsonArray requests;
    for (const Sandbox::LoggedRequest& request : player.server.Requests())
    {
        // Logged requests without an action are left out of the answer.
        if (!request.action.empty())
            requests.push_back({{"action", request.action}, {"data", request.data}, {"status", request.status}});
    }
    return {{"requests", requests}};
}

void Tap(Player& player, const std::string& target)
{
    // Exactly two numbers make a point: "120 340" taps there, while "Start" or "120" is taken as a
    // control's name.
    if (const auto point = Numbers(target, 2); !point.empty())
        player.Tap(Vec2(point[0], point[1]));
    else
        player.Tap(target);
}

void Drag(Player& player, const std::string& points)
{
    const auto n = RequireNumbers(points, 4);
    player.Drag({n[0], n[1]}, {n[2], n[3]});
}

void Step(Player& player, const std::string& frames)
{
    // Without an argument one frame passes. The cast drops a fraction, so "2.9" steps two frames.
    player.Step(frames.empty() ? 1 : static_cast<int>(RequireNumbers(frames, 1)[0]));
}

JsonObject ControlServer(Player& player, const std::string& line)
{
    return {{"result", Sandbox::RunCommand(player.server, line)}};
}

using Text = const std::string&;

const std::map<std::string, JsonObject (*)(Player&, Text)> Queries = {
    {"state", State},
    {"requests", Requests},
    {"fault", ControlServer},
    {"clock", [](Player& player, Text time) { return ControlServer(player, "clock " + time); }},
};

const std::map<std::string, void (*)(Player&, Text)> Steps = {
    {"tap", Tap},
    {"drag", Drag},
    {"step", Step},
    {"type", [](Player& player, Text text) { player.Type(text); }},
    {"back", [](Player& player, Text) { player.Back(); }},
    {"background", [](Player& player, Text seconds) { player.Background(RequireNumbers(seconds, 1)[0]); }},
    {"settle", [](Player& player, Text) { player.Settle(); }},
    {"open", [](Player& player, Text scene) { player.Open(scene); }},
    {"shot", [](Player& player, Text file) { player.Shot(file); }},
};

JsonObject Dispatch(Player& player, const std::string& command, const std::string& argument)
{
    if (const auto query = Queries.find(command); query != Queries.end())
        return query->second(player, argument);
    const auto step = Steps.find(command);
    if (step == Steps.end())
        throw Failure(fmt::format("unknown command '{}'", command));
    step->second(player, argument);
    return {};
}

}

JsonObject RunCommand(Player& player, std::string_view line)
{
    // Without a space, `find` gives `npos`, which `min` turns into the line's length. For "tap
    // Start" the command ends at 3 and the argument begins at 4; for "back" both cuts fall at 4,
    // which leaves the argument empty and keeps `substr` within its range.
    const std::size_t space = std::min(line.find(' '), line.size());
    try
    {
        JsonObject answer{{"ok", true}};
        const std::string argument(line.substr(std::min(space + 1, line.size())));
        for (auto& [key, value] : Dispatch(player, std::string(line.substr(0, space)), argument))
            answer[key] = std::move(value);
        return answer;
    }
    catch (const std::exception& error)
    {
        return {{"ok", false}, {"error", error.what()}};
    }
}

}
