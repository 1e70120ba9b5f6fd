#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Container.h"
#include "Vestra/ResourceData/DownloadStatus.h"
#include "Vestra/ResourceData/Manifest.h"

namespace Vestra::ResourceData
{

class ManifestManager;

/// Fetches the manifest and brings its archive partitions onto the device.
class ResourceDataDownloadManager : public Component
{
public:
    static constexpr const char* UserApiAction = "user/access";
    static constexpr const char* MasterApiAction = "manifest/resource";

    static ResourceDataDownloadManager& InstallBindings();

    /// Without a time stamp to judge expiry by, it asks the server for one. After a failure it never ends: the error
    /// notice takes over.
    Routine UpdateManifestData(std::optional<std::int64_t> timestamp = {});

    void SetupDownloadPackageList(std::vector<std::string> codes) { downloadPakageList = std::move(codes); }
    /// The bytes still missing of the list that was set up.
    std::int64_t DownloadPackageSize() const { return SizeOf(downloadPakageList); }
    std::vector<Partition> GetPartitionsToDownload(std::string_view code) const;

    /// One partition at a time, the last package first.
    Routine DownloadPackage(std::vector<std::string> codes, DownloadProgress progress = {},
                            std::function<void(DownloadStatus::Status)> callback = {});

    void DeleteExpiredPartitions() const;
    static void DeleteAllResource();
    static bool DirectoryExists();

private:
    std::int64_t SizeOf(const std::vector<std::string>& codes) const;
    bool KnowsAll(const std::vector<std::string>& codes) const;
    Routine InstallAll(std::vector<std::string> codes, std::shared_ptr<DownloadStatus> status);

    Inject<ManifestManager> manifestManager;
    std::vector<std::string> downloadPakageList;
};

}
