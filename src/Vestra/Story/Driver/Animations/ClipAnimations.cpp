/*
 * Finds an effect by its code, loads its animated picture and wraps it as an entity on the stage.
 * The factory hands the effect layer, the row and the data request to a loader on a new object of
 * its own. The loader builds the picture inactive below the layer and passes it on, and Play then
 * shows it.
 */
#include "Vestra/Story/Driver/Animations/ClipAnimations.h"

#include "Vestra/ResourceData/AnimatedPicture.h"
#include "Vestra/Story/Driver/Layers/OverlayLayers.h"

namespace Vestra::Story::Driver
{

// The name is read before the instance is moved from. That holds because the class declares name
// ahead of prefab, and members are initialised in that order.
ClipAnimationEntity::ClipAnimationEntity(Ref<SceneObject> instance, Ref<SceneObject> parent, int loopCount)
    : name(instance->Name()), prefab(std::move(instance)), parent(std::move(parent)), loopCount(loopCount)
{
}

void ClipAnimationEntity::Play()
{
    isPlaying = true;
    prefab->SetActive(true);
}

void ClipAnimationEntity::Destroy()
{
    isPlaying = false;
    Engine::Destroy(prefab);
}

void ClipAnimationLoader::Prepare(Ref<SceneObject> effectParent, ClipAnimationInfo effectInfo,
                                  Ref<ResourceData::PackageDataRequest> request)
{
    parent = std::move(effectParent);
    info = std::move(effectInfo);
    dataRequest = std::move(request);
}

void ClipAnimationLoader::Load()
{
    if (dataRequest)
        StartRoutine(LoadPackage(dataRequest, AnimationPackageName, info.prefabName));
    else
        OnLoadFailed(Reason::CanNotLoadPackage);
}

void ClipAnimationLoader::OnLoadSuccess(ResourceData::BundleAssetPtr asset)
{
    // Dispose empties the callback, so a picture that arrives later is dropped before it is built.
    if (!callback)
        return;
    const SceneObjectPtr instance = ResourceData::BuildAnimatedPicture(*asset);
    // The parent is empty when the factory found no effect layer, which ends here as a failed
    // load.
    if (!instance || !parent)
        return OnLoadFailed(Reason::CanNotLoadAsset);
    instance->SetActive(false);
    instance->SetLayer(parent->Layer());
    Invoke(callback, std::make_shared<ClipAnimationEntity>(parent->AddChild(instance), parent, info.loopCount));
}

void ClipAnimationLoader::Dispose()
{
    // The callbacks go first, so that nothing is reported from here on. Then the whole object
    // goes, since the factory made it for this loader alone.
    callback = nullptr;
    failedCallback = nullptr;
    Destroy(Owner());
}

void ClipAnimationLoaderFactory::SetEffectMaster(const std::vector<ClipAnimationInfo>& rows)
{
    infos.clear();
    // The first row for a code wins, because emplace leaves an existing key alone: of two rows
    // with the same code the second is ignored.
    for (const ClipAnimationInfo& row : rows)
        infos.emplace(row.cd, row);
}

Ref<IAnimationLoader> ClipAnimationLoaderFactory::Create(const std::string& code)
{
    const auto found = infos.find(code);
    return found == infos.end() ? nullptr : CreateLoader(found->second);
}

Ref<IAnimationLoader> ClipAnimationLoaderFactory::CreateLoader(const ClipAnimationInfo& info)
{
    // The stage may have been put below this object only after it started.
    if (!masterLayer)
        FindMasterLayer();
    const auto loader = SceneObject::Create("ClipAnimationLoader", Owner())->AddComponent<ClipAnimationLoader>();
    loader->Prepare(masterLayer, info, dataRequest);
    return loader;
}

void ClipAnimationLoaderFactory::FindMasterLayer()
{
    // If there is no layer yet, masterLayer stays empty and the next CreateLoader looks again.
    if (const Ref<EffectLayer> layer = Owner()->GetComponentInChildren<EffectLayer>())
        masterLayer = layer->Owner();
}

}
