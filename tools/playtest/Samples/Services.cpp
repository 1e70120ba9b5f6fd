#include "App/Common/Const/SceneConst.h"
#include "App/Common/Manager/PackageDataManager.h"
#include "App/Common/ResourceDataRequest/TexturePackages.h"
#include "App/Common/UI/UI.h"
#include "App/CommonUI/Prompts/PresentAppealModal.h"
#include "App/CommonUI/WebDialog/BasicWebViewModalController.h"
#include "App/Navigation/BasicWebview.h"
#include "Vestra/HTTPCommunication/WWWClientConf.h"
#include "tools/playtest/Home.h"
#include "tools/playtest/Samples.h"
#include "tools/playtest/StoryStates.h"

using namespace App;
using namespace App::CommonUI::Prompts;
using namespace Playtest;

namespace
{

void OpenTownPage()
{
    const std::string& site = Resolve<Vestra::HTTPCommunication::WWWClientConf>().webviewSiteUrl;
    Navigation::BasicWebview::ChangeScene({.url = site + "index.html", .title = "汐燈鎮"});
}

/// A page of the site in the web view's dialog, as a help button opens it.
std::function<void(Player&)> ShowSitePage(std::string key, std::string title)
{
    return [=](Player& player) {
        player.LogIn();
        player.Place<BasicWebViewModalController>(BasicWebViewModalController::Make())->ShowSitePage(key, title);
        player.Settle();
    };
}

/// A library's licence page, as the help menu's list leads to it, scrolled down by that many drags.
std::function<void(Player&)> ShowLicence(std::string folder, std::string title, int drags)
{
    return [=](Player& player) {
        player.LogIn();
        const std::string& site = Resolve<Vestra::HTTPCommunication::WWWClientConf>().webviewSiteUrl;
        Navigation::BasicWebview::ChangeScene({.url = site + "licenses/" + folder + "/index.html", .title = title});
        player.Until(SceneConst::Name::BasicWebviewScene);
        player.UntilText("授權條款");
        for (int drag = 0; drag < drags; ++drag)
        {
            player.Drag({375, 1000}, {375, 560});
            player.Settle();
        }
        player.Settle();
    };
}

/// The settled home page, then those taps.
std::function<void(Player&)> TapAtHome(std::vector<std::string> controls)
{
    return [=](Player& player) { TapFromHome(player, controls); };
}

Routine ShowPresentAppeal(Ref<PresentAppealModal> dialog)
{
    auto& packages = Resolve<PackageDataManager>();
    co_await packages.LoadPackageCoroutine({Package::TextureMypage});
    co_await packages.FindPackage<Common::ResourceDataRequest::PackageTextureMypage>()->LoadPresentAppeal(
        [dialog](TexturePtr picture) { dialog->SetUpToShow(std::move(picture), {}); });
}

const SampleList samples{
    SceneSample(SceneConst::Name::BasicWebviewScene, OpenTownPage),
    Shot("WebPageDialog", ShowSitePage("TERMS_OF_SERVICE_URL", "CONFIRM")),
    // A help page whose short lines wrap: the page that the cards' auto-synthesis opens.
    Shot("AutoSynthesisGuide", ShowSitePage("TUTORIAL_AUTO_SYNTHESIS_URL", "CARD_SYNTHESIS_TUTORIAL_MODAL_TITLE")),
    // A quoted mail among the licence texts, with an identifier longer than a line.
    Shot("LicencePageMail", ShowLicence("ogg", "Ogg", 1)),
    // Copyright notices each on a line of their own, a holder on the line after its years, and long lists of years.
    Shot("LicencePageNotices", ShowLicence("xlib", "Xlib", 5)),
    Shot("NewsPopup", TapAtHome({"MYPAGE_BUTTON_NOTICE"})),
    Shot("NewsArticleDialog",
         [](Player& player) {
             TapAtHome({"MYPAGE_BUTTON_NOTICE", "Notice"})(player);
             player.UntilText("觀看片頭影片");
         }),
    Shot("NewsPrivatePopup", TapAtHome({"MYPAGE_BUTTON_PRIVATE_NOTICE"})),
    Shot("NewsPrivateDialog", TapAtHome({"MYPAGE_BUTTON_PRIVATE_NOTICE", "Notice"})),
    Shot("EventTopPopup", TapAtHome({"FooterEvent"})),
    // The first story of another's point of view, bought with the key that its explanation gives.
    Shot("PromptFirstUseBonus",
         [](Player& player) {
             UntilThePovKeyGift(player);
             player.Settle();
         }),
    // Giving up the epilogue leads to a new partner, where the review is asked for.
    Shot("PromptStoreReview",
         [](Player& player) {
             AwaitEpilogueChoice(player, 19, 0);
             player.Open(SceneConst::Name::StoryScene);
             for (const char* control : {"GiveUp", "Right/Positive", "Right/Positive", "選擇夥伴"})
             {
                 player.Tap(control);
                 player.Settle();
             }
             player.UntilText("給我們一點鼓勵");
             player.Settle();
         }),
    Shot("PromptPresentAppeal",
         [](Player& player) {
             player.LogIn();
             const auto dialog = player.Place<PresentAppealModal>(PresentAppealModal::Make());
             dialog->StartRoutine(ShowPresentAppeal(dialog));
             player.Settle();
         }),
};

}
