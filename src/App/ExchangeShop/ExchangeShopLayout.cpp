/*
 * Lays out the exchange shop screen and binds its widgets to the controllers' fields. Make builds
 * the exchange selector, the tools row, the hint and the list, then adds the modals beside them.
 * The Into calls fill the fields through which the controllers later set text and switch parts on
 * and off. Order matters where a controller is itself bound here, as it must be in place before
 * anything is bound into its own fields.
 */
#include "App/Common/UI/Modal/ListPickerModalController.h"
#include "App/Common/UI/UI.h"
#include "App/CommonUI/WebDialog/BasicWebViewModalController.h"
#include "App/Exchange/ExchangeFilterModalController.h"
#include "App/Exchange/ExchangeHistoryModalController.h"
#include "App/ExchangeShop/ExchangeShopSceneController.h"

namespace App::ExchangeShop
{

using namespace Theme;

namespace
{

Node CellLayout(ExchangeItemShopListViewCell& c)
{
    // Clock and time share one row bound as itemExchangeLimitParent, so Setup hides both at once
    // when a line has no end.
    const Node limit = Row({.spacing = Space::XS, .align = Align::Center}, Glyph("glyph_clock", 22),
                           Caption({}, {.size = TypeSize::Tiny, .color = Palette::Rose}).Into(c.itemExchangeLimitText))
                           .Into(c.itemExchangeLimitParent);
    const Node price =
        Row({.spacing = Space::XS, .align = Align::Center}, Icon("icon_exchange", 32), Value().Into(c.couponCountText));
    const Node text = Column({.spacing = Space::XS, .align = Align::Start}, Label().Into(c.itemTitle), price,
                             Caption({}, {.size = TypeSize::Tiny}).Into(c.limitCountText), limit)
                          .Grow();
    const Node row =
        Row({.spacing = Space::M, .padding = Space::S, .align = Align::Center}, Thumbnail(120).Into(c.thumbnailImage),
            text, SmallButton("EXCHANGE_SHOP_CELL_EXCHANGE", ButtonKind::Positive).Into(c.exchangeButton));
    // Stacked over the whole row and hidden until Setup finds no count left.
    const Node soldOut =
        Stack(Box(Palette::Scrim), Heading("EXCHANGE_SHOP_SOLD_OUT", {.color = Palette::Ivory})).Hidden();
    return Backed(Stack(row, soldOut.Into(c.soldOutObject)), PanelKind::Cell);
}

Node ListLayout(ExchangeItemShopListViewController& c)
{
    const Node cells = Column({.spacing = Space::S, .padding = Space::M}).Into(c.content);
    // The template is a child of content itself, which is why Rebuild spares it when clearing. It
    // stays hidden, and the copies are switched on one by one.
    cells.Add(Build(CellLayout).Hidden().Into(c.cellTemplate));
    // Shares a stack with the scroll area, so it can appear over the empty list without shifting
    // the layout.
    const Node empty = Column({.justify = Justify::Center}, Icon("icon_exchange", 120).Alpha(0.5f),
                              Caption("EXCHANGE_SHOP_LIST_EMPTY"))
                           .Hidden()
                           .Into(c.attentionText);
    return Stack(ScrollArea(cells), empty).Grow();
}

}

Node ExchangeShopSceneController::Make()
{
    return Build<ExchangeShopSceneController>([](ExchangeShopSceneController& c) {
        // Made first because the node is used twice: its controller is bound to the list, and the
        // node itself joins the screen at the end.
        const Node picker = Exchange::ExchangeExecModalController::Make();
        const Node select =
            CellButton(Row({.spacing = Space::S, .padding = Space::M, .align = Align::Center},
                           Icon("icon_exchange", 64),
                           Column({.spacing = Space::XS, .align = Align::Start}, Heading().Into(c.selectButtonText),
                                  Caption({}, {.color = Palette::Muted}).Into(c.endTimeText))
                               .Grow(),
                           Glyph("glyph_down", 32)))
                .Name("ExchangeSelect")
                .OnClick(Bind(&c, &ExchangeShopSceneController::ShowExchangeItem));
        const Node list = Build(ListLayout).Into(c.listController);
        // Has to come after the list is built and before the tools row, which reaches through
        // listController and exchangeExecModal to bind couponText.
        picker.Into(c.listController->exchangeExecModal);
        // Bound as one piece so that the scene can hide the coupon count and both buttons until an
        // exchange is viewed.
        const Node tools = Row({.spacing = Space::S, .padding = {Space::M, 0}, .align = Align::Center},
                               Icon("icon_exchange", 40), Label("EXCHANGE_SHOP_COUPON_HAVE"),
                               Value().Into(c.listController->exchangeExecModal->couponText).Grow(),
                               SmallButton("EXCHANGE_SHOP_FILTER_BUTTON")
                                   .Name("Filter")
                                   .OnClick(Bind(&c, &ExchangeShopSceneController::ShowExchangeFilter)),
                               SmallButton("EXCHANGE_SHOP_HISTORY_BUTTON")
                                   .Name("History")
                                   .OnClick(Bind(&c, &ExchangeShopSceneController::ShowExchangeHistory)))
                               .Into(c.listTopView);
        // Stands in for the tools and the list until View swaps them.
        const Node hint = Panel(Column({.spacing = Space::M, .padding = Space::L, .align = Align::Center},
                                       Icon("icon_exchange", 120), Body("EXCHANGE_SHOP_CHOOSE_HINT")))
                              .Into(c.chooseHint);
        return Screen(Backdrop::Harbour, Column({.spacing = Space::S}, Panel(select), tools, hint,
                                                Stack(list).Grow().Into(c.listBottomView))
                                             .Grow())
            .Add(picker, ListPicker().Into(c.listPicker), BasicWebViewModalController::Make().Into(c.webViewModal),
                 Exchange::ExchangeFilterModalController::Make().Into(c.filterModal),
                 Exchange::ExchangeHistoryModalController::Make().Into(c.historyModal));
    });
}

}
