#pragma once

#include "App/Common/ResourceDataRequest/Package.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Container.h"

#include <map>

namespace Vestra::ResourceData
{
class ManifestManager;
class ResourceDataManager;
}

namespace App::Common::Manager
{

struct PackageLoadOptions
{
    /// Afterwards, registers every loaded voice package as a cue sheet.
    bool autoRegisterVoices = false;
    /// Beforehand, unloads the queued kinds that this load does not need.
    bool isAutoUnload = false;
    Action onComplete;
};

/// Loads and unloads packages for the screens, one operation at a time. The work runs on the manager itself, so it
/// ends properly even if the screen that asked goes away; the routines here only wait for it.
class PackageDataManager : public Component
{
public:
    using PackageDataRequest = ResourceDataRequest::PackageDataRequest;
    using Packages = std::vector<Package>;

    enum class Status
    {
        Standby,
        Busy,
        Complete
    };

    /// A story character's partitions are numbered from its code times this.
    static constexpr int StoryCharaPartitionOffset = 1000;

    static PackageDataManager& InstallBindings();

    Status CurrentStatus() const { return currentStatus; }
    bool IsCompleted() const { return currentStatus == Status::Complete; }

    Routine LoadPackageCoroutine(Packages kinds, PackageLoadOptions options = {});
    /// Only those partitions of one kind.
    Routine LoadPackageCoroutine(Package kind, std::vector<int> partitionNoList, PackageLoadOptions options = {});
    // The same without waiting.
    void LoadPackage(Packages kinds, PackageLoadOptions options = {});
    void LoadPackage(Package kind, std::vector<int> partitionNoList, PackageLoadOptions options = {});

    /// With `isQueue` the kinds stay until the next load with `isAutoUnload`, and `onComplete` never runs. Such a load
    /// leaves loaded, and queued, what has been loaded over the open screen more often than queued since it opened.
    void UnloadPackage(Packages kinds, bool isQueue = false, Action onComplete = {});
    Routine UnloadPackageCoroutine(Packages kinds, Action onComplete = {});
    Routine UnloadAllPackageCoroutine(Action onComplete = {});
    void RemoveUnloadPackageQueue(const Packages& kinds);

    bool IsLoadPackage(Package kind) const { return static_cast<bool>(FindPackage(kind)); }
    /// Those of the kinds that are not loaded now: what a dialog may queue for unloading after its own load.
    Packages NotLoaded(Packages kinds) const
    {
        std::erase_if(kinds, [this](Package kind) { return IsLoadPackage(kind); });
        return kinds;
    }
    /// What has been loaded over the open screen more often than queued: what it and its dialogs hold now.
    Packages Held() const;
    /// Empty unless loaded. A loader that is kept after its package was unloaded stays valid but reads nothing.
    Ref<PackageDataRequest> FindPackage(Package kind) const;

    /// Also empty while a load or unload runs. Failing its own kind, a loaded subclass serves.
    template <class T>
    Ref<T> FindPackage() const
    {
        if (!IsCompleted())
            return {};
        if (const auto own = FindPackage(T::Kind))
            return own.template As<T>();
        for (const Package kind : loaded)
        {
            if (const auto derived = FindPackage(kind).template As<T>())
                return derived;
        }
        return {};
    }

    void AddVoicesToCueSheet() const;

    template <class T>
    void AddVoicesToCueSheet(const std::string& sheetName) const
    {
        AddCueSheet(FindPackage<T>(), sheetName);
    }

    template <class T>
    void RemoveVoiceToCueSheet(const std::string& sheetName) const
    {
        if (FindPackage<T>())
            RemoveCueSheet(sheetName);
    }

    std::vector<int> GetTextureStoryCharaPartitionList(const std::string& charaCd) const;

private:
    void OnCreated() override;

    Routine Perform(Routine work, Action onComplete);
    Routine Load(Packages kinds, std::optional<std::vector<int>> partitions, PackageLoadOptions options);
    Routine LoadOne(Package kind, std::optional<std::vector<int>> partitions);
    /// Without a list, whatever is loaded when its turn comes.
    Routine Unload(std::optional<Packages> kinds);
    /// Takes out of the queue the kinds that neither `kinds` nor the open screen needs, to be unloaded.
    Packages TakeUnusedFromQueue(const Packages& kinds);
    void Use(const Packages& kinds);
    /// Queueing gives up one load of each kind.
    void GiveUp(const Packages& kinds);
    bool IsInUse(Package kind) const;

    static void AddCueSheet(Ref<PackageDataRequest> package, const std::string& sheetName);
    static void RemoveCueSheet(const std::string& sheetName);

    Inject<Vestra::ResourceData::ManifestManager> manifestManager;
    Inject<Vestra::ResourceData::ResourceDataManager> resourceDataManager;
    Status currentStatus = Status::Standby;
    /// Every loader ever made, so that a screen's handle never dangles.
    std::map<Package, std::shared_ptr<PackageDataRequest>> loaders;
    Packages loaded;
    Packages unloadPackageQueue;
    /// How often each kind has been loaded since the last scene opened, less how often it was queued. A story over the
    /// screen queues what it loaded, some of which the screen had loaded too; and a screen that loads without
    /// `isAutoUnload` leaves the last screen's kinds queued. A dialog that loads with it would then take them.
    std::map<Package, int> inUse;
    bool isOnApplicationQuit = false;
};

}
