#pragma once

#include "Engine/Core/Namespaces.h"

#include <memory>

namespace App::Common::Models
{
struct Gacha;
}

namespace App::Navigation::Downloading
{

/// What the last `ChangeScene` was given. Reach it with `Service<Arrival>()`.
struct Arrival
{
    /// A draw that is still to be decided.
    std::shared_ptr<Common::Models::Gacha> holdGachaData;
};

/// Downloads what is missing, and goes on to wherever the tutorial stands.
void ChangeScene(std::shared_ptr<Common::Models::Gacha> holdGachaData = nullptr, bool timesFirstMypage = false);

}
