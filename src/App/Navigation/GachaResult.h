#pragma once

#include "Engine/Core/Callback.h"

namespace App::Common::Models
{
struct Gacha;
}

namespace App::Navigation::GachaResult
{

struct SceneParam
{
    Action cb;
    std::shared_ptr<Common::Models::Gacha> gachaResult;
};

/// The draw that the result screen was last opened with. Reach it with `Service<Arrival>()`.
struct Arrival
{
    std::shared_ptr<Common::Models::Gacha> decideData;
};

void ChangeScene(std::shared_ptr<Common::Models::Gacha> gachaResult, Action cb = {});

}
