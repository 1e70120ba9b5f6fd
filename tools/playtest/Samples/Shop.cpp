#include "App/Navigation/Shop.h"
#include "App/Common/Api/ApiModels.h"
#include "App/Common/Api/ApiRequestManager.h"
#include "App/Common/Api/Request/ShopRequests.h"
#include "App/Common/Const/SceneConst.h"
#include "App/Common/Manager/PackageDataManager.h"
#include "App/Common/ResourceDataRequest/TexturePackages.h"
#include "App/Common/UI/UI.h"
#include "App/Shop/CombinedsaleShop/CombinedsaleListViews.h"
#include "tools/playtest/EventBonuses.h"
#include "tools/playtest/Home.h"
#include "tools/playtest/Samples.h"
#include "tools/playtest/SetOffers.h"

using namespace Playtest;

namespace
{

/// Taps those controls one after another.
void TapEach(Player& player, const std::vector<std::string>& controls)
{
    for (const std::string& control : controls)
    {
        player.Tap(control);
        player.Settle();
    }
}

/// The home page's offer on the next day's first visit, and the taps that follow it.
Sample Offer(std::string name, std::vector<std::string> taps = {})
{
    return Shot(std::move(name), [taps = std::move(taps)](Player& player) {
        HomeDaysLater(player, 1, "燈塔守夜禮包");
        TapEach(player, taps);
    });
}

/// A subscriber whose daily bonus of that number comes the next day, with this month's bonus not yet seen: the popup
/// as the home page shows it on that day's first visit.
Sample SubscriberBonus(std::string name, int bonusCount, std::vector<std::string> taps = {})
{
    return Shot(std::move(name), [=](Player& player) {
        HomeDaysLater(player, 1, "訂閱會員每日禮物", [bonusCount](Sandbox::Call& call) {
            call.player.counts["subscription/active"] = 1;
            call.player.counts["subscription/bonus_count"] = bonusCount - 1;
            call.player.counts["subscription/monthly_unseen"] = 1;
        });
        TapEach(player, taps);
    });
}

/// The set-sale shop from the home page, and the taps there: first a tab.
Sample InSaleShop(std::string name, std::vector<std::string> taps)
{
    return Shot(std::move(name), [taps = std::move(taps)](Player& player) {
        player.Open(App::SceneConst::Name::CombinedSaleShopScene);
        TapEach(player, taps);
    });
}

constexpr char FestivalSet[] = "sale_1_1/COMBINED_SALE_SHOP_DETAILS";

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
    InSaleShop("SetPurchase", {"Tabs/0", FestivalSet}),
    // The market's gold set, below the fold, sells three at a time.
    Shot("SetPurchaseCount",
         [](Player& player) {
             player.Open(App::SceneConst::Name::CombinedSaleShopScene);
             TapEach(player, {"Tabs/0"});
             player.Drag({375, 1000}, {375, 400});
             player.Settle();
             TapEach(player, {"sale_2_2/COMBINED_SALE_SHOP_DETAILS", "1 組"});
         }),
    InSaleShop("SetPurchaseFinish", {"Tabs/0", FestivalSet, "Right/Positive"}),
    SubscriberBonus("SubscriberBonus", 8),
    SubscriberBonus("SubscriberBonusLoop", 22),
    SubscriberBonus("SubscriberBonusOtherSheet", 8, {"第三張"}),
    SubscriberBonus("SubscriberBonusHistory", 8, {"領取紀錄"}),
    SubscriberBonus("SubscriberBonusMonthly", 8, {"關閉"}),
    Offer("SetOffer"),
    Offer("SetOfferStore", {"Right/Positive"}),
    Offer("SetOfferFinish", {"Right/Positive", SetOffers::Confirm}),
    Offer("SetOfferCancelled", {"Right/Positive", SetOffers::Cancel}),
};

}
