/*
 * Builds manifest documents in memory and checks how they are read, how partitions expire and how
 * they are looked up. Read takes a single package, while ManifestManager takes a document with an
 * index of packages and replaces its whole table at each update. The server time is passed in as
 * Now, so no result depends on the clock of the machine.
 */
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

// Gives a partition that reads well. The version is any Json, so a test can pass one beyond the
// range of an int.
JsonObject Part(int number, std::int64_t expiredAt, Json version = 1)
{
    return {{"number", number}, {"url", "http://cdn/p"}, {"version", version}, {"size", 10}, {"expired_at", expiredAt}};
}

JsonObject Package(std::string code, JsonArray partitions, std::string filesystem = "cri")
{
    return {{"code", std::move(code)}, {"filesystem", std::move(filesystem)}, {"partitions", std::move(partitions)}};
}

Manifest Read(JsonArray partitions, std::string filesystem = "cri")
{
    // Throws if the package does not read, so this is for good documents only.
    return Manifest::Read(Package("A", std::move(partitions), std::move(filesystem)), Now).value();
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

    // An expiry of 0 or below means none, so 1 and 4 stay. Partition 2 expires at Now itself and
    // is still valid; only 3, at 999,999, has expired.
    EXPECT_THAT(Numbers(manifest.GetValidParitions()), ElementsAre(1, 2, 4, 5));
    EXPECT_THAT(Numbers(manifest.GetExpiredPartitions()), ElementsAre(3));
    // The code stands in the package alone and is copied to its partitions.
    EXPECT_EQ(manifest.partitions.at(0).code, "A");
}

TEST_F(ManifestTest, OnlyAnArchiveNamedSoIsReadAsOne)
{
    // An unknown name such as "zip" gets the Archive type but not the archive flag, so the type
    // alone does not tell that a package is an archive.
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
    // This is 2^32 + 1. Cut to 32 bits it would become 1 and pass for another version.
    EXPECT_EQ(Read({Part(1, 0, 4'294'967'297)}).partitions.at(0).version, "4294967297");
}

TEST_F(ManifestTest, ADocumentOfAnotherShapeDoesNotReadRatherThanOfferNothing)
{
    // Both helpers spoil one field of a document that reads well otherwise, so a failure can be
    // laid to that field.
    const auto with = [](std::string_view key, Json value) {
        JsonObject partition = Part(1, 0);
        partition[key] = std::move(value);
        return JsonObject{{"index", JsonArray{Package("A", {partition})}}};
    };
    const auto without = [](std::string_view key) {
        JsonObject package = Package("A", {Part(1, 0)});
        package.erase(key);
        return JsonObject{{"index", JsonArray{package}}};
    };
    const std::pair<std::string_view, JsonObject> cases[] = {
        {"no index", {}},
        {"an object for the index", {{"index", JsonObject{}}}},
        {"a null in the index", {{"index", JsonArray{Package("A", {}), nullptr}}}},
        {"a null partition", {{"index", JsonArray{Package("A", {Part(1, 0), nullptr})}}}},
        {"no code", without("code")},
        {"no file system", without("filesystem")},
        {"no partitions", without("partitions")},
        {"a null url", with("url", nullptr)},
        {"a negative size", with("size", -1)},
        {"a size as text", with("size", "10")},
        {"a version as text", with("version", "3")},
        {"a fractional number", with("number", 1.5)},
        {"a number beyond an int", with("number", 4'294'967'297)},
        {"no expiry", with("expired_at", nullptr)},
    };
    ManifestManager& manager = ManifestManager::InstallBindings();
    for (const auto& [name, document] : cases)
    {
        // Fills the table before each case, so finding it empty afterwards shows that the failed
        // update cleared it and did not leave the old packages in place.
        ASSERT_TRUE(manager.UpdateManifestData({{"index", JsonArray{Package("B", {})}}}, Now));
        EXPECT_FALSE(manager.UpdateManifestData(document, Now)) << name;
        EXPECT_THAT(manager.GetManifests(), IsEmpty()) << name;
    }
    // The table is empty here too, so only the returned value tells a failure from an offer of
    // nothing.
    EXPECT_TRUE(manager.UpdateManifestData({{"index", JsonArray{}}}, Now)) << "a server may offer no packages";
}

TEST_F(ManifestTest, TheTableSkipsExpiredPartitionsOnlyWhereItAsksForValidOnes)
{
    ManifestManager& manager = ManifestManager::InstallBindings();
    // Two partitions share number 1: the first has expired, the second has version 2 and no
    // expiry.
    const JsonArray partitions{Part(1, Now - 1), Part(1, 0, 2)};
    manager.UpdateManifestData({{"index", JsonArray{Package("A", partitions), Package("B", {})}}}, Now);

    // Lookup through the manifest passes over the expired partition and finds version 2, while the
    // manager's own lookup takes the first with that number, expired or not.
    EXPECT_EQ(manager.GetManifest("A")->GetPartition(1).version, "2");
    EXPECT_EQ(manager.GetPartition("A", 1).version, "1");
    EXPECT_THAT(Numbers(manager.GetValidParitions("A")), ElementsAre(1));
    // An unknown code gives an empty list here and a null manifest below, so callers have to check
    // the pointer.
    EXPECT_THAT(manager.GetValidParitions("C"), IsEmpty());
    EXPECT_EQ(manager.GetManifest("C"), nullptr);

    manager.UpdateManifestData({{"index", JsonArray{Package("B", {})}}}, Now);
    // The update did not name A, so it is gone: tables are replaced, not merged.
    EXPECT_EQ(manager.GetManifest("A"), nullptr);
    EXPECT_NE(manager.GetManifest("B"), nullptr);
}
