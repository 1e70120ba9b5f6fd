/*
 * Moves values from a start to an end over time, alone or nested in sequences. Progress makes the
 * shared state behind a Tween handle and lists it with TweenPlayer, which seeks the listed tweens
 * forward on each update. A sequence is itself a tween that seeks its entries, so a nested tween
 * leaves the player's list and is moved by its parent instead. Callbacks may hold the handle of
 * their own tween, so the player clears them once a tween is over.
 */
#include "Engine/Core/Tween.h"

#include "Engine/Core/Ambient.h"
#include "Engine/Core/Runtime.h"

#include <limits>
#include <ranges>

namespace Engine
{

namespace Detail
{

struct TweenState
{
    struct Entry
    {
        float at;
        std::shared_ptr<TweenState> tween;
    };

    Ref<Object> owner;
    float duration = 0;
    Ease ease = Ease::OutQuad;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    Action begin, onStart, onComplete;
    std::function<void(float)> apply;
    std::vector<Entry> entries;
    float lastAppendedAt = 0;

    std::int64_t createdFrame = Time::Frame();
    double position = 0;
    int cycle = 0;
    bool hasBegun = false;
    bool isAtEnd = false;
    bool isKilled = false;
    bool isPaused = false;
    bool isNested = false;

    bool IsDead() const { return isKilled || owner.IsExpired(); }

    float Length() const { return loops == Tween::Forever ? std::numeric_limits<float>::infinity() : duration * loops; }

    void Seek(double time, bool runsCallbacks)
    {
        position = time;
        // The small tolerance absorbs rounding in summed offsets, so an entry that ends together
        // with its sequence does not stop a hair short.
        const bool reachesEnd = time + 1e-5 >= Length();
        if (IsDead() || (time < 0 && !reachesEnd && !hasBegun) || (reachesEnd && isAtEnd))
            return;
        if (!std::exchange(hasBegun, true))
        {
            // Runs even when callbacks are off, since To reads its start value here; without it,
            // apply would blend from a default value.
            Invoke(begin);
            Run(onStart, runsCallbacks);
        }

        const double elapsed = std::max(0.0, time);
        // With a duration of 2 and 3 loops, time 5 falls in cycle 2. At time 6 the division would
        // give 3, so the end is pinned to the last cycle.
        const int target = reachesEnd ? loops - 1 : duration > 0 ? static_cast<int>(elapsed / duration) : 0;
        // A long frame can skip cycles, and each is played to its end first so that no entry is
        // left halfway or passed over.
        for (; cycle < target; ++cycle)
        {
            Show(duration, runsCallbacks);
            if (loopType == LoopType::Restart)
                RewindEntries();
        }
        cycle = target;
        Show(reachesEnd ? duration : static_cast<float>(elapsed - double{duration} * cycle), runsCallbacks);

        // Set before the callback, which thus sees the tween as no longer active. Seeking back in
        // time clears it, so a later forward pass can complete again.
        isAtEnd = reachesEnd;
        if (reachesEnd)
            Run(onComplete, runsCallbacks);
    }

    /// Shows the moment `time` of the current cycle.
    void Show(float time, bool runsCallbacks)
    {
        // Odd yoyo cycles run from 1 down to 0, so a yoyo of two loops ends where it started.
        const bool isBackwards = loopType == LoopType::Yoyo && cycle % 2 == 1;
        const float progress = duration > 0 ? time / duration : 1;
        const float eased = Evaluate(ease, isBackwards ? 1 - progress : progress);
        if (apply && !IsDead())
            apply(eased);

        const float moment = eased * duration;
        for (std::size_t i = 0; i < entries.size() && !IsDead(); ++i)
        {
            // Copied, since a callback may insert entries and move the vector's storage. Backwards
            // the order is reversed, so where two entries write the same value the earlier one has
            // the last word.
            const Entry entry = entries[isBackwards ? entries.size() - 1 - i : i];
            // Forwards, entries still ahead are left alone. Backwards they get a negative time: at
            // moment 1.5 an entry at 1.6 is sought to -0.1, which returns it to its start if it
            // had begun.
            if (isBackwards || moment + 1e-5f >= entry.at)
                entry.tween->Seek(moment - entry.at, runsCallbacks && !isBackwards);
        }
    }

