#pragma once

#include "Vestra/Story/Driver/Layers/ILayer.h"

namespace Vestra::Story::Driver
{

class ILayerManager
{
public:
    virtual ~ILayerManager() = default;

    virtual Ref<ILayer> GetMasterLayer() const = 0;
    virtual void ApplyMasterColorProperty(const ColorProperty& property) = 0;

    /// Empty when there is no layer of that name, or it is no `T`.
    template <class T>
    Ref<T> GetLayer(std::string_view name) const
    {
        return FindLayer(name).template As<T>();
    }

protected:
    virtual Ref<ILayer> FindLayer(std::string_view name) const = 0;
};

class AbstractLayerManager : public Component, public ILayerManager
{
public:
    virtual void SetMasterLayer(Ref<ILayer> layer) = 0;
    virtual void ApplyMasterRotation(Vec3 degrees) = 0;
};

}
