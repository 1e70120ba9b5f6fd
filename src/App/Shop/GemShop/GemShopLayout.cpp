/*
 * Builds the gem shop's screen: a scrolling page with the balances, a message, the web payment
 * panel, the product grid and the notices, and beside it the dialogs and the purchase flow. The
 * small functions each build one part and fill refs of the controller or the cell through Into.
 * Products are not laid out one by one; the grid gets CellLayout as its template, and
 * GemGridViewCell::init later fills a cell and chooses which of its parts are visible.
 */
#include "App/Common/UI/UI.h"
#include "App/CommonUI/WebDialog/BasicWebViewModalController.h"
#include "App/CommonUI/Widgets/PointDisplayController.h"
#include "App/Shop/GemShop/GemShopRootController.h"
#include "App/Shop/GemShop/GemValueChangeViewer.h"

namespace App::Shop::GemShop
{

using namespace Theme;

namespace
{

using Key = GemShopRootController::LocalizeKey;

constexpr float ProductPicture = 150;
constexpr float BuyButtonWidth = 240;
constexpr float PresentButtonWidth = 150;

// Lays out the normal and the sale parts together, with both buy buttons. Texts that depend on the
// product start empty, and init sets them.
Node CellLayout(GemGridViewCell& c)
{
    // The sale tag lies over the picture, and its negative offset moves it from the top left
    // corner. The stack has the same size as the thumbnail.
    const Node picture = Stack(Thumbnail(ProductPicture).Into(c.image),
                               Tag("GEM_SHOP_SALE_TAG").Anchor(Corner::TopLeft, {-8, -8}).Into(c.saleLabel))
                             .Size(ProductPicture);
    // The title and the details share one column in saleTitleObject, so init shows or hides them
    // with a single call.
    const Node saleTitle =
        Column({.spacing = Space::XS, .align = Align::Center},
               Heading({}, {.color = Palette::Rose, .align = TextAnchor::MiddleCenter}).Into(c.saleTitleText),
               Caption({}, {.align = TextAnchor::MiddleCenter}).Into(c.saleGemDetailsText))
            .Into(c.saleTitleObject);
    // The picture and the button are separate refs, but init gives both the same visibility and
    // handler.
    const Node bonus =
        Row({.spacing = Space::XS, .align = Align::Center},
            IconButton("icon_present").Name("PresentPicture").Into(c.presentImageButton),
            SmallButton("GEM_SHOP_PRESENT_BUTTON").Width(PresentButtonWidth).Name("Presents").Into(c.presentButton));
    // The normal title and the sale title are neighbours because init shows just one of them, so
    // either appears in the same place under the picture. The same holds for the two buy buttons.
    // The remaining count has a row of its own, since init switches that row and not the text.
    return Panel(
        PanelKind::Cell,
        Column({.spacing = Space::S, .padding = Space::S, .align = Align::Center}, picture,
               Heading({}, {.align = TextAnchor::MiddleCenter}).Into(c.titleText), saleTitle,
               Caption({}, {.color = Palette::Muted, .align = TextAnchor::MiddleCenter}).Into(c.saleTimeText),
               Row(Caption({}, {.color = Palette::Rose}).Into(c.remainingCountText)).Into(c.remainingCountLabel),
               Button({}, ButtonKind::Positive).Width(BuyButtonWidth).Name("Buy").Into(c.buyButtonA),
               Button({}, ButtonKind::Sub).Width(BuyButtonWidth).Name("Purchased").Into(c.buyButtonB), bonus));
}

// Both displays grow, so the free and the paid balance share the width of the row.
Node Balances(GemShopRootController& c)
{
    return Row({.spacing = Space::M}, PointDisplay().Grow().Into(c.freeGemDisplay),
               PointDisplay().Grow().Into(c.paidGemDisplay));
}

// The ref takes the whole panel, so its message and button can be switched together.
Node WebPaymentPanel(GemShopRootController& c)
{
    return Panel(PanelKind::Ornate, Column({.spacing = Space::M, .padding = Space::L, .align = Align::Center},
                                           Paragraph("GEM_SHOP_WEB_PAYMENT_MESSAGE"),
                                           Button("GEM_SHOP_WEB_PAYMENT_BUTTON")
                                               .Name("WebPayment")
                                               .OnClick(Bind(&c, &GemShopRootController::OnClickGoMycardShopButton))))
        .Into(c.webPaymentPanel);
}

Node Notices(GemShopRootController& c)
{
    return Row({.spacing = Space::M},
               SmallButton(Key::TermsTitle).Name("Terms").OnClick(Bind(&c, &GemShopRootController::OnClickTermsButton)),
               SmallButton(Key::NotationTitle)
                   .Name("Notation")
                   .OnClick(Bind(&c, &GemShopRootController::OnClickNotationButton)));
}

}

Node GemShopRootController::Make()
{
    return Build<GemShopRootController>([](GemShopRootController& c) {
        // Into and Template fill two different refs: the grid itself and the template for its
        // cells.
        const Node grid =
            Grid({.columns = 2, .spacing = Space::M}).Into(c.grid).Template(c.cellTemplate, Build(CellLayout));
        const Node page = Column({.spacing = Space::L, .padding = Space::M, .align = Align::Center}, Balances(c),
                                 Paragraph().Into(c.messageText), WebPaymentPanel(c), grid, Notices(c));
        // The dialogs and the flow are added to the screen and not to the page, which keeps them
        // out of the scrolling column.
        return Screen(Backdrop::Boutique, ScrollArea(page).Grow())
            .Add(GemValueChangeViewer::Make().Into(c.gemValueChangeViewer),
                 BasicWebViewModalController::Make().Into(c.webViewModal),
                 GemPresentListModalController::Make().Into(c.presentListModal),
                 StorePurchaseFlow::Make().Into(c.flow));
    });
}

}
