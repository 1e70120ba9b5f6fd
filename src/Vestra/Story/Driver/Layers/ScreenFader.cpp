#include "Vestra/Story/Driver/Layers/ScreenFader.h"

#include "Vestra/Story/Driver/Layers/ScalingLayer.h"

namespace Vestra::Story::Driver
{

void ScreenFader::OnStart()
{
    ratio = 0;
    const Ref<ScalingLayer> scaling = Owner()->GetComponentInParent<ScalingLayer>();
    if (!scaling)
        return;
    // Inside the scaled stage the fader is taken for a floor plane of ten units a side, and is stood up to fill it.
    const Vec2 size = scaling->GetScreenSize();
    Owner()->SetLocalRotation({-90, 0, 0});
    Owner()->SetLocalScale({size.x / 10, 1, size.y / 10});
    Owner()->SetLocalPosition({0, -scaling->GetPosition().y, 0});
}

void ScreenFader::SetSaturation(Color color, float cover)
{
    saturationColor = color;
    SetSaturationRatio(cover);
}

void ScreenFader::SetSaturationRatio(float cover)
{
    ratio = cover;
    SetFader();
}

void ScreenFader::SetFader()
{
    Owner()->GetComponent<Image>()->OwnMaterial()->SetColor("_Color", saturationColor.WithAlpha(ratio));
}

}
