/*
 * Evaluates curves at a point in time and fills clips through calls that return the clip, so they
 * can be chained. Track keeps the keys in the order given, and At searches them by halves, so they
 * must come sorted by time.
 */
#include "Engine/Animation/Clip.h"

namespace Engine
{

float Clip::Curve::At(float time) const
{
    if (keys.empty())
        return 0;
    const auto after = std::ranges::upper_bound(keys, time, {}, &Keyframe::time);
    if (after == keys.begin())
        return after->value;
    const Keyframe& before = *std::prev(after);
    const Property* known = std::get_if<Property>(&property);
    // Past the last key its value holds. Active does not blend: it keeps the earlier key's value
    // until the next key.
    if (after == keys.end() || (known && *known == Property::Active))
        return before.value;
    // The later key's ease shapes the way to it. From 0 at 1 s to 10 at 3 s, time 1.5 gives a
    // fraction of 0.25, or 2.5 if the ease is linear. The search ensures that the divisor is above
    // zero.
    return Lerp(before.value, after->value, Evaluate(after->ease, (time - before.time) / (after->time - before.time)));
}

Clip& Clip::Track(std::string target, Property property, std::vector<Keyframe> keys)
{
    curves.push_back({std::move(target), property, std::move(keys)});
    return *this;
}

Clip& Clip::Track(std::string target, Writer write, std::vector<Keyframe> keys)
{
    curves.push_back({std::move(target), std::move(write), std::move(keys)});
    return *this;
}

Clip& Clip::Event(float time, std::string method, std::string argument)
{
    cues.push_back({time, [method, argument](SceneObject& object) { object.SendMessage(method, argument); }});
    return *this;
}

Clip& Clip::Loop()
{
    loops = true;
    return *this;
}

Clip& Clip::Then(std::string state)
{
    next = std::move(state);
    return *this;
}

Clip& Clip::OnTrigger(std::string triggerName)
{
    trigger = std::move(triggerName);
    return *this;
}

}
