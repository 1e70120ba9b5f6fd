/*
 * Stands an empty screen in for the title scene and logs the player in from there without a tap.
 * ReplaceTitle registers the screen under the title's name; when the scene starts, its controller
 * checks the endpoints, starts the game, downloads the archives and then completes the completion
 * that ReplaceTitle returned. The registration is undone as soon as the controller runs, so the
 * next visit to the title gets the real one.
 */
#include "tools/playtest/Lobby.h"

#include "App/Boot/Features.h"
#include "App/Common/Advertising/AdUtility.h"
#include "App/Common/Api/ApiRequestManager.h"
#include "App/Common/Api/Request/UserRequests.h"
#include "App/Common/Api/Response/LoadingTips.h"
#include "App/Common/Api/Response/UserStatus.h"
#include "App/Common/Const/SceneConst.h"
#include "App/Common/Endpoint/EndpointCheckers.h"
#include "App/Common/Manager/PackageDataManager.h"
#include "App/Common/Tutorial/TutorialUtility.h"
#include "App/Common/Voice/HardCodeVoice.h"
#include "App/CommonUI/Theme/Theme.h"
#include "App/Navigation/Title.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Scene/Scenes.h"
#include "Vestra/CommonUI/ICommonUIManager.h"
#include "Vestra/HTTPCommunication/WWWClientConf.h"
#include "Vestra/ResourceData/ManifestManager.h"
#include "Vestra/ResourceData/ResourceDataDownloadManager.h"
#include "Vestra/SceneManager/AppSceneManager.h"
#include "Vestra/User/UserConfig.h"
#include "Vestra/Utilities/UnixTime.h"

namespace Playtest::Lobby
{

namespace
{

using namespace App;
using namespace Vestra::ResourceData;

class LobbyController : public Component
{
public:
    // Replaced by ReplaceTitle with the completion its caller waits on; copies share one state.
    Completion loggedIn;

protected:
    void OnStart() override { StartRoutine(LogIn()); }

private:
    Routine LogIn()
    {
        // It stands in for the title, and takes the screen over as the title does.
        Navigation::Title::Arrived();
        // Gives the title its place back.
        Boot::RegisterFeatures();
        Resolve<AppSceneManager>().ClearSceneHistory();
        co_await Call(Common::Endpoint::AccessPointChecker::Check);
        co_await Call(Common::Endpoint::ServerListChecker::Check);
        co_await StartGame();
        co_await Download();
        co_await HardCodeVoice::Initialize();

        ui->HideHeaderFooter();
        co_await ui->FadeInAndWait();
        ui->InputOK();
        // Comes last, so that whoever waits opens a scene only once the screen has faded in and
        // takes input.
        loggedIn.Complete();
    }

    // Turns a check that reports through a callback into something a routine can await.
    Routine Call(void (*check)(Component&, Action))
    {
        const Completion done;
        check(*this, [done] { done.Complete(); });
        co_await done;
    }

    // The order matters: the tips are read from the title's answer, and the friend code and
    // nickname from the user status.
    Routine StartGame()
    {
        co_await Api::TitleRequest().Request();
        ui->SetLoadingDisplayTipsInfo(api->Get<Api::LoadingTipsMst>());
        AdUtility::Initialize(Resolve<Vestra::HTTPCommunication::WWWClientConf>());
        co_await Api::UserGameStartRequest().Request();
        co_await Api::UserStatusRequest().Request();
        Vestra::User::UserConfig::SetFriendSearchCode(api->Get<Api::UserStatus>().friend_search_code);
        Vestra::User::UserConfig::SetPlayerName(api->Get<Api::UserStatus>().nickname);
        Vestra::Utilities::UnixTime::SetTimeZoneOffset(api->TimeZoneOffset());
    }

    Routine Download()
    {
        Service<TutorialUtility>().useOnlyBuildInResource = false;
        auto& downloads = Resolve<ResourceDataDownloadManager>();
        // The manifests listed below come from this update, so it has to be finished first.
        co_await downloads.UpdateManifestData();
        std::vector<std::string> archives;
        for (const ManifestPtr& manifest : Resolve<ManifestManager>().GetManifests())
        {
            // Only archives are fetched here; manifests of another kind are passed over.
            if (manifest->filesystem == FileSystemType::Archive)
                archives.push_back(manifest->code);
        }
        co_await downloads.DownloadPackage(archives);
        co_await Resolve<Common::Manager::PackageDataManager>().LoadPackageCoroutine(
            {Package::BGMBuildin, Package::SEBuildin});
    }

    Inject<ICommonUIManager> ui;
    Inject<Api::ApiRequestManager> api;
};

}

bool IsShown()
{
    // The name alone is not enough, because the real title has the same one once it is registered
    // again.
    return Service<Scenes>().ActiveName() == SceneConst::Name::TitleScene &&
           Runtime::Current().Root().GetComponentInChildren<LobbyController>();
}

Completion ReplaceTitle()
{
    const Completion loggedIn;
    Service<Scenes>().Register(SceneConst::Name::TitleScene, [loggedIn] {
        return Theme::Screen(Theme::Backdrop::Garden).Name("Lobby").With<LobbyController>([&](LobbyController& lobby) {
            lobby.loggedIn = loggedIn;
        });
    });
    return loggedIn;
}

}
