/*
 * Runs the dialog in which a player picks how many of a set to buy with gems or gold. Init and
 * ScenarioSaleShow both copy their arguments through Prepare, build the frame, then work out
 * counts, balance, texts and buttons. Choosing a count closes the dialog, opens the list picker,
 * and rebuilds the dialog from the stored copies once the picker closes. The order matters: the
 * frame must exist before anything writes to its content, and the counts must be known before the
 * picker labels are made.
 */
#include "App/Shop/Combinedsale/CombinedsalePurchaseController.h"

#include "App/Common/UI/Modal/ListPickerModalController.h"
#include "App/Common/UI/Popup/TokushohoPopupController.h"
#include "App/Common/UI/UI.h"
#include "App/CommonUI/Widgets/PointDisplayController.h"
#include "App/Navigation/Shop.h"
#include "App/Shop/Combinedsale/CombinedsaleContents.h"
#include "Engine/Core/Log.h"

namespace App::Shop::Combinedsale
{

namespace
{

using SpriteIcon = CommonModalController::SpriteIcon;
using PointType = CommonUI::PointDisplayController::PointType;

/// Truncating; nothing is affordable at a price of 0.
std::int64_t Affordable(std::int64_t balance, std::int64_t price)
{
    // The check also keeps a set without a price from dividing by zero. A balance of 1000 at a
    // price of 300 gives 3.
    return price == 0 ? 0 : balance / price;
}

}

std::vector<std::string> CombinedsalePurchaseController::CountLabels(std::int64_t maxPurchaseQuantity,
                                                                     std::int64_t purchaseCountSurplus,
                                                                     std::int64_t oneTimeLimitCount, bool hasLimit)
{
    // One is offered even when the balance does not cover it, because the caller checks the
    // balance. More than one needs each bound to be at least 2. Without a limit, 10 affordable and
    // 5 at one time give the labels 1 to 5; with a limit and 3 left to buy, the same set gives 1
    // to 3.
    std::int64_t most = 1;
    if (!hasLimit && maxPurchaseQuantity >= 2 && oneTimeLimitCount >= 2)
        most = std::min(maxPurchaseQuantity, NON_LIMIT_PURCHASE_MAX);
    else if (hasLimit && purchaseCountSurplus >= 2 && maxPurchaseQuantity >= 2 && oneTimeLimitCount >= 2)
        most = std::min(purchaseCountSurplus, maxPurchaseQuantity);
    std::vector<std::string> labels;
    // The bound of one purchase is applied again here, so a value of 0 gives no labels at all,
    // which turns the count button off.
    for (std::int64_t count = 1; count <= std::min(oneTimeLimitCount, most); ++count)
        labels.push_back(std::to_string(count));
    return labels;
}

void CombinedsalePurchaseController::Prepare(const MstItem& mst, const Item& item, const Api::PresentMst& presents,
                                             const Api::UserStatus& status, PurchaseCallback purchaseCallback)
{
    // Copies are kept because OnPickerClosed sets the dialog up again from them, long after the
    // caller's arguments may be gone.
    combinedsaleItemMst = mst;
    combinedsaleItem = item;
    presentMst = presents;
    userStatus = status;
    callback = std::move(purchaseCallback);
    gemPrice = mst.point_price;
    goldPrice = mst.gold_price;
    // A set with both prices is sold for gems.
    type = mst.point_price < 1 ? BuyType::GOLD : BuyType::GEM;
}

// Sets the dialog up without showing it, so OnPickerClosed can still change the count and the
// purchase button before it calls Show.
void CombinedsalePurchaseController::Init(const MstItem& mst, const Item& item, const Api::PresentMst& presents,
                                          const Api::UserStatus& status, PurchaseCallback purchaseCallback)
{
    Prepare(mst, item, presents, status, std::move(purchaseCallback));
    const bool hasStory = combinedsaleItem.HasStoryFlg();
    // SetupFrame comes first because it sets instantiatedContent, which ChangeNum writes to.
    CombinedsalePurchaseModalContent& content =
        hasStory ? SetupFrame(ButtonLayout::None, true, true) : SetupFrame(ButtonLayout::OneP1TwoN1P2, false, true);
    ChangeNum(0);
    SetupCounts();
    SetupGemGold(content);
    // A buy_limit below 0 stands for no limit, so the line is hidden and the surplus, which means
    // nothing then, is not seen.
    content.limitText->SetActive(combinedsaleItem.buy_limit >= 0);
    content.limitText->SetText(hasStory ? languageManager->LocalizeText(LocalizeKey::MyBirthdayLimitOverKey)
                                        : languageManager->Format(LocalizeKey::LimitKey, purchaseCountSurplus));
    SetupCombinedsaleItem(content);
    SetupPickerButton(content);
    if (!hasStory)
        SetupModalButton();
}

void CombinedsalePurchaseController::Show()
{
    commonModalController->Show({.isFit = true});
}

void CombinedsalePurchaseController::ScenarioSaleShow(bool overlap, const MstItem& mst, const Item& item,
                                                      const Api::PresentMst& presents, const Api::UserStatus& status,
                                                      PurchaseCallback purchaseCallback)
{
    // The two flags set after this are what OnPickerClosed needs to bring back this form rather
    // than the shop's.
    Prepare(mst, item, presents, status, std::move(purchaseCallback));
    isScenarioSaleShow = true;
    isCardOverlap = overlap;
    // With a limit of 3, a player who has bought 2 can still buy; after the third the set counts
    // as sold out, and the frame gets a close button in place of the purchase and cancel buttons.
    const bool isAvailable = combinedsaleItem.buy_count < combinedsaleItem.buy_limit;
    CombinedsalePurchaseModalContent& content =
        isAvailable ? SetupFrame(ButtonLayout::OneP1TwoN1P2, false, true) : SetupFrame(ButtonLayout::None, true, false);
    ChangeNum(0);
    SetupCounts();
    // SetupFrame hides the notice on every build, so it has to be switched on again here when a
    // card overlaps.
    content.attention->SetActive(isCardOverlap);
    content.attention->SetText(languageManager->LocalizeText(LocalizeKey::ScenarioAttentionKey));
    SetupGemGold(content);
    content.limitText->SetActive(true);
    if (isAvailable)
    {
        content.limitText->SetActive(combinedsaleItem.buy_limit >= 0);
        content.limitText->SetText(languageManager->Format(LocalizeKey::ScenarioLimitKey, purchaseCountSurplus));
        SetupPickerButton(content);
        SetupModalButton();
    }
    else
    {
        content.limitText->SetText(languageManager->LocalizeText(LocalizeKey::ScenarioLimitOverKey));
        // Gives the body at least the height of the modal's content area, as the sold-out form
        // hides the count row.
        content.rectTransform->SetMinHeight(commonModalController->GetContentHeight());
        content.numButtonObject->SetActive(false);
    }
    SetupCombinedsaleItem(content);
    commonModalController->Show();
}

void CombinedsalePurchaseController::Close(Action action)
{
    commonModalController->Close(std::move(action));
}

CombinedsalePurchaseModalContent& CombinedsalePurchaseController::SetupFrame(ButtonLayout layout, bool showCloseButton,
                                                                             bool withTokushoho)
{
    commonModalController->SetupBegin(layout, languageManager->LocalizeText(LocalizeKey::TitleKey),
                                      {.showCloseButton = showCloseButton});
    if (withTokushoho)
        commonModalController->SetupPositiveButton(ButtonPos::Line0Center,
                                                   languageManager->LocalizeText(LocalizeKey::TokushohoButtun),
                                                   Guard(this, [this] { tokushohoPopupController->SetupToShow(); }));
    // Each setup replaces the content, so a reference taken from an earlier one must not be used
    // after this call.
    instantiatedContent = commonModalController->SetupViewContent(ModalSize::Large, contentTemplate);
    instantiatedContent->attention->SetActive(false);
    return *instantiatedContent;
}

void CombinedsalePurchaseController::ChangeNum(int index)
{
    // Index 0 is a count of 1, which fits the picker labels because they run from 1 without gaps.
    // Index 2 at a unit price of 120 gives 3 sets and a total of 360.
    purchaseNum = index + 1;
    instantiatedContent->numButtonText->SetText(languageManager->Format(LocalizeKey::CountKey, purchaseNum));
    pointPrice = languageManager->Format("NUM_COMMA", UnitPrice() * purchaseNum);
}

void CombinedsalePurchaseController::SetupCounts()
{
    // Relies on the type chosen in Prepare, so that the balance and the price are of the same
    // currency.
    maxPurchaseQuantity =
        type == BuyType::GEM ? Affordable(userStatus.point, gemPrice) : Affordable(userStatus.gold, goldPrice);
    // Goes below 0 for a set without a limit; CountLabels does not read it in that case.
    purchaseCountSurplus = combinedsaleItem.buy_limit - combinedsaleItem.buy_count;
    oneTimeLimitCount = combinedsaleItemMst.one_time_limit_count;
}

void CombinedsalePurchaseController::SetupGemGold(CombinedsalePurchaseModalContent& content)
{
    const bool isGem = type == BuyType::GEM;
    content.gemObject->SetActive(isGem);
    content.goldObject->SetActive(!isGem);
    if (!isGem)
        return content.goldDisplay->Init(userStatus.gold, PointType::Gold);
    content.freeGemDisplay->Init(userStatus.point_free, PointType::Free);
    // Only the paid gems get an action: it closes this dialog first and then changes to the gem
    // shop.
    content.paidGemDisplay->Init(userStatus.point_purchased, PointType::Paid,
                                 Guard(this, [this] { Close([] { Navigation::GemShop::ChangeScene(); }); }));
}

void CombinedsalePurchaseController::SetupCombinedsaleItem(CombinedsalePurchaseModalContent& content)
{
    content.thumbnail->SetTexture(combinedsaleItem.thumbnail);
    content.itemName->SetText(combinedsaleItemMst.item_name);
    content.description->SetText(ContentsText(*languageManager, combinedsaleItemMst, presentMst));
    content.descriptionScrollView->SetActive(true);
}

void CombinedsalePurchaseController::SetupPickerButton(CombinedsalePurchaseModalContent& content)
{
    // Needs the results of SetupCounts. The labels are kept in listNum, since the picker opens
    // only after this dialog has closed.
    listNum =
        CountLabels(maxPurchaseQuantity, purchaseCountSurplus, oneTimeLimitCount, combinedsaleItem.buy_limit >= 0);
    content.numButton->SetInteractable(!listNum.empty());
    content.numButton->onClick.Set(Bind(this, &CombinedsalePurchaseController::OnNumButton));
}

void CombinedsalePurchaseController::SetupModalButton()
{
    // The price is handed over as text, so ChangeNum must run before this; a later change of the
    // count needs another call.
    commonModalController->SetupPositiveIconButton(
        ButtonPos::Right, type == BuyType::GOLD ? SpriteIcon::Gold : SpriteIcon::Dia, pointPrice,
        languageManager->LocalizeText(LocalizeKey::PurchaseKey), Guard(this, [this] {
            // The set and the count are read from the members when the action runs, not when the
            // button is set up.
            Close(Guard(this, [this] { Invoke(callback, combinedsaleItemMst, combinedsaleItem, purchaseNum); }));
        }));
    commonModalController->SetupNegativeButton(ButtonPos::Left, languageManager->LocalizeText(LocalizeKey::CancelKey),
                                               Guard(this, [this] { Close(); }));
}

void CombinedsalePurchaseController::OnNumButton()
{
    // The picker is opened as the closing action, so the two modals do not overlap. It starts at
    // the present count: 3 sets are index 2.
    Close(Guard(this, [this] {
        listPickerModalController->Initialize(listNum);
        listPickerModalController->Setup(languageManager->LocalizeText(LocalizeKey::PickerTitleKey), purchaseNum - 1,
                                         {}, Bind(this, &CombinedsalePurchaseController::OnPickerClosed));
        listPickerModalController->Show();
    }));
}

void CombinedsalePurchaseController::OnPickerClosed()
{
    // An index below 0 is taken as the first label, which puts the count back to 1.
    const int index = std::max(listPickerModalController->Index(), 0);
    Log::Info("選択したindex:{}", index);
    // Both calls reset the count to 1, so the chosen index is applied only after them. The
    // callback is passed by value, so the stored one is copied before Prepare moves the copy back
    // in.
    if (isScenarioSaleShow)
        ScenarioSaleShow(isCardOverlap, combinedsaleItemMst, combinedsaleItem, presentMst, userStatus, callback);
    else
        Init(combinedsaleItemMst, combinedsaleItem, presentMst, userStatus, callback);
    // The purchase button shows the total for the chosen count.
    ChangeNum(index);
    // ScenarioSaleShow has already shown the dialog by now, while Init leaves that to Show.
    SetupModalButton();
    if (!isScenarioSaleShow)
        Show();
}

}
