/*
 * Drives the engine for a caller without a window, one fixed frame at a time. Before each frame,
 * transfers get a bounded stretch of real time and file writes run to their end, so what the frame
 * sees depends little on how fast the machine is. The runtime's clock then moves by exactly one
 * frame length.
 */
#include "Engine/Host/HeadlessHost.h"

#include "Engine/Core/Heap.h"
#include "Engine/Data/FileWriter.h"
#include "Engine/Net/Http.h"
#include "Engine/Render/Graphics.h"
#include "Engine/Scene/Application.h"
#include "Engine/Scene/Input.h"
#include "Engine/Scene/Paths.h"
#include "Engine/Scene/Screen.h"

namespace Engine
{

HeadlessHost::HeadlessHost(Options options)
    : patience(options.patience), clockOrigin(options.startTime.value_or(std::floor(Time::UnixSeconds())))
{
    Heap::Prepare();
    runtime.random.seed(options.seed);
    // The origin plus the virtual time: with an origin of 1000, thirty frames at 30 a second bring
    // it to 1001. `SkipTime` moves only the origin, so the frame clock doesn't notice it.
    runtime.clock.wallClock = [this] { return clockOrigin + runtime.clock.now; };
    UseDataFolder(options.dataFolder);
    Service<Input>();
}

HeadlessHost::~HeadlessHost()
{
    Service<Application>().quitting.Raise();
}

void HeadlessHost::Step(int frames)
{
    for (int frame = 0; frame < frames; ++frame)
    {
        WaitForTransfers();
        WaitForSaves();
        const int rate = Service<Screen>().targetFrameRate;
        runtime.Tick(1.0f / static_cast<float>(rate > 0 ? rate : 30));
    }
}

void HeadlessHost::WaitForTransfers()
{
    Http* http = TryResolve<Http>();
    if (!http)
        return;
    // Some transfers given up on may have ended since. With 2 given up and 1 still active the
    // count falls to 1, so a new transfer makes 2 active and is waited for.
    stalledTransfers = std::min(stalledTransfers, http->ActiveTransfers());
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (http->ActiveTransfers() > stalledTransfers && std::chrono::steady_clock::now() < deadline)
        http->Wait(std::chrono::milliseconds(10));
    stalledTransfers = http->ActiveTransfers();
}

void HeadlessHost::WaitForSaves()
{
    if (FileWriter* writer = TryResolve<FileWriter>())
        writer->WaitUntilIdle();
}

Bitmap HeadlessHost::Screenshot()
{
    return Graphics::CaptureScreen();
}

void HeadlessHost::SetPaused(bool paused)
{
    Application& application = Service<Application>();
    application.focused.Raise(!paused);
    application.paused.Raise(paused);
}

}
