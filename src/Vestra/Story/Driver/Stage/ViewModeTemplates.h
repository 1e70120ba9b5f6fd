#pragma once

#include "Vestra/Story/Driver/StageEffects/ViewModeEffects.h"

namespace Vestra::Story::Driver
{

/// "cinemascope", "dream", "eyelid" and "fade". `holder` keeps the templates.
std::vector<ViewModeEffectInfo> MakeViewModeTemplates(SceneObject& holder);

}
