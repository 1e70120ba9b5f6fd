#pragma once

#include "Engine/Core/Runtime.h"
#include "Engine/Data/TemporaryFolder.h"

#include <optional>

namespace Fuzz
{

using namespace Engine;

/// A silent engine with a data folder of its own, for the targets to run on.
class Device
{
public:
    Device() { Restart(); }

    /// Starts a new engine on the same files.
    void Restart();
    /// Starts a new engine whose data folder holds only this file.
    void RestartWith(const std::string& fileName, std::string_view bytes);
    void Step(int frames = 1);
    /// Steps until the routine ends; false when it still runs after that many frames.
    bool Run(Routine routine, int frames = 300);
    /// Lands the saves that an input started, so that none is still under way when the next input or the exit comes.
    void FinishSaves();

    const std::filesystem::path& Folder() const { return folder.Path(); }

private:
    TemporaryFolder folder;
    std::optional<Runtime> runtime;
};

}
