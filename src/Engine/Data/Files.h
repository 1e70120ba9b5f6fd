#pragma once

#include "Engine/Core/Namespaces.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Engine::Files
{

// Each of these first waits for the saves of its path that the engine's `FileWriter` has under way.

bool Exists(const std::filesystem::path& file);

/// Empty when the file is missing or cannot be read.
std::optional<std::string> Read(const std::filesystem::path& file);

/// Replaces the file in one step, making its folders. After a kill or on a full disk the old content is still there.
/// A failure is logged and answers false.
bool Write(const std::filesystem::path& file, std::string_view bytes);

/// Puts a finished file in its final place, with the guarantees of `Write`.
bool Move(const std::filesystem::path& from, const std::filesystem::path& to);

/// Removes a file or a whole folder. True when nothing is left, also when nothing was there.
bool Remove(const std::filesystem::path& path);

/// `relative` below `folder` (leading slashes are dropped); empty when it would lead out of the folder.
std::optional<std::filesystem::path> Below(const std::filesystem::path& folder, std::string_view relative);

namespace Detail
{
// `Write` and `Move` without the wait or the log: the reason of a failure, or nothing. For any thread.
std::optional<std::string> Replace(const std::filesystem::path& file, std::string_view bytes);
std::optional<std::string> Place(const std::filesystem::path& from, const std::filesystem::path& to);
}

}
