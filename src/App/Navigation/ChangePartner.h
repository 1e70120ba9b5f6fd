#pragma once

#include "Engine/Core/Callback.h"

#include <string>

namespace App::Navigation::ChangePartner
{

struct SceneParam
{
    Action cb;
    /// Opens that character's page at once.
    std::string charaCd;
    /// Back leads through the history instead of to the home page.
    bool isSpecialBackButton = false;
    bool isStoreReviewShow = false;
};

void ChangeScene(SceneParam param = {});

}
