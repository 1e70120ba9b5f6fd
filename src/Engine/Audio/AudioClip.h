#pragma once

#include "Engine/Data/SharedBytes.h"

namespace Engine
{

/// A sound as an Ogg stream that holds Vorbis. It is decoded while it plays.
struct AudioClip
{
    SharedBytes ogg;
    double seconds = 0;
};

}
