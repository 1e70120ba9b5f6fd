#include "Support/EngineTest.h"
#include "Vestra/ResourceData/ManifestManager.h"

using namespace Engine;
using namespace Vestra::ResourceData;
using testing::ElementsAre;
using testing::IsEmpty;

namespace
{

using ManifestTest = EngineTest;

constexpr std::int64_t Now = 1'000'000;

JsonObject Part(int number, std::int64_t expiredAt, Json version = 1)
{
    return {{"number", number}, {"url", "http://cdn/p"}, {"version", version}, {"size", 10}, {"expired_at", expiredAt}};
}

Manifest Read(JsonArray partitions, std::string filesystem = "cri")
{
    return Manifest::Read({{"code", "A"}, {"filesystem", filesystem}, {"partitions", std::move(partitions)}}, Now);
}

std::vector<int> Numbers(const std::vector<Partition>& partitions)
{
    std::vector<int> numbers;
    for (const Partition& partition : partitions)
        numbers.push_back(partition.number);
    return numbers;
}

}

TEST_F(ManifestTest, APartitionExpiresOnlyStrictlyBeforeTheServerTime)
{
    const Manifest manifest = Read({Part(1, 0), Part(2, Now), Part(3, Now - 1), Part(4, -5), Part(5, Now + 1)});

    EXPECT_THAT(Numbers(manifest.GetValidParitions()), ElementsAre(1, 2, 4, 5));
    EXPECT_THAT(Numbers(manifest.GetExpiredPartitions()), ElementsAre(3));
    EXPECT_EQ(manifest.partitions.at(0).code, "A");
}

TEST_F(ManifestTest, OnlyAnArchiveNamedSoIsReadAsOne)
{
    const std::tuple<std::string, FileSystemType, bool> cases[] = {{"cri", FileSystemType::Archive, true},
                                                                   {"dir", FileSystemType::Directory, false},
                                                                   {"", FileSystemType::Archive, false},
                                                                   {"zip", FileSystemType::Archive, false}};
    for (const auto& [name, type, isArchive] : cases)
    {
        const Manifest manifest = Read({}, name);
        EXPECT_EQ(manifest.filesystem, type) << name;
        EXPECT_EQ(manifest.isArchiveFileSystem, isArchive) << name;
    }
}

TEST_F(ManifestTest, VersionsAreTheirDecimalTextAndStayApartBeyondAnInt)
{
    EXPECT_EQ(Read({Part(1, 0, 12)}).partitions.at(0).version, "12");
    EXPECT_EQ(Read({Part(1, 0, 4'294'967'297)}).partitions.at(0).version, "4294967297");
    EXPECT_EQ(Read({Part(1, 0, "3")}).partitions.at(0).version, "0");
}

TEST_F(ManifestTest, AnArrayWithAnythingButObjectsCountsAsEmpty)
{
    EXPECT_THAT(Read({Part(1, 0), nullptr}).partitions, IsEmpty());

    ManifestManager& manager = ManifestManager::InstallBindings();
    manager.UpdateManifestData({{"index", JsonArray{JsonObject{{"code", "A"}}, 7}}}, Now);
    EXPECT_THAT(manager.GetManifests(), IsEmpty());
}

TEST_F(ManifestTest, TheTableSkipsExpiredPartitionsOnlyWhereItAsksForValidOnes)
{
    ManifestManager& manager = ManifestManager::InstallBindings();
    const JsonArray partitions{Part(1, Now - 1), Part(1, 0, 2)};
    manager.UpdateManifestData(
        {{"index", JsonArray{JsonObject{{"code", "A"}, {"filesystem", "cri"}, {"partitions", partitions}},
                             JsonObject{{"code", "B"}}}}},
        Now);

    EXPECT_EQ(manager.GetManifest("A")->GetPartition(1).version, "2");
    EXPECT_EQ(manager.GetPartition("A", 1).version, "1");
    EXPECT_THAT(Numbers(manager.GetValidParitions("A")), ElementsAre(1));
    EXPECT_THAT(manager.GetValidParitions("C"), IsEmpty());
    EXPECT_EQ(manager.GetManifest("C"), nullptr);

    manager.UpdateManifestData({{"index", JsonArray{JsonObject{{"code", "B"}}}}}, Now);
    EXPECT_EQ(manager.GetManifest("A"), nullptr);
    EXPECT_NE(manager.GetManifest("B"), nullptr);
}
