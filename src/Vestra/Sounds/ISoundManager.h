#pragma once

#include "Engine/Core/Namespaces.h"

namespace Vestra::Sounds
{

/// Gives the framework's buttons their click sound.
class ISoundManager
{
public:
    virtual ~ISoundManager() = default;

    virtual void PlayButtonSE(bool isPositive) = 0;
};

}
