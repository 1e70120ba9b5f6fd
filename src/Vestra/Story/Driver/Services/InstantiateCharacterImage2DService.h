#pragma once

#include "Vestra/Story/Driver/Images/CharacterImage2D.h"

namespace Vestra::Story::Driver::InstantiateCharacterImage2DService
{

struct Request
{
    std::string imageName;
    int distance = 0;
    std::string sizeCd;
    Ref<SceneObject> characterTemplate;
    CharacterTextures textures;
    std::string_view faceAtlas;
    Ref<SceneObject> parent;
};

/// A hidden character; empty when the template has no `CharacterImage2D` or the face atlas cannot be read.
Ref<INovelImage> Instantiate(const Request& request);

/// The expressions in the order of their first frames; none when the atlas is damaged.
std::optional<std::vector<FaceExpression>> ParseCharacterFaceExpression(std::string_view faceAtlas);
/// The same, and none when a frame reaches outside the face's texture, which is damage too.
std::optional<std::vector<FaceExpression>> ParseFaceAtlasOf(std::string_view faceAtlas, const Texture& face);

/// Gives it the expression "no", and has it blink.
void SetupCharacter(CharacterImage2D& character, const CharacterTextures& textures,
                    std::vector<FaceExpression> expressions, std::string_view sizeCd, int distance);

}
