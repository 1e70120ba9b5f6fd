#pragma once

#include "Engine/Core/Ease.h"
#include "Engine/Core/SceneObject.h"

#include <variant>

namespace Engine
{

/// A value at a moment; `ease` shapes the way from the key before.
struct Keyframe
{
    float time;
    float value;
    Ease ease = Ease::InOutSine;
};

/// What a track moves.
enum class Property
{
    /// The anchored position.
    X,
    Y,
    /// Added to wherever the object is put, so that one clip serves anywhere.
    OffsetX,
    OffsetY,
    /// Degrees; `Rotation` is in the plane of the screen.
    Rotation,
    RotationX,
    RotationY,
    Scale,
    ScaleX,
    ScaleY,
    Width,
    Height,
    /// Of the object's canvas group, or else of its drawable; an object with neither gets a group.
    Alpha,
    /// Shown from a key that is not 0 until one that is.
    Active,
};

/// One named state of an `Animator`, as data:
///
///     Clip("Nod", 0.6f).Track("Body", Property::OffsetY, {{0, 0}, {0.3f, -20}, {0.6f, 0}}).Then("Idle")
///
/// A target is the name or path of a descendant of the animator's object; empty for that object itself.
class Clip
{
public:
    using Writer = std::function<void(SceneObject& target, float value)>;

    struct Curve
    {
        std::string target;
        std::variant<Property, Writer> property;
        std::vector<Keyframe> keys;

        float At(float time) const;
    };

    struct Cue
    {
        float time;
        std::function<void(SceneObject& animated)> run;
    };

    Clip(std::string name, float length) : name(std::move(name)), length(length) {}

    Clip& Track(std::string target, Property property, std::vector<Keyframe> keys);
    /// For any other value. `write` must find what it changes from the object that it is given.
    Clip& Track(std::string target, Writer write, std::vector<Keyframe> keys);

    /// Sends a message to the animator's object when play passes that moment.
    Clip& Event(float time, std::string method, std::string argument = {});

    /// Calls a method of the nearest `T` on or above the animator's object when play passes that moment.
    template <class T, class... Parameters, class... Args>
    Clip& Event(float time, void (T::*method)(Parameters...), Args... args)
    {
        cues.push_back({time, [=](SceneObject& object) { (*object.GetComponentInParent<T>().*method)(args...); }});
        return *this;
    }

    Clip& Loop();
    /// The state that follows when this one ends.
    Clip& Then(std::string state);
    /// A trigger that starts this state, besides the state's own name.
    Clip& OnTrigger(std::string triggerName);

    std::string name;
    float length;
    bool loops = false;
    std::string next;
    std::string trigger;
    std::vector<Curve> curves;
    std::vector<Cue> cues;
};

}
