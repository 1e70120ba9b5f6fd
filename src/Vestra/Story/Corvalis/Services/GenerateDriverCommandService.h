#pragma once

#include "Vestra/Story/Corvalis/Services/Commands.h"

#include <functional>
#include <optional>

namespace Vestra::Story::Corvalis
{

struct StorySceneData;

/// The commands of one scene. Each step's are made only when the driver gets to it.
class SceneCommands
{
public:
    using Step = std::function<Commands(const StorySceneData&)>;

    SceneCommands() = default;
    SceneCommands(const StorySceneData& scene, std::deque<Step> steps) : scene(&scene), steps(std::move(steps)) {}

    /// None at the end; a null command is an empty entry.
    std::optional<Driver::CommandPtr> Next();

private:
    const StorySceneData* scene = nullptr;
    std::deque<Step> steps;
    Commands ready;
};

namespace GenerateDriverCommandService
{

SceneCommands GetCommands(const StorySceneData& scene [[clang::lifetimebound]], int reservedSelectionId,
                          std::function<bool()> willPause);

}

}
