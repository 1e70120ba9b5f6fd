#pragma once

#include "Vestra/Story/Driver/Effects/LayerEffectBase.h"

namespace Vestra::Story::Driver
{

/// Plays a state of a layer's animator. Without a running animator that has the state, it is done at once.
class AnimatorEffect : public LayerEffectBase<IAnimatorLayer>
{
public:
    static constexpr int CountOnce = 1;

    enum class Status
    {
        Initialize,
        WaitStateChange,
        Animating
    };

    struct Options
    {
        int count = CountOnce;
        bool isTrigger = false;
        /// Otherwise the effect ends once the state plays, and leaves the animator running.
        bool isWaitBusy = false;
    };

    AnimatorEffect(std::string layerName, std::string stateName, Options options);

private:
    bool StartInner(StageContext& context, IAnimatorLayer& layer) override;
    bool UpdateInner(StageContext& context, IAnimatorLayer& layer) override;
    void FlushInner(StageContext&, IAnimatorLayer& layer) override { UnloadController(layer); }
    /// False when no plays are left.
    bool Play();
    bool IsRunning() const;
    void UnloadController(IAnimatorLayer& layer);

    std::string stateName;
    int restPlayCount;
    bool isTrigger, isWaitBusy;
    Ref<Animator> animator;
    Vec3 origin{0};
    Status status = Status::Initialize;
};

}
