/*
 * Runs package loads and unloads one after another, using the Busy status as a lock that each
 * operation waits for, takes and releases on exit. The public routines wrap Load or Unload in
 * Perform, which runs the work on this component and calls the completion callback afterwards.
 * Beside the list of loaded kinds, a use count per kind and a queue of kinds to unload decide
 * together what an auto-unloading load may drop. Loaders stay in their map after an unload, so the
 * loaded list, not the map, tells what is available.
 */
#include "App/Common/Manager/PackageDataManager.h"

#include "App/Common/Manager/PackageLoadImageCacheManager.h"
#include "App/Common/ResourceDataRequest/SoundPackages.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Data/Numbers.h"
#include "Engine/Scene/Application.h"
#include "Engine/Scene/Scenes.h"
#include "Vestra/ResourceData/ManifestManager.h"
#include "Vestra/ResourceData/ResourceDataManager.h"
#include "Vestra/Sounds/MiddlewareManager.h"

namespace App::Common::Manager
{

using ResourceDataRequest::PackageCode;

namespace
{

bool Contains(const std::vector<Package>& kinds, Package kind)
{
    return std::ranges::count(kinds, kind) > 0;
}

void AddNew(std::vector<Package>& kinds, Package kind)
{
    if (!Contains(kinds, kind))
        kinds.push_back(kind);
}

// Keeps the first of each kind in order, so {A, B, A} becomes {A, B}. Without it, one load could
// start the same loader twice at once.
std::vector<Package> Distinct(const std::vector<Package>& kinds)
{
    std::vector<Package> distinct;
    for (const Package kind : kinds)
        AddNew(distinct, kind);
    return distinct;
}

}

PackageDataManager& PackageDataManager::InstallBindings()
{
    Vestra::ResourceData::ResourceDataManager::InstallBindings();
    return Install<PackageDataManager>("PackageDataManager");
}

void PackageDataManager::OnCreated()
{
    Service<Application>().quitting.Add(this, [this] { isOnApplicationQuit = true; });
    // A screen that opens, even one of the same name, starts its own count.
    Service<Scenes>().loaded.Add(this, [this](const std::string&) { inUse.clear(); });
    PackageLoadImageCacheManager::InstallBindings();
}

Routine PackageDataManager::LoadPackageCoroutine(Packages kinds, PackageLoadOptions options)
{
    // The options are copied into Load, not moved, because onComplete is read from them in the
    // same call. Load itself never runs the callback; Perform does.
    return Perform(Load(std::move(kinds), std::nullopt, options), options.onComplete);
}

Routine PackageDataManager::LoadPackageCoroutine(Package kind, std::vector<int> partitionNoList,
                                                 PackageLoadOptions options)
{
    return Perform(Load({kind}, std::move(partitionNoList), options), options.onComplete);
}

void PackageDataManager::LoadPackage(Packages kinds, PackageLoadOptions options)
{
    StartRoutine(LoadPackageCoroutine(std::move(kinds), std::move(options)));
}

void PackageDataManager::LoadPackage(Package kind, std::vector<int> partitionNoList, PackageLoadOptions options)
{
    StartRoutine(LoadPackageCoroutine(kind, std::move(partitionNoList), std::move(options)));
}

void PackageDataManager::UnloadPackage(Packages kinds, bool isQueue, Action onComplete)
{
    if (isQueue)
    {
        for (const Package kind : kinds)
            AddNew(unloadPackageQueue, kind);
        GiveUp(kinds);
    }
    else if (!isOnApplicationQuit && IsActiveAndEnabled())
        StartRoutine(UnloadPackageCoroutine(std::move(kinds), std::move(onComplete)));
}

Routine PackageDataManager::UnloadPackageCoroutine(Packages kinds, Action onComplete)
{
    // While the application quits, neither the unload nor onComplete runs.
    if (!isOnApplicationQuit)
        co_await Perform(Unload(kinds), onComplete);
}

Routine PackageDataManager::UnloadAllPackageCoroutine(Action onComplete)
{
    if (!isOnApplicationQuit)
        co_await Perform(Unload(std::nullopt), onComplete);
}

void PackageDataManager::RemoveUnloadPackageQueue(const Packages& kinds)
{
    std::erase_if(unloadPackageQueue, [&](Package kind) { return Contains(kinds, kind); });
}

Routine PackageDataManager::Perform(Routine work, Action onComplete)
{
    co_await StartRoutine(std::move(work));
    // The caller is about to look up its loaders, which another operation that slipped in would hide.
    while (currentStatus == Status::Busy)
        co_await NextFrame();
    // Runs even if a kind had no loader, and carries no result, so the caller has to look its
    // packages up.
    Invoke(onComplete);
}

Routine PackageDataManager::Load(Packages kinds, std::optional<std::vector<int>> partitions, PackageLoadOptions options)
{
    // Counted before the first wait, so that another load whose turn comes earlier does not unload
    // these kinds from the queue.
    Use(kinds);
    if (options.isAutoUnload && !isOnApplicationQuit)
    {
        // Without waiting when there is nothing to unload, so that the load is under way on return.
        if (const Packages unused = TakeUnusedFromQueue(kinds); !unused.empty())
            co_await Unload(unused);
    }

    // Busy may be taken only after the Unload above: that waits for Busy to end itself and would
    // never return if this routine held it. Another operation may have started since, hence the
    // wait here.
    while (currentStatus == Status::Busy)
        co_await NextFrame();
    // No wait lies between the check and this line, so two routines cannot both take the status.
    currentStatus = Status::Busy;
    // Releases the status however the routine ends; left at Busy, it would block every later
    // operation.
    const ScopeExit release([this] { currentStatus = Status::Complete; });

    std::vector<RoutineHandle> loads;
    for (const Package kind : Distinct(kinds))
        loads.push_back(StartRoutine(LoadOne(kind, partitions)));
    // The loads run side by side, and Busy is held until the last has stopped.
    co_await WaitForWork([&] { return std::ranges::none_of(loads, &RoutineHandle::IsRunning); });
    if (options.autoRegisterVoices)
        AddVoicesToCueSheet();
}

Routine PackageDataManager::LoadOne(Package kind, std::optional<std::vector<int>> partitions)
{
    // The reference stays valid across the waits below, although parallel loads add entries,
    // because a std::map does not move its elements.
    auto& loader = loaders[kind];
    if (!loader)
        loader = ResourceDataRequest::CreatePackageDataRequest(kind);
    // A kind without a loader never enters the loaded list. Its null entry remains, so the next
    // load tries to create one again.
    if (!loader)
        co_return;

    if (partitions)
        co_await resourceDataManager->LoadPackage(loader, *partitions);
    else
        co_await resourceDataManager->LoadPackage({Ref<PackageDataRequest>(loader)});
    // Added only after the wait, so FindPackage does not hand out a package still loading for the
    // first time. Loading further partitions later leaves the single entry as it is.
    AddNew(loaded, kind);
}

Routine PackageDataManager::Unload(std::optional<Packages> kinds)
{
    while (currentStatus == Status::Busy)
        co_await NextFrame();
    currentStatus = Status::Busy;
    const ScopeExit release([this] { currentStatus = Status::Complete; });

    if (!kinds)
        unloadPackageQueue.clear();
    // Distinct returns a copy, which lets the loop erase from the loaded list. That list is read
    // only now, after the wait, so it includes what earlier operations loaded.
    for (const Package kind : Distinct(kinds.value_or(loaded)))
    {
        // Made only to learn the package's code; the loader that screens may hold stays in the
        // map.
        const auto loader = ResourceDataRequest::CreatePackageDataRequest(kind);
        if (!loader)
            continue;
        co_await resourceDataManager->UnloadPackage({loader->Code()});
        std::erase(loaded, kind);
    }
    // Done last, so that kinds queued while the unload was running leave the queue too.
    if (kinds)
        RemoveUnloadPackageQueue(*kinds);
}

// With A, B and C queued, C in use and B about to load, B leaves the queue, A is returned and C
// stays queued.
PackageDataManager::Packages PackageDataManager::TakeUnusedFromQueue(const Packages& kinds)
{
    RemoveUnloadPackageQueue(kinds);
    Packages unused;
    // What the screen still uses waits for the next screen's load.
    std::erase_if(unloadPackageQueue, [&](Package kind) {
        if (IsInUse(kind))
            return false;
        // Collecting inside the predicate works because erase_if calls it exactly once per
        // element.
        unused.push_back(kind);
        return true;
    });
    return unused;
}

void PackageDataManager::Use(const Packages& kinds)
{
    // A call counts once per kind even if its list repeats it, and GiveUp subtracts the same way,
    // so the two balance.
    for (const Package kind : Distinct(kinds))
        ++inUse[kind];
}

void PackageDataManager::GiveUp(const Packages& kinds)
{
    for (const Package kind : Distinct(kinds))
    {
        // Entries vanish at zero, so presence alone means in use. Two loads and one queueing leave
        // 1, still in use; a queueing without a counted load changes nothing.
        if (const auto found = inUse.find(kind); found != inUse.end() && --found->second <= 0)
            inUse.erase(found);
    }
}

bool PackageDataManager::IsInUse(Package kind) const
{
    return inUse.contains(kind);
}

Ref<PackageDataManager::PackageDataRequest> PackageDataManager::FindPackage(Package kind) const
{
    // A kind enters the loaded list only with a loader in the map, so at() finds one.
    return Contains(loaded, kind) ? loaders.at(kind) : nullptr;
}

PackageDataManager::Packages PackageDataManager::Held() const
{
    Packages held;
    for (const auto& [kind, uses] : inUse)
        held.push_back(kind);
    return held;
}

void PackageDataManager::AddVoicesToCueSheet() const
{
    for (const Package kind : loaded)
    {
        // The cast gives nothing for packages of other types, which are skipped.
        if (const auto voices = FindPackage(kind).As<ResourceDataRequest::PackageVoiceBase>())
            AddCueSheet(voices, voices->GetSheetName());
    }
}

void PackageDataManager::AddCueSheet(Ref<PackageDataRequest> package, const std::string& sheetName)
{
    if (package)
        Vestra::Sounds::MiddlewareManager::InstallBindings().Sound().AddCueSheet(sheetName, package->binder);
}

void PackageDataManager::RemoveCueSheet(const std::string& sheetName)
{
    Vestra::Sounds::MiddlewareManager::InstallBindings().Sound().RemoveCueSheet(sheetName);
}

std::vector<int> PackageDataManager::GetTextureStoryCharaPartitionList(const std::string& charaCd) const
{
    std::vector<int> numbers;
    for (const auto& partition : manifestManager->GetValidParitions(PackageCode(Package::TextureStoryChara)))
    {
        // Integer division drops the last three digits: code "12" matches partitions 12000 to
        // 12999.
        if (partition.number / StoryCharaPartitionOffset == ParseInt(charaCd))
            numbers.push_back(partition.number);
    }
    return numbers;
}

}
