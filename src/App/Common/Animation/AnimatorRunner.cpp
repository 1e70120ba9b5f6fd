/*
 * Restarts a group of animators together: those in `animators` and those found on objects handed
 * to Add, which stay disabled until Run.
 */
#include "App/Common/Animation/AnimatorRunner.h"

namespace App::Common::Animation
{

namespace
{

std::vector<Ref<Animator>> AnimatorsOf(const SceneObject& object, bool withChildren)
{
    return withChildren ? object.GetComponentsInChildren<Animator>() : object.GetComponents<Animator>();
}

}

void AnimatorRunner::Run(bool isRunChildren)
{
    // Activates the whole list before restarting any, so that none restarts while a later entry is
    // still inactive.
    for (const auto& animator : animators)
    {
        if (activateObjectsOnRun)
            animator->SetActive(true);
    }
    for (const auto& animator : animators)
        RunAnimator(*animator);

    // Drops empty references, which the loop below would dereference.
    std::erase(addedObjects, nullptr);
    for (const auto& object : addedObjects)
    {
        if (activateObjectsOnRun)
            object->SetActive(true);
        // Children disabled by Add are enabled again only if Run is also told to include children.
        for (const auto& animator : AnimatorsOf(*object, isRunChildren))
            RunAnimator(*animator);
    }
    if (clearAfterRun)
        Clear();
}

void AnimatorRunner::Add(Ref<SceneObject> obj, bool isAddChildren)
{
    for (const auto& animator : AnimatorsOf(*obj, isAddChildren))
        animator->SetEnabled(false);
    addedObjects.push_back(std::move(obj));
}

// Reaches only `animators`, not the added objects. A later Run starts them from the beginning, not
// from where they stopped.
void AnimatorRunner::Pause()
{
    for (const auto& animator : animators)
        animator->SetEnabled(false);
}

void AnimatorRunner::RunAnimator(Animator& animator)
{
    animator.SetEnabled(true);
    animator.Restart();
}

}
