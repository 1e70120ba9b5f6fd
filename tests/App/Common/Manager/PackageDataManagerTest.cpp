/*
 * Publishes a small set of packages, loads them through PackageDataManager and checks how long
 * each stays loaded and which pictures and sheets come out of it. RunToEnd drives a load until it
 * is done, and Open changes the active screen. The manager remembers which screen a load was for
 * and which kinds are queued to go, so the unloading tests depend on the exact order of loading,
 * queueing and opening.
 */
#include "App/Common/Manager/PackageDataManager.h"
#include "App/Common/Manager/PackageLoadImageCacheManager.h"
#include "App/Common/ResourceDataRequest/EventTexturePackages.h"
#include "App/Common/ResourceDataRequest/SoundPackages.h"
#include "App/Common/ResourceDataRequest/TexturePackages.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Render/Bitmap.h"
#include "Engine/Scene/Scenes.h"
#include "Support/ResourceTest.h"

using namespace App;
using namespace App::Common::Manager;
using namespace App::Common::ResourceDataRequest;
using testing::ElementsAre;

namespace
{

/// Pictures are told apart by their width.
std::string Picture(int width)
{
    // The published pictures have widths from 2 up, which leaves 1 to mark the picture handed over
    // when a file is not there.
    return Bitmap(width, 1).EncodePng();
}

struct PackageDataManagerTest : ResourceTest
{
    PackageDataManagerTest()
    {
        Publish({{"PackageTextureItem", 1, {{"a.png", Picture(2)}}},
                 {"PackageTextureTitle", 1, {{"a.png", Picture(3)}}},
                 {"PackageTextureCollectevent",
                  1,
                  {{"e/common/sample_avatars/meta.json", R"({"image_count":2})"},
                   {"e/common/sample_avatars/1.png", Picture(4)},
                   {"e/common/sample_avatars/2.png", Picture(5)},
                   {"big/common/sample_avatars/meta.json", R"({"image_count":1000000000})"},
                   {"big/common/sample_avatars/1.png", Picture(6)},
                   {"gap/common/sample_avatars/meta.json", R"({"image_count":3})"},
                   {"gap/common/sample_avatars/1.png", Picture(7)},
                   {"gap/common/sample_avatars/3.png", Picture(8)}}},
                 // A folder package: its files are fetched as they are read.
                 {"PackageTexturePartyevent",
                  1,
                  {{"p/common/sample_avatars/meta.json", R"({"image_count":1})"},
                   {"p/common/sample_avatars/1.png", Picture(9)},
                   {"p/common/sample_pickups/meta.json", R"({"image_count":1})"},
                   {"p/common/sample_pickups/1.png", Picture(9)}},
                  1,
                  0,
                  true},
                 {"PackageTextureStoryChara", 12000},
                 {"PackageTextureStoryChara", 12999},
                 {"PackageTextureStoryChara", 13000},
                 {"PackageVoiceStory", 1},
                 {"PackageVoiceStory", 5, {}, 1, 9},
                 {"PackageVoiceStory", 7}});
        // Only these three are downloaded beforehand. The party event's folder package is left
        // out, so that its test sees files fetched on demand.
        Download({"PackageTextureItem", "PackageTextureTitle", "PackageTextureCollectevent"});
    }

    /// A new screen, which the loads from now on are for.
    void Open(const std::string& screen)
    {
        Scenes& scenes = Service<Scenes>();
        scenes.Register(screen, [] { return SceneObject::Make(); });
        scenes.LoadAdditive(screen);
        Step();
        // The step above lets the added screen come into being before it is made active. Earlier
        // screens are not unloaded here; only the active one changes.
        scenes.SetActive(screen);
    }

    PackageDataManager& packages = PackageDataManager::InstallBindings();
};

}

TEST_F(PackageDataManagerTest, EveryKindHasItsOwnCode)
{
    // The set swallows duplicates, so two kinds with the same code would leave fewer than 50.
    std::set<std::string> codes;
    for (int kind = 0; kind < 50; ++kind)
        codes.insert(CreatePackageDataRequest(static_cast<Package>(kind))->Code());
    EXPECT_EQ(codes.size(), 50u);
    // A code cannot be derived from the name of its kind: here "Challenge" becomes "mission".
    EXPECT_EQ(PackageCode(Package::TexturePanelChallenge), "PackageTexturePanelmission");
    EXPECT_EQ(PackageVoiceMinigame().GetSheetName(), "VOICE_MINIGAME");
    // The number at the end of a sheet name is dropped, so all the sheets of a story share one
    // package. An empty name leaves just the prefix.
    EXPECT_EQ(PackageVoiceBase::CreatePackageName("VOICE_STORY_3"), "PackageVoiceStory");
    EXPECT_EQ(PackageVoiceBase::CreatePackageName(""), "Package");
    EXPECT_EQ(PackageTextureBanner::GetEventBannerPath("banner", "event"), "/event/common/banners/banner.png");
    EXPECT_EQ(PackageTextureCard::GetDetailPath("1001", true), "/detail/1001_ic.jpg");
    EXPECT_EQ(PackageTextureMypage::GetMypageBgPath(7), "/mypage_bg_0007.jpg");
}

