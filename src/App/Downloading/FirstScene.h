#pragma once

#include "Engine/Core/Namespaces.h"

#include <memory>

namespace App::Common::Models
{
struct Gacha;
}

namespace App::Downloading
{

/// Opens the screen at which the tutorial stands, or the home page after it; the caller has faded out.
void OpenFirstScene(int tutorialId, const std::shared_ptr<Common::Models::Gacha>& holdGachaData);

}
