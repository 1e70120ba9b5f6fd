/*
 * Declares the spar popup in three parts: an offer that holds the data and does the arithmetic, a
 * content component that displays it and handles taps, and a controller that fetches data and
 * moves between popups. The content knows the controller only through the callbacks given to its
 * `Setup`, which must therefore run before its buttons are of use.
 */
#pragma once

#include "App/CommonUI/CardPopups/CardPopupBase.h"

namespace App::CommonUI::CardPopups
{

// Declarations suffice, as this header only holds `Ref`s to these controllers.
class CardDetailPopupController;
class CardLevelUpPopupController;

/// What the spar popup offers.
struct SparOffer
{
    /// The spar items for each number of level-ups that the player can afford and the card can take.
    std::vector<std::string> PickerLabels() const;
    std::int32_t CharmAfter() const;
    // Equals the amount on the chosen picker label: 3 level-ups at 5 items each use 15.
    int UsedCount() const { return selectSparIndex * mstSynthesis.item_consume_count; }

    // Empty when the player does not have the card; `PickerLabels` is then empty too.
    OptionalUserCard userCard;
    Api::CardMst::Card mstCard;
    Api::CardMst::CardSynthesis mstSynthesis;
    std::int64_t sparCount = 0;
    /// The number of level-ups.
    int selectSparIndex = 1;
};

class UseSparPopupContentItem : public CardPopupContent
{
public:
    using ConfirmAction = std::function<void(const Api::CardUpgrade&)>;

    void Setup(const SparOffer& offer, CloseRequest closeRequest, Action pickerAction, ConfirmAction confirmAction);
    void OnPickButton();
    void OnGoShop();
    void OnGoGacha();
    Routine OnConfirm(std::string cardItemCd, int usedCount);

    Ref<Text> titleText;
    Ref<Text> messageText;
    Ref<SceneObject> cardStatusGroup;
    Ref<SceneObject> notEnoughButtons;
    Ref<SceneObject> enoughButtons;
    Ref<Text> sparHaveText;
    Ref<Text> sparMinCountText;
    Ref<CommonButton> pickButton;
    Ref<UIChangeDataController> cardLevelUIChangeDataController;
    Ref<UIChangeDataController> cardCharmUIChangeDataController;
    Ref<CommonButton> confirmButton;

private:
    // Called only when at least one level-up can be paid.
    void SetupEnough(const SparOffer& offer);

    // Both callbacks are handed to `CloseFrame`, and an empty one leaves the frame open.
    Action onPickerCloseCallback;
    ConfirmAction onConfirm;
};

/// Spends spar items on a card's level.
class UseSparPopupController : public CardPopupBase
{
public:
    void SetupToShow(Api::CardMst::Card mstCard, Api::CardMst::CardSynthesis mstSynthesis, Action onClose,
                     int selectSparIndex);

    Ref<UseSparPopupContentItem> baseContentObject;
    Ref<CardLevelUpPopupController> cardLevelUpPopupController;
    Ref<CardDetailPopupController> cardDetailPopupController;
    Ref<ListPickerModalController> listPickerModalController;

private:
    // Takes the offer by value and completes it while the routine is running.
    Routine Setup(SparOffer offer, Action onClose);
    void OpenPicker(const SparOffer& offer, const Action& onClose);
    void OnUpgraded(const std::string& cardCd, const Api::CardUpgrade& cardUpgrade);
    Routine ReturnToDetail(std::string cardCd);
    void CloseEndAction() override;
};

}
