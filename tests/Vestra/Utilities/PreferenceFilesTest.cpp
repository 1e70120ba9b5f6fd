/*
 * Checks how preferences and the master cache survive restarts, damaged files and failed saves.
 * Values are set in memory, Flush writes them and Restart forces them to be read back. Several
 * tests write the files directly to plant damage or a marker, then look at what is read or whether
 * the file was replaced.
 */
#include "Engine/Data/Files.h"
#include "Engine/Scene/Paths.h"
#include "Support/EngineTest.h"
#include "Vestra/Settings/ClientSettings.h"
#include "Vestra/Utilities/CustomPlayerPrefs.h"

namespace Vestra::Utilities::CustomPlayerPrefs
{

class PreferenceFilesTest : public EngineTest
{
protected:
    // The base class is constructed before these members, so the Paths service has to be available
    // once EngineTest is built.
    const std::filesystem::path plain = Service<Paths>().data / "PlayerPrefs.txt";
    const std::filesystem::path secure = Service<Paths>().data / "AdvancedPlayerPrefs.txt";
    const std::filesystem::path cache = Service<Paths>().data / "MasterCache2.txt";
};

TEST_F(PreferenceFilesTest, AwkwardValuesSurviveARestart)
{
    // Each text serves as key and value. They contain the separators of the file format and its
    // escape character, alone and combined, as well as the empty string.
    const std::vector<std::string> texts{"", " ", "\\", "a ; b", "a : b", "\\;", ";\\", "\\\\:", "港\n"};
    for (const std::string& text : texts)
        SetString(text, text);
    SetLong("long", 1LL << 40);
    SetInt("int", -7);
    SetFloat("float", 0.1f);
    SetBool("bool", true);
    Flush();
    SetInt("unflushed", 1);
    Restart();

    // HasKey tells a stored empty string from a missing key.
    for (const std::string& text : texts)
        EXPECT_TRUE(HasKey(text) && GetString(text) == text) << text;
    EXPECT_EQ(GetLong("long"), 1LL << 40);
    EXPECT_EQ(GetInt("int"), -7);
    EXPECT_EQ(GetFloat("float"), 0.1f);
    EXPECT_EQ(GetString("bool"), "True");
    EXPECT_FALSE(HasKey("unflushed"));
    EXPECT_TRUE(WasReadPlayerPrefsFileEncrypted());
}

TEST_F(PreferenceFilesTest, PlainFileIsReadPastItsDamageAndMovedAtTheFirstChange)
{
    ExpectError("Unsupported type: System.Date");
    // The first entry has no separators, the second has a value that is no integer and the third a
    // type that is not supported. The last is still read, with its escaped colon and despite the
    // line ending.
    Files::Write(plain, "broken ; n : x : System.Int32 ; d : 1 : System.Date ; a\\:b : 5 : System.Int32\r\n");
    EXPECT_THAT(Keys(), testing::ElementsAre("a:b"));

    // Setting the value that is already there is no change, so the flush writes nothing. Deleting
    // a key counts as one even if the key is absent, and that flush moves the file.
    SetInt("a:b", 5);
    Flush();
    EXPECT_FALSE(Files::Exists(secure));

    DeleteKey("absent");
    Flush();
    EXPECT_TRUE(Files::Exists(secure));
    EXPECT_FALSE(Files::Exists(plain));
}

TEST_F(PreferenceFilesTest, FailedEncryptionKeepsTheFileAndTheChange)
{
    ExpectError("Encrypt : error");
    SetInt("n", 1);
    Flush();
    const auto before = Files::Read(secure);

    Settings::ClientSettings broken = Settings::Defaults();
    broken.keys.preferenceFile = "bad";
    Settings::Use(broken);
    SetInt("n", 2);
    Flush();
    EXPECT_EQ(Files::Read(secure), before);

    Settings::Use(Settings::Defaults());
    Step();
    // Nothing has been set since the failed flush, so 2 reaches the file only if that flush left
    // the change pending.
    Flush();
    Restart();
    EXPECT_EQ(GetInt("n"), 2);
}

TEST_F(PreferenceFilesTest, UndecryptableFileStartsEmptyAndIsKept)
{
    ExpectError("Decrypt : error");
    Files::Write(secure, "not base64!");
    EXPECT_TRUE(Keys().empty());
    // The unreadable content is kept under another name, so starting empty does not lose it.
    EXPECT_EQ(Files::Read(secure.string() + ".damaged"), "not base64!");
}

TEST_F(PreferenceFilesTest, MasterCacheMissesWhatIsDamagedAndRetriesAFailedSave)
{
    ExpectError("MasterCache2.txt");
    ExpectError("DictionaryFileCache.Save()");
    SetMasterAPICache("card", "{\"name\":\"小晴\"}");
    // A directory at the path of the file makes the save fail. Once it is removed, the second
    // flush has to save the card without its being set again.
    std::filesystem::create_directories(cache / "in the way");
    FlushMasterAPICache();
    Step();
    Files::Remove(cache);
    FlushMasterAPICache();

    // Damaged lines are appended after a good one, which must still be read.
    Files::Write(cache, Files::Read(cache).value() + "YmFk:AAAA\nno colon\n");
    Restart();
    EXPECT_EQ(GetMasterAPICache("card"), "{\"name\":\"小晴\"}");
    EXPECT_EQ(GetMasterAPICache("bad"), "");
}

TEST_F(PreferenceFilesTest, MasterCacheSavesOnlyWhatDiffersFromTheFile)
{
    const std::string card = "{\"name\":\"小晴\"}";
    SetMasterAPICache("card", card);
    FlushMasterAPICache();
    Restart();
    // The file has to be read before the marker replaces it. Otherwise the same card would differ
    // from what was read, and the flush would overwrite the marker.
    CheckMasterAPICache();
    Files::Write(cache, "untouched");

    SetMasterAPICache("card", card);
    FlushMasterAPICache();
    Step();
    EXPECT_EQ(Files::Read(cache), "untouched");

    SetMasterAPICache("card", "{}");
    FlushMasterAPICache();
    Restart();
    EXPECT_EQ(GetMasterAPICache("card"), "{}");

    // Once saved, a parsed value is kept only as the file has it.
    SetMasterAPICache("chara", std::make_shared<const Json>(JsonObject{{"name", "海"}}));
    FlushMasterAPICache();
    Step();
    EXPECT_EQ(GetMasterAPICache("chara"), "{\"name\":\"海\"}");
}

}
