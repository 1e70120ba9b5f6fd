/*
 * Builds the stage's materials and describes their shaders. Create asks FindShader, which has
 * Describe pick a name, a source and callbacks, registers the result and looks it up by name. The
 * callbacks read a material's current properties: Definitions switches on the parts of ImageSource
 * that it needs, while ImageTint, ConfinedToCover and KeepsClear report where simpler drawing will
 * do. They share tests such as IsSlanted, so a new effect in the source needs its test in
 * Definitions and, if it samples elsewhere, in KeepsClear.
 */
#include "Vestra/Story/Driver/Images/MaterialFactory.h"

namespace Vestra::Story::Driver::MaterialFactory
{

namespace
{

// Pictures and characters share this source; `Definitions` names the outline colour that each uses.
constexpr const char* ImageSource = R"(
uniform float _Opaque;
uniform float _Brightness;
uniform int _ChangeColorFlag;
uniform float _ChangeColorRatio;
uniform int _SaturationFlag;
uniform vec4 _SaturationColor;
uniform float _SaturationRatio;
uniform float _SlantRadian;
uniform float _BlendRatio;
uniform vec4 _BlendUVOffset;

vec2 Slanted(vec2 at)
{
    vec2 fromCentre = (at - 0.5) / TexelSize();
    float c = cos(_SlantRadian), s = sin(_SlantRadian);
    return mat2(c, s, -s, c) * fromCentre * TexelSize() + 0.5;
}

#ifdef RECOLOURED
vec4 Recoloured(vec4 color)
{
    float grey = dot(color.rgb, vec3(0.299, 0.587, 0.114));
    vec3 changed = _ChangeColorFlag == 1 ? vec3(grey)
                 : _ChangeColorFlag == 2 ? min(grey * vec3(1.12, 0.9, 0.64), color.a)
                 : _ChangeColorFlag == 3 ? color.a - color.rgb
                 : color.rgb;
    color.rgb = mix(color.rgb, changed, _ChangeColorRatio) * _Brightness;
    color.rgb = mix(color.rgb, _SaturationColor.rgb * color.a, _SaturationRatio * float(_SaturationFlag));
    return color;
}
#endif

#ifdef OUTLINE_COLOR
uniform vec4 OUTLINE_COLOR;
uniform int _OutlineSize;

// The strength is the colour's alpha alone: an outline that was skipped to its end comes with a ratio of 0.
vec4 Outline(vec2 at)
{
    vec2 reach = TexelSize() * float(_OutlineSize);
    float near = 0.0;
    for (int i = 0; i < 8; ++i)
        near += Sample(at + reach * vec2(cos(float(i) * 0.7854), sin(float(i) * 0.7854))).a;
    return vec4(OUTLINE_COLOR.rgb, 1.0) * min(near * 0.4, 1.0) * sqrt(OUTLINE_COLOR.a);
}
#endif

#ifdef COVERED
uniform sampler2D _CoverTex;
uniform vec4 _CoverArea;
uniform vec4 _CoverUv;

// A translucent body must not show through the face that lies on it.
float Covered(vec2 at)
{
    vec2 within = (at - _CoverArea.xy) / _CoverArea.zw;
    if (any(lessThan(within, vec2(0.0))) || any(greaterThan(within, vec2(1.0))))
        return 0.0;
    return step(0.99, texture(_CoverTex, _CoverUv.xy + within * _CoverUv.zw).a);
}
#endif

vec4 Shade()
{
    vec2 at = uv;
#ifdef SLANTED
    at = Slanted(at);
#endif
    vec4 color = Sample(at);
#ifdef BLENDED
    color = mix(color, Sample(at + _BlendUVOffset.xy), _BlendRatio);
#endif
#ifdef RECOLOURED
    color = Recoloured(color);
#else
    color.rgb *= _Brightness;
#endif
#ifdef OUTLINE_COLOR
    color += Outline(at) * (1.0 - color.a);
#endif
#ifdef COVERED
    color *= 1.0 - Covered(at);
#endif
    // The clamp, which changes no colour, keeps a software renderer off its fast path, which gets this product wrong
    // for a texture laid out blue first.
    return color * clamp(tint, 0.0, 1.0) * _Opaque;
})";

// The result carries colour already multiplied by alpha: red at alpha 0.5 comes out as (0.5, 0, 0,
// 0.5) before the tint.
constexpr const char* ColorSource = R"(
uniform vec4 _Color;

vec4 Shade()
{
    return vec4(_Color.rgb, 1.0) * _Color.a * tint;
})";

/// The white filter is a haze: the stage stays visible through it.
constexpr float HazeStrength = 0.45f;
constexpr int HazeFilter = 2;

// The lambdas in ImageShader keep copies of these pointers, so they must point to strings that
// last, as literals do.
struct OutlineNames
{
    const char* flag;
    const char* color;
};

// A colour change at ratio 0 mixes nothing in, so it needs no code; the tint counts by its flag
// alone. Colours in the source are already multiplied by alpha, which is why its negative is
// color.a - color.rgb.
bool IsRecoloured(const Material& material)
{
    return (material.GetInt("_ChangeColorFlag") > 0 && material.GetFloat("_ChangeColorRatio") > 0) ||
           material.GetInt("_SaturationFlag") != 0;
}

bool IsSlanted(const Material& material)
{
    return material.GetInt("_SlantFlag") != 0;
}

