#pragma once

#include "App/Common/Api/Response/Combinedsale.h"
#include "App/Common/Api/Response/Present.h"
#include "App/Common/Api/Response/UserStatus.h"
#include "App/Common/Framework/Framework.h"
#include "Engine/Core/Component.h"
#include "Engine/UI/LayoutElement.h"

namespace App::CommonUI
{
class PointDisplayController;
}

namespace App::Common::UI
{
class TokushohoPopupController;
}

namespace App::Shop::Combinedsale
{

/// What the set purchase dialog fills.
class CombinedsalePurchaseModalContent : public Component
{
public:
    Ref<LayoutElement> rectTransform;
    Ref<SceneObject> gemObject;
    Ref<CommonUI::PointDisplayController> freeGemDisplay;
    Ref<CommonUI::PointDisplayController> paidGemDisplay;
    Ref<SceneObject> goldObject;
    Ref<CommonUI::PointDisplayController> goldDisplay;
    Ref<CommonText> limitText;
    Ref<RawImage> thumbnail;
    Ref<CommonText> itemName;
    Ref<SceneObject> descriptionScrollView;
    Ref<CommonText> description;
    Ref<SceneObject> numButtonObject;
    Ref<CommonButton> numButton;
    Ref<CommonText> numButtonText;
    Ref<CommonText> attention;
};

/// The confirmation of a set bought for gems or gold, with how many. It sends nothing: once it has closed, its caller
/// gets the set and the count, checks the balance and buys. Call `Init` and `Show`, or `ScenarioSaleShow`.
class CombinedsalePurchaseController : public Component
{
public:
    enum class BuyType
    {
        GEM,
        GOLD
    };

    using MstItem = Api::ShopCombinedsale::Combinedsale::CombinedsaleItem;
    using Item = Api::ShopListCombinedsale::Combinedsale::CombinedsaleItem;
    using PurchaseCallback = std::function<void(const MstItem&, const Item&, int count)>;

    /// The most the count picker offers for a set without a limit.
    static constexpr std::int64_t NON_LIMIT_PURCHASE_MAX = 30;

    struct LocalizeKey
    {
        static constexpr char TitleKey[] = "COMBINED_SALE_SHOP_PURCHASE_TITLE";
        static constexpr char LimitKey[] = "COMBINED_SALE_SHOP_PURCHASE_LIMIT";
        static constexpr char MyBirthdayLimitOverKey[] = "MYBIRTHDAY_COMBINED_SALE_PURCHASE_LIMIT_OVER";
        static constexpr char ScenarioLimitKey[] = "SCENARIO_SHOP_PURCHASE_LIMIT";
        static constexpr char ScenarioLimitOverKey[] = "SCENARIO_SHOP_PURCHASE_LIMIT_OVER";
        static constexpr char ScenarioAttentionKey[] = "SCENARIO_SHOP_PURCHASE_SET_ATTENTION";
        static constexpr char PurchaseKey[] = "COMBINED_SALE_SHOP_PURCHASE_SET_PURCHASE";
        static constexpr char CancelKey[] = "NO";
        static constexpr char TokushohoButtun[] = "TOKUSHOHO_BUTTON";
        static constexpr char PickerTitleKey[] = "COMBINED_SALE_SHOP_PURCHASE_SET_PICKER_TITLE";
        static constexpr char CountKey[] = "COMBINED_SALE_SHOP_PURCHASE_SET_COUNT_SELECT";
    };

    static Node Make();

    /// The shop's form: a set whose story the player has already can be looked at but not bought.
    void Init(const MstItem& combinedsaleItemMst, const Item& combinedsaleItem, const Api::PresentMst& presentMst,
              const Api::UserStatus& userStatus, PurchaseCallback callback);
    void Show();
    /// The scenario sale's form, shown at once: `isCardOverlap` when the player owns one of its cards, and sold out
    /// once the limit is reached.
    void ScenarioSaleShow(bool isCardOverlap, const MstItem& combinedsaleItemMst, const Item& combinedsaleItem,
                          const Api::PresentMst& presentMst, const Api::UserStatus& userStatus,
                          PurchaseCallback callback);
    void Close(Action action = {});

    /// The counts that the picker offers, as its labels.
    static std::vector<std::string> CountLabels(std::int64_t maxPurchaseQuantity, std::int64_t purchaseCountSurplus,
                                                std::int64_t oneTimeLimitCount, bool hasLimit);

    int PurchaseNum() const { return purchaseNum; }
    const std::string& PointPrice() const { return pointPrice; }
    BuyType Type() const { return type; }

    Ref<CombinedsalePurchaseModalContent> contentTemplate;
    Ref<ListPickerModalController> listPickerModalController;
    Ref<Common::UI::TokushohoPopupController> tokushohoPopupController;

private:
    void Prepare(const MstItem& mst, const Item& item, const Api::PresentMst& presentMst,
                 const Api::UserStatus& userStatus, PurchaseCallback callback);
    CombinedsalePurchaseModalContent& SetupFrame(ButtonLayout layout, bool showCloseButton, bool withTokushoho);
    void ChangeNum(int index);
    void SetupCounts();
    void SetupGemGold(CombinedsalePurchaseModalContent& content);
    void SetupCombinedsaleItem(CombinedsalePurchaseModalContent& content);
    void SetupPickerButton(CombinedsalePurchaseModalContent& content);
    void SetupModalButton();
    void OnNumButton();
    void OnPickerClosed();
    std::int64_t UnitPrice() const { return type == BuyType::GOLD ? goldPrice : gemPrice; }

    Inject<CommonModalController> commonModalController;
    Inject<LanguageManager> languageManager;

    MstItem combinedsaleItemMst;
    Item combinedsaleItem;
    Api::PresentMst presentMst;
    Api::UserStatus userStatus;
    PurchaseCallback callback;
    Ref<CombinedsalePurchaseModalContent> instantiatedContent;
    int purchaseNum = 1;
    std::int64_t gemPrice = 0;
    std::int64_t goldPrice = 0;
    std::string pointPrice;
    std::int64_t maxPurchaseQuantity = 0;
    std::int64_t purchaseCountSurplus = 0;
    std::int64_t oneTimeLimitCount = 0;
    std::vector<std::string> listNum;
    bool isCardOverlap = false;
    bool isScenarioSaleShow = false;
    BuyType type = BuyType::GEM;
};

}

namespace App::Shop
{
using Combinedsale::CombinedsalePurchaseController;
}
