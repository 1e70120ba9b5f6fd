#pragma once

#include "Engine/Core/Ref.h"

namespace App::Common::Utility::UIUtility
{

/// For objects loaded from a package. Packages hold no shaders of their own, so there is nothing to put back.
inline void ResetShader(const Ref<SceneObject>& /*object*/) {}

}
