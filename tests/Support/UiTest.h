#pragma once

#include "Engine/UI/Node.h"
#include "Support/EngineTest.h"

/// An engine with a canvas over a screen of 750 x 1334 pixels, and a finger.
class UiTest : public EngineTest
{
protected:
    UiTest();

    /// Puts a node on the canvas and runs a frame.
    Engine::Ref<Engine::SceneObject> Show(const Engine::Node& node);

    /// In pixels from the lower left corner of the screen.
    static Engine::Vec2 CenterOf(const Engine::SceneObject& object);
    /// From the top left corner of its parent, with y pointing down.
    static Engine::Rect PlaceOf(const Engine::SceneObject& object);

    // Each takes a frame or more.

    void Press(Engine::Vec2 point);
    void MoveTo(Engine::Vec2 point);
    void Release();
    void Tap(Engine::Vec2 point);
    void Tap(Engine::Ref<Engine::SceneObject> object) { Tap(CenterOf(*object)); }
    /// The finger rests before it lifts, so that nothing coasts on.
    void Drag(Engine::Vec2 from, Engine::Vec2 by);

    Engine::Ref<Engine::SceneObject> canvas;
};

namespace Engine
{

inline void PrintTo(const Rect& rect, std::ostream* out)
{
    *out << fmt::format("({}, {}, {} x {})", rect.x, rect.y, rect.width, rect.height);
}

}
