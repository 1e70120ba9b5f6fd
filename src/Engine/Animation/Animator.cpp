/*
 * Plays clips by writing curve values to scene objects once per late frame. Play, Restart and
 * SetTrigger all end in PlayAt, which looks up the targets and shows the first moment; OnLateFrame
 * then advances the time, samples the curves, runs the events passed and moves on to the next clip
 * or stops. Hooks and events may start another clip in the middle of this, so the loops compare
 * the playback serial with the one they began with. Offset tracks leave a record per object, so
 * that what they added can be taken back.
 */
#include "Engine/Animation/Animator.h"

#include "Engine/Core/Ambient.h"
#include "Engine/Core/Clock.h"
#include "Engine/Core/Log.h"
#include "Engine/Render/CanvasGroup.h"
#include "Engine/Render/Drawable.h"

namespace Engine
{

namespace
{

// An empty name means the animated object itself. Otherwise Find goes first and the search through
// all descendants is the fallback. A failed search is logged and gives an empty reference, which
// Sample skips, so the other curves still play.
Ref<SceneObject> FindTarget(SceneObject& root, const std::string& target)
{
    if (target.empty())
        return &root;
    Ref<SceneObject> found = root.Find(target);
    if (!found)
        found = root.FindDescendant(target);
    if (!found)
        Log::Error("'{}' animates '{}', which is not below it", root.Path(), target);
    return found;
}

void WriteAlpha(SceneObject& target, float alpha)
{
    // A lone drawable takes the alpha directly. An object that has a CanvasGroup, or has no
    // drawable, is faded through the group, which is added if needed.
    const Ref<Drawable> drawable = target.GetComponent<Drawable>();
    if (drawable && !target.GetComponent<CanvasGroup>())
        drawable->SetAlpha(alpha);
    else
        target.GetOrAddComponent<CanvasGroup>()->SetAlpha(alpha);
}

// Works on a copy, so Write can change one axis and hand back the others unchanged.
template <class Vector>
Vector With(Vector vector, int axis, float value)
{
    vector[axis] = value;
    return vector;
}

}

Animator::Animator(std::vector<Clip> clips, bool playsAutomatically) : playsAutomatically(playsAutomatically)
{
    for (Clip& clip : clips)
        Add(std::move(clip));
}

Animator& Animator::Add(Clip clip)
{
    // The sort is stable, so events set for the same moment run in the order they were added.
    std::ranges::stable_sort(clip.cues, {}, &Clip::Cue::time);
    // Held by pointer, so a reference to the clip being played survives an Add that makes the
    // vector grow.
    clips.push_back(std::make_shared<const Clip>(std::move(clip)));
    return *this;
}

std::vector<std::string> Animator::StateNames() const
{
    std::vector<std::string> names;
    for (const auto& clip : clips)
        names.push_back(clip->name);
    return names;
}

int Animator::IndexOf(std::string_view state) const
{
    const auto found = std::ranges::find_if(clips, [state](const auto& clip) { return clip->name == state; });
    // With two clips of the same name the first one wins. PlayAt turns -1 into a result of false.
    return found == clips.end() ? -1 : static_cast<int>(found - clips.begin());
}

bool Animator::Play(std::string_view state, float normalizedTime)
{
    return PlayAt(IndexOf(state), normalizedTime);
}

bool Animator::PlayDefault()
{
    return PlayAt(clips.empty() ? -1 : 0, 0);
}

bool Animator::Restart()
{
    // Before the first play the clip index is -1, so PlayAt refuses and the default clip is
    // played.
    return PlayAt(playback->clip, 0) || PlayDefault();
}

void Animator::SetTrigger(std::string_view trigger)
{
    const auto found = std::ranges::find_if(clips, [trigger](const auto& clip) { return clip->trigger == trigger; });
    // When no clip has this trigger, the word is tried as a state name.
    Play(found == clips.end() ? trigger : (*found)->name);
}

void Animator::SetBool(std::string_view name, bool value)
{
    SetTrigger(std::string(name) + (value ? "=true" : "=false"));
}

bool Animator::PlayAt(int index, float normalizedTime)
{
    if (index < 0)
        return false;
    // The clip before may have been cut short.
    for (const Offset& offset : std::exchange(offsets, {}))
    {
        // The offset is taken back only if the object is still where the track left it. With 20
        // added to 100 the result is 120: found at 120 it returns to 100, found elsewhere it
        // stays, since something else has placed it.
        if (offset.target && offset.target->AnchoredPosition() == offset.result)
            offset.target->SetAnchoredPosition(offset.result - offset.added);
    }

    // Fields not named here fall back to their defaults. A cuedUntil of -1 is what lets an event
    // at time 0 run, and the new serial tells loops still running for the old clip to end.
    playback = {.clip = index, .startFrame = Time::Frame(), .serial = playback->serial + 1, .isPlaying = true};
    WakeLateFrameHook();
    // One entry per curve, in curve order and even if not found, because Sample pairs the two
    // lists by index.
    for (const Clip::Curve& curve : CurrentClip().curves)
        playback->targets.push_back(FindTarget(*Owner(), curve.target));
    if (normalizedTime > 0)
        Seek(normalizedTime);
    else
        Sample();
    return true;
}

std::string_view Animator::CurrentState() const
{
    return playback->clip < 0 ? std::string_view() : CurrentClip().name;
}

float Animator::Length() const
{
    return playback->clip < 0 ? 0 : CurrentClip().length;
}

float Animator::NormalizedTime() const
{
    if (Length() > 0)
        return playback->time / Length();
    // A clip of no length cannot be divided by: it reads 0 while it plays and 1 once it has ended.
    return playback->clip < 0 || IsPlaying() ? 0 : 1;
}

void Animator::Seek(float normalizedTime)
{
    if (playback->clip < 0)
        return;
    // Moving cuedUntil along is what skips the events. A jump to 0.5 in a clip of 2 s sets both to
    // 1, and an event at exactly 1 s does not run either.
    playback->cuedUntil = playback->time = normalizedTime * Length();
    Sample();
}

void Animator::OnEnabled()
{
    // A clip that is already playing is left to go on.
    if (playsAutomatically && !IsPlaying())
        PlayDefault();
}

void Animator::OnDisabled()
{
    if (!Owner()->IsActiveInHierarchy())
        Stop();
}

void Animator::OnLateFrame()
{
    // A stopped clip has nothing to sample until the next play, which wakes the hook.
    if (!IsPlaying())
        return RestLateFrameHookUntilRestructured();
    // The frame of the play shows the moment PlayAt sampled; time starts to count in the next one.
    if (playback->startFrame == Time::Frame())
        return;
    const Clip& clip = CurrentClip();
    const int serial = playback->serial;
    playback->time += Time::Delta() * speed;
    // The small margin keeps rounding from costing an extra frame: at 0.99995 of a 1 s clip the
    // end counts as reached.
    const bool hasEnded = !clip.loops && playback->time + 1e-4f >= clip.length;
    if (hasEnded)
        playback->time = clip.length;

    const AmbientScope ambient(clip.loops);
    Sample();
    RunCues();
    // If an event has played another clip, the serial differs and that clip is left alone.
    // Otherwise the next one follows, and a name that matches no clip makes Play return false,
    // which stops the playback.
    if (hasEnded && playback->serial == serial && !Play(clip.next))
        Stop();
}

void Animator::Sample()
{
    const Clip& clip = CurrentClip();
    const int serial = playback->serial;
    // Only the sampled time wraps: 2.5 s in a loop of 1 s samples at 0.5, while playback keeps 2.5
    // for the events and NormalizedTime.
    const float time = clip.loops && clip.length > 0 ? std::fmod(playback->time, clip.length) : playback->time;
    // Showing an object runs its hooks, which may play another clip.
    for (std::size_t i = 0; i < clip.curves.size() && playback->serial == serial; ++i)
    {
        SceneObject* target = playback->targets[i].Get();
        const Clip::Curve& curve = clip.curves[i];
        if (!target)
            continue;
        if (const Property* property = std::get_if<Property>(&curve.property))
            Write(*target, *property, curve.At(time));
        else
            std::get<Clip::Writer>(curve.property)(*target, curve.At(time));
    }
}

void Animator::Write(SceneObject& target, Property property, float value)
{
    switch (property)
    {
    case Property::X: return target.SetAnchoredPosition(With(target.AnchoredPosition(), 0, value));
    case Property::Y: return target.SetAnchoredPosition(With(target.AnchoredPosition(), 1, value));
    case Property::OffsetX: return WriteOffset(target, 0, value);
    case Property::OffsetY: return WriteOffset(target, 1, value);
    case Property::Rotation: return target.SetLocalRotation(With(target.LocalRotation(), 2, value));
    case Property::RotationX: return target.SetLocalRotation(With(target.LocalRotation(), 0, value));
    case Property::RotationY: return target.SetLocalRotation(With(target.LocalRotation(), 1, value));
    case Property::Scale: return target.SetLocalScale({value, value, 1});
    case Property::ScaleX: return target.SetLocalScale(With(target.LocalScale(), 0, value));
    case Property::ScaleY: return target.SetLocalScale(With(target.LocalScale(), 1, value));
    case Property::Width: return target.SetWidth(value);
    case Property::Height: return target.SetHeight(value);
    case Property::Alpha: return WriteAlpha(target, value);
    case Property::Active: return target.SetActive(value != 0);
    }
}

void Animator::WriteOffset(SceneObject& target, int axis, float value)
{
    auto offset = std::ranges::find(offsets, Ref(&target), &Offset::target);
    if (offset == offsets.end())
        offset = offsets.insert(offset, {.target = &target});

    // A position that somebody else has set since (a layout, say) is the new place of rest.
    Vec2 position = target.AnchoredPosition();
    // Takes out the last offset before adding the new one. With rest 10 and offset 5 the object is
    // at 15; a new value of 8 gives 15 - 5 + 8 = 18. Had a layout moved it to 30, it would become
    // 38.
    if (position[axis] == offset->result[axis])
        position[axis] -= offset->added[axis];
    position[axis] += value;
    offset->added[axis] = value;
    offset->result[axis] = position[axis];
    // PlayAt compares both axes, so the other one needs a result too. Without an offset there, its
    // present position will do; with one, the old result stays, so that a move made by others can
    // still be noticed.
    offset->result[1 - axis] = offset->added[1 - axis] == 0 ? position[1 - axis] : offset->result[1 - axis];
    target.SetAnchoredPosition(position);
}

void Animator::RunCues()
{
    const Clip& clip = CurrentClip();
    const int serial = playback->serial;
    // Events run when they lie after from and up to and including to, so neighbouring frames do
    // not run one twice.
    const float from = std::exchange(playback->cuedUntil, playback->time);
    const float to = playback->time;
    const bool repeats = clip.loops && clip.length > 0;

    // Starts at the round that from lies in and goes on to the one of to. In a loop of 1 s, going
    // from 0.9 to 1.1, an event at 0.05 fails in round 0 and runs in round 1, as 1.05.
    for (float round = repeats ? std::floor(std::max(from, 0.0f) / clip.length) * clip.length : 0; round <= to;)
    {
        for (const Clip::Cue& cue : clip.cues)
        {
            if (const float at = round + cue.time; at > from && at <= to && playback->serial == serial && IsAlive())
                CatchAndLog("clip event", [&] { cue.run(*Owner()); });
        }
        if (!repeats)
            break;
        round += clip.length;
    }
}

}
