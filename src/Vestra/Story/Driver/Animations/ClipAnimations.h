/*
 * Declares the entity, loader and factory that bring packaged clips to the stage. The factory
 * needs its effect master before Create can find a code, and its data request before a loader is
 * made, since the loader takes the request over at that moment. Effects made for the same master
 * layer share it as their parent, so they also share its position.
 */
#pragma once

#include "Vestra/ResourceData/PackedAssetLoaderBase.h"
#include "Vestra/Story/Driver/Animations/IAnimationLoader.h"

#include <map>

namespace Vestra::Story::Driver
{

/// A row of a ticket's effect master.
struct ClipAnimationInfo
{
    // The key under which the factory files the row.
    std::string cd;
    std::string prefabName;
    int loopCount = 0;
};

// Destroy removes the instance but leaves the parent, which other effects may be using.
class ClipAnimationEntity : public IAnimationEntity
{
public:
    ClipAnimationEntity(Ref<SceneObject> instance, Ref<SceneObject> parent, int loopCount);

    std::string Name() const override { return name; }
    int LoopCount() const { return loopCount; }
    /// From `Play` until it is destroyed.
    bool IsPlaying() const override { return isPlaying; }
    /// Moves the parent, and so every effect on it.
    void SetPosition(Vec3 position) override { parent->SetLocalPosition(position); }
    void Play() override;
    // AnimationManager ends an effect through Destroy, not through this.
    void Stop() override {}
    void Destroy() override;

private:
    std::string name;
    Ref<SceneObject> prefab;
    Ref<SceneObject> parent;
    int loopCount;
    bool isPlaying = false;
};

/// Loads one effect from the story-effect package.
class ClipAnimationLoader : public ResourceData::PackedAssetLoaderBase, public IAnimationLoader
{
public:
    static constexpr const char* AnimationPackageName = "/story_effect";

    // Must come before Load, which reads the request and the prefab name set here.
    void Prepare(Ref<SceneObject> effectParent, ClipAnimationInfo effectInfo,
                 Ref<ResourceData::PackageDataRequest> request);

    void SetLoadSuccessCallback(std::function<void(AnimationEntityPtr)> next) override { callback = std::move(next); }
    void SetLoadFailedCallback(Action next) override { failedCallback = std::move(next); }
    void Load() override;
    void Dispose() override;

protected:
    void OnLoadSuccess(ResourceData::BundleAssetPtr asset) override;
    // The reason is dropped: the listener learns only that the load failed.
    void OnLoadFailed(Reason) override { Invoke(failedCallback); }
    void OnFinish() override {}

private:
    Ref<SceneObject> parent;
    ClipAnimationInfo info;
    // When empty, Load fails at once, within the call.
    Ref<ResourceData::PackageDataRequest> dataRequest;
    std::function<void(AnimationEntityPtr)> callback;
    Action failedCallback;
};

/// It belongs on an object above the stage.
class ClipAnimationLoaderFactory : public AbstractAnimationLoaderFactory
{
public:
    // Replaces the whole table. Loaders made earlier are not affected, as each holds its own copy
    // of its row.
    void SetEffectMaster(const std::vector<ClipAnimationInfo>& rows);
    void SetPackageDataRequest(Ref<ResourceData::PackageDataRequest> request) { dataRequest = std::move(request); }

    Ref<IAnimationLoader> Create(const std::string& code) override;
    // Does no lookup, so the row need not be in the table.
    Ref<IAnimationLoader> CreateLoader(const ClipAnimationInfo& info);

    /// Where effects appear: the effect layer below this object.
    Ref<SceneObject> masterLayer;

protected:
    // May still find nothing, in which case CreateLoader tries again.
    void OnStart() override { FindMasterLayer(); }

private:
    void FindMasterLayer();

    Ref<ResourceData::PackageDataRequest> dataRequest;
    std::map<std::string, ClipAnimationInfo> infos;
};

}
