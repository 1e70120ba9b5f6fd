#pragma once

#include "Engine/Core/SceneObject.h"
#include "Vestra/Story/Driver/Images/ColorProperty.h"

namespace Vestra::Story::Driver
{

/// Anything that a stage layer shows: a background, still, cut-in or character. Each is a component.
class INovelImage
{
public:
    virtual ~INovelImage() = default;

    virtual std::string Name() const = 0;
    /// Its x counts from the image's centre line, and its y is minus half its height.
    virtual Rect GetRect() const = 0;
    virtual void SetLayer(int renderLayer) = 0;
    virtual Vec3 GetPosition() const = 0;
    virtual void SetPosition(Vec3 position) = 0;
    virtual Vec3 GetScale() const = 0;
    virtual void SetScale(Vec3 scale) = 0;
    /// Degrees, each from 0 to 360.
    virtual Vec3 GetRotation() const = 0;
    virtual void SetRotation(Vec3 degrees) = 0;
    virtual void SetUvScrollVelocity(Vec2 velocity) = 0;
    virtual void SetParent(Ref<SceneObject> parent) = 0;
    virtual void SetColorProperty(const ColorProperty& property) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    /// Destroys it.
    virtual void Clear() = 0;
    virtual void EnableColorConversion(bool isEnabled) = 0;
    /// Tells it how many letters of the line are shown.
    virtual void LettersProgressionAction(int letters) = 0;
};

/// An object's rotation as the stage reports it.
inline Vec3 EulerAnglesOf(const SceneObject& object)
{
    return glm::mod(object.LocalRotation(), 360.0f);
}

}
