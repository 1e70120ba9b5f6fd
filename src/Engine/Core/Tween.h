#pragma once

#include "Engine/Core/Callback.h"
#include "Engine/Core/Ease.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Routine.h"

#include <cmath>

namespace Engine
{

namespace Detail
{
struct TweenState;
}

enum class LoopType
{
    Restart,
    Yoyo
};

/// A handle to a value in motion, or to a sequence of them. It plays from the next frame on, whether or not its
/// owner is active, and ends with its owner. Every operation is harmless on an empty or ended handle.
class Tween
{
public:
    static constexpr int Forever = -1;

    Tween() = default;
    explicit Tween(std::shared_ptr<Detail::TweenState> state) : state(std::move(state)) {}

    /// OutQuad unless set; a sequence is linear.
    Tween SetEase(Ease ease) const;
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
    Tween OnStart(Action action) const;
    Tween OnComplete(Action action) const;

    // For sequences, which take over the tweens given to them.

    Tween Append(Tween next) const;
    /// Starts together with what was appended last.
    Tween Join(Tween other) const;
    Tween Insert(float atSeconds, Tween other) const;
    Tween AppendInterval(float seconds) const;
    Tween AppendCallback(Action action) const;

    /// Neither complete nor killed.
    bool IsActive() const;
    bool IsPlaying() const;
    Tween Pause() const;
    Tween Play() const;
    /// Ends it where it is, without its callbacks.
    void Kill() const;
    /// Jumps to the end: a sequence's inner callbacks are skipped, its own on-complete runs. An endless one goes on.
    void Complete() const;

    Wait WaitForEnd() const;

private:
    Detail::SharedState<Detail::TweenState> state;
};

namespace Tweens
{

/// The general form: `begin` runs when the tween first moves, then `apply` gets the eased progress in each frame.
Tween Progress(Ref<Object> owner, float seconds, std::function<void(float)> apply, Action begin = {});

Tween Sequence(Ref<Object> owner);
Tween DelayedCall(Ref<Object> owner, float seconds, Action action);

/// Moves a number, vector or colour from what `read` gives at the start. Whole numbers are rounded.
template <class T, class Read, class Write>
Tween To(Ref<Object> owner, Read read, Write write, T to, float seconds)
{
    const auto from = std::make_shared<T>();
    const auto apply = [from, to, write](float t) mutable {
        if (t == 1)
            write(to);
        else if constexpr (std::integral<T>)
            write(static_cast<T>(*from + std::llround((static_cast<double>(to) - *from) * t)));
        else
            write(Lerp(*from, to, t));
    };
    return Progress(std::move(owner), seconds, apply, [from, read] { *from = read(); });
}

template <class T, class Write>
Tween Value(Ref<Object> owner, T from, T to, float seconds, Write write)
{
    return To(std::move(owner), [from] { return from; }, std::move(write), to, seconds);
}

Tween Move(Ref<SceneObject> object, Vec3 localPosition, float seconds);
Tween MoveX(Ref<SceneObject> object, float localX, float seconds);
Tween MoveWorld(Ref<SceneObject> object, Vec3 worldPosition, float seconds);
Tween MoveAnchoredY(Ref<SceneObject> object, float y, float seconds);
Tween Scale(Ref<SceneObject> object, Vec3 scale, float seconds);
Tween Rotate(Ref<SceneObject> object, Vec3 degrees, float seconds);

/// For anything with `Alpha` and `SetAlpha`: a graphic, a canvas group.
template <class T>
Tween Fade(Ref<T> target, float alpha, float seconds)
{
    return To(target, [target] { return target->Alpha(); }, [target](float a) { target->SetAlpha(a); }, alpha, seconds);
}

/// For anything with `UvRect` and `SetUvRect`.
template <class T>
Tween ScrollUv(Ref<T> target, Rect uv, float seconds)
{
    const auto pack = [](Rect r) { return Vec4(r.x, r.y, r.width, r.height); };
    return To(
        target, [target, pack] { return pack(target->UvRect()); },
        [target](Vec4 v) { target->SetUvRect({v.x, v.y, v.z, v.w}); }, pack(uv), seconds);
}

}

}