// At full opacity the body cannot show through the face, so the cover is left out.
bool IsCovered(const Material& material)
{
    return material.GetTexture("_CoverTex") && material.GetFloat("_Opaque") < 1;
}

bool IsBlended(const Material& material)
{
    return material.GetInt("_BlendFlag") != 0 && material.GetFloat("_BlendRatio") > 0;
}

/// The face is a hard-edged patch inside the body, and has no outline of its own.
bool IsOutlined(const Material& material, OutlineNames outline)
{
    // The outline's strength goes with the square root of its alpha, so alpha 0 draws nothing and
    // can skip the eight samples.
    return material.GetInt(outline.flag) > 0 && material.GetColor(outline.color).a > 0 &&
           material.GetInt("_AlphaBinarization") == 0;
}

// Each line matches an #ifdef in ImageSource. OUTLINE_COLOR is both the switch and the name of the
// colour uniform. An empty result means a plain texture times brightness, opacity and tint, which
// ImageTint relies on.
std::string Definitions(const Material& material, OutlineNames outline)
{
    std::string lines;
    if (IsRecoloured(material))
        lines += "#define RECOLOURED\n";
    if (IsSlanted(material))
        lines += "#define SLANTED\n";
    if (IsBlended(material))
        lines += "#define BLENDED\n";
    if (IsCovered(material))
        lines += "#define COVERED\n";
    if (IsOutlined(material, outline))
        lines += std::string("#define OUTLINE_COLOR ") + outline.color + "\n";
    return lines;
}

/// Recolouring, brightness, the face's cover and the tint all scale a clear texel to clear; a slant and a blend sample
/// elsewhere, and an outline draws round the figure.
bool KeepsClear(const Material& material, OutlineNames outline)
{
    return !IsSlanted(material) && !IsBlended(material) && !IsOutlined(material, outline);
}

/// Only the face's patch of a body needs the face's picture. A slant turns where the body is looked up, and so where
/// the face falls on it.
std::optional<Shader::Confined> ConfinedToCover(const Material& material)
{
    if (!IsCovered(material) || IsSlanted(material))
        return std::nullopt;
    // Without a cover texture IsCovered is false, so this copy draws the body with the cover code
    // left out and is not confined again.
    const MaterialPtr elsewhere = material.CloneWith("_CoverTex", TexturePtr());
    const Vec4 area = material.GetVector("_CoverArea"), cover = material.GetVector("_CoverUv");
    return Shader::Confined{.uv{area.x, area.y, area.z, area.w},
                            .elsewhere = elsewhere,
                            .cover = material.GetTexture("_CoverTex"),
                            .coverUv{cover.x, cover.y, cover.z, cover.w}};
}

std::optional<Color> ImageTint(const Material& material, OutlineNames outline)
{
    const float opacity = material.GetFloat("_Opaque"), brightness = material.GetFloat("_Brightness");
    // At opacity 0 the shader's result is clear whatever the effects, so a tint will do; above 0,
    // any effect needs the full shader. Brightness 0.8 at opacity 0.5 gives the tint (0.8, 0.8,
    // 0.8, 0.5).
    if (opacity > 0 && !Definitions(material, outline).empty())
        return std::nullopt;
    return Color{brightness, brightness, brightness, opacity};
}

Shader ImageShader(std::string_view name, OutlineNames outline)
{
    return {.name{name},
            .source = ImageSource,
            .definitions = [outline](const Material& material) { return Definitions(material, outline); },
            .setDefaults =
                [](Material& material) {
                    // The source multiplies by both: opacity 0 would draw nothing, and brightness
                    // 0 would blacken the picture's own colours.
                    material.SetFloat("_Opaque", 1);
                    material.SetFloat("_Brightness", 1);
                },
            .asPlainTint = [outline](const Material& material) { return ImageTint(material, outline); },
            .confine = ConfinedToCover,
            .keepsClear = [outline](const Material& material) { return KeepsClear(material, outline); }};
}

std::optional<Color> OverlayTint(const Material& material)
{
    const Color color = material.GetColor("_Color");
    // An alpha of 0.8 becomes 0.36 for the haze and stays 0.8 for other filter types.
    return material.GetInt("_FilterType") == HazeFilter ? color.WithAlpha(color.a * HazeStrength) : color;
}

Shader Describe(MaterialType type)
{
    // The fader and the filter differ only in name. A type without a case of its own gets the
    // picture shader.
    switch (type)
    {
    case MaterialType::ScreenFader:
        return {.name{ScreenFaderShaderName}, .source = ColorSource, .asPlainTint = OverlayTint};
    case MaterialType::Filter: return {.name{FilterShaderName}, .source = ColorSource, .asPlainTint = OverlayTint};
    case MaterialType::Character: return ImageShader(CharacterShaderName, {"_OutlineFlag", "_OutlineColor"});
    default: return ImageShader(GenericImageShaderName, {"_ChangeOutlineColorFlag", "_ChangeOutlineColor"});
    }
}

}

MaterialPtr Create(MaterialType type)
{
    // A new material each time, so that setting one image's properties leaves the others alone.
    return std::make_shared<Material>(FindShader(type));
}

std::shared_ptr<const Shader> FindShader(MaterialType type)
{
    const Shader shader = Describe(type);
    // Registered on each call, and before the lookup, which goes by name.
    Shader::Register(shader);
    return Shader::Find(shader.name);
}

}
