/*
 * Holds the fragment code of the built-in shaders and lists them with their blending, defaults and
 * hints. Each source defines `Shade`, and its uniforms are set by name through the material.
 */
#include "Engine/Render/BuiltInShaders.h"

namespace Engine::BuiltInShaders
{

namespace
{

constexpr const char* GreyOutSource = R"(
uniform float _Brightness;

vec4 Shade()
{
    vec4 color = Sample(uv) * tint;
    return vec4(vec3(dot(color.rgb, vec3(0.299, 0.587, 0.114)) * _Brightness), color.a);
})";

// The centre is sampled once and each further weight serves two samples, nineteen in all, so
// brightness holds when the first weight plus twice the others makes 1.
constexpr const char* GaussianBlurSource = R"(
uniform float _Weights[10];
uniform vec4 _Offsets;

vec4 Shade()
{
    vec4 sum = Sample(uv) * _Weights[0];
    for (int i = 1; i < 10; ++i)
        sum += (Sample(uv + _Offsets.xy * float(i)) + Sample(uv - _Offsets.xy * float(i))) * _Weights[i];
    return sum * tint;
})";

// With threshold 1 and knee 0.5, brightness 0.5 keeps nothing, 1 keeps about 0.125 and 2 keeps 1.
// The tiny added or least values prevent division by zero for a zero knee or a black pixel.
constexpr const char* ShrinkSource = R"(
uniform float _Threshold;
uniform float _Knee;

vec4 Shade()
{
    vec2 reach = TexelSize() * 1.5;
    vec3 color = (Sample(uv + reach) + Sample(uv - reach) + Sample(uv + vec2(reach.x, -reach.y)) +
                  Sample(uv + vec2(-reach.x, reach.y))).rgb * 0.25;
    float brightness = max(color.r, max(color.g, color.b));
    float soft = clamp(brightness - _Threshold + _Knee, 0.0, 2.0 * _Knee);
    float kept = max(soft * soft / (4.0 * _Knee + 0.0001), brightness - _Threshold);
    return vec4(color * kept / max(brightness, 0.0001), 1.0);
})";

// Nine taps from five samples, by sampling between texels.
constexpr const char* SoftenSource = R"(
uniform vec4 _Step;

vec4 Shade()
{
    vec2 near = _Step.xy * 1.385, far = _Step.xy * 3.231;
    return Sample(uv) * 0.228 + (Sample(uv + near) + Sample(uv - near)) * 0.316 +
           (Sample(uv + far) + Sample(uv - far)) * 0.07;
})";

}

// The last three leave `keepsClear` unset: a blur can carry neighbours' colour into a clear texel,
// and `Shrink` writes alpha 1 throughout.
std::vector<Shader> All()
{
    const auto plain = [](const Material&) { return std::optional(Color::White()); };
    const auto always = [](const Material&) { return true; };
    return {
        {.name{Shader::Default}, .source{TexturedSource}, .asPlainTint = plain, .keepsClear = always},
        {.name{Shader::Additive},
         .source{TexturedSource},
         .blend = BlendMode::Additive,
         .asPlainTint = plain,
         .keepsClear = always},
        {.name{Shader::GreyOut},
         .source = GreyOutSource,
         .setDefaults = [](Material& material) { material.SetFloat("_Brightness", 1); },
         .keepsClear = always},
        {.name{Shader::GaussianBlur}, .source = GaussianBlurSource},
        {.name{Shrink}, .source = ShrinkSource},
        {.name{Soften}, .source = SoftenSource},
    };
}

}
