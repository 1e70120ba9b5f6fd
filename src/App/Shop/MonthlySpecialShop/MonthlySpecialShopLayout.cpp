/*
 * Builds the node tree of the pass screen and hands its widgets to the controller. Into fills the
 * fields that Init later writes to or switches on and off, so a widget dropped here would leave
 * its field unset. The description and remaining-time texts are built empty and get their words in
 * Init, while the buttons take language keys at once. The purchase flow is added beside the
 * scrolling content, as part of the same tree.
 */
#include "App/Common/UI/UI.h"
#include "App/Shop/MonthlySpecialShop/MonthlySpecialShopRootController.h"

namespace App::Shop::MonthlySpecialShop
{

using namespace Theme;

namespace
{

using Key = MonthlySpecialShopRootController::LocalizeKey;

Node PassPanel(MonthlySpecialShopRootController& c)
{
    return Panel(
        PanelKind::Ornate,
        Column({.spacing = Space::M, .padding = Space::L, .align = Align::Center}, Icon("common_icon_dia", 120),
               Heading({}, {.align = TextAnchor::MiddleCenter}).Into(c.descriptionTitleText),
               Paragraph().Into(c.descriptionText),
               Heading({}, {.color = Palette::Rose, .align = TextAnchor::MiddleCenter}).Into(c.remainTimeText)));
}

// The four buttons for the purchase state are all built; Init then activates at most one of the
// first two and hides the other two. Only the purchase button among them has a click handler, the
// Sub ones just show a state.
Node PassButtons(MonthlySpecialShopRootController& c)
{
    return Column({.spacing = Space::M, .align = Align::Center},
                  Button(Key::PurchaseButton)
                      .Name("Purchase")
                      .OnClick(Bind(&c, &MonthlySpecialShopRootController::OnClickBilllingButton))
                      .Into(c.purchaseButton),
                  Button(Key::PurchasedButton, ButtonKind::Sub).Name("Purchased").Into(c.purchasedButton),
                  Button(Key::PurchasedOtherButton, ButtonKind::Sub).Into(c.purchasedOtherButton),
                  Button(Key::NoPurchaseInfoButton, ButtonKind::Sub).Into(c.noPurchaseInfoButton),
                  Row({.spacing = Space::M},
                      SmallButton(Key::NoticeButton)
                          .Name("Notice")
                          .OnClick(Bind(&c, &MonthlySpecialShopRootController::OnClickNoticeButton)),
                      SmallButton("CONFIG_HELP_BUTTON_CONTACTUS")
                          .Name("Contact")
                          .OnClick(Bind(&c, &MonthlySpecialShopRootController::OnClickContactButton))));
}

}

Node MonthlySpecialShopRootController::Make()
{
    return Build<MonthlySpecialShopRootController>([](MonthlySpecialShopRootController& c) {
        return Screen(Backdrop::Boutique,
                      ScrollArea(Column({.spacing = Space::XL, .padding = Space::L}, PassPanel(c), PassButtons(c))))
            .Add(StorePurchaseFlow::Make().Into(c.flow));
    });
}

}
