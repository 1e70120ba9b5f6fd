/*
 * Runs canvas group fades as routines on a host component, moving alpha a little each frame.
 */
#include "Vestra/Utilities/CanvasGroupExtention.h"

#include "Engine/Core/Clock.h"
#include "Engine/Core/Math.h"

namespace Vestra::Utilities::CanvasGroupExtention
{

namespace
{

Routine Fade(Ref<CanvasGroup> group, float target, float duration, Action action)
{
    // Clamping lands exactly on 0 or 1, so this exact comparison ends. A group that has gone ends
    // the loop too, and the action still runs.
    while (group && group->Alpha() != target)
    {
        // With 0.1 s frames and a duration of 0.5, each step is 0.2; a duration of 0 jumps in one
        // step.
        const float step = duration > 0 ? Time::Delta() / duration : 1;
        group->SetAlpha(Clamp01(group->Alpha() + (target > group->Alpha() ? step : -step)));
        co_await NextFrame();
    }
    Invoke(action);
}

}

RoutineHandle FadeIn(Ref<CanvasGroup> group, float duration, Ref<Component> host, Action action)
{
    return host->StartRoutine(Fade(std::move(group), 1, duration, std::move(action)));
}

RoutineHandle FadeOut(Ref<CanvasGroup> group, float duration, Ref<Component> host, Action action)
{
    return host->StartRoutine(Fade(std::move(group), 0, duration, std::move(action)));
}

}
