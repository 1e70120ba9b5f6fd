#include "App/Common/UI/UI.h"
#include "App/Shop/SubscriptionShop/SubscriptionLoginBonusController.h"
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

const SampleList samples{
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
