/*
 * Exercises what the engine keeps on disk: preferences, queued file saves, gzip data, zip archives
 * and mapped files. Saves go through FileWriter, which makes the bytes and writes them away from
 * the test's thread; WaitUntilIdle waits for that work, and a later Step delivers the outcomes. A
 * test that inspects an outcome therefore needs both in that order. The archive tests build a zip
 * in memory, damage chosen bytes and check that reading refuses the entry.
 */
#include "Engine/Data/FileWriter.h"
#include "Engine/Data/Files.h"
#include "Engine/Data/Gzip.h"
#include "Engine/Data/Preferences.h"
#include "Engine/Data/SharedBytes.h"
#include "Engine/Data/ZipArchive.h"
#include "Support/EngineTest.h"
#include "Support/FullDisk.h"
#include "Support/MakeZip.h"

#include <zlib.h>

#include <functional>
#include <future>
#include <random>

using namespace Engine;

namespace
{

using StorageTest = EngineTest;

TEST_F(StorageTest, PreferencesSurviveARestart)
{
    // The space, line break and percent sign must survive a format that keeps entries on lines
    // with spaces between the parts.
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
    // The key exists but holds a float, so asking for an int gives the fallback.
    EXPECT_EQ(preferences.GetInt("volume", 7), 7);
}

TEST_F(StorageTest, AFullDiskKeepsTheOldFileAndTheNextSaveTriesAgain)
{
    const auto file = folder.Path() / "deep/store.txt";
    Preferences preferences(file);
    preferences.SetString("name", "old");
    preferences.Save();
    Service<FileWriter>().WaitUntilIdle();

    ExpectError("Cannot write");
    preferences.SetString("name", "new");
    {
        // The writer must become idle inside this scope; otherwise the write could happen once the
        // disk has room again.
        const FullDisk disk(4);
        preferences.Save();
        Service<FileWriter>().WaitUntilIdle();
    }
    EXPECT_FALSE(preferences.IsSaved());
    // A second Preferences on the same path loads what is stored, not what the first one holds in
    // memory.
    EXPECT_EQ(Preferences(file).GetString("name"), "old");
    Step();
    EXPECT_FALSE(preferences.IsSaved());
    // Nothing has changed since the failed save, so this one writes only because the store still
    // counts as unsaved.
    preferences.Save();
    Step();
    EXPECT_TRUE(preferences.IsSaved());
    EXPECT_EQ(Preferences(file).GetString("name"), "new");
}

/// Saves whose bytes note the order in which the writer makes them.
struct SaveLog
{
    void Save(const std::filesystem::path& file, std::string bytes, std::filesystem::path supersedes = {})
    {
        Files::Save({.file = file,
                     .bytes =
                         [made = made, bytes, opened = opened] {
                             // Holds up the writer until the gate opens, so the test can queue its
                             // whole series before any bytes are made.
                             opened.wait();
                             // Needs no lock: the test reads the list only after the writer is
                             // idle. The closure shares ownership of the list, while the outcome
                             // callback uses the log itself, which must therefore live until the
                             // Step that delivers it.
                             return made->emplace_back(bytes);
                         },
                     .supersedes = std::move(supersedes),
                     .then = [this, bytes](bool saved) { outcomes.push_back(fmt::format("{} {}", bytes, saved)); }});
    }

