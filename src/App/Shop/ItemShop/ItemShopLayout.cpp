/*
 * Builds the node trees of the item shop's list and screen, and fills the root controller's
 * references on the way, which its code then uses without testing them.
 */
#include "App/Common/UI/UI.h"
#include "App/CommonUI/Theme/Lists.h"
#include "App/Shop/ItemShop/ItemShopRootController.h"

namespace App::Shop::ItemShop
{

using namespace Theme;

Node ItemShopListViewController::Make()
{
    return Build<ItemShopListViewController>(
        [](ItemShopListViewController& c) { return List(c, CommonUI::BuyItemModal::ItemShopCellLayout); });
}

Node ItemShopRootController::Make()
{
    return Build<ItemShopRootController>([](ItemShopRootController& c) {
        const Node points =
            Row({.spacing = Space::S, .padding = {Space::M, 0}}, PointDisplay().Grow().Into(c.freeGemDisplay),
                PointDisplay().Grow().Into(c.paidGemDisplay));
        // Shares a stack with the list and starts hidden; LoadData shows it when there are no
        // rows.
        const Node empty =
            Column({.justify = Justify::Center}, Icon("icon_item", 120).Alpha(0.5f), Caption("ITEM_SHOP_EMPTY"))
                .Hidden()
                .Into(c.emptyObject);
        const Node list = ItemShopListViewController::Make().Into(c.listViewController);
        // The communicator sits on the screen's node, and Initialize later passes it on to the
        // list.
        return Screen(Backdrop::Boutique, Column({.spacing = Space::S}, points, Stack(list, empty).Grow()).Grow())
            .With<ItemShopCommunicator>([](ItemShopCommunicator&) {})
            .Into(c.communicator)
            .Add(ConfirmShopBuyItemModalController::Make().Into(c.purchaseModal));
    });
}

}
