/*
 * Runs the dialog for special set offers, sold for money, gems or gold, one set at a time. The
 * three Init methods take differing offer records, reduce each to an Offer and a contents text,
 * and pass them to Setup with a callback bound to the full record. Setup fills the frame but does
 * not show it, so Show has to follow. Apart from that, two pairs of methods use the saved
 * preferences to tell whether the personal and the resident offers are due to be shown again.
 */
#include "App/Shop/Combinedsale/CombinedsaleSpecialPurchaseController.h"

#include "App/Common/UI/UI.h"
#include "App/Shop/Combinedsale/CombinedsaleContents.h"
#include "Engine/Data/Preferences.h"
#include "Vestra/Utilities/UnixTime.h"

namespace App::Shop::Combinedsale
{

namespace
{

using SpriteIcon = CommonModalController::SpriteIcon;

// Default for a preference that was never saved, which the checks read as not shown yet.
constexpr int NoTime = -1;
constexpr int SecondsPerHour = 3600;

Preferences& Prefs()
{
    return Resolve<Preferences>();
}

// Drops the time of day, so that CheckPersonal compares days and not moments.
DateTime ServerDate(std::int64_t timestamp)
{
    return Vestra::Utilities::UnixTime::FromUnixTime(timestamp).Date();
}

}

// Lets the shop, my page and gacha result records share Setup; each must have these fields under
// the same names.
template <class Record>
CombinedsaleSpecialPurchaseController::Offer CombinedsaleSpecialPurchaseController::OfferOf(const Record& record)
{
    return {.price = record.price,
            .buyCount = record.buy_count,
            .buyLimit = record.buy_limit,
            .start = record.start,
            .end = record.end,
            .thumbnail = record.thumbnail};
}

// Lists only the cards among the offer's own presents and names them by item_name, where
// ContentsText uses the description from the set's master. Presents without a master record are
// skipped, and without any card the text is empty.
template <class Record>
std::string CombinedsaleSpecialPurchaseController::CardContents(const Record& record, const Api::PresentMst& presentMst)
{
    std::vector<std::string> cards;
    for (const auto& present : record.present_list)
        if (const auto* found = presentMst.GetByPresentItemCd(present.present_item_cd);
            found && found->type == Api::PresentMst::Present::TypeCode::Card)
            cards.push_back(present.item_name);
    return SectionText(*language, ContentsKey::CardKey, cards);
}

void CombinedsaleSpecialPurchaseController::Init(const MstItem& combinedsaleItemMst, const ShopItem& combinedsaleItem,
                                                 const std::string& filterType, const Api::PresentMst& presentMst,
                                                 const Api::UserStatus& /*userStatus*/,
                                                 PurchaseCallback<ShopItem> callback, Action closeCallback)
{
    // A filter type other than these two gets the general localized title.
    const std::string title = filterType == "resident"   ? ResidentTitle
                              : filterType == "personal" ? PersonalTitle
                                                         : language->LocalizeText(LocalizeKey::TitleKey);
    // An offer with an icon card lists just its cards; one without lists everything in the set.
    const std::string contents = combinedsaleItem.icon_card_cd.empty()
                                     ? ContentsText(*language, combinedsaleItemMst, presentMst)
                                     : CardContents(combinedsaleItem, presentMst);
    // The lambda holds copies of the callback and both records, since it runs on a later click,
    // when the arguments may be gone.
    Setup(
        combinedsaleItemMst, OfferOf(combinedsaleItem), title, contents,
        [callback, combinedsaleItemMst, combinedsaleItem] { Invoke(callback, combinedsaleItemMst, combinedsaleItem); },
        std::move(closeCallback));
}

void CombinedsaleSpecialPurchaseController::InitMypage(const MstItem& combinedsaleItemMst,
                                                       const MypageItem& popupPromoteCombinedsaleItemMypage,
                                                       const Api::PresentMst& presentMst,
                                                       const Api::UserStatus& /*userStatus*/,
                                                       PurchaseCallback<MypageItem> callback, Action closeCallback)
{
    // Unlike the other two entries, this one always lists the full contents of the set.
    Setup(
        combinedsaleItemMst, OfferOf(popupPromoteCombinedsaleItemMypage), PersonalTitle,
        ContentsText(*language, combinedsaleItemMst, presentMst),
        [callback, combinedsaleItemMst, offer = popupPromoteCombinedsaleItemMypage] {
            Invoke(callback, combinedsaleItemMst, offer);
        },
        std::move(closeCallback));
}

void CombinedsaleSpecialPurchaseController::InitGachaResult(
    const MstItem& combinedsaleItemMst, const GachaResultItem& popupPromoteCombinedsaleItemGachaResult,
    const Api::PresentMst& presentMst, const Api::UserStatus& /*userStatus*/,
    PurchaseCallback<GachaResultItem> callback, Action closeCallback)
{
    const GachaResultItem& offer = popupPromoteCombinedsaleItemGachaResult;
    const std::string contents = offer.icon_card_cd.empty() ? ContentsText(*language, combinedsaleItemMst, presentMst)
                                                            : CardContents(offer, presentMst);
    // Capturing offer copies the record itself, although offer is a reference here.
    Setup(
        combinedsaleItemMst, OfferOf(offer), PersonalTitle, contents,
        [callback, combinedsaleItemMst, offer] { Invoke(callback, combinedsaleItemMst, offer); },
        std::move(closeCallback));
}

void CombinedsaleSpecialPurchaseController::Setup(const MstItem& mst, const Offer& offer, const std::string& title,
                                                  const std::string& contents, Action onPurchase, Action onCancel)
{
    // The type comes first because both the price text and the icon depend on it. The type shown
    // before is passed in as the fallback.
    type = BuyTypeOf(mst, offer.price, type);
    frame->SetupBegin(ButtonLayout::TwoN1P2, title, {.isSpecialTitle = true});
    CombinedsaleSpecialPurchaseModalContent& content = *frame->SetupViewContent(ModalSize::Large, contentTemplate);
    ChangeNum(mst, offer);
    SetupText(content, mst, offer);
    content.description->SetText(contents);
    content.thumbnail->SetTexture(offer.thumbnail);
    content.itemName->SetText(mst.item_name);
    content.descriptionScrollView->SetActive(true);

    // Indexed by the numeric value of type, so its order has to follow that of BuyType; a money
    // price has no icon.
    static constexpr SpriteIcon Icons[] = {SpriteIcon::Dia, SpriteIcon::Gold, SpriteIcon::None};
    // Either button closes the dialog with its own action. Buying therefore runs the purchase
    // callback and not the caller's close callback.
    frame->SetupPositiveIconButton(ButtonPos::Right, Icons[static_cast<int>(type)], pointPrice,
                                   language->LocalizeText(LocalizeKey::PurchaseKey),
                                   Guard(this, [this, onPurchase] { Close(onPurchase); }));
    frame->SetupNegativeButton(ButtonPos::Left, language->LocalizeText(LocalizeKey::CancelKey),
                               Guard(this, [this, onCancel] { Close(onCancel); }));
}

CombinedsaleSpecialPurchaseController::BuyType CombinedsaleSpecialPurchaseController::BuyTypeOf(const MstItem& mst,
                                                                                                int price,
                                                                                                BuyType shown)
{
    // Later checks override earlier ones, so money wins over gems and gems over gold. Prices of
    // 500 gold and 100 gems give GEM, and a money price of 90 on top gives PURCHASE. With no price
    // above 0 the type passed in stays.
    BuyType type = shown;
    if (mst.gold_price > 0)
        type = BuyType::GOLD;
    if (mst.point_price > 0)
        type = BuyType::GEM;
    if (price > 0)
        type = BuyType::PURCHASE;
    return type;
}

int CombinedsaleSpecialPurchaseController::OfferHours(std::int64_t start, std::int64_t end)
{
    // Whole hours from start to end, with the rest cut off: 90000 seconds give 25, and 5400 give
    // 1.
    return static_cast<std::int32_t>(end - start) / SecondsPerHour;
}

void CombinedsaleSpecialPurchaseController::ChangeNum(const MstItem& mst, const Offer& offer)
{
    // The money price comes from the offer, while the gold and gem prices come from the set's
    // master record. All are for a single set.
    switch (type)
    {
    case BuyType::PURCHASE: pointPrice = "NTD." + std::to_string(offer.price); break;
    case BuyType::GOLD: pointPrice = language->Format("NUM_COMMA", mst.gold_price); break;
    case BuyType::GEM: pointPrice = language->Format("NUM_COMMA", mst.point_price); break;
    }
}

void CombinedsaleSpecialPurchaseController::SetupText(CombinedsaleSpecialPurchaseModalContent& content,
                                                      const MstItem& mst, const Offer& offer)
{
    // A limit below 0 means none, so the line is hidden. A limit of 3 with 1 bought shows 2.
    content.limitText->SetActive(offer.buyLimit >= 0);
    content.limitText->SetText(language->Format(LocalizeKey::LimitKey, offer.buyLimit - offer.buyCount));
    content.subTitleText->SetActive(!mst.description.empty());
    content.subTitleText->SetText(mst.description);
    // An end below 1 marks an offer without an end time, so the confirmation text takes the place
    // of the hours.
    if (offer.end < 1)
        return content.remainTimeText->SetText(language->LocalizeText(LocalizeKey::PurchaseConfirm));
    content.remainTimeText->SetText(
        language->Format(LocalizeKey::PurchaseRemainTime, OfferHours(offer.start, offer.end)));
}

void CombinedsaleSpecialPurchaseController::Show()
{
    frame->Show();
}

void CombinedsaleSpecialPurchaseController::Close(Action action)
{
    frame->Close(std::move(action));
}

bool CombinedsaleSpecialPurchaseController::IsShowing() const
{
    return frame->IsShowing();
}

// Due once per calendar day, however little time has passed: shown at 23:00, it is due again at
// 01:00. This only reads the saved time; the caller has to record the showing with
// SavePersonalShowModalLog, or the offer stays due.
bool CombinedsaleSpecialPurchaseController::CheckPersonal(std::int64_t nowTimestamp)
{
    const int last = Prefs().GetInt(PersonalLastShowKey, NoTime);
    return last == NoTime || ServerDate(nowTimestamp) > ServerDate(last);
}

void CombinedsaleSpecialPurchaseController::SavePersonalShowModalLog(std::int64_t timestamp)
{
    Prefs().SetInt(PersonalLastShowKey, static_cast<int>(timestamp));
    Prefs().Save();
}

// Due after a fixed interval and not at a change of day; the exact moment the interval ends
// already counts. The saved time is widened before the addition, so the sum cannot overflow an
// int.
bool CombinedsaleSpecialPurchaseController::CheckResident(std::int64_t nowTimestamp)
{
    const int last = Prefs().GetInt(ResidentLastShowKey, NoTime);
    return last == NoTime || nowTimestamp >= std::int64_t{last} + ResidentReShowTime;
}

// Uses a key of its own, so showing a resident offer does not hold back a personal one.
void CombinedsaleSpecialPurchaseController::SaveResidentShowModalLog(std::int64_t timestamp)
{
    Prefs().SetInt(ResidentLastShowKey, static_cast<int>(timestamp));
    Prefs().Save();
}

}
