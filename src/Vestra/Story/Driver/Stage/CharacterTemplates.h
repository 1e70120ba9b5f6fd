#pragma once

#include "Engine/Core/SceneObject.h"

namespace Vestra::Story::Driver::CharacterTemplates
{

/// For the stage, and for a screen's own interface, where it is drawn in the order of the tree.
constexpr std::string_view CharacterTemplateName = "CharacterTemplate", UICharacterTemplateName = "UICharacterTemplate";

/// One of the two, from the built-in resources.
Ref<SceneObject> Load(std::string_view name);

}
