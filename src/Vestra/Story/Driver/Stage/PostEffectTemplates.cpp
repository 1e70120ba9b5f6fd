/*
 * Builds the bloom and depth-of-field effects as templates whose animation clips drive a
 * controller. `Hold` puts the volume, the animator and the controller on one object, and the
 * clips' writers look the controller up on the object they are given. Each effect has a resting
 * state and pairs of states that fade in and out.
 */
#include "Vestra/Story/Driver/Stage/PostEffectTemplates.h"

namespace Vestra::Story::Driver
{

namespace
{

constexpr float FadeSeconds = 1;

/// From a glow of `from` to one of `to`, where 0 is none and 1 the strongest.
Clip Glow(std::string state, float from, float to)
{
    // Both values follow from the one glow, so they cannot drift apart. A glow of 0 gives a
    // threshold of 1 and a knee of 0; a glow of 1 gives 0.45 and 0.5.
    const auto write = [](SceneObject& object, float glow) {
        const auto controller = object.GetComponent<PostEffectBloomController>();
        controller->threhold = 1 - 0.55f * glow;
        controller->softKnee = 0.5f * glow;
    };
    return Clip(std::move(state), FadeSeconds).Track("", write, {{0, from}, {FadeSeconds, to}});
}

// Moves the focal length from one value to the other. Equal values make a state that simply holds.
Clip Focus(std::string state, float from, float to, float seconds)
{
    const auto write = [](SceneObject& object, float length) {
        object.GetComponent<PostEffectDOFController>()->length = length;
    };
    return Clip(std::move(state), seconds).Track("", write, {{0, from}, {seconds, to}});
}

// The writers use the controller without a check, so the type given here must be the one that the
// clips look up.
template <class Controller>
Ref<PostEffectController> Hold(SceneObject& holder, PostProcessVolume::Profile profile, std::vector<Clip> clips)
{
    const Ref<SceneObject> object = holder.HoldTemplate(SceneObject::Make());
    object->AddComponent<PostProcessVolume>(profile);
    object->AddComponent<Animator>(std::move(clips));
    return object->AddComponent<Controller>();
}

}

std::vector<PostEffectInfo> MakePostEffectTemplates(SceneObject& holder)
{
    // Each fade-out has to start at the strength where its fade-in ended, or the glow would jump;
    // naming the strengths keeps the pairs equal.
    constexpr float Weak = 0.4f, Middle = 0.7f, Strong = 1;
    // `AtOnce` is for states that hold one value: short, but still above zero, so that their two
    // keyframes do not fall on the same time.
    constexpr float Sharp = DepthOfField::SharpFocalLength, Blurred = DepthOfField::BlurriestFocalLength,
                    AtOnce = 0.01f;
    return {
        {"bloom", Hold<PostEffectBloomController>(holder, Bloom{.intensity = 1.3f, .softKnee = 0},
                                                  {Glow("Default", 0, 0), Glow("WeakFadeIn", 0, Weak),
                                                   Glow("WeakFadeOut", Weak, 0), Glow("FadeIn", 0, Middle),
                                                   Glow("FadeOut", Middle, 0), Glow("StrongFadeIn", 0, Strong),
                                                   Glow("StrongFadeOut", Strong, 0)})},
        {"dof", Hold<PostEffectDOFController>(
                    holder, DepthOfField(),
                    {Focus("Default", Sharp, Sharp, AtOnce), Focus("FadeIn", Sharp, Blurred, FadeSeconds),
                     Focus("FadeOut", Blurred, Sharp, FadeSeconds), Focus("In", Blurred, Blurred, AtOnce),
                     Focus("Out", Sharp, Sharp, AtOnce)})},
    };
}

}
