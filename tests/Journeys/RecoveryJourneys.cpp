#include "App/Common/Const/SceneConst.h"
#include "App/Navigation/Story.h"
#include "Engine/Data/Files.h"
#include "Engine/Data/Preferences.h"
#include "Engine/Scene/Paths.h"
#include "Journeys/Journey.h"
#include "Support/FullDisk.h"
#include "Vestra/ResourceData/DiskLayout.h"
#include "Vestra/ResourceData/DownloadHistoryManager.h"
#include "Vestra/ResourceData/ManifestManager.h"
#include "Vestra/Sounds/SoundVolumeSetting.h"
#include "Vestra/User/UserConfig.h"
#include "Vestra/User/UserIdentifier.h"
#include "Vestra/Utilities/CustomPlayerPrefs.h"
#include "tools/playtest/FirstRun.h"
#include "tools/playtest/Reading.h"

#include <sys/time.h>

using namespace App;
using namespace Playtest;
using namespace testing;
using namespace Vestra::ResourceData;
using Vestra::Sounds::SoundVolumeSetting;
using Vestra::User::UserIdentifier::GetUUID;
namespace Prefs = Vestra::Utilities::CustomPlayerPrefs;
namespace UserConfig = Vestra::User::UserConfig;

namespace
{

void Die(int = 0)
{
    std::raise(SIGKILL);
}

void DieAfter(int microseconds)
{
    std::signal(SIGALRM, Die);
    const itimerval once{.it_value = {.tv_usec = microseconds}};
    setitimer(ITIMER_REAL, &once, nullptr);
}

/// A device with an identity and settings, on which one process after another runs. The clients that get killed are
/// forked, so each brings its own sandbox: this process must have no threads by then.
class Recovery : public Test
{
protected:
    static constexpr float Volume = 0.25f;

    Recovery()
    {
        HeadlessHost host({.dataFolder = data});
        host.runtime.logger.printsToConsole = false;
        identity = GetUUID();
        SoundVolumeSetting::Instance().Store({.bgm = Volume});
        UserConfig::SetOpeningMoviePlayedFlg(true);
        Prefs::SetString("kept", identity);
        Prefs::Flush();
    }

    /// Runs `life` in a process of its own, which must end by being killed.
    void ExpectKilled(const Engine::Action& life)
    {
        // It gets no chance to remove its temporary folders.
        EXPECT_EXIT((setenv("TMPDIR", folder.Path().c_str(), 1), life()), KilledBySignal(SIGKILL), "");

        const HeadlessHost host({.dataFolder = data});
        ExpectNothingLost();
    }

    void ExpectNothingLost() const
    {
        EXPECT_EQ(GetUUID(), identity);
        EXPECT_EQ(SoundVolumeSetting::Instance().Values().bgm, Volume);
        EXPECT_EQ(Prefs::GetString("kept"), identity);
    }

    /// Starts the app, which must get through the download without an error and have every archive whole.
    void ExpectRecovery()
    {
        LocalServer server;
        Player player(server, Device());
        UntilDownloaded(player);
        ExpectWholeArchives(server);
        player.Tap("Next");
        player.Until(SceneConst::Name::NameEntryScene);
        EXPECT_EQ(server.LastIdentity(), identity);
        EXPECT_THAT(player.Errors(), IsEmpty());
        ExpectNothingLost();
    }

    void ExpectWholeArchives(const LocalServer& server) const
    {
        for (const ManifestPtr& manifest : Resolve<ManifestManager>().GetManifests())
        {
            for (const Partition& partition : manifest->partitions)
            {
                const std::string original =
                    Sandbox::PackedContent().string() + partition.url.substr(server.Url().size());
                if (DownloadHistoryManager::Exists(partition))
                    EXPECT_TRUE(Files::Read(ArchiveCache::DstPath(partition)) == Files::Read(original)) << original;
            }
        }
        for (const auto& file : std::filesystem::recursive_directory_iterator(InstallDir()))
            EXPECT_NE(file.path().extension(), ".part");
    }

    Player::Options Device() const { return {.preset = Preset::New, .dataFolder = data}; }

    /// Where the scene that the prologue last saved is, as a number; 0 without one.
    int SavedScene() const
    {
        HeadlessHost host({.dataFolder = data});
        host.runtime.logger.printsToConsole = false;
        const auto saved = TicketProgression::Load();
        return saved ? std::stoi(saved->sceneCode) : 0;
    }

