/*
 * Builds streams on the frame update and on events: Interval thins out EveryFrame, and Timer takes
 * the first value of Interval.
 */
#include "Engine/Core/Stream.h"

#include "Engine/Core/Runtime.h"

namespace Engine
{

Stream<> EveryFrame()
{
    return Stream<>([](Subscription subscription, Stream<>::Sink sink) {
        Runtime::Current().On(Phase::Update).Connect(subscription, [sink, since = Time::Frame()] {
            // Skips an update still to come in the frame of subscribing.
            if (Time::Frame() != since)
                sink({});
        });
    });
}

Stream<> Interval(double seconds)
{
    return Stream<>([seconds](Subscription subscription, Stream<>::Sink sink) {
        EveryFrame().Connect(subscription, [seconds, sink, due = Time::Now() + seconds](Unit) mutable {
            if (!Time::HasReached(due))
                return;
            // Counts from now, not from the missed moment: with one second, firing at 1.3 makes
            // 2.3 next.
            due = Time::Now() + seconds;
            sink({});
        });
    });
}

Stream<> Timer(double seconds)
{
    return Interval(seconds).First();
}

Stream<> Observe(Event<>& event)
{
    return Stream<>([&event](Subscription subscription, Stream<>::Sink sink) {
        event.Connect(subscription, [sink] { sink({}); });
    });
}

}
