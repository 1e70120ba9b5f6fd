/*
 * Plays a new player's first launch against the sandbox server, from the attention screen and the
 * terms through title, download, name and prologue to the first partner, and then the ways off
 * that path: restarts, refused names, spoilt packages, lost connections, bans and maintenance. The
 * tests act through player, which taps controls and waits for texts or scenes, and change the
 * other side through server, by editing the save or making requests fail. They check both ends:
 * what the screen offers, and what the server has saved or been asked for. The request log keeps
 * growing, so where only later traffic matters a test clears it first.
 */
#include "App/Avatar/AvatarCaptureController.h"
#include "App/Common/Api/ApiRequestManager.h"
#include "App/Common/Chrome/FooterController.h"
#include "App/Common/Const/SceneConst.h"
#include "App/Common/Models/Gacha.h"
#include "App/Common/Tutorial/TutorialFirstInfoManager.h"
#include "App/Common/UI/Modal/CommonModalController.h"
#include "App/Common/UI/UI.h"
#include "App/Common/User/UserConfig.h"
#include "App/Common/Voice/HardCodeVoice.h"
#include "App/CommonUI/TermsOfService/TermsOfServiceManager.h"
#include "App/Downloading/DownloadCarousel.h"
#include "App/NameEntry/NameEntryModals.h"
#include "App/Navigation/Downloading.h"
#include "App/Navigation/GachaResult.h"
#include "App/Title/TitleScene.h"
#include "Engine/Data/Files.h"
#include "Engine/Data/ZipArchive.h"
#include "Engine/Scene/Paths.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/UI/InputField.h"
#include "Engine/Video/MoviePlayer.h"
#include "Journeys/Journey.h"
#include "Platform/Desktop/DesktopSharing.h"
#include "Platform/Desktop/Recorder.h"
#include "Vestra/ResourceData/DiskLayout.h"
#include "Vestra/ResourceData/ManifestManager.h"
#include "Vestra/Sounds/MiddlewareManager.h"
#include "Vestra/User/PreferenceAccess.h"
#include "Vestra/User/UserConfig.h"
#include "tools/playtest/FirstRun.h"
#include "tools/playtest/Reading.h"

using namespace App;
using namespace Playtest;
using namespace testing;
using Sandbox::Fault;
using Vestra::Sounds::SoundChannelKind;
namespace Name = SceneConst::Name;
namespace FrameworkConfig = Vestra::User::UserConfig;

namespace
{

// The helpers are protected, not private, because each TEST_F body becomes a class derived from
// this fixture.
class FirstRun : public NewPlayerJourney
{
protected:
    // Lists the package requests since the log was last cleared, in the order they were made, with
    // repeated requests for one archive kept.
    std::vector<std::string> FetchedArchives() const
    {
        std::vector<std::string> paths;
        for (const auto& request : server.Requests())
        {
            if (request.path.find(".cpk") != std::string::npos)
                paths.push_back(request.path);
        }
        return paths;
    }

    // Asks only for the scene's name, which an empty scene registered by a test can also satisfy.
    void UntilLoaded(const std::string& scene)
    {
        player.Until(scene, [&] { return View::Scene() == scene; });
    }

