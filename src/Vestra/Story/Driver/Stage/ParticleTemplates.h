#pragma once

#include "Vestra/Story/Driver/StageEffects/ParticleManager.h"

namespace Vestra::Story::Driver
{

/// The weather (rain, snow, petals, fireflies), actions (sparkle, hearts) and auras. `holder` keeps the templates.
ParticleManager::ParticleInfoList MakeParticleTemplates(SceneObject& holder);

}
