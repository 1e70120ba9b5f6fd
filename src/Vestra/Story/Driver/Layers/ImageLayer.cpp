/*
 * Takes in, colours and releases the one image of a layer. The layer's own colour and the master's
 * outlive the image, and each change composes them anew and hands the result to the image.
 */
#include "Vestra/Story/Driver/Layers/ImageLayer.h"

#include "Engine/Animation/Animator.h"

namespace Vestra::Story::Driver
{

void ImageHolder::SetImage(Ref<INovelImage> next)
{
    // Null does not empty the layer; `Clear` does that.
    if (!next || HasImage(next->Name()))
        return;
    // Must come before the assignment, or the new image would be the one cleared.
    Clear();
    image = std::move(next);
    image->SetParent(ImageParent());
    image->SetLayer(ImageRenderLayer());
    // Gives the new image the colour set earlier, perhaps while the layer was empty.
    ApplyColorProperty();
}

void ImageHolder::Clear()
{
    Forward(&INovelImage::Clear);
    image = nullptr;
}

Ref<Animator> ImageHolder::GetAnimator() const
{
    // The animator sits on the image's object, so an image that is no component has none.
    const Ref<Component> component = image.As<Component>();
    return component ? component->Owner()->GetComponent<Animator>() : nullptr;
}

void ImageHolder::ApplyMaster(const ColorProperty& master)
{
    masterColorProperty = master;
    ApplyColorProperty();
}

void ImageHolder::UnsetOutlineColor()
{
    // Flag, colour and size stay as they were.
    property.outlineRatio = 0;
    ApplyColorProperty();
}

void ImageHolder::ApplyColorProperty()
{
    if (image)
        image->SetColorProperty(property.Compose(masterColorProperty ? *masterColorProperty : FirstMasterColor()));
}

ImageLayer::ImageLayer(std::string name, Vec2 origin, Ref<SceneObject> parent, int renderLayer)
    : name(std::move(name)), origin(origin, 0), parent(std::move(parent)), layerNo(renderLayer)
{
}

}
