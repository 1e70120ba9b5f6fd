#pragma once

#include "Engine/Core/Callback.h"

namespace App::Common::Models
{
struct Gacha;
}

namespace App::Navigation::MyPage
{

struct SceneParam
{
    Action cb;
};

/// How the home page was last entered; unlike the parameter, it is not kept in the history.
/// Reach it with `Service<Arrival>()`.
struct Arrival
{
    /// A draw that is still to be decided.
    std::shared_ptr<Common::Models::Gacha> holdGachaData;
    bool isTitle = false;
};

void ChangeScene(Action cb = {}, Arrival arrival = {});

}
