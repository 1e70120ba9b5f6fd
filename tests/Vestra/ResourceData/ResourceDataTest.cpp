#include "Engine/Data/Crypto.h"
#include "Engine/Data/FileWriter.h"
#include "Engine/Data/Files.h"
#include "Engine/Render/Bitmap.h"
#include "Support/MemoryPeak.h"
#include "Support/ResourceTest.h"
#include "Vestra/ResourceData/DiskLayout.h"
#include "Vestra/ResourceData/ManifestManager.h"
#include "Vestra/ResourceData/PackageDataRequest.h"
#include "Vestra/ResourceData/PackedAssetLoaderBase.h"
#include "Vestra/ResourceData/ResourceDataManager.h"
#include "Vestra/Utilities/CustomPlayerPrefs.h"

#include <turbojpeg.h>

#include <random>

using namespace Vestra;
using namespace Vestra::ResourceData;
using testing::ElementsAre;
using testing::IsEmpty;

namespace
{

struct TestPackage : PackageDataRequest
{
    explicit TestPackage(std::string code, DecryptTypes decrypt = DecryptTypes::None)
        : code(std::move(code)), decrypt(decrypt)
    {
    }
    std::string Code() const override { return code; }
    DecryptTypes DecryptType() const override { return decrypt; }
    void PostRequestCallback() override { ++afterLoads; }

    std::string code;
    DecryptTypes decrypt;
    int afterLoads = 0;
};

struct RecordingLoader : PackedAssetLoaderBase
{
    using PackedAssetLoaderBase::LoadPackage;
    void OnLoadSuccess(BundleAssetPtr asset) override { calls += asset->name; }
    void OnLoadFailed(Reason reason) override { calls += std::to_string(static_cast<int>(reason)); }
    void OnFinish() override { calls += IsLoading() ? "." : "?"; }

    std::string calls;
};

/// Pixels that no coding shortens much, so that a picture's coded data is most of its file.
Bitmap Noise(int width, int height)
{
    Bitmap bitmap(width, height);
    std::ranges::generate(bitmap.pixels, std::minstd_rand(3));
    return bitmap;
}

std::string Jpeg(const Bitmap& bitmap)
{
    const std::unique_ptr<void, decltype(&tjDestroy)> coder(tjInitCompress(), tjDestroy);
    unsigned char* coded = nullptr;
    unsigned long size = 0;
    tjCompress2(coder.get(), bitmap.pixels.data(), bitmap.width, 0, bitmap.height, TJPF_RGBA, &coded, &size, TJSAMP_420,
                90, 0);
    std::string file(reinterpret_cast<const char*>(coded), size);
    tjFree(coded);
    return file;
}

void FinishSaves()
{
    Resolve<FileWriter>().Finish();
}

struct ResourceDataTest : ResourceTest
{
    static ResourceDataManager& Manager() { return ResourceDataManager::InstallBindings(); }
    static Partition Find(const char* code, int number = 1)
    {
        return Resolve<ManifestManager>().GetPartition(code, number);
    }

    void Load(std::vector<Ref<PackageDataRequest>> packages) { RunToEnd(Manager().LoadPackage(std::move(packages))); }

    std::optional<std::string> Read(const PackageDataRequest& package, const std::string& path)
    {
        std::optional<std::string> text;
        RunToEnd(package.LoadString([&](const std::string& read) { text = read; }, path));
        return text;
    }
};

}