    // Holds only while the title is loaded, since the scene found is used directly.
    Title::TitleScene::Status TitleStatus() { return player.Find<Title::TitleScene>()->CurrentStatus(); }
    const std::string& NameInField() { return player.Find<InputField>()->GetText(); }
};

bool IsPlaying(SoundChannelKind channel)
{
    return Vestra::Sounds::MiddlewareManager::Instance().Sound().IsPlaying(channel);
}

TEST_F(FirstRun, LeadsThroughThePrologueToTheFirstPartner)
{
    player.Tap("Attention");
    player.UntilText("第一條");
    player.Tap("同意");
    player.Until("the title call", [] { return IsPlaying(SoundChannelKind::Voice); });
    // The title call comes first and the music follows it; the last step on the title waits for
    // that music.
    EXPECT_FALSE(IsPlaying(SoundChannelKind::Bgm));
    UntilTitle(player);
    EXPECT_TRUE(player.Sees(server.Saved().SearchCode()));
    // A first run has neither seen the movie nor downloaded anything, so the title offers neither
    // button.
    EXPECT_FALSE(player.CanTap("Movie"));
    EXPECT_FALSE(player.CanTap("ReDownload"));
    EXPECT_THAT(Resolve<Platform::Desktop::Recorder>().pushTopics, ElementsAre("gl_data", "gl", "android_TW_1.0.0"));
    player.Until("the title's music", [] { return IsPlaying(SoundChannelKind::Bgm); });

    player.Tap("Start");
    player.Tap("Right/Positive");
    player.UntilText("100%");
    EXPECT_FALSE(player.CanTap("Next")) << "The movie is still playing.";
    // The download is complete but the button is not yet available, so this tap has to wait until
    // the movie lets go of it.
    player.Tap("Next");
    EXPECT_TRUE(FrameworkConfig::GetOpeningMoviePlayedFlg());

    player.Until(Name::NameEntryScene);
    player.Fill("Name", "海棠");
    player.Tap("Center/Positive");
    player.Tap("Right/Positive");
    player.Tap("開始故事");
    EXPECT_EQ(server.Saved().nickname, "海棠");

    player.Tap("開始閱讀");
    ReadThePrologue(player);
    player.Tap("ChoosePartner");

    player.Until(Name::ChangePartnerScene);
    ChooseFirstPartner(player, "予澄");
    EXPECT_EQ(server.Saved().partner, "1");
    EXPECT_EQ(server.Saved().tutorialId, Sandbox::Tutorial::PartnerChosen);

    // The home page sends the new player on to the gacha, and only there.
    player.UntilText("第一張卡片");
    player.Tap("Center/Positive");
    player.Settle();
    EXPECT_FALSE(player.Sees("讀取中")) << "Nothing is loading any more.";
    EXPECT_TRUE(Resolve<FooterController>().footerGachaTutorialArrow->IsActiveInHierarchy());
    EXPECT_TRUE(player.CanTap("FooterGacha"));
    // Until the first draw the gacha tab is the way on, and the story button stays out of reach.
    EXPECT_FALSE(player.CanTap("MYPAGE_BUTTON_STORY"));
}

TEST_F(FirstRun, ARestartAsksNothingAndDownloadsNothing)
{
    UntilDownloaded(player);
    player.Restart();
    // Drops the requests of the first run, so the counts below belong to the second start alone.
    server.ClearRequests();

    UntilTitle(player);
    player.Tap("Start");
    player.Until(Name::NameEntryScene);
    EXPECT_THAT(FetchedArchives(), IsEmpty());
    EXPECT_EQ(server.Count("chara/mst"), 0);
    EXPECT_EQ(server.Count("voice/mst"), 0);
    // Shows that the second start did reach the server, so the zero counts above are not those of
    // a start that never happened.
    EXPECT_EQ(server.Count("user/gamestart"), 1);
}

TEST_F(FirstRun, TheTutorialIdChoosesTheFirstScene)
{
    // Each row holds the tutorial id, the name stored on the device and the scene expected. Ids 0
    // and 1098 lead to the prologue, as does 1 when a name is stored; 1 without a name leads to
    // the name entry. 1098 and 1099 mark the step from prologue to partner choice, and 1104 and
    // 9999 both lead home.
    const std::tuple<int, std::string, std::string> cases[] = {
        {1, "", Name::NameEntryScene},        {1, "海棠", Name::PrologueStoryScene},
        {0, "", Name::PrologueStoryScene},    {1098, "", Name::PrologueStoryScene},
        {1099, "", Name::ChangePartnerScene}, {1100, "", Name::ChangePartnerScene},
        {1101, "", Name::GachaScene},         {1102, "", Name::DeckOrganizeEditScene},
        {1103, "", Name::MinigameTopScene},   {1104, "", Name::MyPageScene},
        {9999, "", Name::MyPageScene},
    };
    player.LogIn();
    for (const auto& [tutorialId, storedName, scene] : cases)
    {
        // An empty scene takes the real one's place, so the case tests only which scene is chosen.
        Service<Scenes>().Register(scene, [] { return Node(); });
        server.Edit([&](Sandbox::Call& call) {
            call.player.tutorialId = tutorialId;
            call.player.nickname = "雲上";
        });
        FrameworkConfig::SetPlayerName(storedName);
        // Otherwise the start could be answered from the cache with the tutorial id of the case
        // before.
        Resolve<ApiRequestManager>().AllRemoveCache();

        Navigation::Downloading::ChangeScene();
        // Neighbouring cases can end in the same scene, as 0 and 1098 do. Without first seeing the
        // download scene, the next wait would be met at once by the scene left over from the case
        // before.
        UntilLoaded(Name::DownloadingScene);
        UntilLoaded(scene);
        // Above id 1 the server's nickname replaces the stored one, so 1098 with no stored name
        // ends with "雲上". At 0 and 1 the stored name stays as it was, empty or not.
        EXPECT_EQ(FrameworkConfig::GetPlayerName(), tutorialId > 1 ? "雲上" : storedName) << tutorialId;
    }
}

TEST_F(FirstRun, AHeldDrawGoesToTheGachaResult)
{
    UntilTitle(player);
    server.Edit([](Sandbox::Call& call) {
        call.player.tutorialId = Sandbox::Tutorial::PartnerChosen;
        call.player.heldDraw = {"gems_50"};
    });
    player.Restart();
    // The result screen itself is not under test, only the data handed over to it.
    Service<Scenes>().Register(Name::GachaResultScene, [] { return Node(); });
    UntilDownloaded(player);
    player.Tap("Next");
    UntilLoaded(Name::GachaResultScene);

    const auto& draw = *Service<Navigation::GachaResult::Arrival>().decideData;
    EXPECT_EQ(draw.PresentList.at(0).give_present_cd, "gems_50");
    // The draw has to arrive together with its master data, not just with its presents.
    EXPECT_FALSE(draw.masters->CharaMaster.chara_mst_list.empty());
}

TEST_F(FirstRun, ARefusedNameCanBeCorrectedAndChanged)
{
    player.AllowError("0203");
    player.Open(Name::NameEntryScene);
    // Going back must not close the name entry: the next step still needs its field.
    player.Back();
    player.Fill("Name", "");
    player.Step(2);
    EXPECT_FALSE(player.CanTap("Center/Positive"));

    // Seven characters, one over the limit. The refusal comes before any request is sent, as the
    // count of saves shows.
    player.Fill("Name", "一二三四五六七");
    player.Tap("Center/Positive");
    player.UntilText("1～6 個字");
    EXPECT_EQ(server.Count("user/savename"), 0);
    // The field holds the proposed name again, and the refusal says so above it, where it is read first.
    EXPECT_EQ(NameInField(), "小晴");
    EXPECT_TRUE(player.Sees("已換回預設的名字"));
    const auto refusal = player.FindShown<App::NameEntry::NameEntryModalContent>();
    ASSERT_EQ(refusal.size(), 1u);
    // World y grows upwards, so the greater value is the one higher on the screen.
    EXPECT_GT(refusal.front()->errorMessageText->Owner()->WorldBounds().y,
              refusal.front()->playerName->Owner()->WorldBounds().y)
        << "the refusal stands under the name it did not take";

    // Short enough at three characters, this name is refused for what it says, and the field goes
    // back to the proposed name as before.
    player.Fill("Name", "管理員");
    player.Tap("Center/Positive");
    player.UntilText("這個名字無法使用。");
    EXPECT_EQ(NameInField(), "小晴");

    player.Fill("Name", " 海棠");
    player.Tap("Center/Positive");
    player.Tap("Left/Negative");
    player.UntilControl("Name");
    // Turning down the confirmation is no refusal: the typed name returns as it was, leading space
    // included, and not the proposed one.
    EXPECT_EQ(NameInField(), " 海棠");
    player.Tap("Default");
    player.Tap("Center/Positive");
    player.Tap("Right/Positive");
    player.UntilControl("開始故事");
    EXPECT_EQ(FrameworkConfig::GetPlayerName(), "小晴");
    EXPECT_EQ(server.Saved().nickname, "小晴");
}

TEST_F(FirstRun, AFailedRegistrationEndsAtTheTitle)
{
    player.AllowError("");
    UntilTitle(player);
    player.Open(Name::NameEntryScene);
    // The failure is set up before the name is sent, and its code is the text that the error
    // dialog is recognised by.
    server.World().Fail("user/savename", "9999");
    player.Tap("Center/Positive");
    player.UntilText("9999");
    player.Wait(2);
    player.Tap("Center/Positive");
    player.Wait(2);
    UntilTitle(player);
    // The title must not be reached with an error dialog still lying over it.
    EXPECT_THAT(View::Dialogs(), IsEmpty());
}

// Gives the cached file of the package's first partition. The manifest must be loaded, so callers
// download or log in first.
std::filesystem::path BannerPackageFile()
{
    const auto banner = Resolve<Vestra::ResourceData::ManifestManager>().GetManifest("PackageTextureBanner");
    return Vestra::ResourceData::ArchiveCache::DstPath(banner->partitions.at(0));
}

TEST_F(FirstRun, APackageCutShortOnDiskIsFetchedAgainAtTheNextStart)
{
    UntilDownloaded(player);
    const std::filesystem::path file = BannerPackageFile();
    const std::string whole = Files::Read(file).value();
    // One byte less changes the file's size, so the loss shows at the next start without the
    // contents being read.
    Files::Write(file, whole.substr(0, whole.size() - 1));
    player.Restart();
    server.ClearRequests();

    UntilDownloadConfirm(player);
    // The dialog gives the size of this one package in units of 1 << 20 bytes with one decimal:
    // 1572864 bytes would read "1.5".
    EXPECT_TRUE(player.Sees(fmt::format("{:.1f}", static_cast<double>(whole.size()) / (1 << 20))));
    player.Tap("Right/Positive");
    player.UntilControl("Next");
    // Exactly one archive is requested, so the undamaged packages are not downloaded again.
    EXPECT_THAT(FetchedArchives(), ElementsAre(HasSubstr("PackageTextureBanner")));
    EXPECT_EQ(Files::Read(file), whole);
}

TEST_F(Journey, APackageWithAFlippedBitOnDiskIsFetchedAgainByWayOfTheTitle)
{
    player.AllowError("is damaged");
    player.LogIn();
    const std::filesystem::path file = BannerPackageFile();
    const std::string whole = Files::Read(file).value();
    // Every picture in it, its size unchanged.
    std::string spoilt = whole;
    const ZipArchive archive = ZipArchive::Open(file).value();
    for (const std::string& path : archive.Paths())
    {
        const std::string entry = archive.Read(path).value();
        // Flips the lowest bit of the byte in the middle of each entry: one of 100 bytes found at
        // offset 40 changes at 90. Searching the raw file for an entry's contents works only
        // because the entries are stored uncompressed.
        spoilt[spoilt.find(entry) + entry.size() / 2] ^= 1;
    }
    Files::Write(file, spoilt);
    player.Restart();

    UntilTitle(player);
    // With the size unchanged, the start goes ahead as usual and the damage comes to light only
    // now, as an error that leads back to the title and a new download.
    player.Tap("Start");
    player.UntilText("-3");
    player.Tap("Center/Positive");
    UntilDownloaded(player);
    player.Tap("Next");
    player.Until(Name::MyPageScene);
    EXPECT_EQ(Files::Read(file), whole);
}

TEST_F(FirstRun, ABrokenDownloadGoesOnWhereItStopped)
{
    player.AllowError("");
    FrameworkConfig::SetOpeningMoviePlayedFlg(true);
    UntilDownloadConfirm(player);
    server.Inject(Fault::Truncate, "StoryChara", 100);
    player.Tap("Right/Positive");
    player.UntilText("-3");

    std::vector<std::string> finished = FetchedArchives();
    // The download stopped at the archive that kept failing, so the last request names it.
    const std::string broken = finished.back();
    // Removes each of its attempts, which leaves the archives that came through whole.
    std::erase(finished, broken);
    // With none finished, the check that finished archives are not fetched again would hold for
    // nothing.
    ASSERT_THAT(finished, Not(IsEmpty()));
    server.ClearFaults();
    server.ClearRequests();

    player.Tap("Center/Positive");
    UntilDownloaded(player);
    EXPECT_THAT(FetchedArchives(), AllOf(Contains(broken), Each(Not(AnyOfArray(finished)))));
}

TEST_F(FirstRun, TheDownloadMayBeDeclinedAndItsCarouselWraps)
{
    UntilDownloadConfirm(player);
    player.Back();
    UntilTitle(player);
    // Backing out of the question counts as a no: the title returns and no archive has been
    // requested.
    EXPECT_THAT(FetchedArchives(), IsEmpty());

    UntilDownloaded(player);
    const auto pageAfterDrag = [&](float distance) {
        player.Drag({375, 400}, {375 + distance, 400});
        player.Wait(1);
        return player.Find<Downloading::DownloadCarousel>()->Page();
    };
    // A drag of 80 falls short of turning the page, while one of 110 turns it. From page 0,
    // dragging right wraps to 9, the last of ten, and dragging left wraps forward to 0 again.
    EXPECT_EQ(pageAfterDrag(-80), 0);
    EXPECT_EQ(pageAfterDrag(110), 9);
    EXPECT_EQ(pageAfterDrag(-110), 0);
    player.Tap("RightArrow");
    player.Wait(1);
    // A drag of zero leaves the page alone and only reads it after the arrow.
    EXPECT_EQ(pageAfterDrag(0), 1);

    player.Back();
    // Confirming the dialog that Back opened does not stop the download, which still runs to its
    // end.
    player.Tap("Center/Positive");
    player.UntilControl("Next");
}

TEST_F(FirstRun, ReDownloadDeletesOnlyOnYes)
{
    UntilDownloaded(player);
    // The first download serves as the measure: the second must request the same archives in the
    // same order.
    const std::vector<std::string> all = FetchedArchives();
    player.Restart();
    const auto folder = Avatar::AvatarCaptureController::GetSaveDirectory();
    Files::Write(folder / "Favorite_1.png", "");
    Files::Write(folder / "kept" / "file", "");

    UntilTitle(player);
    player.Tap("ReDownload");
    player.UntilControl("Left/Negative");
    // Back answers the question with no, and the picture must survive it.
    player.Back();
    UntilTitle(player);
    EXPECT_TRUE(Files::Exists(folder / "Favorite_1.png"));

    server.ClearRequests();
    player.Tap("ReDownload");
    player.Tap("Right/Positive");
    player.Tap("Center/Positive");
    player.Tap("Right/Positive");
    player.UntilControl("Next");
    EXPECT_EQ(FetchedArchives(), all);
    EXPECT_EQ(server.Count("chara/mst"), 1);
    EXPECT_FALSE(Files::Exists(folder / "Favorite_1.png"));
    // Only files directly in the folder are deleted; what lies in a subfolder stays.
    EXPECT_TRUE(Files::Exists(folder / "kept" / "file"));
}

TEST_F(FirstRun, TheMovieWaitsForTheSkipQuestionAndReturnsToTheTitle)
{
    // The title offers the movie only to a player who has already seen it.
    FrameworkConfig::SetOpeningMoviePlayedFlg(true);
    UntilTitle(player);
    player.Tap("Movie");
    player.Until(Name::OpeningMovietScene);
    player.Wait(1);
    EXPECT_FALSE(IsPlaying(SoundChannelKind::Bgm));

    player.Back();
    player.Wait(60);
    // The movie is held while the question is open, so a minute later it has not run out. Its
    // status stays Playing even when paused, which is why the pause is checked separately after
    // the answer.
    EXPECT_EQ(player.Find<MoviePlayer>()->GetStatus(), MoviePlayer::Status::Playing);
    player.Tap("Left/Negative");
    player.Settle();
    EXPECT_FALSE(player.Find<MoviePlayer>()->IsPaused());

    player.Tap("Skip");
    player.Tap("Right/Positive");
    UntilTitle(player);
    // The movie's scene must be unloaded, not merely hidden behind the title.
    EXPECT_THAT(Service<Scenes>().LoadedNames(), UnorderedElementsAre(Name::CommonScene, Name::TitleScene));
}

TEST_F(FirstRun, WithoutATitleCallTheMusicStartsAtOnce)
{
    player.UntilControl("同意");
    const TemporaryFolder resources;
    Files::Write(resources.Path() / "Common/Data/hardcode_voice_table.json", "{}");
    // Points the resources at a folder whose voice table is empty and keeps the real path, which
    // must be back in place before the rest of the title loads from it.
    const auto builtIn = std::exchange(Service<Paths>().resources, resources.Path());
    HardCodeVoice::LoadVoiceTable({});
    // The table is read over some frames, so the path may only be put back after they have passed.
    player.Step(3);
    Service<Paths>().resources = builtIn;

    player.Tap("同意");
    player.Until("the fade-in", [&] { return TitleStatus() == Title::TitleScene::Status::ShowTitle; });
    player.Step(2);
    EXPECT_FALSE(IsPlaying(SoundChannelKind::Voice));
    // With no call to wait for, the music is already playing two frames after the title shows,
    // unlike on the ordinary first run.
    EXPECT_TRUE(IsPlaying(SoundChannelKind::Bgm));
}

TEST_F(FirstRun, TermsCannotBeAgreedUnreadOrDismissed)
{
    player.AllowError("CallOnError");
    Common::User::UserConfig::SetAgreeTermsOfService("an older version");
    server.Inject(Fault::Drop, "terms_of_service", 5);
    player.UntilControl("Retry");
    player.Wait(1);
    // While the terms cannot be loaded there is nothing to read, so agreeing is not offered.
    EXPECT_FALSE(player.CanTap("Center/Positive"));

    server.ClearFaults();
    player.Tap("Retry");
    player.UntilControl("同意");
    player.Back();
    // Back asks whether to quit the application and does not close the terms.
    player.UntilText(LanguageManager::Instance().LocalizeText("FINISH_APPLICATION_MESSAGE"));
    EXPECT_EQ(TitleStatus(), Title::TitleScene::Status::TermsOfService);
    // The stored version changes only by agreeing, so the terms would be asked for again at
    // another start.
    EXPECT_EQ(Common::User::UserConfig::GetAgreeTermsOfService(), "an older version");
}

TEST_F(FirstRun, TheTermsOpenWhileADialogOfTheLastScreenCloses)
{
    player.Tap("Attention");
    auto& dialog = Resolve<Common::UI::CommonModalController>();
    // Without buttons the dialog stays open until the test closes it.
    dialog.SetupBegin(ButtonLayout::None, "title");
    dialog.Show();
    // The dialog must be fully open first, so that Close starts its closing animation from there.
    player.Until("the dialog", [&] { return dialog.GetStatus() == Common::UI::FrameController::Status::Main; });
    // Closing as the title's cover has almost come down: the title shows the terms on the closing frame.
    player.Step(10);
    // Guards the timing: if the title were in another state after ten frames, the closing would
    // miss the moment the test is about, and it stops here.
    ASSERT_EQ(TitleStatus(), Title::TitleScene::Status::EndAttention);
    dialog.Close();
    player.UntilControl("同意");
}

TEST_F(FirstRun, SubscriptionTermsMayBeDeclined)
{
    player.LogIn();
    const auto terms = player.Place<TermsOfServiceManager>(TermsOfServiceManager::Make());
    // Gathers the outcomes in order, so one comparison shows which callback ran and how often.
    std::string answers;
    const auto check = [&] {
        terms->CheckService(
            TermsOfServiceType::Subscription, [&] { answers += "agreed "; }, [&] { answers += "skipped"; },
            [&] { answers += "declined "; });
    };

    // Declines first, then agrees. That the second check finds a button to press shows that
    // declining is not remembered.
    for (const char* button : {"Left/Negative", "Right/Positive"})
    {
        check();
        player.Tap(button);
        player.Settle();
    }
    // After the agreement nothing is asked. The answer is compared without waiting a frame, so the
    // skip has to be reported within the call itself.
    check();
    EXPECT_EQ(answers, "declined agreed skipped");
    EXPECT_TRUE(terms->IsUpdated(TermsOfServiceType::Basic));
}

TEST_F(FirstRun, ABanLeadsToTheInquiryAndLeavesInputBlocked)
{
    server.Edit([](Sandbox::Call& call) { call.player.account.banReason = "違反使用條款"; });
    player.Tap("同意");
    player.UntilText("違反使用條款");
    player.Tap("Center/Positive");
    player.Wait(5);

    // Exactly one address is opened, and it carries the player's search code followed by
    // percent-encoded text.
    EXPECT_THAT(Resolve<Platform::Desktop::DesktopSharing>().openedAddresses,
                ElementsAre(HasSubstr(server.Saved().SearchCode() + "/%")));
    // The inquiry is the only way on: five seconds later the app still takes no input.
    EXPECT_FALSE(View::TakesInput());
}

TEST_F(FirstRun, MaintenanceStartsTheTitleAgain)
{
    player.AllowError("");
    player.UntilControl("同意");
    // Switched on after the terms have loaded, so the agreement is the step that runs into it.
    server.SetMaintenance(true);
    player.Tap("同意");
    player.UntilControl("ForcedNotice/Positive");
    EXPECT_TRUE(player.Sees("維護"));

    // Lifted before the notice is confirmed, or the restarted title would meet the same notice
    // again.
    server.SetMaintenance(false);
    player.Tap("ForcedNotice/Positive");
    UntilTitle(player);
}

TEST_F(FirstRun, AnAccessPointThatIsDownStartsTheTitleAgain)
{
    player.AllowError("");
    server.Inject(Fault::Drop, "accesspoint", 100);
    player.UntilText(LanguageManager::Instance().LocalizeText("NETWORK_RETRY_LIMIT_NOTICE_TITLE"));
    // The start stops at the access point, before the game itself is asked for.
    EXPECT_EQ(server.Count("user/gamestart"), 0);

    server.ClearFaults();
    player.Tap("Center/Positive");
    // The attention screen shows that the title began from its first step and did not resume where
    // it failed.
    player.UntilControl("Attention");
    UntilTitle(player);
}

TEST_F(FirstRun, FirstTimeFlagsAreCachedOnceSaved)
{
    player.AllowError("");
    player.LogIn();
    auto& flags = Resolve<TutorialFirstInfoManager>();
    const auto finish = [&](const RoutineHandle& work) {
        player.Until("the flags", [&] { return !work.IsRunning(); });
    };
    const auto isDue = [&](FirstTutorialType type) {
        // Without this a check could be answered by an earlier reply, hiding what the server or
        // the device now holds.
        Resolve<ApiRequestManager>().AllRemoveCache();
        finish(flags.ShowCheck(type));
        // A check that did not finish counts as not due, the same as one that finished and found
        // nothing to show.
        return flags.IsCheckEnd() && flags.IsWillShow();
    };

    for (const auto type : {FirstTutorialType::Commu, FirstTutorialType::MyPageTakeover, FirstTutorialType::Review})
    {
        EXPECT_TRUE(isDue(type));
        finish(flags.Save(type));
        EXPECT_FALSE(isDue(type));
    }
    server.Edit([](Sandbox::Call& call) { call.player.firstUses.clear(); });
    // The server has forgotten the flags, but this one is also kept on the device and stays done.
    // The takeover flag is not kept there, so it falls due again.
    EXPECT_FALSE(isDue(FirstTutorialType::Commu));
    EXPECT_TRUE(isDue(FirstTutorialType::MyPageTakeover));

    server.World().Fail("tutorial/savefirstuse", "9999");
    finish(flags.Save(FirstTutorialType::Friend));
    // The list on the device holds the two cached flags in the order they were saved. The friend
    // flag is absent because its save failed, so a flag is stored only after the server has
    // accepted it.
    EXPECT_EQ(Vestra::User::PreferenceAccess::GetValue(FrameworkConfig::UCFirstTutorialKeyNameList, ""),
              "commuFlg,reviewFlg");
    server.World().Fail("tutorial/getfirstuse", "9999");
    // Though the friend flag was never saved, a failed check shows no tutorial.
    EXPECT_FALSE(isDue(FirstTutorialType::Friend));
}

}
