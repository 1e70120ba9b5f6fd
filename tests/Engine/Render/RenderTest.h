#pragma once

#include "Engine/Render/Canvas.h"
#include "Engine/Render/Drawable.h"
#include "Engine/Render/Graphics.h"
#include "Engine/Scene/Screen.h"
#include "Support/EngineTest.h"

namespace Engine
{

constexpr Color Red{1, 0, 0}, Green{0, 1, 0}, Blue{0, 0, 1};

inline void PrintTo(const Color& color, std::ostream* out)
{
    *out << fmt::format("({:.2f}, {:.2f}, {:.2f}, {:.2f})", color.r, color.g, color.b, color.a);
}

MATCHER_P(IsAbout, expected, testing::PrintToString(expected))
{
    const Color off = arg - expected;
    return std::max({std::abs(off.r), std::abs(off.g), std::abs(off.b), std::abs(off.a)}) < 0.03f;
}

/// Fills its object's rectangle.
class Patch : public Drawable
{
public:
    TexturePtr texture;

protected:
    void BuildGeometry(Geometry& geometry) override { geometry.With(texture).AddQuad(Owner()->LocalRect()); }
};

/// A canvas on a screen of a fifth of the reference size.
class RenderTest : public EngineTest
{
protected:
    RenderTest()
    {
        Service<Screen>().SetSize({150, 267});
        canvas = AddCanvas(0);
    }

    static Ref<SceneObject> AddCanvas(int order, Ref<SceneObject> parent = {})
    {
        const Ref<SceneObject> object = SceneObject::Create("Canvas", parent);
        object->AddComponent<Canvas>()->SetSortingOrder(order);
        return object;
    }

    static Ref<Patch> AddPatch(Ref<SceneObject> parent, Color color, Vec2 position = {0, 0}, Vec2 size = {200, 200})
    {
        const Ref<SceneObject> object = SceneObject::Create("Patch", parent);
        object->SetAnchoredPosition(position);
        object->SetSize(size);
        const Ref<Patch> patch = object->AddComponent<Patch>();
        patch->SetColor(color);
        patch->raycastTarget = true;
        return patch;
    }

    /// The screen's colour at a point of the canvas.
    static Color Seen(Vec2 point = {0, 0})
    {
        return Graphics::CaptureScreen().At(75 + static_cast<int>(point.x / 5), 133 - static_cast<int>(point.y / 5));
    }

    Ref<SceneObject> canvas;
};

}