TEST_F(ResourceDataTest, DownloadsWhatIsMissingLastPackageFirst)
{
    Publish({{"A", 1}, {"A", 2, {}, 1, 999'999}, {"A", 3, {}, 7, 1'000'000}, {"B", 1}});
    Downloads().SetupDownloadPackageList({"A", "B"});
    EXPECT_EQ(Downloads().DownloadPackageSize(), 3 * std::ssize(MakeZip({})));

    EXPECT_EQ(Download({"A", "B"}), DownloadResult::Complete);
    EXPECT_THAT(Fetched(), ElementsAre("/B/1", "/A/1", "/A/3"));
    EXPECT_EQ(percent, 100);
    EXPECT_EQ(progressEnds, 1);
    EXPECT_TRUE(Files::Exists(folder.Path() / "419482bab18cb440f48a775253fa99c3dad5dca7" / Crypto::Sha1Hex("A") / "3" /
                              Crypto::Sha1Hex("3")));
    EXPECT_EQ(Utilities::CustomPlayerPrefs::GetString("ResourceDataDownloadHistory::CRI_CACHE_A_3_7"), "7");
    EXPECT_EQ(Download({"A", "B"}), DownloadResult::Empty);
    EXPECT_EQ(progressEnds, 2) << "a run with nothing to fetch ends well too";

    header["timestamp"] = 1'000'001;
    RunToEnd(Downloads().UpdateManifestData());
    Downloads().DeleteExpiredPartitions();
    EXPECT_FALSE(Manager().ExistsPartition("A", 3));
    EXPECT_TRUE(Manager().ExistsPartition("A", 1));
    ResourceDataDownloadManager::DeleteAllResource();
    EXPECT_FALSE(Manager().ExistsPartition("A", 1));
}

TEST_F(ResourceDataTest, TheSizeToDownloadStopsAtTheLargestItCanHold)
{
    constexpr std::int64_t Max = std::numeric_limits<std::int64_t>::max();
    JsonArray partitions;
    for (const int number : {1, 2})
        partitions.push_back(JsonObject{{"number", number},
                                        {"url", server.Url(fmt::format("/A/{}", number))},
                                        {"version", 1},
                                        {"size", Max},
                                        {"expired_at", 0}});
    results["manifest/resource"] = JsonObject{
        {"index", JsonArray{JsonObject{{"code", "A"}, {"filesystem", "cri"}, {"partitions", std::move(partitions)}}}}};
    RunToEnd(Downloads().UpdateManifestData());
    Downloads().SetupDownloadPackageList({"A"});
    EXPECT_EQ(Downloads().DownloadPackageSize(), Max);
}

TEST_F(ResourceDataTest, AFailureStopsTheRunUnlessItIsExcused)
{
    ExpectError("Download Error.");
    Publish({{"A"}, {"B"}, {"rookieevent"}});
    server.Serve("/rookieevent/1", {.status = 500});
    EXPECT_EQ(Download({"rookieevent"}), DownloadResult::Complete);
    EXPECT_THAT(notices->shown, IsEmpty());

    server.Serve("/B/1", {.body = "0123456789", .isCutShort = true});
    EXPECT_EQ(Download({"A", "B"}), DownloadResult::Error);
    EXPECT_EQ(Download({"A", "unknown"}), DownloadResult::Error);
    EXPECT_THAT(notices->shown, testing::Each("-3"));
    EXPECT_EQ(progressEnds, 1) << "only the excused run";
    EXPECT_THAT(Fetched(), ElementsAre("/rookieevent/1", "/B/1"));
    EXPECT_FALSE(Files::Exists(ArchiveCache::DstPath(Find("B"))));
}

TEST_F(ResourceDataTest, ADownloadThatCrawlsFailsAsTimedOut)
{
    ExpectError("Download Error. slower than 1024 bytes a second");
    const std::map<std::string, std::string> files{{"/a", std::string(100'000, 'x')}};
    Publish({{"A", 1, files}});
    const auto trickle = std::make_shared<Trickle>();
    server.Serve("/A/1", {.body = MakeZip(files), .trickle = trickle});
    trickle->Let(20'000);
    frameWaits.Dispose();
    EXPECT_EQ(Download({"A"}), DownloadResult::Error);
    EXPECT_THAT(notices->shown, testing::AllOf(testing::Not(IsEmpty()), testing::Each("-3")));
    EXPECT_FALSE(Files::Exists(ArchiveCache::DstPath(Find("A"))));
}

TEST_F(ResourceDataTest, APartitionSpoiltOnTheWayIsAFailedDownloadAndIsFetchedAgain)
{
    ExpectError("Download Error.");
    const std::map<std::string, std::string> files{{"/a", "the first file"}, {"/b", "the second file"}};
    Publish({{"A", 1, files}, {"prefab/avatar", 1, files}});
    const std::string whole = MakeZip(files);
    std::string flipped = whole;
    flipped[flipped.find("second")] ^= 1;
    const std::pair<std::string_view, std::string> spoilt[] = {
        {"cut short", whole.substr(0, whole.size() - 1)},
        {"padded", whole + "padding"},
        {"empty", ""},
        {"with a flipped bit", flipped},
    };
    for (const auto& [name, body] : spoilt)
    {
        notices->shown.clear();
        server.Serve("/A/1", {.body = body});
        server.Serve("/prefab/avatar/1", {.body = body});
        EXPECT_EQ(Download({"A"}), DownloadResult::Error) << name;
        EXPECT_THAT(notices->shown, testing::Contains("-3")) << name;
        EXPECT_FALSE(Files::Exists(ArchiveCache::DstPath(Find("A")))) << name;
        EXPECT_EQ(Download({"prefab/avatar"}), DownloadResult::Complete)
            << name << ": excused, as a failed transfer is";
        EXPECT_FALSE(Manager().ExistsPartition("prefab/avatar", 1)) << name;
    }

    server.Serve("/A/1", {.body = whole});
    EXPECT_EQ(Download({"A"}), DownloadResult::Complete);
    TestPackage a("A");
    Load({&a});
    EXPECT_EQ(Read(a, "/b"), "the second file");
}

TEST_F(ResourceDataTest, AnInstalledPartitionThatTurnsOutDamagedIsFetchedAgain)
{
    ExpectError("is damaged");
    const std::map<std::string, std::string> files{{"/a", "a file"}};
    Publish({{"Cut", 1, files}, {"Flipped", 1, files}, {"Replaced", 1, files}});
    Download({"Cut", "Flipped", "Replaced"});
    const auto spoil = [&](const char* code, const std::function<void(std::string&)>& change) {
        const std::filesystem::path file = ArchiveCache::DstPath(Find(code));
        std::string bytes = Files::Read(file).value();
        change(bytes);
        Files::Write(file, bytes);
    };
    spoil("Cut", [](std::string& bytes) { bytes.pop_back(); });
    spoil("Flipped", [](std::string& bytes) { bytes[bytes.find("a file")] ^= 1; });
    spoil("Replaced", [](std::string& bytes) { bytes.assign(bytes.size(), 'x'); });
    Restart();
    Connect();
    RunToEnd(Downloads().UpdateManifestData());

    // A size other than the manifest's shows at once, and the download fetches the partition again unasked.
    Downloads().SetupDownloadPackageList({"Cut", "Flipped", "Replaced"});
    EXPECT_EQ(Downloads().DownloadPackageSize(), std::ssize(MakeZip(files)));
    EXPECT_THAT(notices->shown, IsEmpty());
    // What only opening or reading shows is a failed download, whose notice leads to the download.
    TestPackage flipped("Flipped"), replaced("Replaced");
    Load({&flipped, &replaced});
    EXPECT_EQ(Read(flipped, "/a"), std::nullopt);
    EXPECT_EQ(Read(flipped, "/a"), std::nullopt);
    EXPECT_THAT(notices->shown, ElementsAre("-3", "-3"));
    EXPECT_FALSE(Manager().ExistsPartition("Flipped", 1));
    EXPECT_FALSE(Manager().ExistsPartition("Replaced", 1));

    EXPECT_EQ(Download({"Cut", "Flipped", "Replaced"}), DownloadResult::Complete);
    EXPECT_THAT(Fetched(), ElementsAre("/Replaced/1", "/Flipped/1", "/Cut/1", "/Replaced/1", "/Flipped/1", "/Cut/1"));
    RunToEnd(Manager().ClearData());
    RunToEnd(Downloads().UpdateManifestData());
    TestPackage again("Flipped");
    Load({&again});
    EXPECT_EQ(Read(again, "/a"), "a file");
}

TEST_F(ResourceDataTest, AManifestThatDoesNotReadIsAFailedDownloadRatherThanNothingToDownload)
{
    ExpectError("a manifest that does not read");
    const Json wrong[] = {JsonArray{}, nullptr, JsonObject{{"index", JsonArray{JsonObject{{"code", "A"}}}}}};
    for (const Json& manifest : wrong)
    {
        notices->shown.clear();
        results["manifest/resource"] = manifest;
        const RoutineHandle download = runtime->StartRoutine(Downloads().DownloadPackage({}));
        StepSeconds(5);
        EXPECT_TRUE(download.IsRunning()) << manifest;
        EXPECT_THAT(notices->shown, ElementsAre("-3")) << manifest;
        EXPECT_THAT(Resolve<ManifestManager>().GetManifests(), IsEmpty());
        download.Stop();
    }
    Publish({{"A"}});
    EXPECT_EQ(Download({"A"}), DownloadResult::Complete);
}

TEST_F(ResourceDataTest, AFolderFileSpoiltOnTheWayOrOnDiskIsFetchedAgain)
{
    const std::string picture = Bitmap(3, 1).EncodePng();
    std::string flipped = picture;
    flipped[flipped.find("IDAT") + 6] ^= 1;
    Publish({{.code = "D", .files = {{"/a.png", picture}}, .isFolder = true}});
    TestPackage package("D");
    Load({&package});
    const auto width = [&] {
        TexturePtr texture;
        RunToEnd(package.LoadTexture(texture, "/a.png"));
        return texture->Width();
    };
    for (const std::string& spoilt : {std::string(), picture.substr(0, picture.size() - 1), picture + "x", flipped})
    {
        server.Serve("/D/1/a.png", {.body = spoilt});
        EXPECT_EQ(width(), 1) << spoilt.size();
    }
    server.Serve("/D/1/a.png", {.body = picture});
    EXPECT_EQ(width(), 3);
    EXPECT_EQ(width(), 3);
    EXPECT_EQ(std::ranges::count(Fetched(), "/D/1/a.png"), 5);

    const std::filesystem::path file = DirectoryCache::FilePath(Find("D"), "/a.png");
    Files::Write(file, flipped);
    EXPECT_EQ(width(), 3);
    EXPECT_EQ(std::ranges::count(Fetched(), "/D/1/a.png"), 6);
    EXPECT_EQ(Files::Read(file), picture);

    // Nor is one that cannot be fetched again kept as though it had been.
    Files::Write(file, flipped);
    server.Serve("/D/1/a.png", {404, ""});
    EXPECT_EQ(width(), 1);
    EXPECT_FALSE(package.binder->Exists("/a.png"));
    EXPECT_FALSE(Files::Exists(file));
}

TEST_F(ResourceDataTest, AFolderFileThatDoesNotDecodeIsDeletedAndFetchedAgainAtItsNextRead)
{
    std::string garbage(4096, 0);
    std::ranges::generate(garbage, std::minstd_rand(7));
    const std::string photo = Jpeg(Noise(64, 48)), bundle = MakeZip({{"heart.json", "{}"}});
    const auto readsTexture = [this](const PackageDataRequest& package, const std::string& path) {
        TexturePtr texture;
        RunToEnd(package.LoadTexture(texture, path));
        return texture->Width() > 1;
    };
    const auto readsJson = [this](const PackageDataRequest& package, const std::string& path) {
        Json json;
        RunToEnd(package.LoadJson([&](Json read) { json = std::move(read); }, path));
        return !json.is_null();
    };
    const auto readsDictionary = [this](const PackageDataRequest& package, const std::string& path) {
        std::optional<JsonObject> dictionary;
        RunToEnd(package.LoadJsonAsDictionary([&](std::optional<JsonObject> read) { dictionary = read; }, path));
        return dictionary.has_value();
    };
    const auto readsBundle = [this](PackageDataRequest& package, const std::string& path) {
        BundleAssetPtr asset;
        RunToEnd(package.LoadAssetBundle([&](BundleAssetPtr read) { asset = read; }, path, "heart"));
        return asset != nullptr;
    };
    const auto readsAsset = [this](PackageDataRequest& package, const std::string& path) {
        RecordingLoader loader;
        RunToEnd(loader.LoadPackage(&package, path, "heart"));
        return loader.calls == "heart.";
    };
    struct Case
    {
        std::string path, file;
        std::function<bool(PackageDataRequest&, const std::string&)> reads;
        std::vector<std::string> spoilt;
    };
    std::string flipped = photo;
    for (std::size_t at = flipped.size() / 2; at < flipped.size() / 2 + 8; ++at)
        flipped[at] ^= 0xFF;
    const Case cases[] = {
        {"/a.png", Bitmap(3, 1).EncodePng(), readsTexture, {garbage}},
        {"/b.jpg", photo, readsTexture, {garbage, flipped}},
        {"/c.json", R"({"a": 1})", readsJson, {garbage, R"({"a": )"}},
        {"/d.json", R"({"a": 1})", readsDictionary, {garbage, "[1]"}},
        {"/e", bundle, readsBundle, {garbage}},
        {"/f", bundle, readsAsset, {garbage}},
    };
    std::map<std::string, std::string> files;
    for (const Case& each : cases)
        files[each.path] = each.file;
    Publish({{.code = "D", .files = files, .isFolder = true}});
    TestPackage package("D");
    Load({&package});
    for (const auto& [path, file, reads, spoilt] : cases)
    {
        const std::string served = "/D/1" + path;
        const std::filesystem::path onDisk = DirectoryCache::FilePath(Find("D"), path);
        const auto fetches = [&] { return std::ranges::count(Fetched(), served); };
        for (const std::string& spoiltFile : spoilt)
        {
            // Spoilt on the way: neither kept nor counted as fetched, and fetched again at the next read.
            FinishSaves();
            Files::Remove(onDisk);
            server.Serve(served, {.body = spoiltFile});
            const auto before = fetches();
            EXPECT_FALSE(reads(package, path)) << path;
            EXPECT_FALSE(reads(package, path)) << path;
            EXPECT_EQ(fetches(), before + 2) << path;
            FinishSaves();
            EXPECT_FALSE(Files::Exists(onDisk)) << path;
            EXPECT_FALSE(package.binder->Exists(path)) << path;

            server.Serve(served, {.body = file});
            EXPECT_TRUE(reads(package, path)) << path;
            EXPECT_TRUE(reads(package, path)) << path;
            EXPECT_EQ(fetches(), before + 3) << path;

            // Spoilt on disk: gone once it is read, fetched again then or at the next read.
            FinishSaves();
            Files::Write(onDisk, spoiltFile);
            reads(package, path);
            FinishSaves();
            EXPECT_TRUE(Files::Read(onDisk) != spoiltFile) << path;
            EXPECT_TRUE(reads(package, path)) << path;
            EXPECT_EQ(Files::Read(onDisk), file) << path;
        }
    }
}

TEST_F(ResourceDataTest, AFolderFileOrPartitionTooLargeFailsAsItArrives)
{
    ExpectError("Download Error. the answer is larger than");
    const std::string picture = Bitmap(3, 1).EncodePng();
    const std::map<std::string, std::string> files{{"/a", "a file"}};
    Publish({{.code = "D", .files = {{"/a.png", picture}}, .isFolder = true}, {"A", 1, files}});
    TestPackage package("D");
    Load({&package});
    for (const bool isChunked : {false, true})
    {
        server.Serve("/D/1/a.png", {.body = picture, .isChunked = isChunked, .padding = HugePadding});
        const MemoryPeak peak;
        TexturePtr texture;
        RunToEnd(package.LoadTexture(texture, "/a.png"));
        EXPECT_EQ(texture->Width(), 1) << isChunked;
        EXPECT_FALSE(package.binder->Exists("/a.png")) << isChunked;
        EXPECT_LT(peak.Rise(), LowMemoryRise) << isChunked;

        // A partition goes to the disk, which it is not to fill: it is refused once it passes the manifest's size.
        notices->shown.clear();
        server.Serve("/A/1", {.body = MakeZip(files), .isChunked = isChunked, .padding = HugePadding});
        EXPECT_EQ(Download({"A"}), DownloadResult::Error) << isChunked;
        EXPECT_THAT(notices->shown, testing::Contains("-3")) << isChunked;
        EXPECT_FALSE(Files::Exists(ArchiveCache::DstPath(Find("A")))) << isChunked;
    }
}

TEST_F(ResourceDataTest, AVersionThatComesBackIsFetchedAgain)
{
    for (const int version : {1, 2, 1})
    {
        Publish({{.code = "A", .version = version}});
        EXPECT_EQ(Download({"A"}), DownloadResult::Complete) << version;
    }
}

TEST_F(ResourceDataTest, ReadsMountedPartitionsUntilThePackageIsUnloaded)
{
    Publish(
        {{"A", 1, {{"/a", "old"}, {"a", "no slash"}, {"list", "[1]"}}}, {"A", 2, {{"/a", "new"}}}, {"A", 3}, {"B"}});
    Download({"A", "B"});
    ExpectError("is damaged");
    Files::Write(ArchiveCache::DstPath(Find("A", 3)), "damaged");
    TestPackage a("A"), again("A"), unknown("X"), b("B");
    Load({&a, &unknown, &b});
    Load({&again});

    EXPECT_EQ(a.binder->GetBindNum(), 2);
    EXPECT_THAT(notices->shown, ElementsAre("-3"));
    EXPECT_FALSE(Files::Exists(ArchiveCache::DstPath(Find("A", 3))));
    EXPECT_EQ(again.binder, a.binder);
    EXPECT_EQ(a.afterLoads + again.afterLoads, 1);
    EXPECT_FALSE(b.binder);
    EXPECT_EQ(Read(a, "/a"), "new");
    EXPECT_EQ(Read(a, "a"), "no slash");
    EXPECT_EQ(Read(a, "missing"), std::nullopt);

    std::optional<JsonObject> dictionary = JsonObject{};
    RunToEnd(a.LoadJsonAsDictionary([&](auto read) { dictionary = read; }, "list"));
    EXPECT_FALSE(dictionary);
    SpritePtr sprite;
    RunToEnd(a.LoadSprite([&](SpritePtr read) { sprite = read; }, "missing"));
    EXPECT_EQ(sprite->Size(), Vec2(1, 1));

    RunToEnd(Manager().UnloadPackage({"A"}));
    EXPECT_EQ(Read(a, "/a"), std::nullopt);
    RunToEnd(Manager().LoadPackage(&a, std::vector{1}));
    EXPECT_EQ(Read(a, "/a"), "old");
}

TEST_F(ResourceDataTest, AFolderPackageFetchesEachFileOnceForEachVersion)
{
    for (const int version : {1, 1, 2})
    {
        RunToEnd(Manager().ClearData());
        Publish({{.code = "D", .files = {{"/a", std::to_string(version)}}, .version = version, .isFolder = true}});
        TestPackage package("D");
        Load({&package});
        EXPECT_EQ(Read(package, "/a"), std::to_string(version));
    }
    EXPECT_THAT(Fetched(), ElementsAre("/D/1/a", "/D/1/a"));
}

TEST_F(ResourceDataTest, DataTooShortToDecryptRaisesTheNotice)
{
    ExpectError("could not be read");
    Publish({{"A", 1, {{"whole", std::string(30, 'h') + "body"}, {"empty", std::string(29, 'h')}, {"short", "h"}}}});
    Download({"A"});
    TestPackage package("A", DecryptTypes::OnLoadDecript);
    Load({&package});
    EXPECT_EQ(Read(package, "whole"), "body");
    EXPECT_EQ(Read(package, "empty"), "");
    EXPECT_EQ(Read(package, "short"), std::nullopt);
    EXPECT_THAT(notices->shown, ElementsAre("unreadable"));
}

TEST_F(ResourceDataTest, BundlesOfOnePathInTwoPackagesStayApart)
{
    ExpectError("[other]: not included in AssetBundle.");
    Publish({{"A", 1, {{"/1", MakeZip({{"1.json", R"({"from":"A"})"}})}, {"/2", "damaged"}}},
             {"B", 1, {{"/1", MakeZip({{"1.json", R"({"from":"B"})"}})}}}});
    Download({"A", "B"});
    TestPackage a("A"), b("B");
    Load({&a, &b});

    std::vector<Json> loaded;
    const auto keep = [&](BundleAssetPtr asset) { loaded.push_back(asset->definition.at("from")); };
    RunToEnd(a.LoadAssetBundle(keep, "/1", "other"));
    RunToEnd(a.LoadAssetBundle(keep, "/2", "2"));
    RunToEnd(b.LoadAssetBundle(keep, "/1", "1"));
    RunToEnd(a.LoadAssetBundle(keep, "/1", "1"));
    EXPECT_THAT(loaded, ElementsAre("B", "A"));
}

TEST_F(ResourceDataTest, APackedAssetLoaderNamesWhatFailedAndAlwaysFinishes)
{
    Publish({{"A", 1, {{"/good", MakeZip({{"heart.json", "{}"}})}, {"/damaged", "no bundle"}}}});
    Download({"A"});
    TestPackage package("A");
    Load({&package});

    RecordingLoader loader;
    RunToEnd(loader.LoadPackage(&package, "/good", "heart"));
    RunToEnd(loader.LoadPackage(&package, "/absent", "heart"));
    RunToEnd(loader.LoadPackage(&package, "/damaged", "heart"));
    RunToEnd(loader.LoadPackage(&package, "/good", "other"));
    EXPECT_EQ(loader.calls, "heart.0.2.2.");
    EXPECT_FALSE(loader.IsLoading());
}
