#include "Engine/Data/Files.h"
#include "Engine/Data/Gzip.h"
#include "Engine/Data/Preferences.h"
#include "Engine/Data/ZipArchive.h"
#include "Support/EngineTest.h"
#include "Support/FullDisk.h"
#include "Support/MakeZip.h"

using namespace Engine;

namespace
{

using StorageTest = EngineTest;

TEST_F(StorageTest, PreferencesSurviveARestart)
{
    Resolve<Preferences>().SetString("a key\n", "晴 100%\n");
    Resolve<Preferences>().SetString("", "");
    Resolve<Preferences>().SetInt("count", -3);
    Resolve<Preferences>().SetFloat("volume", 0.1f);
    Restart();

    const auto& preferences = Resolve<Preferences>();
    EXPECT_EQ(preferences.GetString("a key\n"), "晴 100%\n");
    EXPECT_TRUE(preferences.HasKey(""));
    EXPECT_EQ(preferences.GetInt("count"), -3);
    EXPECT_EQ(preferences.GetFloat("volume"), 0.1f);
    EXPECT_EQ(preferences.GetInt("volume", 7), 7);
}

TEST_F(StorageTest, AFullDiskKeepsTheOldFileAndTheNextSaveTriesAgain)
{
    const auto file = folder.Path() / "deep/store.txt";
    Preferences preferences(file);
    preferences.SetString("name", "old");
    preferences.Save();

    ExpectError("Cannot write");
    preferences.SetString("name", "new");
    bool saved = true;
    {
        const FullDisk disk(4);
        saved = preferences.Save();
    }
    EXPECT_FALSE(saved);
    EXPECT_EQ(Preferences(file).GetString("name"), "old");
    EXPECT_TRUE(preferences.Save());
    EXPECT_EQ(Preferences(file).GetString("name"), "new");
}

TEST_F(StorageTest, DamageCostsOnlyItsOwnLines)
{
    const auto file = folder.Path() / "store.txt";
    const std::string damaged = "int a x\n\x01\x02\ntext identity kept\nflo";
    Files::Write(file, damaged);
    EXPECT_THAT(Preferences(file).Keys(), testing::ElementsAre("identity"));
    EXPECT_EQ(Files::Read(folder.Path() / "store.txt.damaged"), damaged);
}

TEST_F(StorageTest, PathsStayBelowTheirFolder)
{
    EXPECT_EQ(Files::Below("/data", "//a/../b.png"), "/data/b.png");
    EXPECT_FALSE(Files::Below("/data", "/a/../../b.png"));
}

TEST_F(StorageTest, GzipRefusesCutAndOversizedData)
{
    const std::string plain(100'000, 'x');
    const std::string packed = Gzip::Compress(plain);
    EXPECT_EQ(Gzip::Decompress(packed), plain);
    EXPECT_EQ(Gzip::Decompress(Gzip::Compress("")), "");
    EXPECT_FALSE(Gzip::Decompress(packed.substr(0, packed.size() - 1)));
    EXPECT_FALSE(Gzip::Decompress(packed, 1000));
}

TEST_F(StorageTest, ArchivesMatchPathsVerbatimAndNoticeDamage)
{
    std::string bytes = MakeZip({{"/a.png", "rooted"}, {"a.png", "bare"}, {"empty", ""}});
    const auto archive = ZipArchive::FromMemory(bytes);
    EXPECT_EQ(archive->Read("/a.png"), "rooted");
    EXPECT_EQ(archive->Read("a.png"), "bare");
    EXPECT_EQ(archive->Read("empty"), "");
    EXPECT_FALSE(archive->Contains("A.png"));

    EXPECT_FALSE(ZipArchive::FromMemory(bytes.substr(0, bytes.size() / 2)));
    bytes[bytes.find("/a.png") + 8] ^= 1;
    EXPECT_FALSE(ZipArchive::FromMemory(bytes)->Read("/a.png"));
}

}
