#pragma once

#include "Engine/Render/Canvas.h"
#include "Engine/Render/Drawable.h"
#include "Engine/Render/Graphics.h"
#include "Engine/Scene/Screen.h"
#include "Support/ColorMatchers.h"
#include "Support/EngineTest.h"

namespace Engine
{

/// Fills its object's rectangle.
class Patch : public Drawable
{
public:
    TexturePtr texture;

protected:
    void BuildGeometry(Geometry& geometry) override { geometry.With(texture).AddQuad(Owner()->LocalRect()); }
};

/// A row of squares from its object's left edge, as a line of letters: each of its colours is one.
class Squares : public Drawable
{
public:
    static constexpr float Side = 50, Step = 60;

    std::vector<Color> colors;

protected:
    void BuildGeometry(Geometry& geometry) override
    {
        Mesh& mesh = geometry.With(nullptr);
        const Rect area = Owner()->LocalRect();
        for (std::size_t index = 0; index < colors.size(); ++index)
            mesh.AddQuad({area.x + Step * static_cast<float>(index), area.y, Side, Side}, Mesh::WholeTexture,
                         colors[index]);
    }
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
