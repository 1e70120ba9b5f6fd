#pragma once

#include <filesystem>
#include <string>

namespace Playtest
{

/// Writes a picture of each sample whose name contains `only`, and an index page. False when one of them failed.
bool WriteGallery(const std::filesystem::path& folder, const std::string& only, int jobs);

}
