/*
 * Loads packages through PackageDataManager and compares what they read with the packer's own
 * output in the server folder, which FirstFileOf and FilesOf open directly. Other tests damage a
 * stored file, clear the data or spoil a download, and check that the built-in sounds return or
 * that the file is fetched again. Coroutines are run with Await, so their results can be read on
 * the next line. The sound system is one shared instance, so a cue sheet added or removed in one
 * step is still so in the next.
 */
#include "App/Common/Const/SceneConst.h"
#include "App/Common/Manager/PackageDataManager.h"
#include "App/Common/ResourceDataRequest/BundlePackages.h"
#include "Engine/Data/Files.h"
#include "Engine/Scene/Paths.h"
#include "Engine/Scene/Scenes.h"
#include "Journeys/Journey.h"
#include "Vestra/ResourceData/DiskLayout.h"
#include "Vestra/ResourceData/ManifestManager.h"
#include "Vestra/ResourceData/ResourceDataManager.h"
#include "Vestra/Sounds/MiddlewareManager.h"
#include "Vestra/Story/Corvalis/ImageLoaders/PvrFile.h"
#include "tools/playtest/EventBonuses.h"

using namespace App;
using namespace Vestra::ResourceData;
using Common::Manager::PackageDataManager;
using Playtest::EventBonuses::Await;
using Vestra::Sounds::AddCueSheetStatus;

namespace
{

// For a folder, the path is what follows the partition's url, so it starts with a slash unless the
// url ends in one; an archive's paths stand as the archive lists them.
struct PackedFile
{
    std::string path;
    std::string bytes;
};

/// The first file of the package's last partition, read where the packer left it.
PackedFile FirstFileOf(const Manifest& manifest)
{
    const std::string& url = manifest.partitions.back().url;
    // Maps a download url to the local output by keeping what starts at "packages/". A url without
    // that part makes substr throw, as find then gives npos.
    const auto source = Service<Paths>().resources / "../server" / url.substr(url.find("packages/"));
    if (manifest.isArchiveFileSystem)
    {
        const ZipArchive archive = ZipArchive::Open(source).value();
        const std::string path = std::ranges::min(archive.Paths());
        return {path, archive.Read(path).value()};
    }
    // A directory is walked in no set order, so the set sorts the files and the same one is picked
    // in every run. At least one file must exist, as the first is dereferenced.
    std::set<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(source))
    {
        if (entry.is_regular_file())
            files.insert(entry.path());
    }
    const auto& file = *files.begin();
    return {(url.ends_with('/') ? "" : "/") + std::filesystem::relative(file, source).string(),
            Files::Read(file).value()};
}

struct PackageJourney : Journey
{
    PackageJourney() { player.LogIn(); }

    static PackageDataManager& Packages() { return Resolve<PackageDataManager>(); }
    static auto& Sound() { return Vestra::Sounds::MiddlewareManager::Instance().Sound(); }
    static ManifestPtr ManifestOf(Package kind)
    {
        return Resolve<ManifestManager>().GetManifest(Common::ResourceDataRequest::PackageCode(kind));
    }

    Ref<PackageDataRequest> Load(Package kind)
    {
        Await(player, Packages().LoadPackageCoroutine({kind}));
        return Packages().FindPackage(kind);
    }

    // Unloads first, so that the load has to open the package again from what is on disk.
    void Reload(Package kind)
    {
        Await(player, Packages().UnloadPackageCoroutine({kind}));
        Load(kind);
    }

    // Asks by trying: a sheet that is there answers AlreadyRegistered, while one that was missing
    // is taken out again, so the question does not leave it registered.
    static bool IsRegistered(const std::string& sheet)
    {
        const bool isRegistered = Sound().AddCueSheet(sheet) == AddCueSheetStatus::AlreadyRegistered;
        if (!isRegistered)
            Sound().RemoveCueSheet(sheet);
        return isRegistered;
    }
};

