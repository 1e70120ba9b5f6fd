/*
 * Turns the bytes of a picture into a texture, and a texture into an image on a new scene object.
 * The overload that takes bytes makes the object only once the texture has loaded, so a failure
 * leaves nothing behind in the scene.
 */
#include "Vestra/Story/Driver/Services/CreateRawImageFromBytesService.h"

#include "Vestra/Story/Driver/Images/RawImage2D.h"

namespace Vestra::Story::Driver::CreateRawImageFromBytesService
{

TexturePtr CreateTexture(std::string_view bytes, TextureFormat format, PixelSize largest)
{
    const TexturePtr texture = Texture::Create(2, 2, format);
    texture->filter = TextureFilter::Trilinear;
    return texture->Load(bytes, largest) ? texture : nullptr;
}

Ref<INovelImage> Create(const std::string& imageName, TexturePtr texture, float preferedHeight)
{
    const Ref<SceneObject> object = SceneObject::Create(imageName);
    // Switched off before the components are added, so that a half-built image is never active.
    object->SetActive(false);
    return CreateRawImage(*object, std::move(texture), preferedHeight);
}

Ref<INovelImage> Create(const std::string& imageName, std::string_view bytes, TextureFormat format, PixelSize largest,
                        float preferedHeight)
{
    const TexturePtr texture = CreateTexture(bytes, format, largest);
    return texture ? Create(imageName, texture, preferedHeight) : nullptr;
}

Ref<INovelImage> CreateRawImage(SceneObject& object, TexturePtr texture, float preferedHeight)
{
    // Worked out before the texture is moved away below. A picture 1440 high with a preferred
    // height of 720 gets a scale of 0.5.
    const float scale = preferedHeight == 0 ? 1 : preferedHeight / texture->Size().y;
    object.AddComponent<RawImageRenderer>()->SetTexture(std::move(texture), scale);
    const Ref<RawImage2D> image = object.AddComponent<RawImage2D>();
    image->Init();
    return image;
}

}
