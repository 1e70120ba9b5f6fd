#pragma once

#include "Engine/Core/Runtime.h"
#include "Engine/Render/Bitmap.h"

#include <chrono>
#include <filesystem>

namespace Engine
{

/// Runs an engine without a window, on a virtual clock that only `Step` moves.
class HeadlessHost
{
public:
    struct Options
    {
        std::filesystem::path dataFolder;
        std::uint32_t seed = 1;
        /// The device's clock at the first frame, in Unix seconds; by default, now.
        std::optional<double> startTime;
        /// How long the clock stands still for a transfer that shows no end, such as one that the server stalls.
        std::chrono::milliseconds patience{3000};
    };

    explicit HeadlessHost(Options options);
    HeadlessHost(const HeadlessHost&) = delete;
    ~HeadlessHost();

    /// Runs frames without drawing. Before each, transfers under way are given real time to end, and saves to land.
    void Step(int frames = 1);
    /// The screen as the real renderer draws it now.
    Bitmap Screenshot();

    /// Sends the app to the background, or brings it back.
    void SetPaused(bool paused);
    /// Moves the device's clock on without frames, as while the app is away.
    void SkipTime(double seconds) { clockOrigin += seconds; }

    Runtime runtime;
    std::chrono::milliseconds patience;

private:
    void WaitForTransfers();
    void WaitForSaves();

    double clockOrigin;
    /// The transfers that have outlasted the patience, and are no longer waited for.
    int stalledTransfers = 0;
};

}
