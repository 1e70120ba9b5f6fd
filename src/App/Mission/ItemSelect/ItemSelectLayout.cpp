/*
 * Builds the widget tree of the item selection screen and stores its parts in the controller's
 * fields. Most behaviour is attached elsewhere: the tabs get their handlers in the controller's
 * Initialize, and the texts are filled by Reload. The three dialogs are handed to the
 * communicator, which sits on the same screen node.
 */
#include "App/Common/UI/UI.h"
#include "App/CommonUI/BuyItemModal/ItemShopListViewCell.h"
#include "App/CommonUI/BuyItemModal/ShopBuyItemModalControllers.h"
#include "App/CommonUI/EventBonus/EventBonusPopupController.h"
#include "App/CommonUI/OwnedItem/ItemBoxListViewCell.h"
#include "App/CommonUI/StoryWidgets/LovePointGauge.h"
#include "App/CommonUI/Theme/Theme.h"
#include "App/CommonUI/UseItemModal/UseItemModalController.h"
#include "App/Mission/ItemSelect/ItemSelectController.h"

namespace App::Mission::ItemSelect
{

using namespace Theme;

namespace
{

using Self = ItemSelectController;

// The whole picture is the button. Both fields belong to the cell, so each copy has its own image
// and click handler.
Node BannerCellLayout(ItemSelectBannerCell& c)
{
    return Tappable(RawPicture().Size(680, 170).Into(c.bannerImage))
        .Name("Banner")
        .Into(c.enterBannerSpecifySceneButton);
}

// Only creates the buttons; which one looks selected is decided by Reload.
Node Tabs(Self& c)
{
    return Row({.spacing = Space::S, .justify = Justify::Center},
               Unthrottled(Tab("ITEM_SELECT_TAB_USE").Name("UseTab")).Into(c.useTabButton),
               Unthrottled(Tab("ITEM_SELECT_TAB_BUY").Name("BuyTab")).Into(c.buyTabButton));
}

Node Gems(Self& c)
{
    // The slot is a reference to the controller's own field, so the value text created here is the
    // one Reload writes to.
    const auto amount = [](std::string_view captionKey, Ref<CommonText>& slot) {
        return Row({.spacing = Space::XS}, Icon("common_icon_dia", 36), Caption(captionKey), Value().Into(slot));
    };
    return Row({.spacing = Space::M, .align = Align::Center, .justify = Justify::Center},
               amount("ITEM_SELECT_FREE_GEM", c.freeGemText), amount("ITEM_SELECT_PAID_GEM", c.paidGemText),
               SmallButton("ITEM_SELECT_GEM_SHOP").Name("GemShop").OnClick(Bind(&c, &Self::GotoGemShop)));
}

}

Node ItemSelectLayout(Self& c)
{
    // The three cell templates are built inside scrollContent, next to where their copies will go.
    // They are not hidden here; Initialize does that after the first Reload.
    const Node rows = Column({.spacing = Space::S, .padding = {0, Space::XS}, .align = Align::Stretch})
                          .Name("Rows")
                          .Into(c.scrollContent)
                          .Add(Build(CommonUI::BuyItemModal::ItemShopCellLayout).Into(c.itemShopCell),
                               Build(CommonUI::OwnedItem::ItemBoxCellLayout).Into(c.itemBoxCell),
                               Build(BannerCellLayout).Into(c.itemSelectBannerCell));
    // Starts hidden and lies in a Stack with the scroll area. Reload shows it when the use tab has
    // no rows.
    const Node empty =
        Column({.justify = Justify::Center}, Icon("icon_item", 120).Alpha(0.5f), Caption("ITEM_SELECT_NO_ITEMS"))
            .Hidden()
            .Into(c.noItemsText);
    const Node gauge = CommonUI::LovePointGauge::Make().Hidden().Into(c.lovePointGauge);
    const Node panel = Panel(Tabs(c), Gems(c), gauge, Stack(ScrollArea(rows), empty).Grow()).Grow();
    // Kept in an array because each dialog is needed twice: to fill the communicator's field and
    // to join the screen. The indexes in both places must follow this order.
    const Node dialogs[] = {CommonUI::UseItemModal::UseItemModalController::Make(),
                            CommonUI::BuyItemModal::ConfirmShopBuyItemModalController::Make(),
                            CommonUI::EventBonus::EventBonusPopupController::Make()};
    // The communicator is created together with the screen, so c.communicator is filled before the
    // controller starts using it.
    return Screen(Backdrop::Paper, panel)
        .With<ItemSelectCommunicator>([&](ItemSelectCommunicator& communicator) {
            dialogs[0].Into(communicator.useItemModal);
            dialogs[1].Into(communicator.purchaseModal);
            dialogs[2].Into(communicator.bonusPopup);
        })
        .Into(c.communicator)
        .Add(dialogs[0], dialogs[1], dialogs[2]);
}

}
