#pragma once

#include "Vestra/Story/Corvalis/Models/SceneParts.h"
#include "Vestra/Story/Driver/Choices/SelectItem.h"

namespace Vestra::Story::Corvalis
{

/// One line of a story, with all that happens round it.
struct StorySceneData
{
    static StorySceneData Create(const IScenes& scene, const JsonObject& popupSource,
                                 const Common::ICharaMst& charaMst);

    std::string code;
    /// Empty for the last scene.
    std::string nextSceneCode;
    float autoPlayWaitSeconds = 0;
    ScreenEffect effect;
    TextWindowShake windowShake;
    Speech speech;
    std::vector<Character> characters;
    std::optional<Background> background;
    std::optional<Bgm> bgmData;
    std::optional<Se> seData;
    std::vector<AnimationEffect> animationEffects;
    std::vector<Popup> popups;
    std::optional<Choices> choice;
    std::optional<CutIn> cutInData;
    std::optional<Title> titleData;
    std::string particle, weather;
    std::optional<MovieFile> movieFileData;
};

/// The option that was picked.
struct SelectItemParam : Driver::ISelectItemParameter
{
    SelectItemParam(int id, std::string sceneCode, std::string nextSceneCode)
        : id(id), sceneCode(std::move(sceneCode)), nextSceneCode(std::move(nextSceneCode))
    {
    }

    int id;
    /// The scene that asked.
    std::string sceneCode;
    std::string nextSceneCode;
};

}
