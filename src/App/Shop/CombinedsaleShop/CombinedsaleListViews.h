#pragma once

#include "App/Common/Api/Response/Combinedsale.h"
#include "App/Common/Framework/Framework.h"
#include "Engine/Core/Component.h"

// The lists of the set-sale shop: a tab is a column of set blocks, and a block holds one cell for each of the set's
// items on sale now, grid cells for event sets and rows for resident and personal ones.
namespace App::Shop::CombinedsaleShop
{

using MstSet = Api::ShopCombinedsale::Combinedsale;
using MstItem = MstSet::CombinedsaleItem;
using UserSet = Api::ShopListCombinedsale::Combinedsale;
using UserItem = UserSet::CombinedsaleItem;

/// What the shop does for its lists.
class ICombinedsaleShop
{
public:
    virtual ~ICombinedsaleShop() = default;

    virtual void OnClickDetails(const MstItem& mstItem, const UserItem& item, const UserSet& set) = 0;
    virtual void OnClickWatchAds(const MstItem& mstItem, const UserItem& item, const UserSet& set) = 0;
    /// The digest story of a birthday set.
    virtual void PlayTalk(const std::string& ticketCd) = 0;
    virtual void OnNoteButton() = 0;
};

/// The price of a grid cell, plain or discounted.
class PriceContent : public Component
{
public:
    Ref<SceneObject> discountObject;
    Ref<CommonText> unDiscountedPrice;
    Ref<CommonText> discountedPrice;
    Ref<SceneObject> normalObject;
    Ref<CommonText> price;
};

/// An event set's item.
class ItemCellController : public Component
{
public:
    struct LocalizeKey
    {
        static constexpr char LimitDate[] = "COMBINED_SALE_SHOP_SALE_LIMIT_DATE";
        static constexpr char ItemCount[] = "COMBINED_SALE_SHOP_SALE_ITEM_COUNT";
        static constexpr char SaleBonusMessage[] = "COMBINED_SALE_SHOP_SALE_BONUS";
    };

    void Init(const MstItem& combinedsaleItemMst, const UserItem& combinedsaleItem, const UserSet& combinedsale);
    void ShowDetails();
    void WatchAds();

    Ref<RawImage> thumbnail;
    Ref<CommonText> itemName;
    Ref<PriceContent> pointPriceContent;
    Ref<SceneObject> pointSaleBonusObject;
    Ref<CommonText> pointSaleBonusText;
    Ref<PriceContent> goldPriceContent;
    Ref<SceneObject> goldSaleBonusObject;
    Ref<CommonText> goldSaleBonusText;
    Ref<CommonText> limitTime;
    Ref<CommonText> itemCount;
    Ref<CommonButton> button;
    Ref<CommonButton> watchAdsButton;
    Ref<SceneObject> soldOutBg;
    Ref<SceneObject> freeSaleBg;
    Ref<ICombinedsaleShop> rootController;

private:
    void SetupPrice();
    void ShowPrice(PriceContent& content, std::int64_t price, std::int64_t undiscounted, SceneObject& bonus,
                   CommonText& bonusText);

    Inject<LanguageManager> languageManager;
    MstItem combinedsaleItemMst;
    UserItem combinedsaleItem;
    UserSet combinedsale;
};

/// A resident or personal set's item, with the time left to buy it.
class VerticalItemCellController : public Component
{
public:
    struct LocalizeKey
    {
        static constexpr char LimitTime[] = "COMBINED_SALE_SHOP_SALE_LIMIT_TIME";
    };

    void Init(const MstItem& combinedsaleItemMst, const UserItem& combinedsaleItem, const UserSet& combinedsale,
              std::int64_t now);
    void ShowDetails();

    Ref<RawImage> thumbnail;
    Ref<CommonText> itemName;
    Ref<SceneObject> pointPrice;
    Ref<CommonText> pointPriceText;
    Ref<SceneObject> goldPrice;
    Ref<CommonText> goldPriceText;
    Ref<SceneObject> purchasePrice;
    Ref<CommonText> purchasePriceText;
    Ref<CommonText> limitTime;
    Ref<CommonButton> button;
    Ref<SceneObject> soldOutBg;
    Ref<ICombinedsaleShop> rootController;

protected:
    void OnStart() override;

private:
    void ShowRemainingTime();
    Routine CountDown();

    Inject<LanguageManager> languageManager;
    MstItem combinedsaleItemMst;
    UserItem combinedsaleItem;
    UserSet combinedsale;
    bool isTimerSubscribe = false;
    std::int32_t remainingSaleTimeSeconds = 0;
    Transient<RoutineHandle> countDown;
};

/// One set: its headline and its items on sale.
class SetListController : public Component
{
public:
    void Init(const MstSet& mstSet, const UserSet& set);

    Ref<SceneObject> headlineRootObject;
    Ref<RawImage> headline;
    Ref<SceneObject> myBirthdayHeadlineRootObject;
    Ref<RawImage> myBirthdayHeadline;
    Ref<CommonButton> digestButton;
    Ref<CommonButton> noteButton;
    // For a set with an end time, and for an open one.
    Ref<ItemCellController> gridCellLimited;
    Ref<ItemCellController> gridCellUnlimited;
    Ref<VerticalItemCellController> rowCellLimited;
    Ref<VerticalItemCellController> rowCellUnlimited;
    Ref<SceneObject> gridRectTransform;
    Ref<SceneObject> verticalRectTransform;
    Ref<ICombinedsaleShop> combinedsaleController;

private:
    Inject<ApiRequestManager> apiRequestManager;
};

/// One tab of the shop.
class ScrollListViewController : public Component
{
public:
    static Node Make();

    /// Rebuilds the list; the shop handles what its cells ask for.
    void Init(const Api::ShopCombinedsale& master, const std::vector<UserSet>& sets, Ref<ICombinedsaleShop> shop);

    Ref<SetListController> setList;
    Ref<SceneObject> scrollContent;
};

}

namespace App::Shop
{
using CombinedsaleShop::ICombinedsaleShop;
using CombinedsaleShop::ScrollListViewController;
}
