/*
 * Makes packages ready to read by giving each request a binder and binding the package's
 * partitions to it. Binders are cached by package code, so a later request for the same package
 * takes over the existing one. The manifest table has to be filled before, as a code that it does
 * not list gets no new binder.
 */
#include "Vestra/ResourceData/ResourceDataManager.h"

#include "Engine/Core/SceneObject.h"
#include "Vestra/ResourceData/DownloadHistoryManager.h"
#include "Vestra/ResourceData/ManifestManager.h"
#include "Vestra/ResourceData/PackageDataRequest.h"

namespace Vestra::ResourceData
{

ResourceDataManager& ResourceDataManager::InstallBindings()
{
    ManifestManager::InstallBindings();
    return Install<ResourceDataManager>("ResourceDataManager");
}

Routine ResourceDataManager::LoadPackage(std::vector<Ref<PackageDataRequest>> requests, Action callback)
{
    std::vector<Ref<PackageDataRequest>> toLoad;
    for (const auto& request : requests)
    {
        Log::Info("ResourceDataManager:LoadPackage : {}", request->Code());
        // A cached binder is taken as it is: this overload binds no partition to it again and does
        // not run PostRequestCallback.
        if (const BinderPtr cached = binderCache.Get(request->Code()))
            request->binder = cached;
        else
            toLoad.push_back(request);
    }

    for (const auto& request : toLoad)
    {
        // The first code that the manifest lacks ends the loop and leaves the later requests
        // unbound; the callback still runs.
        if (!SetUp(*request))
            break;
        for (const Partition& partition : request->GetValidParitions())
            co_await request->binder->Bind(partition);
        request->PostRequestCallback();
    }
    Invoke(callback);
}

Routine ResourceDataManager::LoadPackage(Ref<PackageDataRequest> request, std::vector<int> partitionNumbers)
{
    // Unlike in the overload above, a cached binder is bound further, so the partitions of one
    // package can be loaded in steps.
    if (const BinderPtr cached = binderCache.Get(request->Code()))
        request->binder = cached;
    else
        SetUp(*request);

    const ManifestPtr manifest = manifestManager->GetManifest(request->Code());
    if (!manifest)
        co_return;
    for (const int number : partitionNumbers)
        co_await request->binder->Bind(manifest->GetPartition(number));
    request->PostRequestCallback();
}

Routine ResourceDataManager::ClearData()
{
    // Raised while the manifest table and the binder cache are still filled.
    clearing.Raise();
    manifestManager->ClearManifestData();
    co_await ResetBinderCache();
}

bool ResourceDataManager::ExistsPartition(const std::string& code, int number) const
{
    return DownloadHistoryManager::Exists(manifestManager->GetPartition(code, number));
}

bool ResourceDataManager::SetUp(PackageDataRequest& request)
{
    const ManifestPtr manifest = manifestManager->GetManifest(request.Code());
    if (!manifest)
        return false;
    // Setup makes the binder, so it has to run before the binder is cached.
    request.Setup(manifest);
    SaveBinderCache(request.Code(), request.binder);
    return true;
}

}
