#pragma once

#include "Engine/Animation/Clip.h"

namespace Engine
{

namespace Detail
{

struct Playback
{
    int clip = -1;
    float time = 0;
    /// Events up to this time have run.
    float cuedUntil = -1;
    std::int64_t startFrame = 0;
    /// Counts the plays, to notice one made by an event.
    int serial = 0;
    bool isPlaying = false;
    std::vector<Ref<SceneObject>> targets;
};

}

/// Plays one of its clips at a time on its object's subtree. The first clip is the default one.
///
/// A clip that was played reads as playing, and its state as current, for at least one whole frame. Disabling the
/// component holds the clip; hiding the object ends it.
class Animator : public Component
{
public:
    Animator() = default;
    explicit Animator(std::vector<Clip> clips, bool playsAutomatically = true);

    Animator& Add(Clip clip);
    bool HasState(std::string_view state) const { return IndexOf(state) >= 0; }
    std::vector<std::string> StateNames() const;

    /// Shows the clip's first moment at once. False when there is no such state.
    bool Play(std::string_view state, float normalizedTime = 0);
    bool PlayDefault();
    /// Plays the current state from its start, or the default one when there is none.
    bool Restart();
    /// Plays the state that has this trigger or name; an unknown one is ignored.
    void SetTrigger(std::string_view trigger);
    /// The trigger "name=true" or "name=false", for states that stand for the two values of a flag.
    void SetBool(std::string_view name, bool value);
    /// Leaves everything as it looks now.
    void Stop() { playback->isPlaying = false; }

    bool IsPlaying() const { return playback->isPlaying; }
    bool IsPlaying(std::string_view state) const { return IsPlaying() && CurrentState() == state; }
    /// It stays current after its end; empty before the first play.
    std::string_view CurrentState() const;
    /// Of the current clip, in seconds.
    float Length() const;
    /// 1 at the end; it counts on through the rounds of a loop.
    float NormalizedTime() const;
    /// Jumps within the current clip, without the events on the way.
    void Seek(float normalizedTime);

    /// Plays the default clip each time the object is shown, unless another was asked for.
    bool playsAutomatically = true;
    float speed = 1;

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnLateFrame() override;

private:
    /// What the offset tracks have added to an object's position.
    struct Offset
    {
        Ref<SceneObject> target;
        Vec2 added{0};
        Vec2 result{0};
    };

    int IndexOf(std::string_view state) const;
    const Clip& CurrentClip() const { return *clips[playback->clip]; }
    bool PlayAt(int index, float normalizedTime);
    void Sample();
    void Write(SceneObject& target, Property property, float value);
    void WriteOffset(SceneObject& target, int axis, float value);
    void RunCues();

    std::vector<std::shared_ptr<const Clip>> clips;
    std::vector<Offset> offsets;
    Transient<Detail::Playback> playback;
};

}
