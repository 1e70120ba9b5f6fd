/*
 * Fills one cell of the gem shop from a billing product and forwards its buttons to the handlers
 * in the shop data. init keeps a copy of the data, switches between the normal and the sale title,
 * chooses one of two buy buttons and sets up the presents. The sale texts come from TextsOf, which
 * needs no cell and marks a text that is not to be shown by leaving it empty.
 */
#include "App/Shop/GemShop/GemGridViewCell.h"

#include "App/Common/Api/ApiRequestManager.h"
#include "App/Common/UI/UI.h"
#include "App/Shop/MonthlySpecialShop/MonthlySpecialShopRootController.h"
#include "App/Shop/StorePurchase/ShopConst.h"
#include "Vestra/Utilities/UnixTime.h"

namespace App::Shop::GemShop
{

namespace
{

/// A billing product's bound that is open.
constexpr int OpenBound = -1;

}

void GemShopData::OnButton() const
{
    // The handler is optional; without one the tap does nothing.
    if (Callback)
        Callback(*this);
}

void GemShopData::OnPresentButton() const
{
    if (PresentCallback)
        PresentCallback(*this);
}

GemCellTexts GemGridViewCell::TextsOf(const Api::ShopListBillingProduct::BillingProductInfo& product,
                                      LanguageManager& language, std::int64_t timeZoneOffset)
{
    GemCellTexts texts;
    // A limit of 5 with 2 bought leaves 3; with 7 bought it gives 0, not -2. At 99999 or above the
    // text stays empty.
    if (product.limit_count < UnlimitedCount)
        texts.remainingCount =
            language.Format("GEM_SHOP_SALE_LIMIT_COUNT",
                            product.buy_count < product.limit_count ? product.limit_count - product.buy_count : 0);
    if (product.end != OpenBound)
        texts.saleEnd = language.Format("GEM_SHOP_SALE_LIMIT_DATE",
                                        Vestra::Utilities::UnixTime::ToDateTimeWeekString(
                                            Vestra::Utilities::UnixTime::FromUnixTime(product.end, timeZoneOffset)));
    return texts;
}

void GemGridViewCell::init(const GemShopData& shopData, bool isMonthlySpecialRunning)
{
    // The button handlers run after init has returned, so they use this copy and not the
    // parameter.
    data = shopData;
    const auto& product = data.BillingProduct;
    const bool isSale = product.sale_type != static_cast<int>(ShopConst::SaleType::Normal);
    saleLabel->SetActive(isSale);
    saleTitleObject->SetActive(isSale);
    remainingCountLabel->SetActive(isSale);
    titleText->Owner()->SetActive(!isSale);
    if (isSale)
    {
        const GemCellTexts texts = TextsOf(product, *language, api->TimeZoneOffset());
        saleTitleText->SetText(data.Title);
        remainingCountText->SetText(texts.remainingCount);
        // Narrows the switch above: a sale product without a count limit hides its label again.
        remainingCountLabel->SetActive(!texts.remainingCount.empty());
        saleGemDetailsText->SetText(product.description);
        saleTimeText->SetText(texts.saleEnd);
        saleTimeText->Owner()->SetActive(!texts.saleEnd.empty());
    }
    else
        titleText->SetText(data.Title);
    image->SetTexture(data.GemImage);

    const bool isPass =
        product.promote_package_cd == MonthlySpecialShop::MonthlySpecialShopRootController::PassPackageCd;
    // The pass counts as purchased only while the monthly special is running; otherwise it keeps
    // the normal buy button.
    const bool isPurchased = isPass && isMonthlySpecialRunning;
    buyButtonA->Owner()->SetActive(!isPurchased);
    buyButtonB->Owner()->SetActive(isPurchased);
    buyButtonA->SetText(data.Description);
    buyButtonB->SetText(PurchasedText);
    // Both buttons get the same handler, so a tap on the purchased one reaches Callback as well.
    for (const Ref<CommonButton>& button : {buyButtonA, buyButtonB})
        button->onClick.Set(Guard(this, [this] { data.OnButton(); }));

    // A pass shows no presents, even when its product lists some.
    const bool hasPresents = !isPass && !product.present_item_cds.empty();
    for (const Ref<CommonButton>& button : {presentImageButton, presentButton})
    {
        button->Owner()->SetActive(hasPresents);
        // init may run again on the same cell; clearing first keeps handlers from piling up and
        // leaves none on a hidden button.
        button->onClick.Clear();
        if (hasPresents)
            button->onClick.Add(this, Guard(this, [this] { data.OnPresentButton(); }));
    }
}

}
