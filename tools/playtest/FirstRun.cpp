#include "tools/playtest/FirstRun.h"
#include "Engine/Scene/Scenes.h"

#include "App/Common/Const/SceneConst.h"
#include "App/Title/TitleScene.h"
#include "Vestra/User/UserConfig.h"

namespace Playtest
{

void UntilTitle(Player& player)
{
    using Status = App::Title::TitleScene::Status;
    const auto isAt = [&](Status status) {
        const auto title = player.Find<App::Title::TitleScene>();
        return title && title->CurrentStatus() == status;
    };

    player.Until("the terms or the title", [&] { return isAt(Status::TermsOfService) || isAt(Status::Title); });
    if (isAt(Status::TermsOfService))
        player.Tap("Center/Positive");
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
    Vestra::User::UserConfig::SetOpeningMoviePlayedFlg(true);
    UntilDownloadConfirm(player);
    player.Tap("Right/Positive");
    player.UntilControl("Next");
}

void ChooseFirstPartner(Player& player, std::string_view name)
{
    player.UntilText("故事大綱");
    player.Tap("Close");
    player.Tap(name);
    player.Tap("Choose");
    player.Tap("Right/Positive");
    player.UntilText("妳的故事開始了");
    player.Tap("Center/Positive");
    player.UntilText("歡迎來到汐燈鎮");
    player.Tap("Center/Positive");
    player.Until("the home page", [] { return Service<Scenes>().IsLoaded(App::SceneConst::Name::MyPageScene); });
}

}