    TemporaryFolder folder;
    const std::filesystem::path data = folder.Path() / "data";
    std::string identity;
};

TEST_F(Recovery, AKillAtAnyMomentOfASaveLeavesTheOldValueOrTheNew)
{
    const auto save = [](int count) {
        UserConfig::SetLastFriendmessage(count);
        UserConfig::SetMasterTenkTime(count);
        Prefs::SetMasterAPICache("count", std::to_string(count));
        Prefs::FlushMasterAPICache();
    };
    // Armed after the first save, so that a slow start leaves something to keep.
    const auto saveForEver = [&](const Engine::Action& armKill) {
        const HeadlessHost host({.dataFolder = data});
        int count = UserConfig::GetLastFriendmessage() + 1;
        save(count);
        armKill();
        for (;;)
            save(++count);
    };

    for (int moment = 0; moment < 25; ++moment)
    {
        SCOPED_TRACE(moment);
        std::optional<FullDisk> trap;
        ExpectKilled([&] { saveForEver([&] { DieAfter(1 + moment * 410); }); });
        ExpectKilled([&] { saveForEver([&] { trap.emplace(moment * 7, Die); }); });
    }

    const HeadlessHost host({.dataFolder = data});
    EXPECT_LE(UserConfig::GetMasterTenkTime(), UserConfig::GetLastFriendmessage());
    EXPECT_THAT(Prefs::GetMasterAPICache("count"), MatchesRegex("[0-9]*"));
}

TEST_F(Recovery, ADownloadThatIsKilledAgainAndAgainEndsWhole)
{
    const auto download = [&](const std::function<void(Player&)>& untilKilled) {
        LocalServer server;
        Player player(server, Device());
        UntilDownloadConfirm(player);
        player.Tap("Right/Positive");
        untilKilled(player);
    };

    // In the middle of a write: of the history, of the master cache, and of ever larger archives.
    for (const rlim_t bytes : {0, 100, 1'000, 10'000, 50'000, 200'000})
    {
        SCOPED_TRACE(bytes);
        ExpectKilled([&] {
            download([&](Player& player) {
                const FullDisk trap(bytes, Die);
                player.UntilControl("Next");
            });
        });
    }
    // Between two frames: an archive takes a dozen, from forgetting the old one to noting the new.
    for (int frames = 10; frames < 24; frames += 2)
    {
        SCOPED_TRACE(frames);
        ExpectKilled([&] {
            download([&](Player& player) {
                player.Step(frames);
                Die();
            });
        });
    }
    ExpectRecovery();
}

TEST_F(Recovery, AFullDiskEndsTheDownloadWithANoticeAndLosesNothing)
{
    for (const rlim_t room : {0, 1'000, 200'000})
    {
        SCOPED_TRACE(room);
        LocalServer server;
        const FullDisk disk(room);
        Player player(server, Device());
        UntilDownloadConfirm(player);
        player.Tap("Right/Positive");
        player.UntilText("-3");
        player.Tap("Center/Positive");
        UntilTitle(player);
    }
    ExpectRecovery();
}

TEST_F(Recovery, AnIdentityMadeOnAFullDiskIsSavedBeforeItHasAnythingToLose)
{
    Files::Remove(data);
    LocalServer server;
    std::optional<FullDisk> disk(0);
    Player player(server, Device());
    UntilDownloadConfirm(player);
    disk.reset();
    player.Tap("Right/Positive");
    player.Tap("Next");
    player.Until(SceneConst::Name::NameEntryScene);

    // As a kill would leave it: the running app has not had its last chance to save.
    EXPECT_EQ(Preferences(data / "preferences.txt").Keys(), Resolve<Preferences>().Keys());
}

TEST_F(Recovery, AStoryKilledWhileItSavesItsPlaceReadsOnFromAPlaceItHadReached)
{
    // Kept beside the device, so that the server still knows how far the player got.
    const Sandbox::Options world{.database = folder.Path() / "sandbox.sqlite", .frozenAt = LocalServer::FixedTime};
    const auto enterPrologue = [](Player& player) {
        player.Open(SceneConst::Name::PrologueStoryScene);
        player.Until("the guide or the offer to read on",
                     [&] { return player.CanTap("開始閱讀") || player.CanTap("Left/Positive"); });
        player.Tap(player.CanTap("開始閱讀") ? "開始閱讀" : "Left/Positive");
        UntilReading(player);
    };

    int saved = 0;
    for (const int scene : {2, 3, 5, 8, 9})
    {
        SCOPED_TRACE(scene);
        ExpectKilled([&] {
            LocalServer server(world);
            Player player(server, Device());
            enterPrologue(player);
            ReadUntil(player, "the scene", [&] { return std::stoi(TicketProgression::Load()->sceneCode) >= scene; });
            Die();
        });
        // The save under way may be lost, but never an earlier one.
        const int kept = SavedScene();
        EXPECT_GE(kept, saved);
        EXPECT_LE(kept, scene);
        saved = kept;
    }
    EXPECT_GT(saved, 5);

    LocalServer server(world);
    Player player(server, Device());
    enterPrologue(player);
    EXPECT_EQ(TicketProgression::Load()->sceneCode, std::to_string(saved));
    EXPECT_THAT(player.Errors(), IsEmpty());
}

}
