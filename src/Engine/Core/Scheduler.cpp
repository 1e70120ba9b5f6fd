/*
 * Runs coroutines as tasks, each a stack of calls with the innermost at the back. The scheduler
 * asks each task whether its wait is over and resumes it until it records a new wait or ends. A
 * task stopped while it runs is only flagged, and its frames are freed once control is back.
 */
#include "Engine/Core/Scheduler.h"

#include "Engine/Core/Clock.h"
#include "Engine/Core/Log.h"

namespace Engine
{

namespace Detail
{

Task::Task(Routine root)
{
    Await(std::move(root));
    // An empty routine pushes no call, so the task is over at once.
    hasEnded = calls.empty();
}

Task::~Task()
{
    Unwind();
}

bool Task::IsDue(Wait::Kind phase)
{
    if (hasEnded || isRunning || wait.kind != phase)
        return false;
    // A frame wait is never due in the frame that set it.
    if (phase == Wait::Kind::Frames && waitFrame == Time::Frame())
        return false;
    if (!wait.isOver)
        return true;

    // The condition reads the routine's locals, so a stop from inside it must not free them yet.
    bool isOver = false;
    isRunning = true;
    try
    {
        isOver = wait.isOver();
    }
    catch (const std::exception& error)
    {
        Log::Error("routine: {}", error.what());
        hasEnded = true;
    }
    isRunning = false;
    if (hasEnded)
        Unwind();
    return isOver && !hasEnded;
}

void Task::Resume()
{
    isRunning = true;
    const std::int64_t waitsBefore = waits;
    // Awaiting a routine or returning from one records no wait by itself, so the loop carries on
    // with whichever call is now innermost.
    while (!hasEnded && waits == waitsBefore)
    {
        // Copied out, because the routine may push a call and so move the stack's storage.
        const Routine::Frame frame = calls.back().routine.frame;
        frame.resume();
        if (frame.done())
            Return();
    }
    isRunning = false;
    if (hasEnded)
        Unwind();
}

void Task::Return()
{
    const std::exception_ptr failure = calls.back().routine.frame.promise().failure;
    const bool hasWaited = calls.back().waitsBefore != waits;
    calls.pop_back();

    if (calls.empty())
    {
        hasEnded = true;
        if (failure)
            CatchAndLog("routine", [&] { std::rethrow_exception(failure); });
    }
    else if (failure)
        calls.back().routine.frame.promise().failure = failure;
    else if (!hasWaited)
        Await(NextFrame());
}

void Task::Stop()
{
    if (!std::exchange(hasEnded, true) && !isRunning)
        Unwind();
}

void Task::Unwind()
{
    wait = {};
    // Innermost first: a callee may refer to its caller's locals.
    while (!calls.empty())
    {
        const Routine routine = std::move(calls.back().routine);
        calls.pop_back();
    }
}

void Task::Await(Wait next)
{
    wait = std::move(next);
    waitFrame = Time::Frame();
    ++waits;
}

void Task::Await(Routine routine)
{
    if (!routine.frame)
        return Await(NextFrame());
    routine.frame.promise().task = this;
    calls.push_back({std::move(routine), waits});
}

}

void Scheduler::Start(const std::shared_ptr<Detail::Task>& task)
{
    tasks.push_back(task);
    task->Resume();
}

void Scheduler::Resume(Wait::Kind phase)
{
    ResumeOnce(phase);
    while (ResumeOnce(Wait::Kind::Work))
    {
    }
    std::erase_if(tasks, [](const auto& task) { return task->HasEnded(); });
}

bool Scheduler::ResumeOnce(Wait::Kind phase)
{
    bool hasResumed = false;
    // The count is fixed beforehand: routines started during this pass have already run to their
    // first wait.
    for (std::size_t i = 0, count = tasks.size(); i < count; ++i)
    {
        if (Detail::Task& task = *tasks[i]; task.IsDue(phase))
        {
            task.Resume();
            hasResumed = true;
        }
    }
    return hasResumed;
}

void Scheduler::StopAll()
{
    // Unwinding destroys locals, which may start further routines; the next round stops those.
    while (!tasks.empty())
    {
        for (const auto& task : std::exchange(tasks, {}))
            task->Stop();
    }
}

}
