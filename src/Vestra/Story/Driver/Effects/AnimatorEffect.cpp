/*
 * Plays an animator state on a layer, as often as asked. StartInner checks the animator and notes
 * the layer's position, then UpdateInner steps through the statuses, one for each frame. An effect
 * that waits puts the layer back at the end; one that doesn't returns early and leaves the
 * animator running.
 */
#include "Vestra/Story/Driver/Effects/AnimatorEffect.h"

namespace Vestra::Story::Driver
{

AnimatorEffect::AnimatorEffect(std::string layerName, std::string stateName, Options options)
    : LayerEffectBase(std::move(layerName)), stateName(std::move(stateName)), restPlayCount(options.count),
      isTrigger(options.isTrigger), isWaitBusy(options.isWaitBusy)
{
}

bool AnimatorEffect::StartInner(StageContext&, IAnimatorLayer& layer)
{
    animator = layer.GetAnimator();
    if (!animator || !animator->Owner()->IsActiveInHierarchy() || !animator->HasState(stateName))
        return false;
    animator->SetEnabled(true);
    origin = layer.GetPosition();
    status = Status::Initialize;
    return true;
}

bool AnimatorEffect::UpdateInner(StageContext&, IAnimatorLayer& layer)
{
    if (!animator)
        return false;
    switch (status)
    {
    case Status::Initialize:
        Play();
        status = Status::WaitStateChange;
        return true;
    case Status::WaitStateChange:
        // The state became current as it was played. Asking again could miss it, if the story stood still meanwhile.
        status = Status::Animating;
        return true;
    case Status::Animating: break;
    }

    // Reached from the third update on, when the state has been played and has had a frame to run.
    if (!isWaitBusy)
        return false;
    // Play is asked only when the last run is over. With a count of 2, the first play leaves 1,
    // the repeat leaves 0, and the next request fails and ends the effect.
    if (IsRunning() || Play())
        return true;
    UnloadController(layer);
    return false;
}

bool AnimatorEffect::Play()
{
    if (restPlayCount < 1)
        return false;
    --restPlayCount;
    if (isTrigger)
        animator->SetTrigger(stateName);
    else
        animator->Play(stateName);
    return true;
}

// A triggered state counts as running until the animator leaves it; a state played directly is
// over once its normalized time reaches 1, even if it is still current.
bool AnimatorEffect::IsRunning() const
{
    return animator->IsActiveAndEnabled() && animator->IsPlaying(stateName) &&
           (isTrigger || animator->NormalizedTime() < 1);
}

void AnimatorEffect::UnloadController(IAnimatorLayer& layer)
{
    if (!animator)
        return;
    // Every state ends at rest; one that was cut short would leave its layer turned or stretched.
    if (animator->IsPlaying(stateName))
        animator->Seek(1);
    animator->Stop();
    animator->SetEnabled(false);
    // The position is restored last, when the animator is stopped and disabled.
    layer.SetPosition(origin);
}

}
