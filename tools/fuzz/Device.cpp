/*
 * Gives the fuzz targets a runtime that starts afresh with a fixed random seed and advances by
 * frames of a thirtieth of a second.
 */
#include "tools/fuzz/Device.h"

#include "Engine/Core/Container.h"
#include "Engine/Data/FileWriter.h"
#include "Engine/Data/Files.h"
#include "Engine/Scene/Paths.h"

namespace Fuzz
{

void Device::Restart()
{
    runtime.emplace();
    runtime->random.seed(1);
    runtime->logger.printsToConsole = false;
    UseDataFolder(Folder());
}

void Device::RestartWith(const std::string& fileName, std::string_view bytes)
{
    // The old runtime is gone before its folder is emptied, and the new one finds just this file
    // there.
    runtime.reset();
    Files::Remove(Folder());
    Files::Write(Folder() / fileName, bytes);
    Restart();
}

void Device::Step(int frames)
{
    for (int frame = 0; frame < frames; ++frame)
        runtime->Tick(1.0f / 30);
}

bool Device::Run(Routine routine, int frames)
{
    const RoutineHandle handle = runtime->StartRoutine(std::move(routine));
    for (int frame = 0; frame < frames && handle.IsRunning(); ++frame)
        Step();
    // False means that the frames ran out first.
    return !handle.IsRunning();
}

void Device::FinishSaves()
{
    if (FileWriter* writer = TryResolve<FileWriter>())
        writer->Finish();
}

}
