#pragma once

#include "Engine/Render/Material.h"

namespace Engine::BuiltInShaders
{

/// Shrinks a picture, keeping only what is brighter than "_Threshold", with a soft edge of width "_Knee".
constexpr std::string_view Shrink = "Hidden/Shrink";
/// A short blur along "_Step".
constexpr std::string_view Soften = "Hidden/Soften";

/// The clamp, which changes no colour, keeps a software renderer off its fast path: for a texture laid out blue first,
/// that path gets the product with the vertices' colour wrong.
constexpr std::string_view TexturedSource = "vec4 Shade() { return Sample(uv) * clamp(tint, 0.0, 1.0); }";
/// For white vertices: a software renderer copies and blends such a texture several times faster.
constexpr std::string_view UntintedSource = "vec4 Shade() { return Sample(uv); }";
constexpr std::string_view SolidSource = "vec4 Shade() { return tint; }";

std::vector<Shader> All();

}
