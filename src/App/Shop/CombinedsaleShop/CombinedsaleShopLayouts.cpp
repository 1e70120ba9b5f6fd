/*
 * Lays out the finish modal's content and the shop's list, block and cell views, binding their
 * nodes to the fields that the controllers fill. Blocks and cells are templates, built hidden and
 * copied once for each set or item shown. Limited and unlimited cells share one layout function
 * and differ in their time caption. Where alternatives share a stack, such as gem and gold prices,
 * the controller must leave only the fitting one visible.
 */
#include "App/Common/UI/UI.h"
#include "App/CommonUI/ItemDialog/ItemContents.h"
#include "App/Shop/CombinedsaleShop/CombinedsaleFinishController.h"
#include "App/Shop/CombinedsaleShop/CombinedsaleListViews.h"

namespace App::Shop::CombinedsaleShop
{

using namespace Theme;

namespace
{

// The texts are built empty; CombinedsaleFinishController::Setup writes the message and hides the
// warning each time it instantiates this content.
Node FinishContentLayout(CombinedsaleFinishModalContent& c)
{
    return DialogContent(Icon("icon_shop", 140), Body({}, {.align = TextAnchor::MiddleCenter}).Into(c.messageText),
                         Caption({}, {.color = Palette::Warning}).Into(c.attentionText),
                         CommonUI::ItemDialog::ChangeList::Make().Into(c.changes));
}

}

// The controller's own node is empty. It holds just the template, which is instantiated inside the
// modal frame.
Node CombinedsaleFinishController::Make()
{
    return Build<CombinedsaleFinishController>(
        [](auto& c) { return Node().Template(c.contentTemplate, Build(FinishContentLayout)); });
}

}

