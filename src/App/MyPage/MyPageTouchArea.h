#pragma once

#include "App/Common/Framework/Framework.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/UI/PointerHandlers.h"

#include <functional>

namespace App::MyPage
{

/// The partner's picture, where a finger swipes between cards or taps the interface away.
class MyPageTouchArea : public Component, public IPointerPressHandler
{
public:
    using Handler = std::function<void(Vec2)>;

    void OnPointerDown(const PointerEvent& event) override { Invoke(*onDown, FromLowerLeft(event)); }
    void OnPointerUp(const PointerEvent& event) override { Invoke(*onUp, FromLowerLeft(event)); }

    /// It covers the screen, so its size is the screen's.
    Vec2 AreaSize() const { return Owner()->Size(); }

    /// Points from the lower left corner of the area.
    Transient<Handler> onDown;
    Transient<Handler> onUp;

private:
    Vec2 FromLowerLeft(const PointerEvent& event) const
    {
        return event.LocalPoint(*Owner()) - Owner()->LocalRect().Min();
    }
};

}
