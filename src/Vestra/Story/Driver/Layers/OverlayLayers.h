#pragma once

#include "Vestra/Story/Driver/Layers/LayerComponent.h"

namespace Vestra::Story::Driver
{

/// A layer that is a canvas for whatever is put on it.
class CanvasLayer : public LayerComponent
{
public:
    /// In pixels.
    Rect GetRect() const override;
    Vec3 GetPosition() const override { return Vec3(0); }
};

/// Holds the animated effects.
class EffectLayer : public CanvasLayer
{
public:
    std::string Name() const override { return LayerName::Effect; }
};

class ViewModeEffectLayer : public CanvasLayer
{
public:
    std::string Name() const override { return LayerName::ViewModeEffect; }
};

class MovieLayer : public LayerComponent, public IMovieLayer
{
public:
    std::string Name() const override { return LayerName::Movie; }
    Vec3 GetPosition() const override { return Vec3(0); }
    Ref<SceneObject> GetTransform() const override { return Owner(); }
};

/// Only gives the post effects a layer to address.
class PostEffectLayer : public LayerComponent, public IColorOperationLayer
{
public:
    std::string Name() const override { return LayerName::PostEffect; }
    Rect GetRect() const override { return Owner()->LocalRect(); }
    void Show() override {}
    void Hide() override {}

    ColorProperty GetProperty() const override { return colorProperty; }
    void ResetColor() override { colorProperty.Reset(); }
    void SetOpacity(float opacity) override { colorProperty.opacity = opacity; }

private:
    ColorProperty colorProperty = ColorProperty::Create();
};

}