    // Readies the entries for another cycle. Later ones go first, so the earliest start value is
    // what remains. hasBegun stays set, which keeps the start values read the first time.
    void RewindEntries()
    {
        for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry)
        {
            TweenState& tween = *entry->tween;
            tween.cycle = 0;
            tween.isAtEnd = false;
            tween.RewindEntries();
            if (tween.hasBegun && tween.apply && !tween.IsDead())
                tween.apply(0);
        }
    }

    void Run(const Action& action, bool runsCallbacks) const
    {
        if (runsCallbacks && action && !IsDead())
            CatchAndLog("tween callback", Action(action));
    }

    void Add(float at, std::shared_ptr<TweenState> tween)
    {
        tween->isNested = true;
        // An endless entry would make the sequence's duration infinite.
        if (tween->loops == Tween::Forever)
            tween->loops = 1;
        // The length is read once, here: loops or entries that the nested tween gains later do not
        // lengthen the sequence.
        duration = std::max(duration, at + tween->Length());
        entries.insert(std::ranges::upper_bound(entries, at, {}, &Entry::at), {at, std::move(tween)});
    }

    /// Callbacks often hold the tween's own handle.
    void ReleaseCallbacks()
    {
        begin = onStart = onComplete = nullptr;
        apply = nullptr;
        for (const Entry& entry : std::exchange(entries, {}))
            entry.tween->ReleaseCallbacks();
    }
};

}

namespace
{

using Detail::TweenState;

class TweenPlayer : public Object
{
public:
    TweenPlayer()
    {
        Runtime::Current().On(Phase::Update).Add(this, [this] { Advance(); });
    }

    ~TweenPlayer() override
    {
        for (const auto& tween : playing)
            tween->ReleaseCallbacks();
    }

    std::vector<std::shared_ptr<TweenState>> playing;

private:
    void Advance()
    {
        // Callbacks may start tweens and grow the list, so it is walked by index, up to the count
        // at the start.
        for (std::size_t i = 0, count = playing.size(); i < count; ++i)
            Advance(*playing[i]);
        std::erase_if(playing, [](const auto& tween) {
            const bool isOver = !tween->isNested && (tween->IsDead() || tween->isAtEnd);
            if (isOver)
                tween->ReleaseCallbacks();
            // A nested tween is dropped with its callbacks intact, because its parent still needs
            // them.
            return isOver || tween->isNested;
        });
    }

    static void Advance(TweenState& tween)
    {
        // Skipping the creation frame leaves the caller the rest of it to set loops or hand the
        // tween to a sequence.
        if (tween.isNested || tween.isPaused || tween.isAtEnd || tween.createdFrame == Time::Frame())
            return;
        try
        {
            const AmbientScope ambient(tween.loops == Tween::Forever);
            tween.Seek(tween.position + Time::Delta(), true);
        }
        catch (const std::exception& error)
        {
            // The erase after the loop then drops the tween, so a failing apply is logged once and
            // not in every frame.
            tween.isKilled = true;
            Log::Error("tween: {}", error.what());
        }
    }
};

template <class Field, class Value>
void SetField(const std::shared_ptr<TweenState>& state, Field TweenState::* field, Value value)
{
    if (state)
        (*state).*field = std::move(value);
}

template <class T>
Tween Animate(const Ref<SceneObject>& object, T (SceneObject::*read)() const, void (SceneObject::*write)(T), T to,
              float seconds)
{
    return Tweens::To(object, Bind(object, read), Bind(object, write), to, seconds);
}

Tween AnimateAnchoredAxis(const Ref<SceneObject>& object, int axis, float to, float seconds)
{
    const auto write = [object, axis](float value) {
        // Read afresh for each write, so a tween of the other axis can run at the same time.
        Vec2 position = object->AnchoredPosition();
        position[axis] = value;
        object->SetAnchoredPosition(position);
    };
    return Tweens::To(object, [object, axis] { return object->AnchoredPosition()[axis]; }, write, to, seconds);
}

}

Tween Tween::SetEase(Ease ease) const
{
    SetField(state, &TweenState::ease, ease);
    return *this;
}

Tween Tween::SetLoops(int count, LoopType type) const
{
    SetField(state, &TweenState::loops, count < 0 ? Forever : std::max(count, 1));
    SetField(state, &TweenState::loopType, type);
    return *this;
}

