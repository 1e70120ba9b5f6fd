/*
 * Builds the subscription shop's page: one view for before the purchase, one for after it, and a
 * contact link below both. The views are separate columns in the same scroll area, each handed to
 * the root controller as one object so that it can be switched as a whole. Buttons do nothing here
 * beyond calling the controller's handlers. The popups and flows those handlers may need are
 * created along with the screen and handed over as references.
 */
#include "App/Common/UI/Popup/TokushohoPopupController.h"
#include "App/Common/UI/UI.h"
#include "App/CommonUI/TermsOfService/TermsOfServiceManager.h"
#include "App/Shop/Compliance/MinorsController.h"
#include "App/Shop/SubscriptionShop/SubscriptionLoginBonusController.h"
#include "App/Shop/SubscriptionShop/SubscriptionShopRootController.h"

namespace App::Shop::SubscriptionShop
{

using namespace Theme;

namespace
{

using Self = SubscriptionShopRootController;

// The name labels the node and the key picks the button's text. Both have the same type, so
// swapping them still compiles. The handler has to be a method of the root controller without
// arguments.
Node Link(std::string_view name, std::string_view key, Self& c, void (Self::*handler)())
{
    return SmallButton(key).Name(std::string(name)).OnClick(Bind(&c, handler));
}

Node BeforeView(Self& c)
{
    // The description and the purchase button are built without text, and the controller gets a
    // reference to each. Neither this view nor the other is hidden here, so both stand on the page
    // until one is switched off.
    return Column(
               {.spacing = Space::L, .align = Align::Center},
               Panel(PanelKind::Ornate,
                     Column({.spacing = Space::M, .padding = Space::L, .align = Align::Center}, Icon("icon_login", 120),
                            Heading("SUBSCRIPTION_SHOP_BEFORE_HEADLINE"), Paragraph().Into(c._beforeDescriptionText))),
               Button({}, ButtonKind::Positive)
                   .Name("Subscribe")
                   .OnClick(Bind(&c, &Self::OnClickBilllingButton))
                   .Into(c._purchaseButton),
               Row({.spacing = Space::S},
                   Link("Preview", "SUBSCRIPTION_SHOP_BEFORE_DAILY_BONUS_BUTTON", c,
                        &Self::OnClickDailyBonusPreviewButton),
                   Link("Terms", "SUBSCRIPTION_SHOP_TERMS_OF_SERVICE_TITLE", c, &Self::OnClickTermsOfServiceButton)),
               Row({.spacing = Space::S},
                   Link("Ordinances", "SUBSCRIPTION_SHOP_BEFORE_ORDINANCES_TITLE", c, &Self::OnClickOrdinancesButton),
                   Link("Tokushoho", "TOKUSHOHO_BUTTON", c, &Self::OnClickTokushohoPopup)))
        .Into(c._purchaseBeforeObject);
}

Node AfterView(Self& c)
{
    return Column({.spacing = Space::L, .align = Align::Center},
                  Panel(PanelKind::Ornate,
                        Column({.spacing = Space::M, .padding = Space::L, .align = Align::Center},
                               Icon("icon_login", 120), Heading("SUBSCRIPTION_SHOP_AFTER_HEADLINE"),
                               Body().Into(c._purchaseDateStartText), Body().Into(c._purchaseDateEndText),
                               Caption({}, {.color = Palette::Muted}).Into(c._afterNoticeText))),
                  Button("SUBSCRIPTION_SHOP_AFTER_DAILY_BONUS_BUTTON", ButtonKind::Positive)
                      .Name("DailyBonus")
                      .OnClick(Bind(&c, &Self::OnClickDailyBonusCheckButton)),
                  Link("ContinuationBonus", "SUBSCRIPTION_SHOP_AFTER_PURCHASE_CONTINUATION_BONUS_CHECK_TITLE", c,
                       &Self::OnClickContinuationBonusCheckButton))
        .Into(c._purchaseAfterObject);
}

}

Node SubscriptionShopRootController::Make()
{
    return Build<Self>([](Self& c) {
        // C++ leaves the order in which these arguments are built open. That does no harm, as the
        // two views fill different fields of the controller.
        const Node page =
            Column({.spacing = Space::L, .padding = Space::L, .align = Align::Center}, BeforeView(c), AfterView(c),
                   Link("Contact", "CONFIG_HELP_BUTTON_CONTACTUS", c, &Self::OnClickContactUsButton));
        // The helpers are added to the screen rather than to the page, so the scroll area holds
        // just the views and the contact link.
        return Screen(Backdrop::Boutique, ScrollArea(page).Grow())
            .Add(SubscriptionLoginBonusController::Make().Into(c._subscriptionLoginBonusController),
                 CommonUI::TermsOfService::TermsOfServiceManager::Make().Into(c._termsOfServiceManager),
                 BasicWebViewModalController::Make().Into(c._basicWebViewModalController),
                 Common::UI::TokushohoPopupController::Make().Into(c.tokushohoPopupController),
                 Compliance::MinorsController::Make().Into(c._minorsDialog), StorePurchaseFlow::Make().Into(c.flow));
    });
}

}
