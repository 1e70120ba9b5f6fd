/*
 * Defines a layer that stands in front of a replaceable image. Movement, scale, rotation,
 * scrolling and visibility go straight to the image and are not remembered, while colours are kept
 * here and applied to whichever image comes next. Derived classes say where the image hangs, on
 * which render layer it is drawn, and which master colour holds at first. `ImageLayer` answers
 * from the values given to its constructor.
 */
#pragma once

#include "Vestra/Story/Driver/Layers/ColorPropertyLayer.h"

namespace Vestra::Story::Driver
{

/// Holds one stage image. Without one it keeps its colour, and ignores everything else.
class ImageHolder : public IImageLayer,
                    public ITransformableLayer,
                    public ColorPropertyLayer,
                    public IAnimatorLayer,
                    public ITexturedLayer
{
public:
    // No apply is needed, as there is no image yet.
    ImageHolder() { property.Reset(); }

    // Names are compared, not objects, so `SetImage` also turns away a different image of the same
    // name.
    bool HasImage(std::string_view name) const override { return image && image->Name() == name; }
    void SetImage(Ref<INovelImage> next) override;
    Ref<INovelImage> GetImage() const override { return image; }
    void Clear() override;

    Rect GetRect() const override { return image ? image->GetRect() : Rect(); }
    Vec3 GetPosition() const override { return image ? image->GetPosition() : Vec3(0); }
    // An empty layer reports scale 1, not 0, so that multiplying by it changes nothing.
    Vec3 GetScale() const override { return image ? image->GetScale() : Vec3(1); }
    Vec3 GetRotation() const override { return image ? image->GetRotation() : Vec3(0); }
    void SetPosition(Vec3 position) override { Forward(&INovelImage::SetPosition, position); }
    void SetScale(Vec3 scale) override { Forward(&INovelImage::SetScale, scale); }
    void SetRotation(Vec3 degrees) override { Forward(&INovelImage::SetRotation, degrees); }
    void SetUvScrollVelocity(Vec2 velocity) override { Forward(&INovelImage::SetUvScrollVelocity, velocity); }
    void Show() override { Forward(&INovelImage::Show); }
    void Hide() override { Forward(&INovelImage::Hide); }
    // The only thing below this layer is its image, which `SetPosition` moves already.
    void SetPositionChildrens(Vec3) override {}
    void SetScaleChildrens(Vec3) override {}
    Ref<Animator> GetAnimator() const override;

    void ApplyMaster(const ColorProperty& master) override;
    void UnsetOutlineColor() override;
    void ApplyColorProperty() override;

protected:
    // Asked at each `SetImage`, so a new answer reaches the next image, not the present one.
    virtual Ref<SceneObject> ImageParent() const = 0;
    virtual int ImageRenderLayer() const = 0;
    /// The master's colour until `ApplyMaster` gives another.
    virtual ColorProperty FirstMasterColor() const = 0;

private:
    // Calls the given method on the image, or does nothing without one. A position of (5, 0, 0)
    // set on an empty layer is lost: `GetPosition` still gives 0, and the next image does not
    // receive it.
    template <class Method, class... Args>
    void Forward(Method method, Args... args)
    {
        if (image)
            ((*image).*method)(args...);
    }

    Ref<INovelImage> image;
    // Empty until the first `ApplyMaster`; till then `FirstMasterColor` is asked at each apply.
    // Neither `Clear` nor `SetImage` resets it.
    std::optional<ColorProperty> masterColorProperty;
};

/// A place for a character or a cut-in, on the master layer.
class ImageLayer : public Object, public ImageHolder
{
public:
    ImageLayer(std::string name, Vec2 origin, Ref<SceneObject> parent, int renderLayer);

    std::string Name() const override { return name; }
    Vec3 Origin() const override { return origin; }
    // The layer found on the parent object, which for the layers made by `LayerManager` is the
    // master layer.
    Ref<ILayer> Parent() const override { return parent->GetComponent<ILayer>(); }

protected:
    Ref<SceneObject> ImageParent() const override { return parent; }
    int ImageRenderLayer() const override { return layerNo; }
    // A fresh property, as the master passes its colour on only when it changes.
    ColorProperty FirstMasterColor() const override { return ColorProperty::Create(); }

private:
    std::string name;
    Vec3 origin;
    Ref<SceneObject> parent;
    int layerNo;
};

}
