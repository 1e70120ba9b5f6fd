/*
 * Scales a graphic at start by the ratio of its root canvas's size to the reference resolution,
 * then undoes the shift of an enclosing safe area if the canvas expands.
 */
#include "App/CommonUI/Widgets/Graphics.h"

#include "Engine/Render/Canvas.h"
#include "Vestra/Utilities/SafeAreaFitter.h"

namespace App::CommonUI
{

void GraphicCanvasScaler::OnStart()
{
    if (!graphic)
        graphic = Owner()->GetComponent<Graphic>();
    const Ref<Canvas> canvas = graphic ? Canvas::RootOf(*graphic->Owner()) : nullptr;
    if (!canvas)
        return;

    SceneObject& target = *graphic->Owner();
    const Vec2 ratios = canvas->Owner()->Size() / canvas->Scaler().referenceResolution;
    // One ratio serves both sides, which keeps the shape: at ratios (1.2, 1.5), matching the
    // height turns 100 x 40 into 150 x 60.
    target.SetSizeDelta(target.SizeDelta() * (isMatchHeight ? ratios.y : ratios.x));

    // It stays centred on the display rather than on the safe area.
    const auto fitter = target.GetComponentInParent<Vestra::Utilities::SafeAreaFitter>();
    if (fitter && canvas->Scaler().mode == CanvasScaler::Mode::Expand)
        target.SetLocalPosition(target.LocalPosition() - fitter->Owner()->LocalPosition());
}

}
