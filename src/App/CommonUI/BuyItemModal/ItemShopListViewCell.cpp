#include "App/CommonUI/BuyItemModal/ItemShopListViewCell.h"

#include "App/Common/UI/UI.h"
#include "Vestra/Utilities/UnixTime.h"

namespace App::CommonUI::BuyItemModal
{

namespace UnixTime = Vestra::Utilities::UnixTime;

void ItemShopListViewCell::UpdateContent(const PurchaseShopItem& item)
{
    const Api::ShopItem::Item& offer = item.itemOfShopItem;
    // Named by its offer, as cells are recycled, so that a row can be told by what it sells.
    Owner()->SetName("Item_" + offer.shop_item_cd);
    thumbnail->SetTexture(item.thumbnailTexture);
    itemName->SetText(offer.shop_item_name);
    description->SetText(offer.shop_item_description);
    attention->SetText(item.attention);

    const bool costsGems = item.CostsGems();
    price->SetText(language->Format("NUM_COMMA", item.Price()));
    gemIcon->SetActive(costsGems);
    goldIcon->SetActive(!costsGems);

    buyButton->SetInteractable(!item.isDisabled);
    if (!item.isDisabled)
        buyButton->onClick.Set([item] { item.OnButton(); });

    line->SetActive(!item.attention.empty());
    attention->SetActive(!item.attention.empty());
    SetupLimits(item);
}

void ItemShopListViewCell::SetupLimits(const PurchaseShopItem& item)
{
    const Api::ShopItem::Item& offer = item.itemOfShopItem;
    const std::int64_t useEnd = offer.use_end >= 1 ? offer.use_end : item.itemOfItemMst.use_end;
    useLimitText->SetActive(useEnd >= 1);
    if (useEnd >= 1)
        useLimitText->SetText(language->Format(LocalizeKey::UseEndLimit,
                                               UnixTime::ToShortDateTimeString(UnixTime::FromUnixTime(useEnd))));

    buyEndObject->SetActive(offer.end != 0);
    if (offer.end != 0)
        buyEndText->SetText(language->Format(LocalizeKey::BuyEndLimit,
                                             UnixTime::ToDateTimeWeekString(UnixTime::FromUnixTime(offer.end))));

    buyLimitObject->SetActive(item.buyLimit >= 1);
    if (item.buyLimit >= 1)
        buyLimitText->SetText(language->Format(LocalizeKey::BuyLimitCount, item.buyLimit - item.buyCount));
}

Node ItemShopCellLayout(ItemShopListViewCell& c)
{
    using namespace Theme;
    const auto small = [] { return Caption({}, {.size = TypeSize::Tiny, .color = Palette::Muted}); };
    const Node limits =
        Row({.spacing = Space::M},
            Row({.spacing = Space::XS}, Glyph("glyph_clock", 22), small().Into(c.buyEndText)).Into(c.buyEndObject),
            Caption({}, {.size = TypeSize::Tiny, .color = Palette::Rose}).Into(c.buyLimitText).Into(c.buyLimitObject),
            small().Into(c.useLimitText));
    const Node price =
        Row({.spacing = Space::XS, .align = Align::Center},
            Stack(Icon("common_icon_dia", 34).Into(c.gemIcon), Icon("common_icon_point", 34).Into(c.goldIcon)).Size(34),
            Value().Into(c.price));
    const Node text =
        Column({.spacing = Space::XS, .align = Align::Start}, Label({}, {.singleLine = true}).Into(c.itemName),
               Caption({}, {.size = 22, .align = TextAnchor::MiddleLeft}).Into(c.description), limits)
            .Grow();
    const Node buy = Column({.spacing = Space::XS, .align = Align::Center}, price,
                            SmallButton("ITEM_SHOP_CELL_BUY", ButtonKind::Positive).Name("Buy").Into(c.buyButton));
    const Node row = Row({.spacing = Space::M, .align = Align::Center}, Thumbnail(130).Into(c.thumbnail), text, buy);
    const Node column =
        Column({.spacing = Space::S, .padding = {Space::M, Space::S}, .justify = Justify::Center}, row,
               Rule().Into(c.line), Caption({}, {.size = 22, .color = Palette::Warning}).Into(c.attention));
    return Backed(column, PanelKind::Cell).Height(220);
}

}
