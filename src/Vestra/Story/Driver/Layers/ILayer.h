#pragma once

#include "Vestra/Story/Driver/Images/INovelImage.h"

namespace Engine
{
class Animator;
}

namespace Vestra::Story::Driver
{

/// A named part of the stage. What else it can do, it shows by the interfaces below. Each is an `Object`.
class ILayer
{
public:
    virtual ~ILayer() = default;

    virtual std::string Name() const = 0;
    /// Its home, as shares of the stage's size.
    virtual Vec3 Origin() const = 0;
    virtual Rect GetRect() const = 0;
    virtual Vec3 GetPosition() const = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
};

class IRelocatableLayer : public virtual ILayer
{
public:
    virtual void SetPosition(Vec3 position) = 0;
    virtual void SetPositionChildrens(Vec3 position) = 0;
};

class ITransformableLayer : public virtual IRelocatableLayer
{
public:
    virtual Vec3 GetScale() const = 0;
    virtual void SetScale(Vec3 scale) = 0;
    virtual void SetScaleChildrens(Vec3 scale) = 0;
    virtual Vec3 GetRotation() const = 0;
    virtual void SetRotation(Vec3 degrees) = 0;
};

class IImageLayer : public virtual ILayer
{
public:
    virtual Ref<ILayer> Parent() const = 0;
    virtual bool HasImage(std::string_view name) const = 0;
    /// Destroys the image before it. An image with the name of the present one is not taken.
    virtual void SetImage(Ref<INovelImage> image) = 0;
    virtual Ref<INovelImage> GetImage() const = 0;
    virtual void Clear() = 0;
};

/// A layer ignores the operations that mean nothing to it.
class IColorOperationLayer : public virtual ILayer
{
public:
    virtual void ApplyMaster(const ColorProperty& /*master*/) {}
    virtual ColorProperty GetProperty() const = 0;
    virtual void ResetColor() {}
    virtual void SetOpacity(float /*opacity*/) {}
    virtual void SetBrightness(float /*brightness*/) {}
    virtual void SetChangeColor(int /*flag*/, float /*ratio*/) {}
    virtual void UnsetChangeColor() {}
    virtual void SetSaturation(Color /*color*/, float /*ratio*/) {}
    virtual void UnsetSaturation() {}
    virtual void SetOutlineColor(int /*flag*/, Color /*color*/, int /*size*/, float /*ratio*/) {}
    virtual void UnsetOutlineColor() {}
};

class IAnimatorLayer : public virtual IRelocatableLayer
{
public:
    virtual Ref<Animator> GetAnimator() const = 0;
};

class ITexturedLayer : public virtual ILayer
{
public:
    virtual void SetUvScrollVelocity(Vec2 velocity) = 0;
};

class IMovieLayer : public virtual ILayer
{
public:
    /// Where the movie's surface goes.
    virtual Ref<SceneObject> GetTransform() const = 0;
};

/// The names by which the story addresses the layers.
namespace LayerName
{
inline const std::string Screen = "screen", Bg = "bg", FrontBg = "frontBg", Filter = "filter",
                         Intermidiate = "intermidiate", Effect = "effect", PostEffect = "posteffect",
                         ViewModeEffect = "viewModeEffect", Cutin = "cutin", TextWindow = "textWindow", Movie = "movie",
                         Left = "left", Center = "center", Right = "right";
}

}
