#pragma once

#include "Engine/Core/Component.h"
#include "Engine/UI/Text.h"

namespace Vestra::ResourceData
{

/// Gives whoever shows a loading canvas its line of text.
struct LoadingCanvasController : Component
{
    Ref<Text> loadingMessage;
};

}
