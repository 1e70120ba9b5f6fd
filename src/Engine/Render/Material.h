#pragma once

#include "Engine/Render/Texture.h"

#include <functional>
#include <map>
#include <variant>

namespace Engine
{

class Material;
using MaterialPtr = std::shared_ptr<Material>;

enum class BlendMode
{
    Alpha,
    Additive,
    /// Brightens like `Additive`, but never burns out to white.
    Screen,
    Replace
};

/// A named way to colour pixels. It is compiled when something is first drawn with it.
struct Shader
{
    /// Built-in shaders.
    static constexpr std::string_view Default = "Default";
    static constexpr std::string_view Additive = "Additive";
    static constexpr std::string_view GreyOut = "GreyOut";                  // "_Brightness" (1)
    static constexpr std::string_view GaussianBlur = "Custom/GaussianBlur"; // "_Weights", "_Offsets"

    /// Registering a name again changes nothing.
    static void Register(Shader shader);
    /// Null for an unknown name.
    static std::shared_ptr<const Shader> Find(std::string_view name);

    std::string name;

    /// GLSL ES 3.00 that declares its properties as uniforms (int, float, float array, vec4, sampler2D) and defines
    /// `vec4 Shade()`. It may use `uv`, `tint` (the vertex colour), `Sample(uv)` (the main texture) and `TexelSize()`.
    /// Every colour but a material property has premultiplied alpha.
    std::string source;

    BlendMode blend = BlendMode::Alpha;

    /// Lines of `#define` that switch on the costly parts of the source which the material's values need.
    std::function<std::string(const Material&)> definitions;

    /// Gives a new material its first values.
    std::function<void(Material&)> setDefaults;

    /// When the material's values come to no more than multiplying by a colour, gives that colour. The default shader
    /// then stands in, which is much cheaper and lets an opaque picture hide what lies behind it.
    std::function<std::optional<Color>(const Material&)> asPlainTint;

    /// Where the costly parts that the material's values switch on change only the pixels whose texture coordinates lie
    /// in one rectangle, as where a face hides the body under it: that rectangle, and a material without those parts
    /// that shades every other pixel the same.
    struct Confined
    {
        Rect uv;
        MaterialPtr elsewhere;
        /// Where the rectangle's pixels come out clear wherever this picture is opaque under them, as a body under its
        /// face: the picture, and the part of it that the rectangle maps onto. The painter then leaves those out.
        TexturePtr cover;
        Rect coverUv;
    };
    /// The painter then draws the rest of an upright quad with `elsewhere`, which a software renderer does much faster.
    std::function<std::optional<Confined>(const Material&)> confine;

    /// Whether the material samples the main texture at its own coordinates alone and shades a clear texel clear. The
    /// painter then leaves out the pixels of a quad that only the clear texels round a figure reach.
    std::function<bool(const Material&)> keepsClear;
};

/// A shader with values for its properties. Any name may be set; the shader reads those that it declares.
class Material
{
public:
    static constexpr std::string_view MainTextureName = "_MainTex";

    using Value = std::variant<int, float, Vec4, std::vector<float>, TexturePtr>;
    using Values = std::map<std::string, Value, std::less<>>;

    /// An unknown name logs an error and gives the default shader.
    static MaterialPtr Create(std::string_view shaderName = Shader::Default);

    explicit Material(std::shared_ptr<const Shader> shader);

    MaterialPtr Clone() const { return std::make_shared<Material>(*this); }
    /// A copy with one value changed. Nothing shows the copy yet, so that it asks for no redraw, as one that a painter
    /// makes to draw part of an item does not.
    MaterialPtr CloneWith(std::string_view name, Value value) const;
    const std::shared_ptr<const Shader>& GetShader() const { return shader; }

    void SetInt(std::string_view name, int value) { Set(name, value); }
    void SetFloat(std::string_view name, float value) { Set(name, value); }
    void SetVector(std::string_view name, Vec4 value) { Set(name, value); }
    void SetColor(std::string_view name, Color value) { Set(name, Vec4(value.r, value.g, value.b, value.a)); }
    void SetFloats(std::string_view name, std::span<const float> numbers);
    void SetTexture(std::string_view name, TexturePtr texture) { Set(name, std::move(texture)); }

    /// Zero, or null, when the property was never set.
    int GetInt(std::string_view name) const;
    float GetFloat(std::string_view name) const;
    Vec4 GetVector(std::string_view name) const;
    Color GetColor(std::string_view name) const;
    std::vector<float> GetFloats(std::string_view name) const;
    TexturePtr GetTexture(std::string_view name) const;

    TexturePtr MainTexture() const { return GetTexture(MainTextureName); }
    void SetMainTexture(TexturePtr texture) { SetTexture(MainTextureName, std::move(texture)); }

    /// Added to the texture coordinates; while it is not zero the main texture repeats.
    Vec2 MainTextureOffset() const { return mainTextureOffset; }
    void SetMainTextureOffset(Vec2 offset);

    const Values& AllValues() const { return values; }

    /// Changes whenever a value does.
    std::uint64_t Version() const { return version; }

private:
    void Set(std::string_view name, Value value);
    template <class T>
    T Get(std::string_view name, T fallback) const;

    std::shared_ptr<const Shader> shader;
    Values values;
    Vec2 mainTextureOffset{0};
    std::uint64_t version;
};

}
