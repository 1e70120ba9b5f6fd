/*
 * Names the stage's material types and shaders, and declares how to get a new material, or just
 * the shader, for a type.
 */
#pragma once

#include "Engine/Render/Material.h"

namespace Vestra::Story::Driver
{

enum class MaterialType
{
    GenericImage,
    ScreenFader,
    Character,
    Filter
};

/// The shaders of the stage.
namespace MaterialFactory
{

// Shaders are registered and looked up by these names, so each must differ from the rest.
constexpr std::string_view GenericImageShaderName = "Vestra/StoryDriver/GenericImageShader";
constexpr std::string_view ScreenFaderShaderName = "Vestra/StoryDriver/ScreenFader";
constexpr std::string_view CharacterShaderName = "Vestra/StoryDriver/Character";
constexpr std::string_view FilterShaderName = "Vestra/StoryDriver/Filter";

MaterialPtr Create(MaterialType type);
std::shared_ptr<const Shader> FindShader(MaterialType type);

}

}
