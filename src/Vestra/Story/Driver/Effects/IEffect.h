#pragma once

#include "Vestra/Story/Driver/Layers/ILayerManager.h"
#include "Vestra/Story/Driver/StageEffects/ParticleManager.h"
#include "Vestra/Story/Driver/StageEffects/PostEffects.h"
#include "Vestra/Story/Driver/StageEffects/ViewModeEffects.h"

namespace Vestra::Story::Driver
{

/// The part of a story's context that effects work on.
struct StageContext
{
    Ref<AbstractLayerManager> layerManager;
    Ref<AbstractParticleManager> particleManager;
    Ref<AbstractPostEffectManager> postEffectManager;
    Ref<AbstractViewModeEffectManager> viewModeEffectManager;
};

/// A timed change of the stage. It is started once, updated in that frame and each later one while it is busy, and
/// flushed to its end when the player taps through.
class IEffect
{
public:
    virtual ~IEffect() = default;

    virtual bool IsBusy() const = 0;
    virtual bool IsFlushable() const = 0;
    virtual void Start(StageContext& context) = 0;
    virtual void Update(StageContext& context) = 0;
    virtual void Flush(StageContext& context) = 0;
};

using EffectPtr = std::unique_ptr<IEffect>;

}
