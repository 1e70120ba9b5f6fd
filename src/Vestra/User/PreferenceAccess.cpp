/*
 * Gives typed access to the preference store held by the container. Each SaveValue ends in a log
 * line and an immediate save, and each GetValue logs the key before reading. Booleans travel as
 * the integers 1 and 0, and C strings are turned into std::string first.
 */
#include "Vestra/User/PreferenceAccess.h"

#include "Engine/Core/Container.h"
#include "Engine/Core/Log.h"

namespace Vestra::User::PreferenceAccess
{

namespace
{

void SaveAfterWriting(const std::string& key)
{
    Log::Info("<color=orange>PlayerPrefs Save. {} </color>", key);
    Store().Save();
}

const Preferences& StoreForReading(const std::string& key)
{
    Log::Info("<color=orange>PlayerPrefs Get. {} </color>", key);
    return Store();
}

}

// Going through this directly skips both the log line and the save.
Preferences& Store()
{
    return Resolve<Preferences>();
}

void SaveValue(const std::string& key, int value)
{
    Store().SetInt(key, value);
    SaveAfterWriting(key);
}

void SaveValue(const std::string& key, float value)
{
    Store().SetFloat(key, value);
    SaveAfterWriting(key);
}

void SaveValue(const std::string& key, bool value)
{
    SaveValue(key, value ? 1 : 0);
}

void SaveValue(const std::string& key, const std::string& value)
{
    Store().SetString(key, value);
    SaveAfterWriting(key);
}

// Without this overload a string literal would pick the bool version, since pointer to bool is a
// built-in conversion and ranks above building a std::string. The pointer must not be null.
void SaveValue(const std::string& key, const char* value)
{
    SaveValue(key, std::string(value));
}

// A removal is saved at once too, just like a write.
void Delete(const std::string& key)
{
    Store().DeleteKey(key);
    SaveAfterWriting(key);
}

int GetValue(const std::string& key, int defaultValue)
{
    return StoreForReading(key).GetInt(key, defaultValue);
}

float GetValue(const std::string& key, float defaultValue)
{
    return StoreForReading(key).GetFloat(key, defaultValue);
}

bool GetValue(const std::string& key, bool defaultValue)
{
    return GetValue(key, 0) != 0 || defaultValue;
}

std::string GetValue(const std::string& key, const std::string& defaultValue)
{
    return StoreForReading(key).GetString(key, defaultValue);
}

std::string GetValue(const std::string& key, const char* defaultValue)
{
    return GetValue(key, std::string(defaultValue));
}

// Joins the two with an underscore: "volume" and "c01" give "volume_c01".
std::string PerChara(const std::string& key, const std::string& charaCode)
{
    return fmt::format("{}_{}", key, charaCode);
}

}
