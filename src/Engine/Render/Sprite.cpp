/*
 * Turns names into shared sprites. The index supplies each built-in sprite's atlas, size and
 * border up front, while its image is read only when a lookup finds no live copy. Lookups by name
 * alone and through an atlas go to the same SpriteIndex, so they share the loaded sprite.
 */
#include "Engine/Render/Sprite.h"

#include "Engine/Core/Container.h"
#include "Engine/Core/Log.h"
#include "Engine/Data/Json.h"
#include "Engine/Scene/Resources.h"

#include <map>

namespace Engine
{

namespace
{

/// The built-in sprites. One stays loaded only while something holds it.
class SpriteIndex
{
public:
    SpriteIndex()
    {
        // Without an index file the table stays empty, and every lookup gives null.
        const auto index = ParseJson(Service<Resources>().ReadFile("sprites/index.json").value_or("{}"));
        for (const auto& [name, entry] : index.value().as_object())
        {
            const Json& border = entry.at("border");
            const auto number = [](const Json& value) { return value.to_number<float>(); };
            entries[std::string(name)] = {
                .atlas = std::string(entry.at("atlas").as_string()),
                .size = {number(entry.at("width")), number(entry.at("height"))},
                .border = {number(border.at(0)), number(border.at(1)), number(border.at(2)), number(border.at(3))}};
        }
    }

    SpritePtr Find(std::string_view name, std::optional<std::string_view> atlas = std::nullopt)
    {
        const auto found = entries.find(name);
        // Names are keys across all atlases, so a name has one entry, and asking for it through
        // another atlas gives null.
        if (found == entries.end() || (atlas && found->second.atlas != *atlas))
            return nullptr;
        Entry& entry = found->second;
        SpritePtr sprite = entry.loaded.lock();
        // A failed load stores null, so the next lookup tries the file again and logs again.
        if (!sprite)
            entry.loaded = sprite = Load(found->first, entry);
        return sprite;
    }

private:
    struct Entry
    {
        std::string atlas;
        Vec2 size;
        SpriteBorder border;
        std::weak_ptr<const Sprite> loaded;
    };

    static SpritePtr Load(const std::string& name, const Entry& entry)
    {
        const std::string path = fmt::format("sprites/{}/{}.png", entry.atlas, name);
        const TexturePtr texture = Texture::FromFile(Service<Resources>().ReadFile(path).value_or(""));
        if (!texture)
        {
            Log::Error("the sprite {} cannot be read", path);
            return nullptr;
        }
        texture->name = name;
        // Scales pixels so that the sprite has the index's size whatever the image's resolution: a
        // width of 50 over 100 pixels gives 0.5 units per pixel.
        return std::make_shared<Sprite>(Sprite{
            .name = name, .texture = texture, .unitsPerPixel = entry.size / texture->Size(), .border = entry.border});
    }

    std::map<std::string, Entry, std::less<>> entries;
};

}

SpritePtr Sprite::Create(TexturePtr texture, float pixelsPerUnit)
{
    // At 200 pixels per unit, each pixel covers 100 / 200 = 0.5 canvas units. A null texture gives
    // an unnamed sprite of zero size.
    return std::make_shared<Sprite>(Sprite{.name = texture ? texture->name : "",
                                           .texture = texture,
                                           .unitsPerPixel = Vec2(ReferencePixelsPerUnit / pixelsPerUnit)});
}

SpritePtr Sprite::Find(std::string_view name)
{
    return Service<SpriteIndex>().Find(name);
}

SpritePtr SpriteAtlas::GetSprite(std::string_view spriteName) const
{
    return Service<SpriteIndex>().Find(spriteName, name);
}

}
