/*
 * Declares the widget trees of the two set dialogs and ties their nodes to the fields that the
 * controllers fill later. Each Make builds a controller whose dialog body is a template, and the
 * controller passes that template to SetupViewContent whenever it sets up its frame. Most texts
 * start empty here, because the controllers write them for the set at hand.
 */
#include "App/Common/UI/Modal/ListPickerModalController.h"
#include "App/Common/UI/Popup/TokushohoPopupController.h"
#include "App/Common/UI/UI.h"
#include "App/CommonUI/ItemDialog/ItemContents.h"
#include "App/CommonUI/Widgets/PointDisplayController.h"
#include "App/Shop/Combinedsale/CombinedsalePurchaseController.h"
#include "App/Shop/Combinedsale/CombinedsaleSpecialPurchaseController.h"

namespace App::Shop::Combinedsale
{

using namespace Theme;

namespace
{

// The description takes the height that is left over, so long contents scroll while the header row
// stays in place.
Node SpecialContentLayout(CombinedsaleSpecialPurchaseModalContent& c)
{
    return DialogContent(Row({.spacing = Space::M}, Thumbnail(200).Into(c.thumbnail),
                             Column({.spacing = Space::XS}, Heading().Into(c.itemName),
                                    Body({}, {.size = TypeSize::Caption, .color = Palette::Muted}).Into(c.subTitleText),
                                    Caption({}, {.color = Palette::Rose}).Into(c.remainTimeText),
                                    Caption({}, {.color = Palette::Warning}).Into(c.limitText))
                                 .Grow()),
                         Divider(),
                         ScrollArea(Body({}, {.align = TextAnchor::UpperLeft}).Into(c.description))
                             .Grow()
                             .Into(c.descriptionScrollView));
}

Node PurchaseContentLayout(CombinedsalePurchaseModalContent& c)
{
    // Free and paid gems get a display each, since they are separate balances of the player.
    const Node gems = Row({.spacing = Space::S}, PointDisplay().Grow().Into(c.freeGemDisplay),
                          PointDisplay().Grow().Into(c.paidGemDisplay));
    // The one button is bound twice, as numButton for its clicks and as numButtonText for its
    // label, which ChangeNum rewrites with the chosen count.
    const Node count =
        Row({.spacing = Space::M, .align = Align::Center}, Label("COMBINED_SALE_SHOP_PURCHASE_SET_COUNT").Grow(),
            Button("COMBINED_SALE_SHOP_PURCHASE_SET_COUNT_SELECT", {.kind = ButtonKind::Sub})
                .Into(c.numButton)
                .Into(c.numButtonText));
    // Both the gem row and the gold display are built; SetupGemGold then shows the one that
    // matches the currency. The whole body is bound to rectTransform so that the sold-out form can
    // set its minimum height.
    return DialogContent(gems.Into(c.gemObject), PointDisplay().Into(c.goldObject).Into(c.goldDisplay),
                         Row({.spacing = Space::M}, Thumbnail(180).Into(c.thumbnail),
                             Column({.spacing = Space::XS}, Heading().Into(c.itemName),
                                    Caption({}, {.color = Palette::Warning}).Into(c.limitText),
                                    Caption({}, {.color = Palette::Rose}).Into(c.attention))
                                 .Grow()),
                         Divider(),
                         ScrollArea(Body({}, {.align = TextAnchor::UpperLeft}).Into(c.description))
                             .Height(300)
                             .Into(c.descriptionScrollView),
                         count.Into(c.numButtonObject))
        .With(c.rectTransform);
}

}

// The picker and the legal notice popup sit beside the template, not in it, so they belong to the
// controller and not to one instance of the content.
Node CombinedsalePurchaseController::Make()
{
    return Build<CombinedsalePurchaseController>([](auto& c) {
        return Node()
            .Add(ListPicker().Into(c.listPickerModalController),
                 Common::UI::TokushohoPopupController::Make().Into(c.tokushohoPopupController))
            .Template(c.contentTemplate, Build(PurchaseContentLayout));
    });
}

Node CombinedsaleSpecialPurchaseController::Make()
{
    return Build<CombinedsaleSpecialPurchaseController>(
        [](auto& c) { return Node().Template(c.contentTemplate, Build(SpecialContentLayout)); });
}

}
