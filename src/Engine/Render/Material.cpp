/*
 * Keeps shaders by name in one library, which starts with the built-in ones, and holds the values
 * that materials give them. The typed setters go through Set, which takes a new version and asks
 * for a redraw only when something changed. The typed getters go through Get, which gives the
 * fallback when a name is missing or holds another type.
 */
#include "Engine/Render/Material.h"

#include "Engine/Core/Container.h"
#include "Engine/Core/Log.h"
#include "Engine/Render/BuiltInShaders.h"
#include "Engine/Render/Revision.h"

namespace Engine
{

namespace
{

struct ShaderLibrary
{
    ShaderLibrary()
    {
        for (Shader& shader : BuiltInShaders::All())
            Add(std::move(shader));
    }

    void Add(Shader shader)
    {
        const auto shared = std::make_shared<const Shader>(std::move(shader));
        // The first shader of a name stays, so a later one cannot replace a built-in, added in the
        // constructor.
        shaders.try_emplace(shared->name, shared);
    }

    std::map<std::string, std::shared_ptr<const Shader>, std::less<>> shaders;
};

}

void Shader::Register(Shader shader)
{
    Service<ShaderLibrary>().Add(std::move(shader));
}

std::shared_ptr<const Shader> Shader::Find(std::string_view name)
{
    const auto& shaders = Service<ShaderLibrary>().shaders;
    const auto found = shaders.find(name);
    return found == shaders.end() ? nullptr : found->second;
}

MaterialPtr Material::Create(std::string_view shaderName)
{
    if (auto shader = Shader::Find(shaderName))
        return std::make_shared<Material>(std::move(shader));
    Log::Error("there is no shader named {}", shaderName);
    // Relies on the default shader being registered: without it, this would call itself without
    // end.
    return Create();
}

Material::Material(std::shared_ptr<const Shader> shader) : shader(std::move(shader)), version(NextVersion())
{
    // The member, not the parameter of the same name, which was moved from and is null by now.
    if (this->shader->setDefaults)
        this->shader->setDefaults(*this);
}

void Material::Set(std::string_view name, Value value)
{
    const auto found = values.find(name);
    // The type counts too: an int 1 set over a float 1 is a change.
    if (found != values.end() && found->second == value)
        return;
    values.insert_or_assign(std::string(name), std::move(value));
    version = NextVersion();
    RequestRecolour();
}

MaterialPtr Material::CloneWith(std::string_view name, Value value) const
{
    const MaterialPtr copy = Clone();
    copy->values.insert_or_assign(std::string(name), std::move(value));
    copy->version = NextVersion();
    return copy;
}

void Material::SetFloats(std::string_view name, std::span<const float> numbers)
{
    Set(name, std::vector<float>(numbers.begin(), numbers.end()));
}

void Material::SetMainTextureOffset(Vec2 offset)
{
    // Stores the new offset and compares the old one with it.
    if (std::exchange(mainTextureOffset, offset) == offset)
        return;
    version = NextVersion();
    RequestRecolour();
}

template <class T>
T Material::Get(std::string_view name, T fallback) const
{
    const auto found = values.find(name);
    const T* value = found == values.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : fallback;
}

int Material::GetInt(std::string_view name) const
{
    // A stored int wins; a stored float is cut toward zero, so 2.7 reads as 2.
    return Get(name, static_cast<int>(Get(name, 0.0f)));
}

float Material::GetFloat(std::string_view name) const
{
    return Get(name, static_cast<float>(Get(name, 0)));
}

Vec4 Material::GetVector(std::string_view name) const
{
    return Get(name, Vec4(0));
}

Color Material::GetColor(std::string_view name) const
{
    const Vec4 value = GetVector(name);
    return {value.r, value.g, value.b, value.a};
}

std::vector<float> Material::GetFloats(std::string_view name) const
{
    return Get<std::vector<float>>(name, {});
}

TexturePtr Material::GetTexture(std::string_view name) const
{
    return Get<TexturePtr>(name, nullptr);
}

}
