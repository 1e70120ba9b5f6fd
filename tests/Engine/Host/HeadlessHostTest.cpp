/*
 * Runs a host through frames and a time skip, then destroys it.
 */
#include "Engine/Host/HeadlessHost.h"

#include "Engine/Scene/Application.h"
#include "Support/EngineTest.h"

namespace Engine
{

TEST(HeadlessHostTest, TheDeviceClockMovesOnlyWithFramesAndSkips)
{
    const TemporaryFolder folder;
    bool hasQuit = false;
    {
        HeadlessHost host({.dataFolder = folder.Path(), .startTime = 1000});
        Service<Application>().quitting.Add([&] { hasQuit = true; });
        host.Step(60);
        host.SkipTime(100);
        // The start at 1000, 2 seconds for the 60 frames, and the 100 skipped.
        EXPECT_NEAR(Time::UnixSeconds(), 1102, 0.001);
        EXPECT_EQ(host.Screenshot().At(749, 1333), Color::Black());
    }
    // The signal comes by the end of the host's block.
    EXPECT_TRUE(hasQuit);
}

}
