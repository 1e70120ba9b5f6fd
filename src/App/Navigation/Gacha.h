#pragma once

#include "Engine/Core/Callback.h"

#include <string>

namespace App::Navigation::Gacha
{

struct SceneParam
{
    int tabIndex = 0;
    /// The gacha within that page.
    int subIndex = 0;
    /// When not empty it takes the place of `subIndex`.
    std::string gachaCode;
    Action cb;
    /// Back leads through the history instead of to the home page.
    bool isSpecialBackButton = false;
};

void ChangeScene(SceneParam param = {}, bool isAddScene = true);

}
