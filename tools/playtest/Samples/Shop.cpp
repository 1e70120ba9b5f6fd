#include "App/Navigation/Shop.h"
#include "App/Common/Const/SceneConst.h"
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

const SampleList samples{
    SceneSample(App::SceneConst::Name::ShopScene, [] { App::Navigation::Shop::ChangeScene(); }),
    // The resident sets, listed one a row.
    InSaleShop("SetSaleList", {"Tabs/1"}),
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
