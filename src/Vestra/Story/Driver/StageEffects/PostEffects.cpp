/*
 * Connects the animated values of the bloom and depth of field effects to a post-process volume,
 * and lists their states by number.
 */
#include "Vestra/Story/Driver/StageEffects/PostEffects.h"

namespace Vestra::Story::Driver
{

void PostEffectController::OnCreated()
{
    // The base finds the animator, without which no state can play.
    ScreenEffectController::OnCreated();
    if (!postProcessVolume)
        postProcessVolume = Owner()->GetComponent<PostProcessVolume>();
}

PostEffectBloomController::PostEffectBloomController()
{
    stateNames = {"Default", "WeakFadeIn", "WeakFadeOut", "FadeIn", "FadeOut", "StrongFadeIn", "StrongFadeOut"};
}

void PostEffectBloomController::OnStart()
{
    // Starts from the volume's own bloom, so that the fields which aren't animated keep their
    // values when the whole setting is written back.
    if (const Bloom* setting = postProcessVolume->Get<Bloom>())
        bloom = *setting;
    bloom.softKnee = 0;
    postProcessVolume->Set(bloom);
}

void PostEffectBloomController::OnFrame()
{
    bloom.softKnee = softKnee;
    bloom.threshold = threhold;
    postProcessVolume->Set(bloom);
}

PostEffectDOFController::PostEffectDOFController()
{
    stateNames = {"Default", "FadeIn", "FadeOut", "In", "Out"};
}

}
