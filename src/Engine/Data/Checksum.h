#pragma once

#include "Engine/Core/Namespaces.h"

#include <cstdint>
#include <string_view>

namespace Engine
{

/// The CRC-32 of ZIP and gzip, continued from `crc` (0 to start), as zlib's crc32 gives it. Folds sixteen bytes at a
/// time by carry-less multiplication where the processor has it.
std::uint32_t Crc32(std::uint32_t crc, std::string_view bytes);

}
