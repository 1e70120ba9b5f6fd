/*
 * Holds the table of packages read from the server's manifest and looks up packages and partitions
 * in it by code. UpdateManifestData fills the table; until it has succeeded, the lookups give null
 * or empty results. The manifests are shared and constant, so one that a caller still holds
 * outlives a replacement of the table.
 */
#include "Vestra/ResourceData/ManifestManager.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/SceneObject.h"
#include "Vestra/Utilities/DictExtension.h"

namespace Vestra::ResourceData
{

ManifestManager& ManifestManager::InstallBindings()
{
    return Install<ManifestManager>("ManifestManager");
}

bool ManifestManager::UpdateManifestData(const JsonObject& response, std::int64_t timestamp)
{
    // Emptied first, so that an early return leaves no packages of an earlier manifest behind; the
    // new list is moved in only once it is complete.
    manifests.clear();
    const auto index = Utilities::DictExtension::GetAsArrayOption<JsonObject>(response, "index");
    if (!index)
        return false;
    std::vector<ManifestPtr> read;
    for (const JsonObject& entry : *index)
    {
        std::optional<Manifest> manifest = Manifest::Read(entry, timestamp);
        if (!manifest)
            return false;
        if (std::ranges::find(read, manifest->code, &Manifest::code) != read.end())
            Log::Warning("The manifest lists {} twice", manifest->code);
        else
            read.push_back(std::make_shared<const Manifest>(std::move(*manifest)));
    }
    manifests = std::move(read);
    return true;
}

ManifestPtr ManifestManager::GetManifest(std::string_view code) const
{
    const auto found = std::ranges::find(manifests, code, &Manifest::code);
    return found == manifests.end() ? nullptr : *found;
}

std::vector<Partition> ManifestManager::GetValidParitions(std::string_view code) const
{
    const ManifestPtr manifest = GetManifest(code);
    return manifest ? manifest->GetValidParitions() : std::vector<Partition>{};
}

Partition ManifestManager::GetPartition(std::string_view code, int number) const
{
    const ManifestPtr manifest = GetManifest(code);
    if (!manifest)
        return {};
    // Searches the whole list, where Manifest::GetPartition passes over expired partitions.
    const auto found = std::ranges::find(manifest->partitions, number, &Partition::number);
    return found == manifest->partitions.end() ? Partition{} : *found;
}

}
