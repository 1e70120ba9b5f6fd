/*
 * Reads built-in files whole, and builds a template when it is first loaded, sharing that tree
 * with later loads.
 */
#include "Engine/Scene/Resources.h"

#include "Engine/Scene/Paths.h"

#include <fstream>

namespace Engine
{

std::optional<std::string> Resources::ReadFile(std::string_view path) const
{
    const std::filesystem::path file = Service<Paths>().resources / path;
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    if (error)
        return std::nullopt;
    std::string bytes(size, '\0');
    // Fails when fewer bytes arrive than the size promised, so a partial file is not returned.
    if (!std::ifstream(file, std::ios::binary).read(bytes.data(), static_cast<std::streamsize>(size)))
        return std::nullopt;
    return bytes;
}

void Resources::RegisterTemplate(std::string name, TemplateBuilder builder)
{
    // Registering a name again drops its built tree too.
    templates[std::move(name)] = {.builder = std::move(builder)};
}

Ref<SceneObject> Resources::LoadTemplate(std::string_view name)
{
    const auto found = templates.find(name);
    if (found == templates.end())
        return {};
    Template& entry = found->second;
    if (!entry.built)
        entry.built = entry.builder();
    return entry.built;
}

}
