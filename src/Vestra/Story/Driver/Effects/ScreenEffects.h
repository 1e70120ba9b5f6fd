/*
 * Plays or removes full-screen effects through a manager that each alias picks at compile time, as
 * a pointer to a StageContext member. The layer is only a condition: without it nothing is played
 * or removed.
 */
#pragma once

#include "Vestra/Story/Driver/Effects/LayerEffectBase.h"

namespace Vestra::Story::Driver
{

/// Plays a numbered state of one of the stage's full-screen effects. An empty type removes the live one.
template <class Layer, auto Manager>
class ManagedEffect : public LayerEffectBase<Layer>
{
public:
    ManagedEffect(std::string layerName, std::string effectType, int effectNo)
        : LayerEffectBase<Layer>(std::move(layerName)), effectType(std::move(effectType)), effectNo(effectNo)
    {
    }

private:
    bool StartInner(StageContext& context, Layer&) override
    {
        // A type with number 0 neither adds nor removes anything, and a null controller from Add
        // is passed over.
        if (effectType.empty())
            (context.*Manager)->RemoveAll();
        else if (const auto controller = effectNo == 0 ? nullptr : (context.*Manager)->Add(effectType))
            controller->Play(effectNo);
        return true;
    }

    bool UpdateInner(StageContext&, Layer&) override { return false; }
    // Reached only between the start and the first update, as that update ends the effect.
    void FlushInner(StageContext& context, Layer&) override { (context.*Manager)->RemoveAll(); }

    std::string effectType;
    int effectNo;
};

using PostEffect = ManagedEffect<IColorOperationLayer, &StageContext::postEffectManager>;
using ViewModeEffect = ManagedEffect<ILayer, &StageContext::viewModeEffectManager>;

}