Tween Tween::OnStart(Action action) const
{
    SetField(state, &TweenState::onStart, std::move(action));
    return *this;
}

Tween Tween::OnComplete(Action action) const
{
    SetField(state, &TweenState::onComplete, std::move(action));
    return *this;
}

Tween Tween::Append(Tween next) const
{
    // With tweens of 1 and 2 seconds appended, the second starts at 1 and a Join after it also at
    // 1; the next Append starts at 3.
    if (state)
        state->lastAppendedAt = state->duration;
    return Join(std::move(next));
}

Tween Tween::Join(Tween other) const
{
    return Insert(state ? state->lastAppendedAt : 0, std::move(other));
}

Tween Tween::Insert(float atSeconds, Tween other) const
{
    if (state && other.state)
        state->Add(atSeconds, other.state);
    return *this;
}

Tween Tween::AppendInterval(float seconds) const
{
    return Append(Tweens::DelayedCall(nullptr, seconds, nullptr));
}

Tween Tween::AppendCallback(Action action) const
{
    return Append(Tweens::DelayedCall(nullptr, 0, std::move(action)));
}

bool Tween::IsActive() const
{
    return state && !state->IsDead() && !state->isAtEnd;
}

bool Tween::IsPlaying() const
{
    return IsActive() && !state->isPaused;
}

Tween Tween::Pause() const
{
    SetField(state, &TweenState::isPaused, true);
    return *this;
}

Tween Tween::Play() const
{
    SetField(state, &TweenState::isPaused, false);
    return *this;
}

void Tween::Kill() const
{
    SetField(state, &TweenState::isKilled, true);
}

void Tween::Complete() const
{
    if (!IsActive() || state->loops == Forever)
        return;
    // A callback may destroy or reassign the very handle this was called on.
    const std::shared_ptr<TweenState> kept = state;
    kept->Seek(kept->Length(), false);
    // The seek held all callbacks back. This one is taken out of the state before it runs, so it
    // cannot run again.
    kept->Run(std::exchange(kept->onComplete, nullptr), true);
}

Wait Tween::WaitForEnd() const
{
    return WaitForWork([tween = *this] { return !tween.IsActive(); });
}

namespace Tweens
{

Tween Progress(Ref<Object> owner, float seconds, std::function<void(float)> apply, Action begin)
{
    const auto state = std::make_shared<TweenState>();
    state->owner = std::move(owner);
    state->duration = std::max(seconds, 0.0f);
    state->apply = std::move(apply);
    state->begin = std::move(begin);
    Service<TweenPlayer>().playing.push_back(state);
    return Tween(state);
}

Tween Sequence(Ref<Object> owner)
{
    // The duration starts at 0 and grows with each entry added. Another ease would bend the time
    // that the entries see.
    return Progress(std::move(owner), 0, nullptr).SetEase(Ease::Linear);
}

Tween DelayedCall(Ref<Object> owner, float seconds, Action action)
{
    return Progress(std::move(owner), seconds, nullptr).OnComplete(std::move(action));
}

Tween Move(Ref<SceneObject> object, Vec3 localPosition, float seconds)
{
    return Animate(object, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition, localPosition, seconds);
}

Tween MoveX(Ref<SceneObject> object, float localX, float seconds)
{
    const auto read = [object] { return object->LocalPosition().x; };
    return To(object, read, Bind(object, &SceneObject::SetLocalX), localX, seconds);
}

Tween MoveWorld(Ref<SceneObject> object, Vec3 worldPosition, float seconds)
{
    return Animate(object, &SceneObject::WorldPosition, &SceneObject::SetWorldPosition, worldPosition, seconds);
}

Tween MoveAnchoredY(Ref<SceneObject> object, float y, float seconds)
{
    return AnimateAnchoredAxis(object, 1, y, seconds);
}

Tween Scale(Ref<SceneObject> object, Vec3 scale, float seconds)
{
    return Animate(object, &SceneObject::LocalScale, &SceneObject::SetLocalScale, scale, seconds);
}

Tween Rotate(Ref<SceneObject> object, Vec3 degrees, float seconds)
{
    return Animate(object, &SceneObject::LocalRotation, &SceneObject::SetLocalRotation, degrees, seconds);
}

}

}
