#pragma once

#include "Vestra/Story/Driver/Layers/ILayer.h"

namespace Vestra::Story::Driver
{

/// A layer that is an object of the stage, and is shown and hidden with it.
class LayerComponent : public Component, public virtual ILayer
{
public:
    Vec3 Origin() const override { return Vec3(0); }
    Rect GetRect() const override { return {}; }
    Vec3 GetPosition() const override { return Owner()->LocalPosition(); }
    void Show() override { SetActive(true); }
    void Hide() override { SetActive(false); }
};

}
