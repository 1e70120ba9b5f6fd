/*
 * Lets a list of effects, which it owns, pass for a single effect that lasts as long as its
 * longest member.
 */
#pragma once

#include "Vestra/Story/Driver/Effects/IEffect.h"

namespace Vestra::Story::Driver
{

/// Runs several effects as one.
class MultiEffectContainer : public IEffect
{
public:
    explicit MultiEffectContainer(std::vector<EffectPtr> effects) : effects(std::move(effects)) {}

    const std::vector<EffectPtr>& Effects() const { return effects; }

    bool IsBusy() const override { return std::ranges::any_of(effects, &IEffect::IsBusy); }
    // Finished effects are asked too, so one VibrationEffect makes the whole group unflushable. An
    // empty group is flushable and never busy.
    bool IsFlushable() const override { return std::ranges::all_of(effects, &IEffect::IsFlushable); }
    void Start(StageContext& context) override;
    void Update(StageContext& context) override { ForEachBusy(&IEffect::Update, context); }
    void Flush(StageContext& context) override { ForEachBusy(&IEffect::Flush, context); }

private:
    void ForEachBusy(void (IEffect::*operation)(StageContext&), StageContext& context);

    std::vector<EffectPtr> effects;
};

}
