/*
 * Fills the shop's lists from two sources: master data, which gives names and prices, and the
 * player's list, which gives limits, counts, end times and pictures. ScrollListViewController
 * makes a block for each set found in both, SetListController makes a cell for each matched item,
 * and the cells format what they receive. The shop interface is handed down the same path, and
 * button presses go back up through it. Copies get their shop reference and data first and are
 * switched on last.
 */
#include "App/Shop/CombinedsaleShop/CombinedsaleListViews.h"

#include "App/Common/Api/ApiRequestManager.h"
#include "App/Common/UI/UI.h"
#include "Vestra/Utilities/UnixTime.h"

namespace App::Shop::CombinedsaleShop
{

namespace
{

constexpr int SecondsPerHour = 3600;
constexpr int SecondsPerMinute = 60;

bool IsRowSet(const UserSet& set)
{
    // Decides the cell kind for a whole set; a filter type other than these two falls through to
    // the grid.
    return set.filter_type == "resident" || set.filter_type == "personal";
}

std::string PurchasePriceText(int price)
{
    // Written without digit grouping, unlike the gem and gold prices: 1500 becomes "NTD.1500".
    return "NTD." + std::to_string(price);
}

}

void ItemCellController::Init(const MstItem& mst, const UserItem& item, const UserSet& set)
{
    combinedsaleItemMst = mst;
    combinedsaleItem = item;
    combinedsale = set;
    thumbnail->SetTexture(item.thumbnail);
    itemName->SetText(mst.item_name);
    if (pointPriceContent && goldPriceContent)
        SetupPrice();

    // The layout binds limitTime only in the limited cell, so the reference is tested before use.
    if (limitTime && item.end > 0)
        limitTime->SetText(languageManager->Format(
            LocalizeKey::LimitDate,
            Vestra::Utilities::UnixTime::ToDateTimeWeekString(Vestra::Utilities::UnixTime::FromUnixTime(item.end))));
    if (itemCount)
    {
        // A negative limit means there is no count to show. Otherwise the text is what is left to
        // buy: a limit of 5 with 2 bought gives 3.
        itemCount->SetActive(item.buy_limit >= 0);
        itemCount->SetText(languageManager->Format(LocalizeKey::ItemCount, item.buy_limit - item.buy_count));
    }
    button->onClick.Set(Bind(this, &ItemCellController::ShowDetails));
    watchAdsButton->onClick.Set(Bind(this, &ItemCellController::WatchAds));

    // A limit below 1 never sells out. Both buttons are disabled, since either one may be the
    // visible button after SetupPrice.
    if (item.buy_limit >= 1 && item.buy_count >= item.buy_limit)
    {
        soldOutBg->SetActive(true);
        button->SetInteractable(false);
        watchAdsButton->SetInteractable(false);
    }
}

// Hides both price areas and both badges, then lets ShowPrice turn on the pair for one currency.
// Init calls this only when both price areas are bound.
void ItemCellController::SetupPrice()
{
    const MstItem& mst = combinedsaleItemMst;
    for (const Ref<SceneObject>& hidden :
         {pointPriceContent->Owner(), goldPriceContent->Owner(), pointSaleBonusObject, goldSaleBonusObject})
        hidden->SetActive(false);

    const bool isFree = mst.point_price == 0 && mst.gold_price == 0;
    // Gold is used only when there is a gold price and no gem price. A free item takes the gem
    // branch, so its former gem price can still appear as a discount.
    if (mst.point_price < 1 && !isFree)
        ShowPrice(*goldPriceContent, mst.gold_price, mst.undiscounted_gold_price, *goldSaleBonusObject,
                  *goldSaleBonusText);
    else
        ShowPrice(*pointPriceContent, mst.point_price, mst.undiscounted_point_price, *pointSaleBonusObject,
                  *pointSaleBonusText);

    // Free with no former gem price: the ad button replaces the details button. With a former
    // price of 300 the item keeps its details button and shows 300 reduced to 0.
    if (isFree && mst.undiscounted_point_price < 1)
    {
        pointPriceContent->Owner()->SetActive(false);
        freeSaleBg->SetActive(true);
        button->Owner()->SetActive(false);
        watchAdsButton->Owner()->SetActive(true);
    }
}

void ItemCellController::ShowPrice(PriceContent& content, std::int64_t price, std::int64_t undiscounted,
                                   SceneObject& bonus, CommonText& bonusText)
{
    content.Owner()->SetActive(true);
    content.discountObject->SetActive(false);
    content.normalObject->SetActive(false);
    // A former price of 1 or more selects the discount view: 500 reduced to 300 also shows a badge
    // for the difference, 200.
    if (undiscounted >= 1)
    {
        content.discountObject->SetActive(true);
        content.unDiscountedPrice->SetText(languageManager->Format("NUM_COMMA", undiscounted));
        content.discountedPrice->SetText(languageManager->Format("NUM_COMMA", price));
        bonus.SetActive(true);
        bonusText.SetText(languageManager->Format(LocalizeKey::SaleBonusMessage,
                                                  languageManager->Format("NUM_COMMA", undiscounted - price)));
        return;
    }
    const bool hasPrice = combinedsaleItemMst.point_price != 0 || combinedsaleItemMst.gold_price != 0;
    content.normalObject->SetActive(hasPrice);
    content.price->SetText(languageManager->Format("NUM_COMMA", price));
}

void ItemCellController::ShowDetails()
{
    rootController->OnClickDetails(combinedsaleItemMst, combinedsaleItem, combinedsale);
}

void ItemCellController::WatchAds()
{
    rootController->OnClickWatchAds(combinedsaleItemMst, combinedsaleItem, combinedsale);
}

void VerticalItemCellController::Init(const MstItem& mst, const UserItem& item, const UserSet& set, std::int64_t now)
{
    combinedsaleItemMst = mst;
    combinedsaleItem = item;
    combinedsale = set;
    thumbnail->SetTexture(item.thumbnail);
    itemName->SetText(mst.item_name);

    // One price at most is shown, with a store product ahead of gems and gems ahead of gold. If
    // none applies, all three areas stay hidden.
    if (pointPrice && goldPrice && purchasePrice)
    {
        pointPrice->SetActive(false);
        goldPrice->SetActive(false);
        purchasePrice->SetActive(false);
        if (!item.billing_product_cd.empty())
        {
            purchasePrice->SetActive(true);
            purchasePriceText->SetText(PurchasePriceText(item.price));
        }
        else if (mst.point_price >= 1)
        {
            pointPrice->SetActive(true);
            pointPriceText->SetText(languageManager->Format("NUM_COMMA", mst.point_price));
        }
        else if (mst.gold_price >= 1)
        {
            goldPrice->SetActive(true);
            goldPriceText->SetText(languageManager->Format("NUM_COMMA", mst.gold_price));
        }
    }

    if (item.end > 0)
    {
        // Both times are in seconds. The difference is taken once, and CountDown lowers it from
        // there without reading the clock again.
        remainingSaleTimeSeconds = static_cast<std::int32_t>(item.end - now);
        ShowRemainingTime();
        // The flag lets only the first timed Init start a routine, so filling the row again does
        // not make it count twice as fast. An inactive row is left to OnStart.
        if (!std::exchange(isTimerSubscribe, true) && IsActiveAndEnabled())
            countDown = StartRoutine(CountDown());
    }
    button->onClick.Set(Bind(this, &VerticalItemCellController::ShowDetails));
    if (item.buy_limit > 0 && item.buy_count >= item.buy_limit)
    {
        soldOutBg->SetActive(true);
        button->SetInteractable(false);
    }
}

// Starts the countdown for a row that was filled while inactive, as SetListController does. The
// IsRunning test avoids a second routine when Init has already started one.
void VerticalItemCellController::OnStart()
{
    // A row is filled before it is shown.
    if (isTimerSubscribe && !countDown->IsRunning())
        countDown = StartRoutine(CountDown());
}

// Whole hours and minutes, with seconds dropped: 7500 seconds gives 2 hours and 5 minutes, and 59
// seconds gives 0 and 0.
void VerticalItemCellController::ShowRemainingTime()
{
    limitTime->SetText(languageManager->Format(LocalizeKey::LimitTime, remainingSaleTimeSeconds / SecondsPerHour,
                                               remainingSaleTimeSeconds % SecondsPerHour / SecondsPerMinute));
}

Routine VerticalItemCellController::CountDown()
{
    for (;;)
    {
        co_await Seconds(1);
        --remainingSaleTimeSeconds;
        ShowRemainingTime();
        // The row disappears on the tick after zero. At -1 both divisions in ShowRemainingTime
        // truncate to 0, so no negative time is written.
        if (remainingSaleTimeSeconds < 0)
        {
            Owner()->SetActive(false);
            co_return;
        }
    }
}

void VerticalItemCellController::ShowDetails()
{
    rootController->OnClickDetails(combinedsaleItemMst, combinedsaleItem, combinedsale);
}

void SetListController::Init(const MstSet& mstSet, const UserSet& set)
{
    headlineRootObject->SetActive(false);
    myBirthdayHeadlineRootObject->SetActive(false);
    if (mstSet.sale_mst_type == Api::ShopCombinedsale::SaleMstType::MyBirthday)
    {
        myBirthdayHeadlineRootObject->SetActive(true);
        myBirthdayHeadline->SetTexture(set.headline);
        // The ticket is copied into the callback, so a later press does not depend on mstSet still
        // existing.
        digestButton->onClick.Set(
            Guard(this, [this, ticket = mstSet.digest_ticket_cd] { combinedsaleController->PlayTalk(ticket); }));
        noteButton->onClick.Set(Guard(this, [this] { combinedsaleController->OnNoteButton(); }));
    }
    else
    {
        headlineRootObject->SetActive(true);
        headline->SetTexture(set.headline);
    }

    // One timestamp serves both the filter on items and the rows' remaining time, so the two
    // agree.
    const std::int64_t now = apiRequestManager->Timestamp();
    for (const UserItem& item : set.GetCombinedsaleItemList(now))
    {
        const MstItem* mst = mstSet.GetCombinedsaleItemCd(item.combinedsale_item_cd);
        // An item without master data has no name or price to show and is skipped.
        if (!mst)
            continue;
        const bool isLimited = item.end != 0;
        Ref<SceneObject> cell;
        if (IsRowSet(set))
        {
            const auto row = Instantiate(isLimited ? rowCellLimited : rowCellUnlimited, verticalRectTransform);
            row->rootController = combinedsaleController;
            row->Init(*mst, item, set, now);
            cell = row->Owner();
        }
        else
        {
            const auto grid = Instantiate(isLimited ? gridCellLimited : gridCellUnlimited, gridRectTransform);
            grid->rootController = combinedsaleController;
            grid->Init(*mst, item, set);
            cell = grid->Owner();
        }
        cell->SetName(item.combinedsale_item_cd);
        cell->SetActive(true);
    }
}

void ScrollListViewController::Init(const Api::ShopCombinedsale& master, const std::vector<UserSet>& sets,
                                    Ref<ICombinedsaleShop> shop)
{
    // Clears the earlier blocks, so a repeated Init replaces the list instead of adding to it.
    for (const Ref<SceneObject>& child : scrollContent->Children())
        Destroy(child);
    for (const UserSet& set : sets)
    {
        const MstSet* mstSet = master.GetByCombinedsaleCd(set.combinedsale_cd);
        if (!mstSet)
            continue;
        const auto block = Instantiate(setList, scrollContent);
        block->Owner()->SetName(set.combinedsale_cd);
        // Must be set before Init, which copies this reference into the cells it creates.
        block->combinedsaleController = shop;
        block->Init(*mstSet, set);
        block->Owner()->SetActive(true);
    }
}

}
