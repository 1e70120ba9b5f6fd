#include "App/Navigation/Shop.h"
#include "App/Common/Api/ApiModels.h"
#include "App/Common/Api/ApiRequestManager.h"
#include "App/Common/Api/Request/ShopRequests.h"
#include "App/Common/Const/SceneConst.h"
#include "App/Common/Manager/PackageDataManager.h"
#include "App/Common/ResourceDataRequest/TexturePackages.h"
#include "App/Common/UI/UI.h"
#include "App/Shop/Combinedsale/CombinedsalePurchaseController.h"
#include "App/Shop/CombinedsaleShop/CombinedsaleFinishController.h"
#include "App/Shop/CombinedsaleShop/CombinedsaleListViews.h"
#include "App/Shop/SubscriptionShop/SubscriptionLoginBonusController.h"
#include "tools/playtest/EventBonuses.h"
#include "tools/playtest/Samples.h"
#include "tools/playtest/SetOffers.h"

using namespace Playtest;

namespace
{

/// The home page's offer, and the taps that follow it.
Sample Offer(std::string name, std::vector<std::string> taps = {})
{
    return Shot(std::move(name), [taps = std::move(taps)](Player& player) {
        SetOffers offers(player);
        offers.Prepare();
        offers.ShowFirst();
        for (const std::string& control : taps)
        {
            player.UntilControl(control);
            player.Tap(control);
            player.Settle();
        }
    });
}

/// A subscriber who has had that many daily bonuses, shown the popup as the home page shows it.
Sample SubscriberBonus(std::string name, int bonusCount, bool isPreviewMode, std::vector<std::string> taps = {})
{
    return Shot(std::move(name), [=](Player& player) {
        player.LogIn();
        player.server.Edit([bonusCount](Sandbox::Call& call) {
            call.player.counts["subscription/active"] = 1;
            call.player.counts["subscription/bonus_count"] = bonusCount;
        });
        const auto popup = player.Place<App::Shop::SubscriptionLoginBonusController>(
            App::Shop::SubscriptionLoginBonusController::Make());
        popup->SetupAndShowPopup(/*isShowMonthlyBonus=*/true, isPreviewMode);
        player.Settle();
        for (const std::string& control : taps)
        {
            player.Tap(control);
            player.Settle();
        }
    });
}

/// The festival set of the sample game for gems, as the set-sale shop offers it.
Sample SetPurchase(std::string name, std::vector<std::string> taps = {})
{
    return Shot(std::move(name), [taps = std::move(taps)](Player& player) {
        using namespace App;
        using EventBonuses::Await;
        using Pictures = Common::ResourceDataRequest::PackageTextureShopCombinedsale;

        player.LogIn();
        auto& api = Resolve<ApiRequestManager>();
        Await(player, api.Request({.master = api.CreateMasterRequestData(
                                       {Api::MasterApiOf<Api::ShopCombinedsale>, Api::MasterApiOf<Api::PresentMst>})}));
        const auto sets = api.Get<Api::ShopCombinedsale>();
        const auto presents = api.Get<Api::PresentMst>();
        Await(player, Resolve<PackageDataManager>().LoadPackageCoroutine({Pictures::Kind}));
        Api::ShopListCombinedsale::Combinedsale::CombinedsaleItem item{
            .shop_item_cd = "SIC_SALE_1", .combinedsale_item_cd = "sale_1_1", .buy_count = 1, .buy_limit = 5};
        Await(player, Resolve<PackageDataManager>().FindPackage<Pictures>()->LoadThumbnail(
                          [&item](TexturePtr texture) { item.thumbnail = std::move(texture); }, "sale_1"));
        Api::ShopCombinedsale::Combinedsale::CombinedsaleItem mst =
            *sets.GetByCombinedsaleCd("sale_1")->GetCombinedsaleItemCd("sale_1_1");
        mst.one_time_limit_count = 10;
        Api::UserStatus status;
        status.point = 1000;
        status.point_free = 600;
        status.point_purchased = 400;
        const auto dialog =
            player.Place<Shop::CombinedsalePurchaseController>(Shop::CombinedsalePurchaseController::Make());
        dialog->Init(mst, item, presents, status, {});
        dialog->Show();
        player.Settle();
        for (const std::string& control : taps)
        {
            player.Tap(control);
            player.Settle();
        }
    });
}

/// Two sets of 300 gems bought, with 1,000 gems left.
void ShowGemFinish(Player& player)
{
    player.LogIn();
    App::Shop::CombinedsaleFinishController::MstItem mst{.item_name = "點燈套組", .point_price = 300};
    mst.present_list.emplace_back().description = "服裝「汐燈」";
    mst.special_story_list.emplace_back().description = "特別故事「燈下的約定」";
    const auto dialog =
        player.Place<App::Shop::CombinedsaleFinishController>(App::Shop::CombinedsaleFinishController::Make());
    dialog->Show(mst, 2, {.point = 1000}, {});
    player.Settle();
}

/// Stands in for the set-sale shop, noting what its cells ask for.
class SaleShop : public Component, public App::Shop::ICombinedsaleShop
{
public:
    void OnClickDetails(const App::Shop::CombinedsaleShop::MstItem&, const App::Shop::CombinedsaleShop::UserItem&,
                        const App::Shop::CombinedsaleShop::UserSet&) override
    {
    }
    void OnClickWatchAds(const App::Shop::CombinedsaleShop::MstItem&, const App::Shop::CombinedsaleShop::UserItem&,
                         const App::Shop::CombinedsaleShop::UserSet&) override
    {
    }
    void PlayTalk(const std::string&) override {}
    void OnNoteButton() override {}
};

/// Every ordinary set of the sample game, as a tab of the set-sale shop lists them.
void ShowSaleList(Player& player)
{
    using namespace App;
    using EventBonuses::Await;
    using Pictures = Common::ResourceDataRequest::PackageTextureShopCombinedsale;

    player.LogIn();
    auto& api = Resolve<ApiRequestManager>();
    Await(player, Api::CombinedSaleShopRequest().Request(Api::CombinedSaleShopRequest::SaleMstType::Normal));
    const auto master = api.Get<Api::ShopCombinedsale>();
    auto sets = api.Get<Api::ShopListCombinedsale>().combinedsale_list;
    Await(player, Resolve<PackageDataManager>().LoadPackageCoroutine({Pictures::Kind}));
    const auto pictures = Resolve<PackageDataManager>().FindPackage<Pictures>();
    for (auto& set : sets)
    {
        Await(player, pictures->LoadHeadline([&set](TexturePtr texture) { set.headline = std::move(texture); },
                                             set.combinedsale_cd));
        for (auto& item : set.combinedsale_item_list)
        {
            const auto* mst =
                master.GetByCombinedsaleCd(set.combinedsale_cd)->GetCombinedsaleItemCd(item.combinedsale_item_cd);
            Await(player, pictures->LoadThumbnail([&item](TexturePtr texture) { item.thumbnail = std::move(texture); },
                                                  mst->image_filename));
        }
    }
    const Node layer = Theme::Layer(SortOrder::ScreenOverlay)
                           .Add(Theme::Screen(Theme::Backdrop::Boutique, Shop::ScrollListViewController::Make()));
    const auto list = player.Place<Shop::ScrollListViewController>(layer);
    const auto shop = list->Owner()->AddComponent<SaleShop>();
    list->Init(master, sets, shop);
    player.Settle();
}

const SampleList samples{
    SceneSample(App::SceneConst::Name::ShopScene, [] { App::Navigation::Shop::ChangeScene(); }),
    Shot("SetSaleList", ShowSaleList),
    Shot("SetPurchaseFinish", ShowGemFinish),
    SetPurchase("SetPurchase"),
    SetPurchase("SetPurchaseCount", {"1 組"}),
    SubscriberBonus("SubscriberBonus", 8, false),
    SubscriberBonus("SubscriberBonusLoop", 22, false),
    SubscriberBonus("SubscriberBonusPreview", 8, true),
    SubscriberBonus("SubscriberBonusOtherSheet", 8, false, {"第三張"}),
    SubscriberBonus("SubscriberBonusHistory", 8, false, {"領取紀錄"}),
    SubscriberBonus("SubscriberBonusEmptyHistory", 0, false, {"領取紀錄"}),
    SubscriberBonus("SubscriberBonusMonthly", 8, false, {"關閉"}),
    Offer("SetOffer"),
    Offer("SetOfferStore", {"Right/Positive"}),
    Offer("SetOfferFinish", {"Right/Positive", SetOffers::Confirm}),
    Offer("SetOfferCancelled", {"Right/Positive", SetOffers::Cancel}),
};

}
