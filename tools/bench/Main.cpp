/*
 * Runs the benchmark groups and prints their figures on standard output. Given a group's name, it
 * measures that group in this process; given none, it starts itself once for each group and merges
 * the answers of these children. `--read-master` takes precedence over both and prints a bare
 * number.
 */
#include "Engine/Core/Heap.h"
#include "tools/bench/Inside.h"
#include "tools/bench/Outside.h"
#include "tools/bench/Process.h"

#include <CLI/CLI.hpp>

namespace
{

using namespace Bench;
using namespace Engine;

using Measurement = std::pair<std::string, JsonObject (*)()>;

const std::vector<Measurement> Measurements = {
    {"client", MeasureClient},     {"home", MeasureHome},     {"frames", MeasureFrames}, {"draw", MeasureDraw},
    {"master", MeasureMasterRead}, {"growth", MeasureGrowth}, {"road", MeasureRoad},     {"lists", MeasureLists},
};

/// Each in a process of its own, so that none warms the memory for the next.
JsonObject MeasureAll()
{
    JsonObject figures;
    for (const auto& [name, measure] : Measurements)
    {
        Process process({Sibling("bench"), name});
        // The child's first line is its whole answer, so measurements must keep their remarks on
        // standard error. A child that fails prints no line, and ReadLine then ends the whole run.
        const Json answer = ParseJson(process.ReadLine()).value();
        process.WaitForEnd();
        // A figure that two groups take, as the screens at rest, keeps the worst.
        for (const auto& [key, value] : answer.as_object())
        {
            const double figure = std::round(value.as_double() * 1000) / 1000;
            const auto* earlier = figures.if_contains(key);
            // Both "client" and "home" give `still_cpu_percent`: 1.2 from one and 0.8 from the
            // other leave 1.2.
            figures[key] = earlier ? std::max(earlier->as_double(), figure) : figure;
        }
    }
    return figures;
}

}

int main(int argc, char** argv)
{
    Heap::Prepare();
    std::string only;
    std::filesystem::path answer;
    CLI::App app("Measures the client's speed and memory, and prints the figures as one JSON object.");
    app.add_option("only", only, "Just these figures")->check(CLI::IsMember(Measurements));
    app.add_option("--read-master", answer, "Time one read of this card master answer")->check(CLI::ExistingFile);
    CLI11_PARSE(app, argc, argv);

    try
    {
        // Without a name nothing matches and `chosen` stays at the end, which selects the full run
        // below. The parser has already refused unknown names.
        const auto chosen = std::ranges::find(Measurements, only, &Measurement::first);
        if (!answer.empty())
            fmt::print("{}\n", ReadMaster(answer));
        else
            fmt::print("{}\n", WriteJson(chosen == Measurements.end() ? MeasureAll() : chosen->second()));
        return EXIT_SUCCESS;
    }
    catch (const std::exception& error)
    {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
}
