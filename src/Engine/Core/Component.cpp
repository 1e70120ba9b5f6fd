/*
 * Keeps a component's life in a few flags and calls its hooks as they change. `Create` comes
 * first, `SyncRunning` then compares the wanted state with `isRunning`, and `Finish` ends it once.
 * Frame hooks are not called from here: the wake, rest and hold methods set flags and queue the
 * component in the current runtime's lists, where a flag for each list prevents a second entry.
 */
#include "Engine/Core/Component.h"

#include "Engine/Core/Runtime.h"
#include "Engine/Core/SceneObject.h"

namespace Engine
{

// Owner, routines and life-cycle flags start afresh, so a copy goes through `Create` itself.
Component::Component(const Component& other) : Object(other), copy(other.copy), isEnabled(other.isEnabled) {}

Ref<SceneObject> Component::Owner() const
{
    return owner;
}

void Component::SetActive(bool active) const
{
    Owner()->SetActive(active);
}

void Component::SetEnabled(bool enabled)
{
    isEnabled = enabled;
    SyncRunning();
}

RoutineHandle Component::StartRoutine(Routine routine)
{
    if (!owner || !owner->IsActiveInHierarchy() || isFinished)
    {
        Log::Error("a routine cannot start on the inactive object '{}'", owner ? owner->Path() : "(destroyed)");
        return {};
    }
    const auto task = std::make_shared<Detail::Task>(std::move(routine));
    std::erase_if(routines, [](const RoutineHandle& handle) { return !handle.IsRunning(); });
    // Stored before the start, so that `StopAllRoutines` called before the routine's first wait
    // reaches this one too.
    routines.emplace_back(task);
    Runtime::Current().scheduler.Start(task);
    return RoutineHandle(task);
}

void Component::StopAllRoutines()
{
    // The member is emptied first, so code run by `Stop` may change `routines` without disturbing
    // this loop.
    for (const RoutineHandle& handle : std::exchange(routines, {}))
        handle.Stop();
}

void Component::WakeFrameHook()
{
    hasFrameHook = true;
    if (!isStarted || isFinished || std::exchange(isFrameListed, true))
        return;
    Runtime::Current().framed.push_back(this);
}

void Component::RestLateFrameHookUntilRestructured()
{
    hasLateFrameHook = false;
    if (!isFinished && !std::exchange(isAwaitingRestructure, true))
        Runtime::Current().awaitingRestructure.push_back(this);
}

void Component::HoldLateFrameHookWhileStill(std::initializer_list<const SceneObject*> watched)
{
    if (isFinished)
        return;
    Runtime& runtime = Runtime::Current();
    for (const SceneObject* object : watched)
    {
        if (object)
            runtime.Watch(*object);
    }
    if (!std::exchange(isLateFrameHookHeld, true))
        runtime.held.push_back(this);
}

void Component::WakeLateFrameHook()
{
    hasLateFrameHook = true;
    if (!isStarted || isFinished || std::exchange(isLateFrameListed, true))
        return;
    Runtime::Current().lateFramed.push_back(this);
}

void Component::Call(void (Component::*hook)())
{
    try
    {
        (this->*hook)();
    }
    catch (const std::exception& error)
    {
        Log::Error("hook of '{}': {}", owner ? owner->Path() : "(destroyed)", error.what());
    }
}

void Component::Create()
{
    if (!isFinished && !std::exchange(isCreated, true))
        Call(&Component::OnCreated);
}

void Component::SyncRunning()
{
    const bool shouldRun = isCreated && !isFinished && isEnabled && owner->IsActiveInHierarchy();
    if (shouldRun == isRunning)
        return;
    // Set before the hook runs, so that a hook calling `SetEnabled` is compared against the new
    // state and not the old one.
    isRunning = shouldRun;
    Runtime& runtime = Runtime::Current();
    runtime.MarkChanged();
    if (isRunning && !isStarted)
        runtime.unstarted.push_back(this);
    Call(isRunning ? &Component::OnEnabled : &Component::OnDisabled);
}

void Component::Finish()
{
    if (std::exchange(isFinished, true))
        return;
    StopAllRoutines();
    // With `isFinished` set this can only turn running off: `OnDisabled` comes before
    // `OnDestroyed`, and is left out if the component was not running.
    SyncRunning();
    if (isCreated)
        Call(&Component::OnDestroyed);
}

}
