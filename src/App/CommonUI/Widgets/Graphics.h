#pragma once

#include "Engine/UI/Graphic.h"

namespace App::CommonUI
{

/// Grows a graphic, once, by as much as its canvas is larger than the reference resolution.
class GraphicCanvasScaler : public Component
{
public:
    /// Unless set, the one on its own object.
    Ref<Graphic> graphic;
    bool isMatchHeight = true;

protected:
    void OnStart() override;
};

/// Takes touches and draws nothing.
using GraphicCast = HitArea;

/// Names one graphic of a template.
class GraphicSerialize : public Component
{
public:
    Ref<Graphic> graphic;
};

}

namespace App
{
using CommonUI::GraphicCanvasScaler;
using CommonUI::GraphicCast;
using CommonUI::GraphicSerialize;
}
