#pragma once

#include "Engine/Core/Ref.h"

#include <coroutine>
#include <exception>
#include <functional>

namespace Engine
{

namespace Detail
{
class Task;
}

/// What a routine waits for. Every wait lasts at least until the next frame, unless it says otherwise.
struct [[nodiscard]] Wait
{
    enum class Kind
    {
        /// `isOver`, when given, is asked once a frame.
        Frames,
        EndOfFrame,
        /// Other work: the routine resumes as soon as `isOver`, in that same frame.
        Work,
    };

    Kind kind = Kind::Frames;
    std::function<bool()> isOver;
};

Wait NextFrame();
/// After everything else in this frame, before it is drawn.
Wait EndOfFrame();
/// 0 is one frame.
Wait Seconds(double seconds);
Wait Until(std::function<bool()> condition);
Wait While(std::function<bool()> condition);

/// A coroutine stepped by the frame loop. It does nothing until it is started on a host or awaited.
///
/// It takes its parameters by value and is never a capturing lambda. As a member function of a component (or of any
/// `Object` in a `shared_ptr`) it keeps that object's memory until it ends. An awaited routine runs at once, on the
/// same host; if it ends without ever waiting, the caller resumes in the next frame.
class [[nodiscard]] Routine
{
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, {})) {}
    Routine& operator=(Routine other) noexcept
    {
        std::swap(frame, other.frame);
        return *this;
    }
    ~Routine();

private:
    friend class Detail::Task;

    explicit Routine(Frame frame) : frame(frame) {}

    Frame frame;
};

struct Routine::promise_type
{
    struct Suspension
    {
        promise_type& promise;

        bool await_ready() const noexcept { return false; }
        void await_suspend(Frame) const noexcept {}
        /// Passes on the failure of an awaited routine.
        void await_resume() const;
    };

    promise_type() = default;

    template <std::derived_from<Object> Self, class... Args>
    promise_type(Self& self, Args&...) : self(self.weak_from_this().lock())
    {
    }

    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { failure = std::current_exception(); }

    Suspension await_transform(Wait wait);
    Suspension await_transform(Routine routine);

    /// Handles, completions and tweens.
    template <class Work>
        requires requires(const Work& work) { work.WaitForEnd(); }
    Suspension await_transform(const Work& work)
    {
        return await_transform(work.WaitForEnd());
    }

    std::shared_ptr<const Object> self;
    std::exception_ptr failure;
    Detail::Task* task = nullptr;
};

/// A started routine. Awaiting it waits until it has ended or been stopped.
class RoutineHandle
{
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::shared_ptr<Detail::Task> task) : task(std::move(task)) {}

    bool IsRunning() const;
    /// From inside the routine itself, it takes effect at the next wait.
    void Stop() const;
    Wait WaitForEnd() const;

private:
    Detail::SharedState<Detail::Task> task;
};

/// Work that finishes once; copies share it. A routine that awaits it resumes in the frame in which it completes.
class Completion
{
public:
    void Complete() const { *isDone = true; }
    bool IsDone() const { return *isDone; }
    Wait WaitForEnd() const;

private:
    std::shared_ptr<bool> isDone = std::make_shared<bool>(false);
};

/// A wait that ends in the very frame in which `isOver` turns true.
Wait WaitForWork(std::function<bool()> isOver);

}
