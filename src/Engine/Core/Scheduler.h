#pragma once

#include "Engine/Core/Routine.h"

#include <cstdint>
#include <vector>

namespace Engine
{

namespace Detail
{

/// One started routine, with the routines that it is awaiting.
class Task
{
public:
    explicit Task(Routine root);
    Task(const Task&) = delete;
    ~Task();

    bool HasEnded() const { return hasEnded; }
    bool IsDue(Wait::Kind phase);
    void Resume();
    void Stop();

    void Await(Wait next);
    void Await(Routine routine);

private:
    struct Call
    {
        Routine routine;
        std::int64_t waitsBefore;
    };

    void Return();
    void Unwind();

    std::vector<Call> calls;
    Wait wait;
    std::int64_t waitFrame = 0;
    std::int64_t waits = 0;
    bool isRunning = false;
    bool hasEnded = false;
};

}

/// Steps the routines of one engine instance, in the order they were started.
class Scheduler
{
public:
    /// Runs the routine up to its first wait.
    void Start(const std::shared_ptr<Detail::Task>& task);
    /// Resumes the routines whose wait of this kind is over, then those that waited for them.
    void Resume(Wait::Kind phase);
    void StopAll();

private:
    bool ResumeOnce(Wait::Kind phase);

    std::vector<std::shared_ptr<Detail::Task>> tasks;
};

}
