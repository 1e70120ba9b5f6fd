#pragma once

#include "Engine/Core/Runtime.h"
#include "Engine/Data/TemporaryFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

using Engine::TemporaryFolder;

/// A running engine with its own data folder. Any error line that the test does not expect fails it.
class EngineTest : public testing::Test
{
protected:
    static constexpr float FrameSeconds = 1.0f / 30;

    EngineTest();
    ~EngineTest() override;

    void Step(int frames = 1);
    void StepSeconds(float seconds);
    /// Steps until the condition holds; false when it has not after that many seconds of frame time.
    [[nodiscard]] bool StepUntil(const std::function<bool()>& condition, float seconds = 10);
    /// Starts a routine and steps until it has ended.
    void RunToEnd(Engine::Routine routine);

    /// The test must log an error line that contains this, before or after the call, and may log several.
    void ExpectError(std::string fragment) { expectedErrors.push_back(std::move(fragment)); }
    /// Shuts the engine down and starts a new one on the same data folder.
    void Restart();

    TemporaryFolder folder;
    /// Every line logged, of any level.
    std::vector<std::string> logLines;
    std::unique_ptr<Engine::Runtime> runtime;

private:
    std::vector<std::string> errors;
    std::vector<std::string> expectedErrors;
};
