/*
 * Walks the first run by tapping controls and waiting for the screen that each tap leads to. The
 * functions for the title and the download build on one another, each taking the road a step
 * further, while `ChooseFirstPartner` starts later, at the partner selection. Where a watcher is
 * given, it is called between a tap and the wait that follows.
 */
#include "tools/playtest/FirstRun.h"
#include "Engine/Scene/Scenes.h"

#include "App/Common/Const/SceneConst.h"
#include "App/Title/TitleScene.h"
#include "Vestra/User/UserConfig.h"

namespace Playtest
{

void TapAndHandOver(Player& player, std::string_view control, HandOver handOver, const HandOverWatch& inTheGap)
{
    player.Tap(control);
    if (inTheGap)
        inTheGap(handOver);
}

void UntilTitle(Player& player, const HandOverWatch& inTheGap)
{
    using Status = App::Title::TitleScene::Status;
    // Looks the title up at each check and counts as false while there is none, so it can be
    // polled before the scene stands.
    const auto isAt = [&](Status status) {
        const auto title = player.Find<App::Title::TitleScene>();
        return title && title->CurrentStatus() == status;
    };

    player.Until("the terms or the title", [&] { return isAt(Status::TermsOfService) || isAt(Status::Title); });
    if (isAt(Status::TermsOfService))
        TapAndHandOver(player, "Center/Positive", HandOver::TermsAgreed, inTheGap);
    player.Until("the title", [&] { return isAt(Status::Title); });
}

void UntilDownloadConfirm(Player& player)
{
    UntilTitle(player);
    player.Tap("Start");
    player.UntilControl("Right/Positive");
}

void UntilDownloaded(Player& player)
{
    // Set before the title is passed, so that the movie already counts as played when the download
    // begins.
    Vestra::User::UserConfig::SetOpeningMoviePlayedFlg(true);
    UntilDownloadConfirm(player);
    player.Tap("Right/Positive");
    player.UntilControl("Next");
}

void ChooseFirstPartner(Player& player, std::string_view name, const HandOverWatch& inTheGap)
{
    player.UntilText("故事大綱");
    player.Tap("Close");
    player.Tap(name);
    TapAndHandOver(player, "Choose", HandOver::PartnerChosen, inTheGap);
    TapAndHandOver(player, "Right/Positive", HandOver::PartnerConfirmed, inTheGap);
    player.UntilText("妳的故事開始了");
    TapAndHandOver(player, "Center/Positive", HandOver::CardReceived, inTheGap);
    player.UntilText("歡迎來到汐燈鎮");
    TapAndHandOver(player, "Center/Positive", HandOver::Welcomed, inTheGap);
    player.Until("the home page", [] { return Service<Scenes>().IsLoaded(App::SceneConst::Name::MyPageScene); });
}

}
