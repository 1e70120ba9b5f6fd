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

void ManifestManager::UpdateManifestData(const JsonObject& response, std::int64_t timestamp)
{
    manifests.clear();
    for (const JsonObject& entry : Utilities::DictExtension::GetAsArray<JsonObject>(response, "index"))
    {
        Manifest manifest = Manifest::Read(entry, timestamp);
        if (GetManifest(manifest.code))
            Log::Warning("The manifest lists {} twice", manifest.code);
        else
            manifests.push_back(std::make_shared<const Manifest>(std::move(manifest)));
    }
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
    const auto found = std::ranges::find(manifest->partitions, number, &Partition::number);
    return found == manifest->partitions.end() ? Partition{} : *found;
}

}
