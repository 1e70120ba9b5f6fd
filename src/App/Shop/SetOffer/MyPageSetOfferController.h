#pragma once

#include "App/Shop/Combinedsale/CombinedsaleSpecialPurchaseController.h"
#include "App/Shop/StorePurchase/StorePurchaseFlow.h"

namespace App::Shop::SetOffer
{

/// The personal sets that the home page offers for real money, and their purchase through the store.
///
/// The home page puts `Make()` into its layout and, on each visit: `SetData` with what it loaded; `InitializePurchase`
/// at the step of its start that prepares the store; then one step of its popup queue for each index of
/// `OffersToShow`, which runs `ShowOffer`. A purchase that the store hands over unconfirmed is relayed as soon as the
/// store is prepared.
class MyPageSetOfferController : public Component
{
public:
    using MypageItem = Api::UserMypage::PopupPromoteCombinedsaleItem;
    using MstItem = Api::ShopCombinedsale::Combinedsale::CombinedsaleItem;

    static Node Make();

    /// The visit's records: "user/mypage", the set master, the present master and the player's status.
    void SetData(Api::UserMypage mypage, Api::ShopCombinedsale shopCombinedsale, Api::PresentMst presentMst,
                 Api::UserStatus userStatus);
    /// Prepares the store for every offer of the visit. Does nothing where the deployment pays on the web.
    Routine InitializePurchase();
    /// The offers of this visit that the queue shows, as indices of `popup_promote_combinedsale`: those sold through
    /// the store, all of them on the first visit of the server's day, none when payment is on the web. `now` is the
    /// server time of the home page's load.
    std::vector<int> OffersToShow(std::int64_t now) const;
    /// One step of the queue: shows the offer and notes the day's showing. It ends, and runs `next`, when the queue may
    /// go on: the player said no, cancelled at the store, or found the set sold out. A purchase or a failure re-enters
    /// the home page instead.
    Routine ShowOffer(int index, std::int64_t now, Action next = {});
    /// The offer's buy button; the queue always passes count 1.
    void OnClickPurchaseButton(const MstItem& combinedsaleItemMst, const MypageItem& offer, int count);

    Ref<StorePurchaseFlow> flow;
    Ref<CombinedsaleSpecialPurchaseController> offerDialog;

private:
    const MstItem* MasterOf(const MypageItem& offer) const;
    Routine LoadThumbnail(int index);
    void GoOn();

    Inject<PackageDataManager> packages;
    Inject<ICommonUIManager> ui;

    Api::UserMypage mypage;
    Api::ShopCombinedsale shopCombinedsale;
    Api::PresentMst presentMst;
    Api::UserStatus userStatus;
    Action next;
};

}

namespace App::Shop
{
using SetOffer::MyPageSetOfferController;
}
