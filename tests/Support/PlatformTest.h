/*
 * Installs the desktop services when the fixture is built and again after each restart, so a test
 * that restarts its engine keeps them bound.
 */
#pragma once

#include "Platform/Desktop/Desktop.h"
#include "Platform/Desktop/SystemSheets.h"
#include "Support/EngineTest.h"

/// An engine with the desktop stand-ins bound.
class PlatformTest : public EngineTest
{
protected:
    PlatformTest() { Platform::Desktop::Install(); }

    void Restart()
    {
        EngineTest::Restart();
        Platform::Desktop::Install();
    }

    static Platform::Desktop::SystemSheets& Sheets() { return Engine::Service<Platform::Desktop::SystemSheets>(); }
};
