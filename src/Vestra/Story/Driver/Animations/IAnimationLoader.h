#pragma once

#include "Engine/Core/SceneObject.h"

namespace Vestra::Story::Driver
{

/// A ready-made animated effect on the stage.
class IAnimationEntity
{
public:
    virtual ~IAnimationEntity() = default;

    virtual std::string Name() const = 0;
    virtual bool IsPlaying() const = 0;
    virtual void SetPosition(Vec3 position) = 0;
    virtual void Play() = 0;
    virtual void Stop() = 0;
    virtual void Destroy() = 0;
};

using AnimationEntityPtr = std::shared_ptr<IAnimationEntity>;

/// Ends each load with one of its two callbacks. It is an `Object`.
class IAnimationLoader
{
public:
    virtual ~IAnimationLoader() = default;

    virtual void SetLoadSuccessCallback(std::function<void(AnimationEntityPtr)> callback) = 0;
    virtual void SetLoadFailedCallback(Action callback) = 0;
    virtual void Load() = 0;
    /// A load that is still under way calls nothing any more.
    virtual void Dispose() = 0;
};

class IAnimationLoaderFactory
{
public:
    virtual ~IAnimationLoaderFactory() = default;

    /// Empty for an unknown code.
    virtual Ref<IAnimationLoader> Create(const std::string& code) = 0;
};

class AbstractAnimationLoaderFactory : public Component, public IAnimationLoaderFactory
{
};

}
