#pragma once

#include "Engine/Render/ParticleSystem.h"

namespace Engine
{

/// The white picture of a shape, made on first use.
TexturePtr TextureOf(ParticleShape shape);

}
