/*
 * Photographs what a player meets before play proper: the title and its notices, the download, the
 * opening movie and the name entry. Helpers bring the player to a known point, from which the
 * samples tap on. States that are rare or soon over are forced through the sandbox server, with a
 * stalled request, a dropped one or a banned account, set up before the step that runs into them.
 */
#include "App/Navigation/Title.h"
#include "App/Common/Const/SceneConst.h"
#include "App/Navigation/Downloading.h"
#include "App/Navigation/NameEntry.h"
#include "App/Title/TitleScene.h"
#include "Engine/Render/CanvasGroup.h"
#include "Vestra/User/UserConfig.h"
#include "sandbox/Call.h"
#include "tools/playtest/FirstRun.h"
#include "tools/playtest/Samples.h"

using namespace App;
using namespace Playtest;
namespace Name = SceneConst::Name;

namespace
{

/// Of a player who has all of its buttons.
void ShowTitle(Player& player)
{
    player.LogIn();
    // Marked as played, so that the movie doesn't come in the way of the title.
    Vestra::User::UserConfig::SetOpeningMoviePlayedFlg(true);
    Navigation::Title::Return();
    UntilTitle(player);
    // The prompt fades in and out over a second each way. The picture comes 0.6 s after this, so that it shows the
    // prompt at its brightest again.
    player.Until("the prompt at its brightest",
                 [&] { return player.Find<Title::TitleScene>()->startButtonCanvasGroup->Alpha() > 0.98f; });
    // The prompt's cycle is two seconds, one out and one in. From its brightest point, 1.4 s here
    // and the 0.6 s before the picture make exactly one cycle. If the fade or that delay changes,
    // this number has to follow.
    player.Wait(1.4);
}

/// Holds the download up part of the way.
void StartDownload(Player& player, bool withMovie)
{
    // The flag says that the movie has been played, hence the negation: a download with the movie
    // needs it to be false.
    Vestra::User::UserConfig::SetOpeningMoviePlayedFlg(!withMovie);
    UntilDownloadConfirm(player);
    // Injected while the confirmation is still open, so that the stall is waiting when the
    // download asks for StoryChara.
    player.server.Inject(Sandbox::Fault::Stall, "StoryChara");
    player.Tap("Right/Positive");
    // Once a request hangs, the progress can't run to its end while the picture is taken. The
    // movie gets longer to come up, 4 s against 1.
    player.Until("the stall", [&] { return player.server.StalledCount() > 0; });
    player.Wait(withMovie ? 4 : 1);
}

/// A shot of the name entry after these taps.
Sample NameEntryShot(std::string name, std::string entry, std::vector<std::string> taps)
{
    return Shot(std::move(name), [=](Player& player) {
        player.Open(Name::NameEntryScene);
        player.Fill("Name", entry);
        for (const std::string& tap : taps)
            player.Tap(tap);
        // Settles once, after the last tap, where the story list's shots settle after each.
        player.Settle();
    });
}

// Samples often share a path and stop at different points. NameEntryConfirm stops at the question
// and NameEntryStartStory accepts it; NameEntryRefused makes the same tap as NameEntryConfirm, but
// with seven characters where the other has two.
const SampleList samples{
    SceneSample(Name::TitleScene, Navigation::Title::Return, ShowTitle),
    Shot("TitleAttention", [](Player& player) { player.UntilControl("Attention"); }),
    Shot("TitleTerms", [](Player& player) { player.UntilControl("Center/Positive"); }),
    Shot("TitleTermsError",
         [](Player& player) {
             // The dropped request raises this error on purpose, so it is allowed before the fault
             // is set.
             player.AllowError("CallOnError");
             player.server.Inject(Sandbox::Fault::Drop, "terms_of_service", 5);
             player.UntilControl("Retry");
         }),
    Shot("TitleReDownload",
         [](Player& player) {
             ShowTitle(player);
             player.Tap("ReDownload");
             player.Settle();
         }),
    Shot("TitleReDownloadNotice",
         [](Player& player) {
             ShowTitle(player);
             player.Tap("ReDownload");
             // Accepts the question at which TitleReDownload stops, to reach the notice behind it.
             player.Tap("Right/Positive");
             player.Settle();
         }),
    Shot("TitleBanNotice",
         [](Player& player) {
             // Set before the title is reached, so that the account is already banned when the
             // title asks about it.
             player.server.Edit(
                 [](Sandbox::Call& call) { call.player.account.banReason = "這個帳號違反了使用條款。"; });
             UntilTitle(player);
         }),

    SceneSample(
        Name::DownloadingScene, [] { Navigation::Downloading::ChangeScene(); },
        [](Player& player) { StartDownload(player, false); }),
    Shot("DownloadingConfirm", UntilDownloadConfirm),
    Shot("DownloadingMovie", [](Player& player) { StartDownload(player, true); }),
    Shot("DownloadingComplete",
         [](Player& player) {
             UntilDownloaded(player);
             player.Tap("RightArrow");
             player.Wait(1);
         }),

    SceneSample(Name::OpeningMovietScene, [] { Navigation::Title::OpeningMovie(Navigation::Title::Return); }),
    Shot("OpeningMovieSkip",
         [](Player& player) {
             player.Open(Name::OpeningMovietScene);
             // Lets the movie run a little first, so that the skip is asked for in the middle of
             // it.
             player.Wait(2);
             player.Tap("Skip");
             player.Settle();
         }),

    SceneSample(Name::NameEntryScene, Navigation::NameEntry::ChangeScene),
    NameEntryShot("NameEntryRefused", "一二三四五六七", {"Center/Positive"}),
    NameEntryShot("NameEntryConfirm", "海棠", {"Center/Positive"}),
    NameEntryShot("NameEntryStartStory", "海棠", {"Center/Positive", "Right/Positive"}),
};

}