TEST_F(PackageDataManagerTest, QueuedKindsGoAtTheNextLoadUnlessItNeedsThem)
{
    // None is reported as an error and passed over, and the repeated TextureItem does no harm; the
    // other kinds still load.
    ExpectError("CreatePackageDataRequest : Error : None");
    RunToEnd(packages.LoadPackageCoroutine(
        {Package::TextureItem, Package::TextureTitle, Package::TextureItem, Package::None}));
    const auto binder = packages.FindPackage<PackageTextureItem>()->binder;
    const auto title = packages.FindPackage<PackageTextureTitle>();
    // With true the kinds are only queued, so the title is still loaded right after this call.
    packages.UnloadPackage({Package::TextureItem, Package::TextureTitle}, true);
    EXPECT_TRUE(packages.IsLoadPackage(Package::TextureTitle));

    // Without a new screen the title would still belong to the open one, and the next load would
    // keep it.
    Open("Next");
    RunToEnd(packages.LoadPackageCoroutine({Package::TextureItem}, {.isAutoUnload = true}));
    // The same binder shows that the item package was kept, not dropped and loaded again.
    EXPECT_EQ(packages.FindPackage<PackageTextureItem>()->binder, binder);
    EXPECT_FALSE(packages.IsLoadPackage(Package::TextureTitle));
    // The pointer outlives the unloading but its contents do not: the binder no longer finds the
    // picture.
    EXPECT_FALSE(title->binder->Exists("a.png"));

    RunToEnd(packages.UnloadAllPackageCoroutine());
    EXPECT_FALSE(packages.IsLoadPackage(Package::TextureItem));
}

TEST_F(PackageDataManagerTest, WhatTheOpenScreenLoadedOutlastsItsDialogsLoadsAndGoesWithTheNextScreen)
{
    Open("Before");
    RunToEnd(packages.LoadPackageCoroutine({Package::TextureItem, Package::TextureTitle}, {.isAutoUnload = true}));
    // Queued while "Before" is open, both could go at the next load that works the queue off.
    packages.UnloadPackage({Package::TextureItem, Package::TextureTitle}, true);

    // A screen that leaves the queue alone; a story over it that queues what it loaded as it ends; then a dialog that
    // works the queue off.
    Open("Game");
    RunToEnd(packages.LoadPackageCoroutine({Package::TextureItem}));
    // This load stands for the story over the screen. What it asks for is already loaded, and the
    // open screen's claim must outlast the queueing that follows.
    RunToEnd(packages.LoadPackageCoroutine({Package::TextureItem}));
    packages.UnloadPackage({Package::TextureItem}, true);
    RunToEnd(packages.LoadPackageCoroutine({Package::TextureEventCollectEvent}, {.isAutoUnload = true}));
    // Both kinds were queued, but "Game" has loaded the item itself and so keeps it, while the
    // title belongs only to "Before" and goes.
    EXPECT_TRUE(packages.IsLoadPackage(Package::TextureItem));
    EXPECT_FALSE(packages.IsLoadPackage(Package::TextureTitle));

    Open("After");
    // The item has stayed in the queue. Neither "After" nor this load needs it, so now it goes.
    RunToEnd(packages.LoadPackageCoroutine({Package::TextureEventCollectEvent}, {.isAutoUnload = true}));
    EXPECT_FALSE(packages.IsLoadPackage(Package::TextureItem));
}

TEST_F(PackageDataManagerTest, ALoadEndsProperlyWhenItsScreenDiesFirst)
{
    const auto screen = SceneObject::Create("Screen")->AddComponent<Component>();
    // The routine belongs to the screen and dies with it, so onComplete must not be called.
    screen->StartRoutine(packages.LoadPackageCoroutine({Package::TextureItem}, {.onComplete = [] { FAIL(); }}));
    EXPECT_EQ(packages.CurrentStatus(), PackageDataManager::Status::Busy);
    DestroyImmediate(screen->Owner());

    // A load cut off halfway must not leave the manager busy for good. This one runs to its end,
    // and the item of the dead screen is there as well.
    RunToEnd(packages.LoadPackageCoroutine({Package::TextureTitle}));
    EXPECT_TRUE(packages.FindPackage<PackageTextureItem>() && packages.FindPackage<PackageTextureTitle>());
}

