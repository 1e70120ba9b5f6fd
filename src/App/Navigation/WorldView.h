/*
 * Declares how the world view scene is opened, with its argument.
 */
#pragma once

#include "Engine/Core/Callback.h"

namespace App::Navigation::WorldView
{

struct SceneParam
{
    Action cb;
};

void ChangeScene(Action cb = {});

}