TEST_F(PackageJourney, EveryKindBindsAndReadsWhatWasPacked)
{
    // The kinds 0 to 49 are cast from the index; one numbered 50 or more is not visited until this
    // grows.
    constexpr int Kinds = 50;
    for (int index = 0; index < Kinds; ++index)
    {
        const auto kind = static_cast<Package>(index);
        const auto package = Load(kind);
        // Asserted, since the lines below rely on all three.
        ASSERT_TRUE(package && package->binder && ManifestOf(kind)) << index;

        const PackedFile packed = FirstFileOf(*ManifestOf(kind));
        SCOPED_TRACE(package->Code() + " " + packed.path);
        std::string read;
        Await(player, package->LoadByte([&](const std::string& bytes) { read = bytes; }, packed.path));
        // Compared inside EXPECT_TRUE, so a mismatch does not print both files.
        EXPECT_TRUE(read == packed.bytes);

        if (packed.path.ends_with(".acb"))
        {
            // Loading may have registered the sheet already, and adding it again would then answer
            // AlreadyRegistered, so it is removed first. "x.acb" gives the sheet "x".
            const std::string sheet = packed.path.substr(0, packed.path.rfind('.'));
            Sound().RemoveCueSheet(sheet);
            EXPECT_EQ(Sound().AddCueSheet(sheet, package->binder), AddCueSheetStatus::Success);
        }
    }
    Await(player, Packages().UnloadAllPackageCoroutine());
    EXPECT_FALSE(Packages().IsLoadPackage(Package::TextureCard));
}

/// Every file of the package's partitions, read where the packer left them.
std::vector<PackedFile> FilesOf(const Manifest& manifest)
{
    std::vector<PackedFile> files;
    for (const Partition& partition : manifest.partitions)
    {
        const std::string& url = partition.url;
        const auto source = Service<Paths>().resources / "../server" / url.substr(url.find("packages/"));
        if (manifest.isArchiveFileSystem)
        {
            const ZipArchive archive = ZipArchive::Open(source).value();
            for (const std::string& path : archive.Paths())
                files.push_back({path, archive.Read(path).value()});
            continue;
        }
        for (const auto& entry : std::filesystem::recursive_directory_iterator(source))
        {
            if (entry.is_regular_file())
                files.push_back({(url.ends_with('/') ? "" : "/") + std::filesystem::relative(entry, source).string(),
                                 Files::Read(entry.path()).value()});
        }
    }
    return files;
}

/// The bounds of what a picture may decode to leave room for every picture of the sample game, in its place.
TEST_F(PackageJourney, EveryPicturePackedFitsWhatItsPlaceShows)
{
    constexpr int Kinds = 50;
    // Counted so that the test cannot pass by recognising no pictures at all.
    int pictures = 0;
    for (int index = 0; index < Kinds; ++index)
    {
        const auto kind = static_cast<Package>(index);
        const auto package = Load(kind);
        for (const auto& [path, bytes] : FilesOf(*ManifestOf(kind)))
        {
            SCOPED_TRACE(package->Code() + " " + path);
            const PixelSize largest = package->LargestPicture(path);
            // Content decides before the name: what Measure can size is a picture, then .pvr files
            // go to their own reader, and a file starting with PK is tried as a zip, whose bundle
            // must load within the same bound. A PK file that does not open as an archive passes.
            if (const auto size = Bitmap::Measure(AsBytes(bytes)))
            {
                ++pictures;
                EXPECT_TRUE(size->FitsIn(largest)) << size->width << " x " << size->height;
                // With AnySize the check above would say nothing, so the place must have a bound
                // of its own.
                EXPECT_NE(largest, Texture::AnySize) << "a picture of the game has a place";
            }
            else if (path.ends_with(".pvr"))
            {
                ++pictures;
                EXPECT_TRUE(Vestra::Story::Corvalis::ReadPvrTexture(bytes, largest));
            }
            else if (bytes.starts_with("PK"))
                EXPECT_TRUE(!ZipArchive::FromMemory(bytes) || AssetBundle::LoadFromMemory(bytes, largest));
        }
    }
    EXPECT_GT(pictures, 1000);
}

TEST_F(PackageJourney, AvatarAndCardBundlesHoldTheAssetOfTheirCode)
{
    for (const Package kind : {Package::PrefabAvatar, Package::PrefabCard})
    {
        const auto package = Load(kind).As<Common::ResourceDataRequest::CodedBundlePackage>();
        // Drops the leading slash, as the code is the bare file name: "/abc" gives "abc".
        const std::string code = FirstFileOf(*ManifestOf(kind)).path.substr(1);
        BundleAssetPtr asset;
        Await(player, package->LoadAssetBundle([&](BundleAssetPtr loaded) { asset = std::move(loaded); }, code));
        ASSERT_TRUE(asset) << code;
        EXPECT_EQ(asset->name, code);
    }
}