    std::promise<void> gate;
    // Must stay declared below gate, because members are initialized in declaration order and this
    // one takes its future from it.
    std::shared_future<void> opened = gate.get_future().share();
    std::shared_ptr<std::vector<std::string>> made = std::make_shared<std::vector<std::string>>();
    std::vector<std::string> outcomes;
};

TEST_F(StorageTest, SavesLandInTheirOrderAndOnlyTheNewestOfARunOfOneFile)
{
    const auto a = folder.Path() / "a.txt", b = folder.Path() / "b.txt";
    SaveLog log;
    log.Save(a, "a1");
    log.Save(b, "b1");
    log.Save(b, "b2");
    log.Save(a, "a2");
    log.Save(b, "b3");
    log.Save(b, "b4", a);
    log.gate.set_value();
    Service<FileWriter>().WaitUntilIdle();
    // The files are written by now, but the callbacks wait for the next frame.
    EXPECT_TRUE(log.outcomes.empty());

    Step();
    // b2 replaces b1, which is still waiting right before it for the same file. a2 does not
    // replace a1, as saves of b lie between them, and b4, which also supersedes a, does not
    // replace b3.
    EXPECT_THAT(*log.made, testing::ElementsAre("a1", "b2", "a2", "b3", "b4"));
    // b1 is told true although its bytes were never made, because the newer save that took its
    // place succeeded.
    EXPECT_THAT(log.outcomes, testing::ElementsAre("a1 true", "b1 true", "b2 true", "a2 true", "b3 true", "b4 true"));
    EXPECT_EQ(Files::Read(b), "b4");
    EXPECT_FALSE(Files::Exists(a));
}

TEST_F(StorageTest, AFileBeingSavedIsReadAsSavedAndEverySaveLandsBeforeTheEngineEnds)
{
    const auto file = folder.Path() / "large.txt";
    // Four mebibytes make it likely that the read below comes while the save is still under way.
    const std::string large(1 << 22, 'x');
    Files::Save({.file = file, .bytes = Files::Bytes(large)});
    EXPECT_EQ(Files::Read(file), large);

    Files::Save({.file = file, .bytes = Files::Bytes("last")});
    // Follows the save without a wait, so the engine's shutdown has to finish the queue.
    Restart();
    EXPECT_EQ(Files::Read(file), "last");
}

TEST_F(StorageTest, AFailedSaveIsLoggedAndToldInTheNextFrame)
{
    ExpectError("the bytes could not be made");
    std::optional<bool> outcome;
    Files::Save({.file = folder.Path() / "never.txt",
                 .bytes = []() -> std::string { throw std::runtime_error("the bytes could not be made"); },
                 .then = [&](bool saved) { outcome = saved; }});
    Service<FileWriter>().WaitUntilIdle();
    // Checks that the optional is still empty; after the Step it holds false, which is a different
    // state.
    EXPECT_FALSE(outcome);
    Step();
    EXPECT_EQ(outcome, false);
    EXPECT_FALSE(Files::Exists(folder.Path() / "never.txt"));
}

TEST_F(StorageTest, DamageCostsOnlyItsOwnLines)
{
    const auto file = folder.Path() / "store.txt";
    const std::string damaged = "int a x\n\x01\x02\ntext identity kept\nflo";
    // Holds an int whose value is no number, a line of control bytes, one good entry and a line
    // cut short. Only the good one is loaded, and the whole damaged text is kept in a file beside
    // the store.
    Files::Write(file, damaged);
    EXPECT_THAT(Preferences(file).Keys(), testing::ElementsAre("identity"));
    EXPECT_EQ(Files::Read(folder.Path() / "store.txt.damaged"), damaged);
}

TEST_F(StorageTest, PathsStayBelowTheirFolder)
{
    // Leading slashes do not make the path absolute, and dots are resolved before the check: the
    // first path ends inside the folder, the second climbs one level above it.
    EXPECT_EQ(Files::Below("/data", "//a/../b.png"), "/data/b.png");
    EXPECT_FALSE(Files::Below("/data", "/a/../../b.png"));
}

TEST_F(StorageTest, GzipRefusesCutAndOversizedData)
{
    const std::string plain(100'000, 'x');
    const std::string packed = Gzip::Compress(plain);
    EXPECT_EQ(Gzip::Decompress(packed), plain);
    EXPECT_EQ(Gzip::Decompress(Gzip::Compress("")), "");
    // The cut removes only the last byte of the gzip trailer, so the compressed content itself is
    // complete and the missing end must still be noticed.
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

    // The directory of a zip lies at its end, so half the bytes hold no usable one.
    EXPECT_FALSE(ZipArchive::FromMemory(bytes.substr(0, bytes.size() / 2)));
    // Skips the six-byte name and flips a bit in the data behind it. The archive still opens,
    // since the damage shows only when the entry is read.
    bytes[bytes.find("/a.png") + 8] ^= 1;
    EXPECT_FALSE(ZipArchive::FromMemory(bytes)->Read("/a.png"));
}

/// Longer than the pieces an entry is read in and not a whole number of them; compressible only in part.
std::string LargeEntry()
{
    std::string bytes(700'003, 'a');
    std::mt19937 random(3);
    // Every third byte is random and the rest stay 'a', so deflating shrinks the entry but leaves
    // plenty of data to damage.
    for (std::size_t index = 0; index < bytes.size(); index += 3)
        bytes[index] = static_cast<char>(random());
    return bytes;
}

/// Writes `value` over a field of the entry's local header, at `offset` from its start, and over the same field of
/// its directory record.
void SetEntryField(std::string& zip, const std::string& path, std::size_t offset, const std::string& value)
{
    // The sizes of the fixed parts that stand before the name in each kind of record.
    constexpr std::size_t LocalHeader = 30, DirectoryRecord = 46;
    // The name may also turn up in entry data, so a match counts only if the right signature
    // stands the fixed distance before it.
    for (std::size_t at = zip.find(path); at != std::string::npos; at = zip.find(path, at + 1))
    {
        // A directory record has a two-byte field more near its start, which shifts the ones used
        // here: the checksum is at 14 in the local header and at 16 here.
        if (at >= DirectoryRecord && zip.compare(at - DirectoryRecord, 4, "PK\1\2") == 0)
            zip.replace(at - DirectoryRecord + offset + 2, value.size(), value);
        else if (at >= LocalHeader && zip.compare(at - LocalHeader, 4, "PK\3\4") == 0)
            zip.replace(at - LocalHeader + offset, value.size(), value);
    }
}

TEST_F(StorageTest, StoredAndDeflatedEntriesReadWholeAndRefuseDamageALyingSizeAndEncryption)
{
    // Offsets within the local header; Size is the uncompressed size, so the compressed size stays
    // true when it is changed.
    constexpr std::size_t Flags = 6, Method = 8, Crc = 14, Size = 22;
    const std::string large = LargeEntry();
    const auto crcOf = [](std::string_view bytes) {
        return static_cast<std::uint32_t>(crc32_z(0, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size()));
    };
    const std::uint32_t largeCrc = crcOf(large), shortCrc = crcOf(std::string_view(large).substr(0, large.size() - 1));
    for (const ZipMethod method : {ZipMethod::Stored, ZipMethod::Deflated})
    {
        SCOPED_TRACE(method == ZipMethod::Stored ? "stored" : "deflated");
        const std::string zip = MakeZip({{"large", large}, {"small", "bare"}, {"empty", ""}}, method);
        EXPECT_EQ(ZipArchive::FromMemory(zip)->Read("large"), large);
        EXPECT_EQ(ZipArchive::FromMemory(zip)->Read("small"), "bare");
        EXPECT_EQ(ZipArchive::FromMemory(zip)->Read("empty"), "");

        // data is the first byte after the name, and end is the local header of the next entry, so
        // end - 20 falls near the end of this entry's data.
        const std::size_t data = zip.find("large") + 5, end = zip.find("PK\3\4", data);
        const std::vector<std::pair<std::string, std::function<void(std::string&)>>> damages = {
            {"a byte in the first piece", [&](std::string& bytes) { bytes[data + 10] ^= 0x20; }},
            {"a byte in the last piece", [&](std::string& bytes) { bytes[end - 20] ^= 0x20; }},
            {"the checksum", [&](std::string& bytes) { SetEntryField(bytes, "large", Crc, Little(largeCrc ^ 1, 4)); }},
            {"a size one short",
             [&](std::string& bytes) { SetEntryField(bytes, "large", Size, Little(large.size() - 1, 4)); }},
            {"a size one short with the checksum of what it covers",
             [&](std::string& bytes) {
                 // With a checksum that fits the shortened content, the checksum alone cannot
                 // expose the lie; the reader has to notice that more data follows.
                 SetEntryField(bytes, "large", Size, Little(large.size() - 1, 4));
                 SetEntryField(bytes, "large", Crc, Little(shortCrc, 4));
             }},
            {"a size one over",
             [&](std::string& bytes) { SetEntryField(bytes, "large", Size, Little(large.size() + 1, 4)); }},
            {"encrypted", [&](std::string& bytes) { SetEntryField(bytes, "large", Flags, Little(1, 2)); }},
            {"an unknown method", [&](std::string& bytes) { SetEntryField(bytes, "large", Method, Little(97, 2)); }},
        };
        for (const auto& [damage, apply] : damages)
        {
            // Starts from a fresh copy, so damages do not add up and a failure belongs to the one
            // named.
            std::string damaged = zip;
            apply(damaged);
            const auto archive = ZipArchive::FromMemory(damaged);
            ASSERT_TRUE(archive) << damage;
            EXPECT_FALSE(archive->Read("large")) << damage;
            // Damage to one entry must leave its neighbour readable.
            EXPECT_EQ(archive->Read("small"), "bare") << damage;
        }
    }
}

}

TEST_F(StorageTest, AMappedFileReadsTheSameOnceItsPagesAreLetGo)
{
    std::string text(3 << 16, 'a');
    // Marks lie 4093 bytes apart, slightly less than a 4 KiB page, so no such page is left without
    // one. They run from 'b' to 'x' and never equal the filler, so a page that came back blank or
    // misplaced would show.
    for (std::size_t index = 0; index < text.size(); index += 4093)
        text[index] = static_cast<char>('b' + index % 23);
    const auto path = folder.Path() / "mapped";
    ASSERT_TRUE(Files::Write(path, text));
    const SharedBytes bytes = SharedBytes::Map(path);
    ASSERT_EQ(bytes.View(), text);
    // One that has been unmapped already is passed over.
    std::ignore = SharedBytes::Map(path);

    // The view stays valid across this call; reading it afterwards brings the pages back from the
    // file.
    SharedBytes::ReleaseMappedPages();
    EXPECT_EQ(bytes.View(), text);
    EXPECT_EQ(bytes.Slice(4093, 2).View(), text.substr(4093, 2));
}
