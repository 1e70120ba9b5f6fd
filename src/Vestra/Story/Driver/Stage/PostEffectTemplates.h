#pragma once

#include "Vestra/Story/Driver/StageEffects/PostEffects.h"

namespace Vestra::Story::Driver
{

/// "bloom" and "dof". `holder` keeps the templates.
std::vector<PostEffectInfo> MakePostEffectTemplates(SceneObject& holder);

}
