#pragma once

#include "Vestra/ResourceData/Manifest.h"

#include <optional>
#include <string_view>

namespace Vestra::ResourceData
{

/// Whether a file that is fetched on its own is whole, as far as its format can tell: a PNG's chunks match their
/// checksums up to its last, a JPEG's coded data decodes to its end marker and a ZIP's files match theirs. Nothing is
/// empty, and any other file passes, to be told by its reader (`BaseBinder::DiscardUndecodable`).
bool IsWholeFile(std::string_view bytes);

/// Whether an archive partition's file is as the manifest describes it. An answer sent whole but spoilt on the way
/// would otherwise count as installed for good.
namespace ArchiveChecks
{

/// What is wrong with the file: a size other than the manifest's, or a file in it that does not match its checksum.
/// Nothing when it is whole. It reads all of it, so it is for a file just downloaded; an installed one has each file
/// checked as it is read.
std::optional<std::string> FindDamage(const Partition& partition);
/// Of the size that the manifest gives, which a look at the folder tells.
bool HasItsSize(const Partition& partition);
/// Installed in its current version and of its size. One that is installed but of another size is discarded.
bool IsInstalledWhole(const Partition& partition);
/// Deletes the file and its history, so that the next download fetches it again.
void Discard(const Partition& partition);

}

}
