#pragma once

#include "Engine/Core/Component.h"
#include "Vestra/ResourceData/Manifest.h"

namespace Vestra::ResourceData
{

/// The packages that the server offers, in its order.
class ManifestManager : public Component
{
public:
    static ManifestManager& InstallBindings();

    /// Replaces the table. Of two entries with one code, the first counts. False, with the table empty, when the
    /// document does not read as a manifest.
    bool UpdateManifestData(const JsonObject& response, std::int64_t timestamp);
    void ClearManifestData() { manifests.clear(); }

    const std::vector<ManifestPtr>& GetManifests() const { return manifests; }
    /// Null for an unknown code.
    ManifestPtr GetManifest(std::string_view code) const;
    std::vector<Partition> GetValidParitions(std::string_view code) const;
    /// The first with that number, expired or not; an empty one when there is none.
    Partition GetPartition(std::string_view code, int number) const;

private:
    std::vector<ManifestPtr> manifests;
};

}
