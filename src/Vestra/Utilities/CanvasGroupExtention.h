#pragma once

#include "Engine/Render/CanvasGroup.h"

/// Linear fades at the pace of a whole fade in `duration` seconds. `action` runs one frame after the target is
/// reached, or at once when the group is there already.
namespace Vestra::Utilities::CanvasGroupExtention
{

RoutineHandle FadeIn(Ref<CanvasGroup> group, float duration, Ref<Component> host, Action action = {});
RoutineHandle FadeOut(Ref<CanvasGroup> group, float duration, Ref<Component> host, Action action = {});

}
