#pragma once

#include "App/Shop/SetOffer/MyPageSetOfferController.h"
#include "tools/playtest/Player.h"

namespace Playtest
{

/// Stands in for the home page around its set offers: it loads the page's records as the page does, prepares the
/// store for the offers, and runs the steps of the popup queue that show them.
class SetOffers
{
public:
    /// The store's sheet, and its answers.
    static constexpr char Sheet[] = "PurchaseSheet";
    static constexpr char Confirm[] = "ConfirmPurchase";
    static constexpr char Cancel[] = "CancelPurchase";

    /// Logs in.
    explicit SetOffers(Player& player);

    /// Loads and prepares the store; a purchase left unconfirmed is relayed now.
    Ref<App::Shop::MyPageSetOfferController> Prepare();
    /// The first offer that the queue shows; false when it shows none.
    bool ShowFirst();

    /// How many times the queue was told to go on.
    const std::shared_ptr<int> goOnCount = std::make_shared<int>(0);

private:
    Player& player;
    Ref<App::Shop::MyPageSetOfferController> controller;
};

}
