#pragma once

#include "Engine/Render/Canvas.h"
#include "Engine/UI/ScrollSnap.h"

namespace App::Common::UI
{

/// Orders the canvas of a carousel's panel by its distance from the centre, so that it can overlap its neighbours.
class OrderInLayer : public TransitionEffect
{
protected:
    void OnTransition(float value) override
    {
        Owner()->GetOrAddComponent<Canvas>()->SetSortingOrder(static_cast<int>(value));
    }
};

}
