#include "App/Common/Chrome/FooterController.h"
#include "App/Common/Const/SceneConst.h"
#include "App/Common/Manager/PackageDataManager.h"
#include "App/Common/ResourceDataRequest/TexturePackages.h"
#include "App/Common/UI/UI.h"
#include "App/CommonUI/News/NewsPopupController.h"
#include "App/CommonUI/News/PrivateNewsPopupController.h"
#include "App/CommonUI/Prompts/FirstUseBonusModalController.h"
#include "App/CommonUI/Prompts/PresentAppealModal.h"
#include "App/CommonUI/Prompts/StoreReviewModalController.h"
#include "App/CommonUI/WebDialog/BasicWebViewModalController.h"
#include "App/Navigation/BasicWebview.h"
#include "Engine/Render/Sprite.h"
#include "Vestra/HTTPCommunication/WWWClientConf.h"
#include "tools/playtest/Samples.h"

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

void ShowNews(Player& player)
{
    player.LogIn();
    auto& news = Resolve<NewsPopupController>();
    news.StartRoutine(news.Show({}, {}));
    player.Settle();
}

void ShowPrivateNews(Player& player)
{
    using CommonUI::News::PrivateNewsPopupController;
    player.LogIn();
    const auto news = player.Place<PrivateNewsPopupController>(PrivateNewsPopupController::Make());
    news->StartRoutine(news->Init());
    player.Settle();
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
    Shot("WebPageDialog",
         [](Player& player) {
             player.LogIn();
             player.Place<BasicWebViewModalController>(BasicWebViewModalController::Make())
                 ->ShowSitePage("TERMS_OF_SERVICE_URL", "CONFIRM");
             player.Settle();
         }),
    Shot("NewsPopup", ShowNews),
    Shot("NewsArticleDialog",
         [](Player& player) {
             ShowNews(player);
             player.Tap("Notice");
             player.UntilText("觀看片頭影片");
         }),
    Shot("NewsPrivatePopup", ShowPrivateNews),
    Shot("NewsPrivateDialog",
         [](Player& player) {
             ShowPrivateNews(player);
             player.Tap("Notice");
             player.Settle();
         }),
    Shot("EventTopPopup",
         [](Player& player) {
             player.LogIn();
             Resolve<FooterController>().OnClickEvent();
             player.Settle();
         }),
    Shot("PromptFirstUseBonus",
         [](Player& player) {
             player.LogIn();
             const auto dialog = player.Place<FirstUseBonusModalController>(FirstUseBonusModalController::Make());
             dialog->Init({.picture = Sprite::Find("common_icon_dia")->texture,
                           .title = "初次使用獎勵",
                           .guideText = "寶石可以在商店與轉蛋使用。",
                           .itemName = "寶石",
                           .before = 100,
                           .after = 120});
             dialog->Show();
             player.Settle();
         }),
    Shot("PromptStoreReview",
         [](Player& player) {
             using Dialog = StoreReviewModalController;
             player.LogIn();
             const auto dialog = player.Place<Dialog>(Dialog::Make());
             dialog->StartRoutine(dialog->Init([dialog] {
                 dialog->SetUpToShowTwoButton(Dialog::StoreReviewModalCharaCd, Dialog::StoreReviewModalVoiceCd, {}, {});
             }));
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
