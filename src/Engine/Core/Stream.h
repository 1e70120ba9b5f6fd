#pragma once

#include "Engine/Core/Clock.h"
#include "Engine/Core/Event.h"

#include <optional>

namespace Engine
{

/// The value of a stream that only says "now".
struct Unit
{
};

/// Values over time. Nothing happens until `Subscribe`.
template <class T = Unit>
class Stream
{
public:
    using Sink = std::function<void(const T&)>;
    /// Feeds the sink for as long as the subscription is active.
    using Source = std::function<void(Subscription, Sink)>;

    explicit Stream(Source source) : source(std::move(source)) {}

    /// Ends with `owner`. The listener may leave the value out.
    template <class Listener>
    Subscription Subscribe(Ref<Object> owner, Listener listener) const
    {
        const Subscription subscription = Subscription::For(std::move(owner));
        if constexpr (std::invocable<Listener&, const T&>)
            Connect(subscription, std::move(listener));
        else
            Connect(subscription, [listener = std::move(listener)](const T&) mutable { listener(); });
        return subscription;
    }

    void Connect(Subscription subscription, Sink sink) const
    {
        source(std::move(subscription), Shared(std::move(sink)));
    }

    /// The values that pass; the test may leave the value out.
    template <class Test>
    Stream Where(Test test) const
    {
        return Through([test](const T& value, const Subscription&, const Sink& sink) mutable {
            bool passes;
            if constexpr (std::invocable<Test&, const T&>)
                passes = test(value);
            else
                passes = test();
            if (passes)
                sink(value);
        });
    }

    Stream First() const
    {
        return Through([](const T& value, const Subscription& subscription, const Sink& sink) {
            subscription.Dispose();
            sink(value);
        });
    }

    Stream Skip(int count) const
    {
        return Where([count]() mutable { return count == 0 || --count < 0; });
    }

    /// Lets a value through, then drops all others for that many seconds of frame time.
    Stream ThrottleFirst(double seconds) const
    {
        return Where([seconds, openAt = 0.0]() mutable {
            if (!Time::HasReached(openAt))
                return false;
            openAt = Time::Now() + seconds;
            return true;
        });
    }

private:
    /// A source may hand its sink to several places (a first value now, the changes from a frame listener), and each
    /// of them holds a copy: the copies share one listener, so that the state a listener or an operator keeps is one.
    static Sink Shared(Sink sink)
    {
        return [shared = std::make_shared<Sink>(std::move(sink))](const T& value) { (*shared)(value); };
    }

    /// Each subscriber gets its own copy of `step`, and so its own state.
    template <class Step>
    Stream Through(Step step) const
    {
        return Stream([source = source, step](Subscription subscription, Sink sink) {
            source(subscription,
                   Shared([step, subscription, sink](const T& value) mutable { step(value, subscription, sink); }));
        });
    }

    Source source;
};

/// Once a frame, from the next frame on.
Stream<> EveryFrame();
Stream<> Interval(double seconds);
/// Once, after that long.
Stream<> Timer(double seconds);

/// An event as a stream; subscribe while the event exists.
Stream<> Observe(Event<>& event);

template <class T>
Stream<std::remove_cvref_t<T>> Observe(Event<T>& event)
{
    return Stream<std::remove_cvref_t<T>>(
        [&event](Subscription subscription, auto sink) { event.Connect(subscription, std::move(sink)); });
}

/// The value of `read` now, and then in each frame in which it has changed.
template <class Read, class T = std::remove_cvref_t<std::invoke_result_t<Read>>>
Stream<T> Watch(Read read)
{
    return Stream<T>([read](Subscription subscription, auto sink) {
        const T first = read();
        EveryFrame().Connect(subscription, [read, sink, last = first](Unit) mutable {
            if (T value = read(); value != last)
                sink(last = std::move(value));
        });
        sink(first);
    });
}

/// A value whose subscribers get the current value first, and then every change.
template <class T>
class ReactiveProperty
{
public:
    ReactiveProperty(T value = {}) : value(std::move(value)) {}

    const T& Get() const { return value; }

    void Set(T next)
    {
        if (next == value)
            return;
        value = next;
        changed.Raise(next);
    }

    Stream<T> Values()
    {
        return Stream<T>([this](Subscription subscription, auto sink) {
            changed.Connect(subscription, sink);
            sink(T(value));
        });
    }

    template <class Listener>
    Subscription Subscribe(Ref<Object> owner, Listener listener)
    {
        return Values().Subscribe(std::move(owner), std::move(listener));
    }

private:
    T value;
    Event<const T&> changed;
};

}
