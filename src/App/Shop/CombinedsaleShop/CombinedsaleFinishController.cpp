/*
 * Fills and shows the modal that follows a set purchase. Both Show forms and ScenarioSaleShow go
 * through Setup, which begins the frame, instantiates the content and wires the button; they then
 * add their own details and call frame->Show last. SetChangeValue writes into the content that
 * Setup left in instantiatedContent, so it must not run before Setup.
 */
#include "App/Shop/CombinedsaleShop/CombinedsaleFinishController.h"

#include "App/Common/UI/UI.h"
#include "App/CommonUI/ItemDialog/ItemContents.h"
#include "Engine/Core/Math.h"

namespace App::Shop::CombinedsaleShop
{

namespace
{

/// The balance before `count` sets of `price` were paid out of it.
std::int64_t Before(std::int64_t after, std::int64_t count, std::int64_t price)
{
    // The response carries the balance after payment, so the cost is added back: 700 left after 3
    // sets at 100 gives 1000. The saturating forms stop at the type's limit, where plain signed
    // arithmetic would overflow.
    return SaturatingAdd(after, SaturatingMultiply(count, price));
}

}

void CombinedsaleFinishController::Show(const MstItem& combinedsaleItemMst, std::int64_t purchasedCount,
                                        const Api::ShopBuyItem& shopBuyItem, Action action)
{
    using Key = LocalizeKey;

    std::string message = language->LocalizeText(Key::FinishMessageDefaultKey);
    // Pieces go straight onto the default sentence in the order of the calls below, with no
    // separator added here: a set with presents and a still reads default, item, still.
    const auto add = [&](bool isHeld, std::string_view key) {
        if (isHeld)
            message += language->LocalizeText(key);
    };
    add(!combinedsaleItemMst.present_list.empty(), Key::FinishMessageItemKey);
    add(!combinedsaleItemMst.special_story_list.empty(), Key::FinishMessageStoryKey);
    add(!combinedsaleItemMst.still_list.empty(), Key::FinishMessageStillKey);
    add(!combinedsaleItemMst.letter_list.empty(), Key::FinishMessageLetterKey);
    Setup(Key::TitleKey, message, std::move(action));

    // Gems are tested first, so a set with both prices shows the gem row alone, and a free set
    // shows no row.
    if (combinedsaleItemMst.point_price != 0)
        SetChangeValue(Key::GemKey, Before(shopBuyItem.point, purchasedCount, combinedsaleItemMst.point_price),
                       shopBuyItem.point);
    else if (combinedsaleItemMst.gold_price != 0)
        SetChangeValue(Key::GoldKey, Before(shopBuyItem.gold, purchasedCount, combinedsaleItemMst.gold_price),
                       shopBuyItem.gold);
    frame->Show({.isFit = true});
}

// Takes no sale data, so the message is fixed as the default plus the item text, and no balance
// row is written.
void CombinedsaleFinishController::Show(Action action)
{
    Setup(LocalizeKey::TitleKey,
          language->LocalizeText(LocalizeKey::FinishMessageDefaultKey) +
              language->LocalizeText(LocalizeKey::FinishMessageItemKey),
          std::move(action));
    frame->Show({.isFit = true});
}

void CombinedsaleFinishController::ScenarioSaleShow(bool isOverlap, const MstItem& combinedsaleItemMst,
                                                    const Api::ShopBuyItem& shopBuyItem, Action action)
{
    using Key = LocalizeKey;

    CombinedsaleFinishModalContent& content =
        Setup(Key::ScenarioTitleKey, language->LocalizeText(Key::ScenarioFinishMessageKey), std::move(action));
    // Has to come after Setup, which hides this text.
    content.attentionText->SetActive(isOverlap);
    content.attentionText->SetText(language->LocalizeText(Key::ScenarioFinishAttentionKey));
    // One set, and a row even for a set that cost nothing.
    if (combinedsaleItemMst.point_price != 0)
        SetChangeValue(Key::GemKey, Before(shopBuyItem.point, 1, combinedsaleItemMst.point_price), shopBuyItem.point);
    else
        SetChangeValue(Key::GoldKey, Before(shopBuyItem.gold, 1, combinedsaleItemMst.gold_price), shopBuyItem.gold);
    frame->Show({.isFit = true});
}

CombinedsaleFinishModalContent& CombinedsaleFinishController::Setup(std::string_view titleKey,
                                                                    const std::string& message, Action action)
{
    frame->SetupBegin(ButtonLayout::OneP1, language->LocalizeText(titleKey));
    instantiatedContent = frame->SetupViewContent(ModalSize::Middle, contentTemplate);
    // The lambda holds its own copy of the action because it runs long after Setup has returned.
    frame->SetupPositiveButton(ButtonPos::Center, language->LocalizeText(LocalizeKey::PositiveKey),
                               Guard(this, [this, action] { Close(action); }));
    instantiatedContent->messageText->SetText(message);
    instantiatedContent->attentionText->SetActive(false);
    return *instantiatedContent;
}

void CombinedsaleFinishController::SetChangeValue(std::string_view valueNameKey, std::int64_t before,
                                                  std::int64_t after)
{
    instantiatedContent->changes->SetChangeValue(valueNameKey, before, after);
}

void CombinedsaleFinishController::Close(Action action)
{
    frame->Close(std::move(action));
}

bool CombinedsaleFinishController::IsShowing() const
{
    return frame->IsShowing();
}

}