namespace App::Shop::CombinedsaleShop
{

namespace
{

Node PriceLayout(PriceContent& c, std::string_view icon)
{
    const Node discount = Row({.spacing = Space::XS, .align = Align::Center},
                              Caption({}, {.color = Palette::Muted}).Into(c.unDiscountedPrice), Glyph("glyph_next", 20),
                              Value().Into(c.discountedPrice));
    // The icon sits outside both price views, so it shows with either one. The plain price is a
    // single node bound twice, as the object to switch and as the text to write.
    return Row({.spacing = Space::XS, .align = Align::Center, .justify = Justify::Center}, Icon(icon, 34),
               discount.Into(c.discountObject), Value().Into(c.normalObject).Into(c.price));
}

Node GridCellLayout(ItemCellController& c, bool isLimited)
{
    // Both currencies occupy the same place at a fixed height, so a cell keeps its height when
    // SetupPrice hides one or both of them.
    const Node prices = Stack(Build<PriceContent>([](PriceContent& p) {
                                  return PriceLayout(p, "common_icon_dia");
                              }).Into(c.pointPriceContent),
                              Build<PriceContent>([](PriceContent& p) {
                                  return PriceLayout(p, "common_icon_point");
                              }).Into(c.goldPriceContent))
                            .Height(44);
    const Node badges = Stack(Tag({}).Into(c.pointSaleBonusObject).Into(c.pointSaleBonusText),
                              Tag({}).Into(c.goldSaleBonusObject).Into(c.goldSaleBonusText));
    // The unlimited cell gets an empty node of no height and leaves limitTime unbound, which is
    // why ItemCellController::Init tests that field.
    const Node limit =
        isLimited ? Caption({}, {.size = TypeSize::Tiny, .color = Palette::Rose}).Into(c.limitTime) : Node().Height(0);
    const Node face = Column(
        {.spacing = Space::XS, .padding = Space::S},
        Stack(Picture("shape_glow").Tint(Palette::Gold).Hidden().Into(c.freeSaleBg), Thumbnail(150).Into(c.thumbnail))
            .Size(150),
        Label({}, {.align = TextAnchor::MiddleCenter}).Into(c.itemName), prices, badges, limit,
        Caption({}, {.size = TypeSize::Tiny}).Into(c.itemCount),
        Stack(SmallButton("COMBINED_SALE_SHOP_DETAILS", ButtonKind::Positive).Into(c.button),
              SmallButton("COMBINED_SALE_SHOP_WATCH_ADS", ButtonKind::Ads).Hidden().Into(c.watchAdsButton)));
    // Stacked after the face, so the scrim and heading cover the whole cell once Init finds the
    // limit reached.
    const Node soldOut =
        Stack(Box(Palette::Scrim), Heading("COMBINED_SALE_SHOP_SOLD_OUT", {.color = Palette::Ivory})).Hidden();
    return Backed(Stack(face, soldOut.Into(c.soldOutBg)), PanelKind::Cell).Width(220).Hidden();
}

Node RowCellLayout(VerticalItemCellController& c, bool isLimited)
{
    // Binds the whole row as the area, so hiding a currency takes its icon away too. The store
    // price below has no icon, and its text node doubles as its area.
    const auto price = [](std::string_view icon, Ref<SceneObject>& area, Ref<CommonText>& text) {
        return Row({.spacing = Space::XS, .align = Align::Center}, Icon(icon, 32), Value().Into(text)).Into(area);
    };
    const Node prices = Stack(price("common_icon_dia", c.pointPrice, c.pointPriceText),
                              price("common_icon_point", c.goldPrice, c.goldPriceText),
                              Value().Into(c.purchasePrice).Into(c.purchasePriceText));
    // Unlike the grid cell, the unlimited row still binds limitTime, to a hidden caption, so the
    // field refers to a node in both variants.
    const Node limit = isLimited ? Caption({}, {.size = TypeSize::Tiny, .color = Palette::Rose}).Into(c.limitTime)
                                 : Caption({}, {.size = TypeSize::Tiny}).Hidden().Into(c.limitTime);
    const Node row =
        Row({.spacing = Space::M, .padding = Space::S, .align = Align::Center}, Thumbnail(120).Into(c.thumbnail),
            Column({.spacing = Space::XS, .align = Align::Start}, Label().Into(c.itemName), prices, limit).Grow(),
            SmallButton("COMBINED_SALE_SHOP_DETAILS", ButtonKind::Positive).Into(c.button));
    const Node soldOut =
        Stack(Box(Palette::Scrim), Heading("COMBINED_SALE_SHOP_SOLD_OUT", {.color = Palette::Ivory})).Hidden();
    // Hidden until SetListController has filled the copy. Being inactive during Init is what
    // leaves the first start of the countdown to OnStart.
    return Backed(Stack(row, soldOut.Into(c.soldOutBg)), PanelKind::Cell).Hidden();
}

Node SetListLayout(SetListController& c)
{
    // Same height as the ordinary headline, so the items below start at the same place whichever
    // of the two is shown. The buttons lie over the picture's lower right corner.
    const Node birthday =
        Stack(RawPicture().Into(c.myBirthdayHeadline),
              Row({.spacing = Space::S}, SmallButton("COMBINED_SALE_SHOP_DIGEST").Into(c.digestButton),
                  SmallButton("COMBINED_SALE_SHOP_NOTE").Into(c.noteButton))
                  .Anchor(Corner::BottomRight, {-Space::S, Space::S}))
            .Height(200);
    // The grid and the column are both present in every block, but a block fills only one, since
    // IsRowSet decides for the set as a whole. The four templates cover grid or row, with or
    // without an end time; the flag given here has to match the field, because the controller
    // picks by field.
    return Column({.spacing = Space::S}, Stack(RawPicture().Into(c.headline)).Height(200).Into(c.headlineRootObject),
                  birthday.Hidden().Into(c.myBirthdayHeadlineRootObject),
                  Grid({.columns = 3, .spacing = Space::S}).Into(c.gridRectTransform),
                  Column({.spacing = Space::S}).Into(c.verticalRectTransform))
        .Template(c.gridCellLimited,
                  Build<ItemCellController>([](ItemCellController& cell) { return GridCellLayout(cell, true); }))
        .Template(c.gridCellUnlimited,
                  Build<ItemCellController>([](ItemCellController& cell) { return GridCellLayout(cell, false); }))
        .Template(c.rowCellLimited, Build<VerticalItemCellController>(
                                        [](VerticalItemCellController& cell) { return RowCellLayout(cell, true); }))
        .Template(c.rowCellUnlimited, Build<VerticalItemCellController>(
                                          [](VerticalItemCellController& cell) { return RowCellLayout(cell, false); }))
        .Hidden();
}

}

// Blocks are added to the padded column bound as scrollContent. Init destroys all children of that
// column, so nothing permanent should be placed in it.
Node ScrollListViewController::Make()
{
    return Build<ScrollListViewController>([](ScrollListViewController& c) {
        return ScrollArea(Column({.spacing = Space::L, .padding = Space::M}).Into(c.scrollContent))
            .Grow()
            .Template(c.setList, Build(SetListLayout));
    });
}

}
