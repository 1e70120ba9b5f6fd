#pragma once

#include "Engine/Core/Namespaces.h"

#include <optional>
#include <string>
#include <string_view>

namespace Engine::Gzip
{

std::string Compress(std::string_view bytes);

/// Empty when the data is damaged, cut off or would grow beyond `limit` bytes.
std::optional<std::string> Decompress(std::string_view bytes, std::size_t limit = 256 << 20);

}
