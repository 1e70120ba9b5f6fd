/*
 * Turns times, conditions and handles into waits, and hands whatever a routine awaits to the task
 * that steps it.
 */
#include "Engine/Core/Routine.h"

#include "Engine/Core/Clock.h"
#include "Engine/Core/Scheduler.h"

namespace Engine
{

Wait NextFrame()
{
    return {};
}

Wait EndOfFrame()
{
    return {.kind = Wait::Kind::EndOfFrame};
}

Wait Seconds(double seconds)
{
    return {.isOver = [due = Time::Now() + seconds] { return Time::HasReached(due); }};
}

Wait Until(std::function<bool()> condition)
{
    // Asked once at the call: a condition already true becomes a plain one-frame wait and is not
    // asked again.
    return condition() ? NextFrame() : Wait{.isOver = std::move(condition)};
}

Wait While(std::function<bool()> condition)
{
    return Until([condition = std::move(condition)] { return !condition(); });
}

Wait WaitForWork(std::function<bool()> isOver)
{
    return isOver() ? NextFrame() : Wait{.kind = Wait::Kind::Work, .isOver = std::move(isOver)};
}

Routine::~Routine()
{
    if (frame)
        frame.destroy();
}

void Routine::promise_type::Suspension::await_resume() const
{
    // The exchange empties the promise, so a failure that the routine catches is not thrown again
    // at its next wait.
    if (promise.failure)
        std::rethrow_exception(std::exchange(promise.failure, nullptr));
}

Routine::promise_type::Suspension Routine::promise_type::await_transform(Wait wait)
{
    task->Await(std::move(wait));
    return {*this};
}

Routine::promise_type::Suspension Routine::promise_type::await_transform(Routine routine)
{
    task->Await(std::move(routine));
    return {*this};
}

bool RoutineHandle::IsRunning() const
{
    return task && !task->HasEnded();
}

void RoutineHandle::Stop() const
{
    // The copy keeps the task alive through Stop, even if stopping it destroys this handle.
    if (const std::shared_ptr<Detail::Task> kept = task)
        kept->Stop();
}

Wait RoutineHandle::WaitForEnd() const
{
    return WaitForWork([handle = *this] { return !handle.IsRunning(); });
}

Wait Completion::WaitForEnd() const
{
    // The lambda shares the flag, so the wait stays valid after the Completion is gone.
    return WaitForWork([isDone = isDone] { return *isDone; });
}

}