TEST_F(PackageDataManagerTest, TheImageCacheSharesAPictureOnlyWithinItsPackage)
{
    auto& cache = Resolve<PackageLoadImageCacheManager>();
    std::vector<TexturePtr> got(4);
    const auto into = [&](int slot) { return [&got, slot](TexturePtr texture) { got[slot] = texture; }; };
    packages.LoadPackage({Package::TextureItem, Package::TextureTitle});
    cache.LoadTexture<PackageTextureItem>(into(0), "a.png");
    cache.LoadTexture<PackageTextureItem>(into(1), "a.png");
    cache.LoadTexture<PackageTextureTitle>(into(2), "a.png");
    // The card package was never loaded. The caller still gets a picture, the one of width 1, so
    // its slot does not stay null and the wait below can end.
    cache.LoadTexture<PackageTextureCard>(into(3), "a.png");
    ASSERT_TRUE(StepUntil([&] { return std::ranges::count(got, nullptr) == 0; }));

    EXPECT_EQ(got[0], got[1]);
    // The item and title pictures share the name "a.png" but have widths 2 and 3, so the package
    // must be part of the cache's key.
    EXPECT_THAT((std::vector{got[0]->Width(), got[2]->Width(), got[3]->Width()}), ElementsAre(2, 3, 1));
    cache.LoadTexture<PackageTextureItem>(into(3), "a.png");
    // No step lies between the call and this check: a cached picture is handed over at once.
    EXPECT_EQ(got[3], got[0]);
}

TEST_F(PackageDataManagerTest, PartitionsAndSamplesAreListedInOrder)
{
    RunToEnd(packages.LoadPackageCoroutine({Package::VoiceStory, Package::TextureEventCollectEvent}));
    // "12" covers 12000 to 12999, both ends included, and leaves out 13000.
    EXPECT_THAT(packages.GetTextureStoryCharaPartitionList("12"), ElementsAre(12000, 12999));
    // Partition 1 gives the bare sheet name and 7 adds its number. Partition 5 was published with
    // other settings and is not listed.
    EXPECT_THAT(packages.FindPackage<PackageVoiceStory>()->GetCueSheetList(),
                ElementsAre("VOICE_STORY", "VOICE_STORY_7"));

    const auto event = packages.FindPackage<PackageTextureCollectevent>();
    std::optional<std::vector<TexturePtr>> samples;
    // The result is kept from one load to the next, so a later empty one shows that the callback
    // ran and handed over nothing.
    const auto keep = [&](auto read) { samples = read; };
    RunToEnd(event->LoadPickupAvatarTexture(keep, "e"));
    ASSERT_EQ(samples.value().size(), 2u);
    EXPECT_EQ(samples->back()->Width(), 5);
    // A picture that is not there keeps its place, as the package hands it over, and those after it follow.
    RunToEnd(event->LoadPickupAvatarTexture(keep, "gap"));
    ASSERT_EQ(samples.value().size(), 3u);
    EXPECT_EQ(samples->at(0)->Width(), 7);
    EXPECT_EQ(samples->at(1)->Width(), 1);
    EXPECT_EQ(samples->at(2)->Width(), 8);
    // A count far past what a list shows is damaged: it ends at the most, rather than asking for ever.
    RunToEnd(event->LoadPickupAvatarTexture(keep, "big"));
    ASSERT_EQ(samples.value().size(), 100u);
    EXPECT_EQ(samples->front()->Width(), 6);
    // A folder without its "meta.json" has no pictures at all, which hides its slideshow.
    RunToEnd(event->LoadPickupAvatarTexture(keep, "other"));
    EXPECT_FALSE(samples);
    // "e" has avatar samples but no folder of main samples, and the one does not stand in for the
    // other.
    RunToEnd(event->LoadPickupMainTexture(keep, "e"));
    EXPECT_FALSE(samples);

    // The avatars' index of a folder package is fetched; the main samples are there only once their index is.
    RunToEnd(packages.LoadPackageCoroutine({Package::TexturePartyEvent}));
    const auto party = packages.FindPackage<PackageTexturePartyevent>();
    // The index of the main samples is published for "p", so the empty result comes from its not
    // having been fetched yet.
    RunToEnd(party->LoadPickupMainTexture(keep, "p"));
    EXPECT_FALSE(samples);
    RunToEnd(party->LoadPickupAvatarTexture(keep, "p"));
    ASSERT_EQ(samples.value().size(), 1u);
    EXPECT_EQ(samples->front()->Width(), 9);
}
