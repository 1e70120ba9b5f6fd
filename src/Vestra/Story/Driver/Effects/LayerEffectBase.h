#pragma once

#include "Vestra/Story/Driver/Effects/IEffect.h"

namespace Vestra::Story::Driver
{

/// An effect on the layer of a name. Without such a layer, or one that is a `T`, it is done at once.
template <class T>
class LayerEffectBase : public IEffect
{
public:
    explicit LayerEffectBase(std::string layerName) : layerName(std::move(layerName)) {}

    const std::string& GetLayerName() const { return layerName; }
    bool IsBusy() const override { return isBusy; }
    bool IsFlushable() const override { return true; }

    void Start(StageContext& context) override
    {
        targetLayer = context.layerManager->GetLayer<T>(layerName);
        isBusy = targetLayer && StartInner(context, *targetLayer);
    }

    void Update(StageContext& context) override
    {
        isBusy = isBusy && targetLayer && UpdateInner(context, *targetLayer);
    }

    void Flush(StageContext& context) override
    {
        if (isBusy && targetLayer)
            FlushInner(context, *targetLayer);
        isBusy = false;
    }

protected:
    /// These two answer whether the effect is still busy.
    virtual bool StartInner(StageContext& /*context*/, T& /*layer*/) { return true; }
    virtual bool UpdateInner(StageContext& context, T& layer) = 0;
    virtual void FlushInner(StageContext& context, T& layer) = 0;

private:
    std::string layerName;
    Ref<T> targetLayer;
    bool isBusy = false;
};

}
