#include "App/Common/UI/Modal/ListPickerModalController.h"
#include "App/Common/UI/UI.h"
#include "App/CommonUI/BuyItemModal/ShopBuyItemModalControllers.h"

namespace App::CommonUI::BuyItemModal
{

using namespace Theme;
using ItemDialog::ChangeList;

namespace
{

Node Balance(Ref<PointDisplayController>& slot)
{
    return PointDisplay().Grow().Hidden().Into(slot);
}

Node ConfirmLayout(ConfirmShopBuyItemModalContent& c)
{
    const Node detail =
        Column({.spacing = Space::S}, Thumbnail(200).Into(c.thumbnailImage), Heading().Into(c.itemNameText), Divider(),
               Body({}, {.size = 26}).Into(c.itemDescriptionText));
    return DialogContent(Row({.spacing = Space::S}, Balance(c.freeGemDisplay), Balance(c.paidGemDisplay),
                             Balance(c.totalGemDisplay), Balance(c.goldDisplay)),
                         detail.Into(c.itemDetailObj),
                         Caption({}, {.color = Palette::Warning}).Into(c.limitDiscriptionText),
                         ItemDialog::CountRow("ITEM_DIALOG_BUY_COUNT", c.numButton).Into(c.pickerButtonObj),
                         ChangeList::Make().Into(c.changes));
}

Node CompleteLayout(CompleteShopBuyItemModalContent& c)
{
    return DialogContent(Icon("icon_shop", 140), Body("ITEM_SHOP_COMPLETE_MESSAGE"), Divider(),
                         ChangeList::Make().Into(c.changes));
}

}

Node CompleteShopBuyItemModalController::Make()
{
    return Build<CompleteShopBuyItemModalController>(
        [](auto& c) { return Node().Template(c.contentTemplate, Build(CompleteLayout)); });
}

Node ConfirmShopBuyItemModalController::Make()
{
    return Build<ConfirmShopBuyItemModalController>([](auto& c) {
        return Node()
            .Add(ListPicker().Into(c.listPicker), TokushohoPopupController::Make().Into(c.tokushohoPopup),
                 CompleteShopBuyItemModalController::Make().Into(c.completeModal))
            .Template(c.contentTemplate, Build(ConfirmLayout));
    });
}

}
