#pragma once

#include "Engine/Core/Namespaces.h"
#include "Engine/Data/Json.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

/// The framework's own key/value file, for what the network and resource layers must not lose. It is read at first
/// use and written only by `Flush`. A key keeps its type: read as another, it gives the default.
namespace Vestra::Utilities::CustomPlayerPrefs
{

bool HasKey(const std::string& key);
std::vector<std::string> Keys();

void SetString(const std::string& key, const std::string& value);
void SetInt(const std::string& key, int value);
void SetLong(const std::string& key, std::int64_t value);
void SetFloat(const std::string& key, float value);
void SetBool(const std::string& key, bool value);

/// The text form of a value of any type.
std::string GetString(const std::string& key);
int GetInt(const std::string& key);
std::int64_t GetLong(const std::string& key);
float GetFloat(const std::string& key);
bool GetBool(const std::string& key);

void DeleteKey(const std::string& key);
void DeleteAll();

/// Writes the store if it has changed. A failure is logged, keeps the old file and leaves the store changed.
void Flush();

void EnableEncryption(bool enabled);
bool WasReadPlayerPrefsFileEncrypted();

// The master-data cache file, which is loaded and saved apart from the values above.
bool CheckMasterAPICache();
void SetMasterAPICache(const std::string& key, const std::string& val);
/// Its text is written out off the frame.
void SetMasterAPICache(const std::string& key, std::shared_ptr<const Json> val);
/// Empty for a key that is absent or whose entry is damaged.
std::string GetMasterAPICache(const std::string& key);
/// Saves the master-data cache file in the background; `then` learns whether the file holds the table.
void FlushMasterAPICache(std::function<void(bool saved)> then = {});

}
