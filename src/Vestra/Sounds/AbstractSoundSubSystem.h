#pragma once

#include "Engine/Core/Component.h"
#include "Vestra/Sounds/ISoundSubSystem.h"

namespace Vestra::Sounds
{

/// A sound subsystem that lives on a scene object.
class AbstractSoundSubSystem : public Component, public ISoundSubSystem
{
};

}
