#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Container.h"
#include "Engine/Core/Event.h"
#include "Vestra/ResourceData/BinderCache.h"

namespace Vestra::ResourceData
{

class ManifestManager;
class PackageDataRequest;

/// Gives package requests their binders. A package stays mounted, across scenes, until it is unloaded.
class ResourceDataManager : public Component
{
public:
    static ResourceDataManager& InstallBindings();

    /// Stops at the first code that the manifest lacks, and calls back all the same.
    Routine LoadPackage(std::vector<Ref<PackageDataRequest>> requests, Action callback = {});
    /// Mounts only those partitions, beside any that are mounted already.
    Routine LoadPackage(Ref<PackageDataRequest> request, std::vector<int> partitionNumbers);

    Routine UnloadPackage(std::vector<std::string> codes) { return binderCache.Flush(std::move(codes)); }
    Routine ResetBinderCache() { return binderCache.Flush(); }
    /// On the way back to the title: forgets the manifest and unmounts everything.
    Routine ClearData();

    void SaveBinderCache(const std::string& code, BinderPtr binder) { binderCache.Set(code, std::move(binder)); }
    /// Whether the archive partition is installed.
    bool ExistsPartition(const std::string& code, int number) const;

    /// First step of `ClearData`: sound must stop and go back to the built-in cue sheets.
    Event<> clearing;

private:
    /// False when the manifest lacks the package.
    bool SetUp(PackageDataRequest& request);

    Inject<ManifestManager> manifestManager;
    BinderCache binderCache;
};

}
