/*
 * Ends a scene that has a choice, either by asking the user or by taking an option reserved
 * beforehand. Both ways build their items with the same helper, so a forced answer carries the
 * same text, id, scene code and next scene as a chosen one.
 */
#include "Vestra/Story/Corvalis/Services/Generators/Generators.h"
#include "Vestra/Story/Driver/Commands/TextCommands.h"

namespace Vestra::Story::Corvalis
{
namespace
{

Driver::SelectItemValue CreateSelectItemValue(const StorySceneData& scene, const SelectOption& option)
{
    return {option.text, std::make_shared<SelectItemParam>(option.id, scene.code, option.nextScene)};
}

const SelectOption* FindSelection(const StorySceneData& scene, int id)
{
    // The choice must be present, as this reads it unchecked; Generate tests it first.
    const auto& options = scene.choice->options;
    const auto found = std::ranges::find(options, id, &SelectOption::id);
    return found == options.end() ? nullptr : &*found;
}

}

Driver::DefaultSelectItemData SelectCommandGenerator::CreateSelectItemData(const StorySceneData& scene)
{
    Driver::DefaultSelectItemData data;
    // The character with the lowest position id represents the scene, the first of them on a tie.
    // The check is needed because an empty list has no minimum to read.
    if (!scene.characters.empty())
        data.charaCode = std::ranges::min_element(scene.characters, {}, &Character::positionId)->charaCd;
    data.message = scene.speech.text;
    data.speaker = scene.speech.speaker;
    data.voice = scene.speech.VoiceName();
    for (const SelectOption& option : scene.choice.value_or(Choices()).options)
        data.values.push_back(CreateSelectItemValue(scene, option));
    return data;
}

Commands SelectCommandGenerator::Generate(const StorySceneData& scene, int reservedSelectionId)
{
    if (!scene.choice)
        return {};
    // A reserved id that matches no option is ignored, and the user is asked as usual.
    if (const SelectOption* reserved = FindSelection(scene, reservedSelectionId))
        return Commands::Of<Driver::ForceSelectCommand>(CreateSelectItemValue(scene, *reserved));
    return Commands::Of<Driver::SelectCommand>(
        std::make_shared<Driver::DefaultSelectItemData>(CreateSelectItemData(scene)));
}

}
