#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"

namespace Engine
{

struct Geometry;

/// Draws the text or image on its object once more behind it, moved and in one colour.
class Shadow : public Component
{
public:
    /// Applies the enabled effects of an object to what its graphic has built.
    static void ApplyAll(const SceneObject& object, Geometry& geometry);

    Color GetColor() const { return color; }
    void SetColor(Color value);
    /// y points up.
    Vec2 Distance() const { return distance; }
    void SetDistance(Vec2 value);

protected:
    virtual std::vector<Vec2> Offsets() const { return {distance}; }

    void OnEnabled() override { Redraw(); }
    void OnDisabled() override { Redraw(); }

private:
    void Redraw() const;

    Color color{0, 0, 0, 0.5f};
    Vec2 distance{1, -1};
};

/// A shadow on every side.
class Outline : public Shadow
{
protected:
    std::vector<Vec2> Offsets() const override;
};

}
