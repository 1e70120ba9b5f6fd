/*
 * Fetches the resource manifest, works out which partitions are missing on the device, installs
 * them and deletes expired ones. DownloadPackage drives the flow: it fetches the manifest if the
 * table is empty, checks the codes, adds up the missing bytes and then installs one partition
 * after another. A DownloadStatus shared with the installer carries the total and the outcome.
 * What is missing is judged anew on each call, so a run that broke off continues with the
 * partitions not yet whole.
 */
#include "Vestra/ResourceData/ResourceDataDownloadManager.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Data/Files.h"
#include "Vestra/HTTPCommunication/RequestWWW.h"
#include "Vestra/HTTPCommunication/WWWErrorModal.h"
#include "Vestra/ResourceData/ArchiveChecks.h"
#include "Vestra/ResourceData/DiskLayout.h"
#include "Vestra/ResourceData/Installers.h"
#include "Vestra/ResourceData/ManifestManager.h"

namespace Vestra::ResourceData
{

using namespace HTTPCommunication;

namespace
{

/// The response arrives in the result, which stays empty if the request fails.
std::shared_ptr<std::optional<Response>> Ask(const char* action, bool isMaster)
{
    // Shared with the callback, so the result stays valid whichever ends first, the waiting
    // routine or the request.
    const auto answer = std::make_shared<std::optional<Response>>();
    const auto batch = std::make_shared<RequestData>(RequestData{.isMasterApi = isMaster, .requestParams = {{action}}});
    RequestWWW::Create(batch, {.onFinishedJson = [answer](const Response& response) { *answer = response; }})
        ->Request();
    return answer;
}

}

ResourceDataDownloadManager& ResourceDataDownloadManager::InstallBindings()
{
    ManifestManager::InstallBindings();
    return Install<ResourceDataDownloadManager>("ResourceDataDownloadManager");
}

Routine ResourceDataDownloadManager::UpdateManifestData(std::optional<std::int64_t> timestamp)
{
    const auto access = timestamp ? nullptr : Ask(UserApiAction, false);
    const auto manifest = Ask(MasterApiAction, true);
    // Both requests are already under way, so the wait is only as long as the slower one. If
    // either fails, its answer stays empty and the routine does not get past this line.
    co_await Until([&] { return manifest->has_value() && (!access || access->has_value()); });

    const SharedJson document = manifest->value().GetData(MasterApiAction);
    const std::int64_t now = access ? access->value().Timestamp() : *timestamp;
    if (document && document->is_object() && manifestManager->UpdateManifestData(document->get_object(), now))
        co_return;
    // As after a failed request, the notice leads back to the title, from where the download starts again.
    Log::Error("API Call Error2: the answer from the master API holds a manifest that does not read");
    WWWErrorModal::InstallBindings().ShowResourceDownload();
    // Not returning keeps a DownloadPackage that awaits this from going on with an empty table.
    co_await Until([] { return false; });
}

std::vector<Partition> ResourceDataDownloadManager::GetPartitionsToDownload(std::string_view code) const
{
    std::vector<Partition> partitions = manifestManager->GetValidParitions(code);
    std::erase_if(partitions, [](const Partition& partition) { return ArchiveChecks::IsInstalledWhole(partition); });
    return partitions;
}

Routine ResourceDataDownloadManager::DownloadPackage(std::vector<std::string> codes, DownloadProgress progress,
                                                     std::function<void(DownloadStatus::Status)> callback)
{
    using Status = DownloadStatus::Status;
    if (manifestManager->GetManifests().empty())
        co_await UpdateManifestData();

    const auto run = std::make_shared<DownloadStatus>(DownloadStatus{.progress = progress.percent});
    // Checked first, because an unknown code has no partitions and would otherwise pass for a
    // package already installed.
    if (KnowsAll(codes))
    {
        Invoke(progress.percent, 0.0f);
        run->contentSize = SizeOf(codes);
        Log::Info("LoadPackage : DL Size = {}", run->contentSize);
        co_await InstallAll(codes, run);
    }
    else
        run->SetError();

    // Either progress.ended or the error notice follows, but the callback runs in both cases and
    // has to look at the status.
    if (run->status == Status::Complete || run->status == Status::Empty)
        Invoke(progress.ended);
    else
        WWWErrorModal::InstallBindings().ShowResourceDownload();
    Invoke(callback, run->status);
}

void ResourceDataDownloadManager::DeleteExpiredPartitions() const
{
    for (const ManifestPtr& manifest : manifestManager->GetManifests())
    {
        if (!manifest->isArchiveFileSystem)
            continue;
        for (const Partition& partition : manifest->GetExpiredPartitions())
        {
            const std::filesystem::path path = ArchiveCache::DstPath(partition);
            if (!Files::Exists(path))
                continue;
            Log::Info("対象のファイルが期限切れとなったため削除します。: {}", path.string());
            std::error_code failure;
            // This overload reports a failure instead of throwing. The first failure ends the
            // sweep for the remaining packages too.
            if (std::filesystem::remove(path, failure); failure)
            {
                Log::Error("期限切れのPartition(Package)の削除に失敗しました");
                Log::Error("{}", failure.message());
                return;
            }
        }
    }
}

void ResourceDataDownloadManager::DeleteAllResource()
{
    if (!DirectoryExists())
        return;
    std::error_code failure;
    // The folder is made again at once, so that DirectoryExists still holds afterwards.
    // create_directories gives true only when it has made a folder, as it must after the removal.
    if (!Files::Remove(InstallDir()) || !std::filesystem::create_directories(InstallDir(), failure))
        Log::Error("The downloaded resources in {} could not be deleted", InstallDir().string());
}

bool ResourceDataDownloadManager::DirectoryExists()
{
    std::error_code absent;
    return std::filesystem::is_directory(InstallDir(), absent);
}

std::int64_t ResourceDataDownloadManager::SizeOf(const std::vector<std::string>& codes) const
{
    std::int64_t size = 0;
    for (const std::string& code : codes)
    {
        // Missing partitions of 300 and 200 bytes beside an installed one of 100 give 500. The sum
        // stops at the type's limit instead of overflowing.
        for (const Partition& partition : GetPartitionsToDownload(code))
            size = SaturatingAdd(size, partition.size);
    }
    return size;
}

bool ResourceDataDownloadManager::KnowsAll(const std::vector<std::string>& codes) const
{
    for (const std::string& code : codes)
    {
        if (!manifestManager->GetManifest(code))
        {
            Log::Info("<color=red>{}がマニフェストに存在しません</color>", code);
            return false;
        }
    }
    return true;
}

Routine ResourceDataDownloadManager::InstallAll(std::vector<std::string> codes, std::shared_ptr<DownloadStatus> status)
{
    const ArchiveInstaller installer;
    // Codes A, B, C are installed as C, B, A. The list is a copy, so the caller's order is not
    // touched.
    std::ranges::reverse(codes);
    for (const std::string& code : codes)
    {
        for (const Partition& partition : GetPartitionsToDownload(code))
        {
            co_await installer.Install(partition, status);
            // One failed partition ends the whole run; DownloadPackage reads the error from the
            // same status object.
            if (status->IsError())
                co_return;
        }
    }
}

}
