/*
 * Plants the input as one of the files that the client keeps on disk, starts an engine on it and
 * makes the code that owns the file read it. For the preferences it also stores a value, starts a
 * second engine on the same folder and requires the same keys and text back. The string table, the
 * caches and the archive are read with no check on what comes out, as the reading itself is the
 * test.
 */
#include "Engine/Data/Crypto.h"
#include "Engine/Data/Files.h"
#include "Engine/Data/Preferences.h"
#include "Engine/Data/Strings.h"
#include "Engine/Data/ZipArchive.h"
#include "Engine/Scene/Paths.h"
#include "Vestra/CommonUI/Manager/LanguageManager.h"
#include "Vestra/HTTPCommunication/ResponseCacheManager.h"
#include "Vestra/Settings/ClientSettings.h"
#include "Vestra/User/UserConfig.h"
#include "Vestra/User/UserIdentifier.h"
#include "Vestra/Utilities/CustomPlayerPrefs.h"
#include "tools/fuzz/Targets.h"

namespace Fuzz
{

namespace
{

using namespace Vestra;
namespace Prefs = Utilities::CustomPlayerPrefs;

void ReadIdentity()
{
    try
    {
        User::UserIdentifier::GetUUID();
    }
    catch (const User::UserIdentifier::UnreadableIdentity&)
    {
        // The one refusal that callers expect.
    }
}

void AsEnginePreferences(Device& device, std::string_view input)
{
    device.RestartWith("preferences.txt", input);
    ReadIdentity();
    Resolve<Preferences>().SetString("new", input);
    // Taken as a copy after "new" is set, so that it outlives this engine and includes that key.
    // The comparison below counts the order of the keys too.
    const std::vector<std::string> keys = Resolve<Preferences>().Keys();

    device.Restart();
    Require(Resolve<Preferences>().Keys() == keys, "the keys that were read are saved again");
    Require(Resolve<Preferences>().GetString("new") == input, "any text can be stored");
}

void AsFrameworkPreferences(Device& device, const std::string& fileName, std::string_view input)
{
    device.RestartWith(fileName, input);
    Prefs::SetString("new", std::string(input));
    const std::vector<std::string> keys = Prefs::Keys();
    // Flushed before the restart, since the next engine has to find the change in the files.
    Prefs::Flush();

    device.Restart();
    Require(Prefs::Keys() == keys, "the keys that were read are saved again");
    Require(Prefs::GetString("new") == input, "any text can be stored");
}

void AskMasterCache()
{
    using namespace HTTPCommunication;
    const RequestData batch{.isMasterApi = true, .requestParams = {{"chara/mst"}}};
    Service<ResponseCacheManager>().GetData(batch);
    Service<ResponseCacheManager>().GetData(batch);
    Prefs::GetMasterAPICache("entry");
}

}

void StringTable(Device& device, std::string_view input)
{
    // RestartWith leaves nothing but its one file in the folder, so the settings file can be
    // written only afterwards.
    device.RestartWith("stringsdata.csv", input);
    Files::Write(device.Folder() / "LocalizeSetting.json", "{}");
    Service<Paths>().resources = device.Folder();

    auto& table = CommonUI::LanguageManager::Instance();
    // The text before the first comma is taken as the key: "a,b" asks for "a". A line without a
    // comma is asked for whole, since find then gives npos.
    for (const std::string& line : Strings::Split(input, "\n"))
        table.Format(line.substr(0, line.find(',')), -1234567, "小晴", 0.5);
}

void PreferenceFiles(Device& device, std::string_view input)
{
    AsEnginePreferences(device, input);
    AsFrameworkPreferences(device, "PlayerPrefs.txt", input);
    AsFrameworkPreferences(device, "AdvancedPlayerPrefs.txt", input);
}

/// The master-data cache, the stamps that say how old it is, and a downloaded archive.
void CacheFiles(Device& device, std::string_view input)
{
    device.RestartWith("MasterCache2.txt", input);
    Files::Write(device.Folder() / "PlayerPrefs.txt", input);
    AskMasterCache();

    if (const auto archive = ZipArchive::FromMemory(std::string(input)))
    {
        for (const std::string& path : archive->Paths())
            archive->Read(path);
    }
}

}