TEST_F(PackageJourney, TheWholeBundleLoaderAlwaysAnswers)
{
    // A bare loader that borrows the binder of a loaded package, so the base class is tried
    // without that package's own code.
    struct Bundles : Common::ResourceDataRequest::PackageAssetBundleBase
    {
        std::string Code() const override { return "Bundles"; }
    } bundles;
    bundles.binder = Load(Package::PrefabStoryEffect)->binder;

    std::vector<bool> found;
    // One entry per answer, so the list below also shows that each call answered exactly once, for
    // a missing asset and a missing bundle too.
    const auto note = [&](const BundleAssetPtr& asset) { found.push_back(asset != nullptr); };
    Await(player, bundles.LoadAsset(note, "/story_effect", "sparkle"));
    Await(player, bundles.LoadAsset(note, "/story_effect", "absent"));
    Await(player, bundles.LoadAsset(note, "/absent", "sparkle"));
    EXPECT_THAT(found, testing::ElementsAre(true, false, false));
}

TEST_F(PackageJourney, ADamagedEffectsPackageLeavesTheBuiltInEffects)
{
    player.AllowError("is damaged");
    // The stored file is overwritten behind the package's back; the reload must notice, delete the
    // file and leave the built-in effects registered.
    const std::filesystem::path file = ArchiveCache::DstPath(ManifestOf(Package::SEBuildin)->partitions.front());
    Files::Write(file, "damaged");
    Reload(Package::SEBuildin);
    EXPECT_TRUE(IsRegistered("BUILDIN_SE"));
    EXPECT_TRUE(player.Sees("-3")) << "to be fetched again, from the title";
    EXPECT_FALSE(Files::Exists(file));
}

TEST_F(PackageJourney, ClearingTheDataReturnsToTheBuiltInSoundsForGood)
{
    Reload(Package::BGMBuildin);
    // Removed by hand, so that finding it below shows it was put back and not merely left.
    Sound().RemoveCueSheet("BUILDIN_SE");
    Await(player, Resolve<ResourceDataManager>().ClearData());
    EXPECT_THAT(Resolve<ManifestManager>().GetManifests(), testing::IsEmpty());

    // The music package still waits for a scene change, but has nothing to offer any more.
    Service<Scenes>().unloaded.Raise("DownloadingScene");
    player.Step();
    EXPECT_TRUE(IsRegistered("BUILDIN_SE"));
    EXPECT_TRUE(IsRegistered("BUILDIN_BGM"));
}

/// A file of a folder package spoilt on its way, whatever its format can tell of it, is neither kept nor counted as
/// fetched: the next start, against a good server, fetches it again.
TEST_F(Journey, ALooseFileSpoiltOnItsWayIsFetchedAgainAtTheNextStart)
{
    namespace Name = SceneConst::Name;
    using Sandbox::Fault;
    struct Case
    {
        Package package;
        std::string path;
        Fault fault;
        std::string scene;
    };
    const Case cases[] = {
        {Package::TextureGacha, "/gacha_1/logo.png", Fault::Garbage, Name::GachaScene},
        {Package::TextureGacha, "/gacha_1/logo.png", Fault::Flipped, Name::GachaScene},
        {Package::TextureGacha, "/gacha_1/logo.png", Fault::Padded, Name::GachaScene},
        {Package::TextureCard, "/detail/card_3_4.jpg", Fault::Flipped, Name::MyPageScene},
        {Package::TextureCard, "/detail/card_3_4.jpg", Fault::Garbage, Name::MyPageScene},
        {Package::TextureCard, "/detail/card_3_4.jpg", Fault::Short, Name::MyPageScene},
    };
    for (const auto& [package, path, fault, scene] : cases)
    {
        SCOPED_TRACE(fmt::format("{} {}", path, static_cast<int>(fault)));
        // A card whose still is a picture, where the first one moves.
        server.Edit([](Sandbox::Call& call) { call.player.homeCards = {"card_3_4"}; });
        player.LogIn();
        const ManifestPtr manifest =
            Resolve<ManifestManager>().GetManifest(Common::ResourceDataRequest::PackageCode(package));
        const std::filesystem::path onDisk = DirectoryCache::FilePath(manifest->partitions.front(), path);
        const std::string& url = manifest->partitions.front().url;
        // substr(1) drops the leading slash, because joining a path with an absolute one discards
        // everything before it.
        const std::string whole =
            Files::Read(Service<Paths>().resources / "../server" / url.substr(url.find("packages/")) / path.substr(1))
                .value();
        // A copy kept from an earlier case or screen would spare the download, and the fault would
        // meet nothing.
        Files::Remove(onDisk);
        server.Inject(fault, path);
        player.Open(scene);
        EXPECT_FALSE(Files::Exists(onDisk));

        // The fault was spent on the first fetch, so the one after the restart brings the whole
        // file, byte for byte.
        player.Restart();
        player.Open(scene);
        EXPECT_TRUE(Files::Read(onDisk) == whole);
    }
}

}
