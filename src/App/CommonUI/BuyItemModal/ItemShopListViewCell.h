#pragma once

#include "App/CommonUI/BuyItemModal/PurchaseShopItem.h"
#include "Vestra/CommonUI/Views/ListViewController.h"

namespace App::CommonUI::BuyItemModal
{

/// One row of a shop's item list: the item, its price, its purchase window and limits, and why it can't be bought.
class ItemShopListViewCell : public Vestra::CommonUI::ListViewCell<PurchaseShopItem>
{
public:
    struct LocalizeKey
    {
        static constexpr char UseEndLimit[] = "ITEM_SHOP_CELL_USE_END_LIMIT";
        static constexpr char BuyEndLimit[] = "ITEM_SHOP_CELL_BUY_END_LIMIT";
        static constexpr char BuyLimitCount[] = "ITEM_SHOP_CELL_BUY_LIMIT_COUNT";
    };

    void UpdateContent(const PurchaseShopItem& item) override;

    Ref<RawImage> thumbnail;
    Ref<CommonText> itemName;
    Ref<CommonText> description;
    Ref<CommonText> price;
    Ref<SceneObject> line;
    Ref<CommonText> attention;
    Ref<CommonButton> buyButton;
    Ref<SceneObject> goldIcon;
    Ref<SceneObject> gemIcon;
    Ref<CommonText> useLimitText;
    Ref<SceneObject> buyEndObject;
    Ref<CommonText> buyEndText;
    Ref<SceneObject> buyLimitObject;
    Ref<CommonText> buyLimitText;

private:
    void SetupLimits(const PurchaseShopItem& item);

    Inject<LanguageManager> language;
};

/// The row's own layout, as tall as the row model's `height`.
Node ItemShopCellLayout(ItemShopListViewCell& c);

/// A list of shop items that takes each row's height from its model.
template <class Base>
class ItemShopRowHeights : public Base
{
protected:
    float CellHeightAtIndex(int index) override { return this->GetData().at(static_cast<std::size_t>(index)).height; }
};

}

namespace App
{
using CommonUI::BuyItemModal::ItemShopListViewCell;
using CommonUI::BuyItemModal::ItemShopRowHeights;
}
