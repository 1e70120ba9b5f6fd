#include "App/Common/Const/SceneConst.h"
#include "App/Common/UI/UI.h"
#include "App/Navigation/Shop.h"
#include "App/Shop/SubscriptionShop/OrdinancesModalContent.h"
#include "Engine/Data/DateTime.h"
#include "sandbox/Call.h"
#include "tools/playtest/Samples.h"
#include "tools/playtest/Subscription.h"

using namespace Playtest;

namespace
{

namespace Name = App::SceneConst::Name;

/// Opens the subscription shop from the home page and answers its age gate as an adult born in 1999, up to the gate's
/// second step, the age that the birth month makes.
void UpToTheAgeCheck(Player& player)
{
    player.Open(Name::SubscriptionShopScene);
    player.UntilControl("Dialog/Year");
    player.Tap("Dialog/Year");
    player.UntilControl("ListPicker/Close");
    player.Drag({375, 1000}, {375, 200});
    player.Settle();
    player.Tap("1999");
    player.Tap("ListPicker/Close");
    player.UntilControl("Dialog/Year");
    player.Tap("Right/Positive");
    player.UntilText("目前");
    player.Settle();
}

/// Past the age gate, the look at the daily bonuses that the shop gives before one subscribes, and the taps there.
Sample BonusPreview(std::string name, std::vector<std::string> taps)
{
    return Shot(std::move(name), [taps = std::move(taps)](Player& player) {
        UpToTheAgeCheck(player);
        player.Tap("Right/Positive");
        player.UntilControl("Preview");
        for (const std::string& control : taps)
        {
            player.Tap(control);
            player.Settle();
        }
    });
}

const SampleList samples{
    SceneSample(Name::GemShopScene, [] { App::Navigation::GemShop::ChangeScene(); }),
    Shot("GemShopPurchased",
         [](Player& player) {
             player.Open(Name::GemShopScene);
             player.Tap("NTD.30");
             player.Tap("ConfirmPurchase");
             player.UntilText("購買完成！寶石已經送達。");
             player.Settle();
         }),
    SceneSample(
        Name::MyBirthdayCombinedsaleTopScene, [] { App::Navigation::MyBirthdayCombinedsaleTop::ChangeScene(); },
        [](Player& player) {
            // The sale runs in the player's birth month.
            player.server.Edit([](Sandbox::Call& call) {
                const DateTime today = DateTime::FromUnixSeconds(call.now + Sandbox::TimeZoneOffset);
                call.player.birthday = fmt::format("{:02}{:02}", today.Month(), 1);
            });
            player.Open(Name::MyBirthdayCombinedsaleTopScene);
            player.UntilText("販售期間");
            player.Settle();
        }),
    SceneSample(Name::ScenarioSaleScene,
                [] { App::Navigation::ScenarioSale::ChangeScene({.combinedsaleCd = "scenario_1"}); }),
    // A set bought up: looked at, not bought.
    Shot("ScenarioSaleSoldOut",
         [](Player& player) {
             player.LogIn();
             player.server.Edit([](Sandbox::Call& call) { call.player.counts["bought/SIC_SCENARIO_1"] = 1; });
             App::Navigation::ScenarioSale::ChangeScene({.combinedsaleCd = "scenario_1"});
             player.Until(Name::ScenarioSaleScene);
             player.Tap("Set");
             player.UntilText("夜間書店・上篇");
             player.Settle();
         }),
    SceneSample(Name::StoryShopScene, [] { App::Navigation::StoryShop::ChangeScene("birthday"); }),
    SceneSample(Name::SubscriptionShopScene, [] { App::Navigation::SubscriptionShop::ChangeScene(); }),
    // The gate's second step: the birth month chosen, with the age it makes.
    Shot("SubscriptionAgeConfirm", UpToTheAgeCheck),
    // Nobody has had a bonus before subscribing: the history is empty.
    BonusPreview("SubscriberBonusPreview", {"Preview"}),
    BonusPreview("SubscriberBonusEmptyHistory", {"Preview", "領取紀錄"}),
    // The last question before the store, with the legal notice's button above its answers.
    Shot("SubscriptionConfirm",
         [](Player& player) {
             UpToTheAgeCheck(player);
             player.Tap("Right/Positive");
             player.UntilControl("Subscribe");
             SubscribeUpToTheLastQuestion(player);
             player.Settle();
         }),
    SceneSample(Name::MonthlySpecialShopScene, [] { App::Navigation::MonthlySpecialShop::ChangeScene(); }),
    // Nothing opens it: the shop shows the ordinances as a web page.
    Shot("SubscriptionOrdinances",
         [](Player& player) {
             using App::Shop::SubscriptionShop::Modal::OrdinancesModalContent;
             player.LogIn();
             const auto content = player.Place<OrdinancesModalContent>(OrdinancesModalContent::Make());
             content->Owner()->SetActive(false);
             auto& frame = App::Resolve<App::CommonModalController>();
             frame.SetupBegin(
                 App::ButtonLayout::None,
                 App::LanguageManager::Instance().LocalizeText("SUBSCRIPTION_SHOP_BEFORE_ORDINANCES_TITLE"),
                 {.showCloseButton = true});
             frame.SetupViewContent(App::ModalSize::Middle, content->Owner());
             frame.Show();
             player.Settle();
         }),
};

}
