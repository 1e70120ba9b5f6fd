#include "App/Common/Api/Response/UserAvatarItem.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Render/TextureStorage.h"
#include "tools/fuzz/Targets.h"

namespace Fuzz
{

namespace Api = App::Common::Api;

/// An avatar part's atlas, cut from its picture and worn in a slot.
void AvatarAtlas(Device& device, std::string_view input)
{
    const TexturePtr material = Texture::Create(64, 32);
    const Ref<SceneObject> slot = SceneObject::Create("Slot");
    const Ref<SpriteRenderer> image = slot->AddComponent<SpriteRenderer>();
    for (const Api::AvatarSprite& part : Api::UserAvatarItem::CreateSprites(material, std::string(input)))
    {
        image->SetSprite(part.sprite);
        slot->SetLocalPosition({part.transX, -part.transY, 0});
        device.Step();
    }
    DestroyImmediate(slot);
    device.Step();
}

/// A picture from a package, a favourite outfit's preview kept on disk, or a thumbnail from the user-data site.
void Picture(Device&, std::string_view input)
{
    if (const TexturePtr texture = Texture::FromFile(input))
        texture->Storage().IsOpaque();
    const TexturePtr thumbnail = Texture::Create(0, 0);
    if (thumbnail->Load(input))
        Require(thumbnail->Width() > 0 && thumbnail->Height() > 0, "a picture that was read has pixels");
}

}
