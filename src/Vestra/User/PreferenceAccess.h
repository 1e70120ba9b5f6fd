#pragma once

#include "Engine/Data/Preferences.h"

/// How both `UserConfig`s reach the engine's preference store. Log lines name the key, never the value.
namespace Vestra::User::PreferenceAccess
{

Preferences& Store();

// These save the store at once.
void SaveValue(const std::string& key, int value);
void SaveValue(const std::string& key, float value);
void SaveValue(const std::string& key, bool value);
void SaveValue(const std::string& key, const std::string& value);
void SaveValue(const std::string& key, const char* value);
void Delete(const std::string& key);

int GetValue(const std::string& key, int defaultValue);
float GetValue(const std::string& key, float defaultValue);
/// A default of true wins over a stored false.
bool GetValue(const std::string& key, bool defaultValue);
std::string GetValue(const std::string& key, const std::string& defaultValue);
std::string GetValue(const std::string& key, const char* defaultValue);

/// The key of a setting that is kept for each character.
std::string PerChara(const std::string& key, const std::string& charaCode);

}
