#pragma once

#include "Engine/Animation/Animator.h"

namespace App::Common::Animation
{

/// Starts a set of animators together.
class AnimatorRunner : public Component
{
public:
    /// `isRunChildren` takes in the animators below the added objects.
    void Run(bool isRunChildren);
    /// The object's animators stand still until `Run`.
    void Add(Ref<SceneObject> obj, bool isAddChildren);
    /// Holds `animators`, but not those of the added objects.
    void Pause();
    void Clear() { addedObjects.clear(); }
    static void RunAnimator(Animator& animator);

    std::vector<Ref<Animator>> animators;
    bool activateObjectsOnRun = false;
    bool clearAfterRun = false;

private:
    std::vector<Ref<SceneObject>> addedObjects;
};

}
