#pragma once

#include "App/Common/Framework/Framework.h"
#include "Engine/Core/Component.h"

namespace App::CommonUI
{

/// The partner's love points for routes A (beloved) and B (loving), with their sum.
class LovePointGauge : public Component
{
public:
    /// About 100 high, and any width from 340.
    static Node Make();

    void ShowLovePoint(int beloved, int loving, int maximum);

    Ref<CommonText> pointBelovedText;
    Ref<Image> barBelovedImage;
    Ref<CommonText> pointLovingText;
    Ref<Image> barLovingImage;
    Ref<CommonText> totalPointText;
};

}

namespace App
{
using CommonUI::LovePointGauge;
}
