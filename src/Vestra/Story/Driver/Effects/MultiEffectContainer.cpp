/*
 * Starts a group of effects and passes later calls on to the busy ones.
 */
#include "Vestra/Story/Driver/Effects/MultiEffectContainer.h"

namespace Vestra::Story::Driver
{

void MultiEffectContainer::Start(StageContext& context)
{
    for (const EffectPtr& effect : effects)
    {
        // Each effect has its first update before the next one starts, so a later effect meets the
        // stage as the earlier ones left it.
        effect->Start(context);
        effect->Update(context);
    }
}

void MultiEffectContainer::ForEachBusy(void (IEffect::*operation)(StageContext&), StageContext& context)
{
    for (const EffectPtr& effect : effects)
    {
        if (effect->IsBusy())
            ((*effect).*operation)(context);
    }
}

}
