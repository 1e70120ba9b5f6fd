#pragma once

#include "App/Common/Api/Response/Shop.h"
#include "App/CommonUI/GemPresentList/GemPresentListModalController.h"

#include <functional>

namespace App::Shop::GemShop
{

/// One product of the gem shop as its cell shows it.
struct GemShopData
{
    using Handler = std::function<void(const GemShopData&)>;

    void OnButton() const;
    void OnPresentButton() const;

    TexturePtr GemImage;
    std::string Title;
    /// The price on the buy button.
    std::string Description;
    Api::ShopListBillingProduct::BillingProductInfo BillingProduct;
    /// In the order of the product's `present_item_cds`.
    std::vector<GemPresent> presents;
    Handler Callback;
    Handler PresentCallback;
};

/// The texts of a cell, which do not depend on how it is drawn.
struct GemCellTexts
{
    /// The remaining count; empty when the count is not shown.
    std::string remainingCount;
    /// The end of the sale; empty for a sale without an end.
    std::string saleEnd;
};

class GemGridViewCell : public Component
{
public:
    /// A limit this high means none.
    static constexpr int UnlimitedCount = 99999;
    static constexpr char PurchasedText[] = "已購買";

    /// The remaining count and end of a sale product, with the server's offset for the date.
    static GemCellTexts TextsOf(const Api::ShopListBillingProduct::BillingProductInfo& product,
                                LanguageManager& language, std::int64_t timeZoneOffset);

    void init(const GemShopData& data, bool isMonthlySpecialRunning);

    Ref<SceneObject> saleLabel;
    Ref<CommonText> saleTimeText;
    Ref<SceneObject> saleTitleObject;
    Ref<CommonText> saleTitleText;
    Ref<CommonText> saleGemDetailsText;
    Ref<CommonText> titleText;
    Ref<RawImage> image;
    Ref<SceneObject> remainingCountLabel;
    Ref<CommonText> remainingCountText;
    Ref<CommonButton> buyButtonA;
    Ref<CommonButton> buyButtonB;
    Ref<CommonButton> presentImageButton;
    Ref<CommonButton> presentButton;

private:
    Inject<LanguageManager> language;
    Inject<ApiRequestManager> api;
    GemShopData data;
};

}
