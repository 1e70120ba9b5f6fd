#pragma once

#include "App/Common/Api/Response/Combinedsale.h"
#include "App/Common/Api/Response/Gacha.h"
#include "App/Common/Api/Response/Present.h"
#include "App/Common/Api/Response/UserMypage.h"
#include "App/Common/Api/Response/UserStatus.h"
#include "App/Common/Framework/Framework.h"
#include "Engine/Core/Component.h"
#include "Engine/Render/Texture.h"

namespace App::Shop::Combinedsale
{

/// What the offer dialog fills.
class CombinedsaleSpecialPurchaseModalContent : public Component
{
public:
    Ref<CommonText> limitText;
    Ref<CommonText> remainTimeText;
    Ref<CommonText> subTitleText;
    Ref<RawImage> thumbnail;
    Ref<CommonText> itemName;
    Ref<SceneObject> descriptionScrollView;
    Ref<CommonText> description;
};

/// The offer of one resident or personal set, for gems, gold or real money. It sells one at a time and checks nothing:
/// its caller tests the balance, the limit and the store, and buys. Call an `Init…`, then `Show`.
class CombinedsaleSpecialPurchaseController : public Component
{
public:
    enum class BuyType
    {
        GEM,
        GOLD,
        PURCHASE
    };

    using MstItem = Api::ShopCombinedsale::Combinedsale::CombinedsaleItem;
    using ShopItem = Api::ShopListCombinedsale::Combinedsale::CombinedsaleItem;
    using MypageItem = Api::UserMypage::PopupPromoteCombinedsaleItem;
    using GachaResultItem = Api::GachaExec::PopupPromoteCombinedsaleItem;
    /// The set and the offer, once the dialog has closed.
    template <class Offer>
    using PurchaseCallback = std::function<void(const MstItem&, const Offer&)>;

    /// The least time between two showings of the resident offer that nobody asked for.
    static constexpr int ResidentReShowTime = 2592000;
    static constexpr char PersonalLastShowKey[] = "personal_combined_sale_modal_last_show_timestamp";
    static constexpr char ResidentLastShowKey[] = "resident_combined_sale_modal_last_show_timestamp";
    static constexpr char ResidentTitle[] = "常駐禮包販售中！";
    static constexpr char PersonalTitle[] = "專屬限時禮包販售開始！";

    struct LocalizeKey
    {
        static constexpr char TitleKey[] = "COMBINED_SALE_SHOP_PURCHASE_TITLE";
        static constexpr char LimitKey[] = "COMBINED_SALE_SHOP_PURCHASE_LIMIT";
        static constexpr char PurchaseRemainTime[] = "COMBINED_SALE_SHOP_SPECIAL_PURCHASE_REMAIN_TIME";
        static constexpr char PurchaseConfirm[] = "COMBINED_SALE_SHOP_PURCHASE_CONFIRM";
        static constexpr char PurchaseKey[] = "COMBINED_SALE_SHOP_PURCHASE_SET_PURCHASE";
        static constexpr char CancelKey[] = "NO";
    };

    static Node Make();

    /// `filterType` is the set's: "resident", "personal" or another. Without a close callback "NO" only closes.
    void Init(const MstItem& combinedsaleItemMst, const ShopItem& combinedsaleItem, const std::string& filterType,
              const Api::PresentMst& presentMst, const Api::UserStatus& userStatus, PurchaseCallback<ShopItem> callback,
              Action closeCallback = {});
    void InitMypage(const MstItem& combinedsaleItemMst, const MypageItem& popupPromoteCombinedsaleItemMypage,
                    const Api::PresentMst& presentMst, const Api::UserStatus& userStatus,
                    PurchaseCallback<MypageItem> callback, Action closeCallback);
    void InitGachaResult(const MstItem& combinedsaleItemMst,
                         const GachaResultItem& popupPromoteCombinedsaleItemGachaResult,
                         const Api::PresentMst& presentMst, const Api::UserStatus& userStatus,
                         PurchaseCallback<GachaResultItem> callback, Action closeCallback);
    void Show();
    /// The action runs once the dialog has closed.
    void Close(Action action = {});
    bool IsShowing() const;

    // The rules of the offers that come by themselves; times are the server's Unix seconds.

    /// Personal offers: once a server calendar day.
    static bool CheckPersonal(std::int64_t nowTimestamp);
    static void SavePersonalShowModalLog(std::int64_t timestamp);
    /// The resident offer: once in 30 days.
    static bool CheckResident(std::int64_t nowTimestamp);
    static void SaveResidentShowModalLog(std::int64_t timestamp);

    /// A later price overrides an earlier one: gold, then gems, then real money; a set priced in none keeps `shown`.
    static BuyType BuyTypeOf(const MstItem& mst, int price, BuyType shown);
    /// The length of an offer in whole hours, not the time that is left of it.
    static int OfferHours(std::int64_t start, std::int64_t end);

    BuyType Type() const { return type; }
    /// The first line of the purchase button.
    const std::string& PointPrice() const { return pointPrice; }

    Ref<CombinedsaleSpecialPurchaseModalContent> contentTemplate;

private:
    /// What the three offer records have in common.
    struct Offer
    {
        int price = 0;
        std::int64_t buyCount = 0;
        std::int64_t buyLimit = 0;
        std::int64_t start = 0;
        std::int64_t end = 0;
        TexturePtr thumbnail;
    };

    template <class Record>
    static Offer OfferOf(const Record& record);
    /// Only the card presents that the record lists, by name.
    template <class Record>
    std::string CardContents(const Record& record, const Api::PresentMst& presentMst);

    void Setup(const MstItem& mst, const Offer& offer, const std::string& title, const std::string& contents,
               Action onPurchase, Action onCancel);
    void ChangeNum(const MstItem& mst, const Offer& offer);
    void SetupText(CombinedsaleSpecialPurchaseModalContent& content, const MstItem& mst, const Offer& offer);

    Inject<CommonModalController> frame;
    Inject<LanguageManager> language;

    BuyType type = BuyType::GEM;
    std::string pointPrice;
};

}

namespace App::Shop
{
using Combinedsale::CombinedsaleSpecialPurchaseController;
}
