#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Tween.h"

namespace App::Common::Animation
{

/// Moves a value of its own object from where it is to an end value; by default to and fro for ever.
class TweenAnimationBase : public Component
{
public:
    /// Starts a new tween and leaves an earlier one running.
    virtual void Play() = 0;

    bool playAutomatically = true;
    float duration = 1;
    Ease easeType = Ease::Linear;
    int loops = Tween::Forever;
    LoopType loopType = LoopType::Yoyo;
    Event<> onComplete;

protected:
    void OnStart() override;

    /// Gives the tween these settings.
    void Run(const Tween& tween);
};

/// Of its canvas group.
class AlphaAnimation : public TweenAnimationBase
{
public:
    void Play() override;

    float to = 0;
};

class ScaleAnimation : public TweenAnimationBase
{
public:
    void Play() override;

    float to = 0;
};

class RawImageUVAnimation : public TweenAnimationBase
{
public:
    void Play() override;

    Rect toRect;
};

}
