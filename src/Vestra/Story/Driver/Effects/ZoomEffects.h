#pragma once

#include "Vestra/Story/Driver/Effects/LayerEffectBase.h"
#include "Vestra/Story/Driver/Interfaces/TicketInterfaces.h"
#include "Vestra/Story/Driver/Libs/Easings.h"

namespace Vestra::Story::Driver
{

/// Scales a layer from one size to another.
class LayerZoomEffectBase : public LayerEffectBase<ITransformableLayer>
{
public:
    explicit LayerZoomEffectBase(std::string layerName) : LayerEffectBase(std::move(layerName)) {}
    LayerZoomEffectBase(std::string layerName, Vec3 start, Vec3 max, float seconds);

protected:
    virtual EasingMap GetEasingMap() const = 0;
    /// Shows the moment that `duration` is at.
    virtual void Apply(ITransformableLayer& layer) const;

    bool StartInner(StageContext& context, ITransformableLayer& layer) override;
    bool UpdateInner(StageContext& context, ITransformableLayer& layer) override;
    void FlushInner(StageContext& context, ITransformableLayer& layer) override;

    EasingMap easingMap = Linear();
    DurationFunction duration;
    EasableVec3 startScale{1}, endScale{1};
};

/// Swells a layer and lets it shrink back.
class ZoomInOutEffect : public LayerZoomEffectBase
{
public:
    struct Argument
    {
        Vec3 start, max;
        float duration;
        /// The share of the duration at which it is largest.
        float apex;
    };

    ZoomInOutEffect(std::string layerName, Argument argument);

private:
    EasingMap GetEasingMap() const override { return EaseTriangle{apex}; }

    float apex;
};

/// Pans and zooms like a camera, step by step. On the master layer it moves the children.
class ZoomEffect : public LayerZoomEffectBase
{
public:
    enum class EasingEffect
    {
        Linear,
        EaseIn,
        EaseOut
    };

    /// There must be a step.
    ZoomEffect(std::string layerName, std::vector<IZoom> zoomList);

private:
    EasingMap GetEasingMap() const override;
    void Apply(ITransformableLayer& layer) const override;
    bool UpdateInner(StageContext& context, ITransformableLayer& layer) override;
    void FlushInner(StageContext& context, ITransformableLayer& layer) override;
    void BeginStep(std::size_t step);

    std::vector<IZoom> zoomList;
    std::size_t index = 0;
    EasableVec3 startPos{0}, endPos{0};
};

}
