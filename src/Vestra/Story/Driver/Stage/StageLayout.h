#pragma once

#include "Engine/UI/Node.h"
#include "Vestra/Story/Driver/Effects/IEffect.h"

namespace Vestra::Story::Driver
{

/// The whole stage, which fills the slots of `context`. Its cameras have depths below 0, so any ordinary canvas lies
/// over it. `otherLayers` are layers that live elsewhere, such as the message window.
Node StageLayout(StageContext& context, Ref<Camera>& bgCamera, const std::vector<Ref<SceneObject>>& otherLayers = {});

}
