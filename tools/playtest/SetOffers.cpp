/*
 * Loads the records behind a player's set offers, hands them to a controller and plays the first
 * offer due. The constructor logs in, so the requests in Prepare go out for a logged-in player.
 * Prepare must come before ShowFirst, which works on the controller that Prepare stores.
 */
#include "tools/playtest/SetOffers.h"

#include "App/Common/Api/ApiModels.h"
#include "App/Common/Api/ApiRequestManager.h"
#include "App/Common/UI/UI.h"
#include "tools/playtest/EventBonuses.h"

namespace Playtest
{

using namespace App;
using EventBonuses::Await;
using Shop::MyPageSetOfferController;

SetOffers::SetOffers(Player& player) : player(player)
{
    player.LogIn();
}

Ref<MyPageSetOfferController> SetOffers::Prepare()
{
    auto& api = Resolve<ApiRequestManager>();
    api.AllRemoveCache();
    using namespace Api;
    // The page's own load asks for much more; these are what its offers read.
    Await(
        player,
        api.Request({.master = api.CreateMasterRequestData({MasterApiOf<ShopCombinedsale>, MasterApiOf<PresentMst>})}));
    const ShopCombinedsale sets = api.Get<ShopCombinedsale>();
    const PresentMst presents = api.Get<PresentMst>();
    Await(player,
          api.Request({.user = api.CreateUserForceRequestData({UserApiOf<UserMypage>, UserApiOf<UserStatus>})}));
    controller = player.Place<MyPageSetOfferController>(MyPageSetOfferController::Make());
    controller->SetData(api.Get<UserMypage>(), sets, presents, api.Get<UserStatus>());
    Await(player, controller->InitializePurchase());
    player.Settle();
    return controller;
}

bool SetOffers::ShowFirst()
{
    const std::vector<int> offers = controller->OffersToShow(Resolve<ApiRequestManager>().Timestamp());
    // With no offer due, no routine starts and goOnCount keeps its value.
    if (offers.empty())
        return false;
    // The callback holds its own share of the counter, so the count stays valid even if the
    // routine outlives this object.
    controller->StartRoutine(controller->ShowOffer(offers.front(), Resolve<ApiRequestManager>().Timestamp(),
                                                   [count = goOnCount] { ++*count; }));
    player.Settle();
    return true;
}

}
