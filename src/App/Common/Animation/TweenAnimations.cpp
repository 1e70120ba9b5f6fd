/*
 * Each `Play` builds a tween for one property and hands it to `Run`, which applies the shared
 * settings.
 */
#include "App/Common/Animation/TweenAnimations.h"

#include "Engine/Render/CanvasGroup.h"
#include "Engine/UI/RawImage.h"

namespace App::Common::Animation
{

void TweenAnimationBase::OnStart()
{
    if (playAutomatically)
        Play();
}

void TweenAnimationBase::Run(const Tween& tween)
{
    tween.SetEase(easeType).SetLoops(loops, loopType).OnComplete(Guard(this, [this] { onComplete.Raise(); }));
}

void AlphaAnimation::Play()
{
    // An object without a canvas group is given one.
    Run(Tweens::Fade(Owner()->GetOrAddComponent<CanvasGroup>(), to, duration));
}

void ScaleAnimation::Play()
{
    // `to` fills all three axes, z included.
    Run(Tweens::Scale(Owner(), Vec3(to), duration));
}

void RawImageUVAnimation::Play()
{
    Run(Tweens::ScrollUv(Owner()->GetOrAddComponent<RawImage>(), toRect, duration));
}

}
