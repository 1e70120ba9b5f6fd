#pragma once

#include "Engine/Core/Callback.h"

#include <memory>

namespace App::Common::Models
{
struct Gacha;
}

namespace App::Navigation::GachaAnimation
{

struct SceneParam
{
    std::shared_ptr<Common::Models::Gacha> GachaData;
    /// Kept; the animation never calls it.
    Action Cb;
};

/// Plays the draw, and then opens its result.
void ChangeScene(std::shared_ptr<Common::Models::Gacha> gacha, Action cb = {});

}

namespace App::Navigation::GachaItemList
{

struct SceneParam
{
    int tabIndex = 0;
    int subIndex = 0;
    Action cb;
};

/// The lineup of one gacha: `tabIndex` is its page of the gacha top, `subIndex` its place there.
void ChangeScene(bool isAddScene, int tabIndex, int subIndex, Action cb = {});

}
