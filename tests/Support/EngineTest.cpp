/*
 * Runs an engine inside a test in frames of fixed length and judges its error lines at the end.
 * Each start hooks a listener into the new logger, which fills the lists that the destructor
 * compares with the expected fragments. The other stepping helpers all go through `Step`.
 */
#include "Support/EngineTest.h"

#include "Engine/Data/FileWriter.h"
#include "Engine/Scene/Paths.h"

using namespace Engine;

EngineTest::EngineTest()
{
    Restart();
}

EngineTest::~EngineTest()
{
    // The engine goes first, so that errors logged while it shuts down are judged too.
    runtime.reset();
    for (const std::string& fragment : expectedErrors)
        EXPECT_THAT(errors, testing::Contains(testing::HasSubstr(fragment)));
    for (const std::string& line : errors)
    {
        if (std::ranges::none_of(expectedErrors, [&](auto& fragment) { return line.find(fragment) != line.npos; }))
            ADD_FAILURE() << "unexpected error: " << line;
    }
}

void EngineTest::Restart()
{
    // Without this, the assignment below would build the second engine while the first still
    // lived.
    runtime.reset();
    runtime = std::make_unique<Runtime>();
    runtime->random.seed(1);
    runtime->logger.printsToConsole = false;
    runtime->logger.written.Add([this](LogLevel level, std::string_view line) {
        logLines.emplace_back(line);
        if (level == LogLevel::Error)
            errors.emplace_back(line);
    });
    UseDataFolder(folder.Path());
}

void EngineTest::Step(int frames)
{
    for (int i = 0; i < frames; ++i)
    {
        // As a device would give them time between frames.
        if (FileWriter* writer = TryResolve<FileWriter>())
            writer->WaitUntilIdle();
        runtime->Tick(FrameSeconds);
    }
}

void EngineTest::StepSeconds(float seconds)
{
    // The small subtraction keeps a rounding error from adding a frame: a quotient of 3.0000002
    // gives 3 frames, while 3.3 still gives 4.
    Step(static_cast<int>(std::ceil(seconds / FrameSeconds - 1e-3f)));
}

bool EngineTest::StepUntil(const std::function<bool()>& condition, float seconds)
{
    const double limit = Time::Now() + seconds;
    while (!condition() && Time::Now() < limit)
        Step();
    // Asked once more, so a condition that the last frame fulfils still counts.
    return condition();
}

void EngineTest::RunToEnd(Routine routine)
{
    const RoutineHandle handle = runtime->StartRoutine(std::move(routine));
    EXPECT_TRUE(StepUntil([&] { return !handle.IsRunning(); }, 120)) << "the routine never ended";
}
