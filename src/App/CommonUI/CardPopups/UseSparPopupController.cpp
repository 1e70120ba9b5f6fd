/*
 * Shows what a card gains from spar items, lets the player choose how many to spend, and sends the
 * upgrade. `SetupToShow` starts `Setup`, which loads the package, fetches the lists and fills the
 * content. Choosing an amount closes the frame, opens the list picker and runs `SetupToShow` again
 * with the new number of level-ups, so the choice travels in the `SparOffer` and not in a field of
 * the controller. A confirmed upgrade goes on to the level-up popup, and from there
 * `ReturnToDetail` leads back to the card's detail.
 */
#include "App/CommonUI/CardPopups/UseSparPopupController.h"

#include "App/Common/Api/Request/CardRequests.h"
#include "App/Common/Api/Response/Item.h"
#include "App/Common/Const/Const.h"
#include "App/Common/UI/Modal/ListPickerModalController.h"
#include "App/Common/UI/UI.h"
#include "App/CommonUI/CardPopups/CardDetailPopupController.h"
#include "App/CommonUI/CardPopups/CardLevelUpPopupController.h"
#include "App/Navigation/Gacha.h"
#include "App/Navigation/Shop.h"
#include "Engine/Core/Log.h"

namespace App::CommonUI::CardPopups
{

namespace
{

using Api::UserApi;

namespace LocalizeKey
{
constexpr char PickerTitle[] = "ITEM_BOX_CONFIRM_CONSUME_PICKER_TITLE";
constexpr char PickerCount[] = "ITEM_BOX_CONFIRM_COUNT_SELECT";
constexpr char CardLevalTitle[] = "CARD_AWARD_SCENE_LEVEL_TITLE";
constexpr char CardCharmTitle[] = "CARD_CHARM";
constexpr char EnoughTitle[] = "CARD_DETAIL_POPUP_USE_SPAR_BUTTON_ENABLE";
constexpr char EnoughMessage[] = "USE_SPAR_POPUP_ENOUGH_MESSAGE";
constexpr char NotEnoughTitle[] = "USE_SPAR_POPUP_NOTENOUGH_TITLE";
constexpr char NotEnoughMessage[] = "USE_SPAR_POPUP_NOTENOUGH_MESSAGE";
}

}

// Row 0 stands for one level-up, row 1 for two, and so on; `OpenPicker` relies on this. With 12
// items, 5 per level and 3 levels left, 12 / 5 gives 2, so the labels are "5" and "10".
std::vector<std::string> SparOffer::PickerLabels() const
{
    const std::int64_t perLevel = mstSynthesis.item_consume_count;
    // Without an owned card there is no level to raise, and a cost of zero would be divided by
    // below.
    if (!userCard || perLevel <= 0)
        return {};
    // A negative count is taken as 0. A card at its maximum has no levels left and yields an empty
    // list.
    const int levelsLeft = mstCard.synthesis_count_max - std::max(userCard->synthesis_count, 0);
    std::vector<std::string> labels;
    for (int levels = 1; levels <= sparCount / perLevel && levels <= levelsLeft; ++levels)
        labels.push_back(std::to_string(levels * perLevel));
    return labels;
}

// The current charm is treated as already containing the bonus of the current level, so that bonus
// is exchanged for the later one. With charm 1000, level 1, bonuses 0, 50, 120 and one level-up,
// the result is 1000 + 120 - 50 = 1070.
std::int32_t SparOffer::CharmAfter() const
{
    const CardStanding standing(userCard, mstCard);
    const std::vector<int> bonuses = mstSynthesis.ParamList();
    // A pattern that is shorter than the card's levels adds nothing beyond its end.
    const auto bonusAt = [&](int level) -> std::int64_t {
        return bonuses[std::clamp(level, 0, static_cast<int>(bonuses.size()) - 1)];
    };
    return static_cast<std::int32_t>(standing.charm + bonusAt(standing.level + selectSparIndex) -
                                     bonusAt(standing.level));
}

void UseSparPopupContentItem::Setup(const SparOffer& offer, CloseRequest closeRequest, Action pickerAction,
                                    ConfirmAction confirmAction)
{
    onClose = std::move(closeRequest);
    onPickerCloseCallback = std::move(pickerAction);
    onConfirm = std::move(confirmAction);

    // Asks only whether one level-up can be paid, whatever number is selected. At 5 items per
    // level, 5 are enough and 4 lead to the shop and gacha buttons.
    const bool isEnough = offer.sparCount >= offer.mstSynthesis.item_consume_count;
    sparHaveText->SetText(std::to_string(offer.sparCount));
    sparMinCountText->SetText(std::to_string(offer.mstSynthesis.item_consume_count));
    titleText->SetText(
        languageManager->LocalizeText(isEnough ? LocalizeKey::EnoughTitle : LocalizeKey::NotEnoughTitle));
    messageText->SetText(
        languageManager->LocalizeText(isEnough ? LocalizeKey::EnoughMessage : LocalizeKey::NotEnoughMessage));
    cardStatusGroup->SetActive(isEnough);
    enoughButtons->SetActive(isEnough);
    notEnoughButtons->SetActive(!isEnough);
    if (isEnough)
        SetupEnough(offer);
}

void UseSparPopupContentItem::SetupEnough(const SparOffer& offer)
{
    const CardStanding standing(offer.userCard, offer.mstCard);
    pickButton->SetText(languageManager->Format(LocalizeKey::PickerCount, offer.UsedCount()));
    cardLevelUIChangeDataController->Init(languageManager->LocalizeText(LocalizeKey::CardLevalTitle), standing.level,
                                          standing.level + offer.selectSparIndex);
    cardCharmUIChangeDataController->Init(languageManager->LocalizeText(LocalizeKey::CardCharmTitle), standing.charm,
                                          offer.CharmAfter());
    // The code and amount are fixed at this moment. Another amount reaches the button through a
    // new `Setup`, not by changing this one.
    confirmButton->onClick.Add(
        Bind(this, &UseSparPopupContentItem::OnConfirm, offer.mstCard.item_cd, offer.UsedCount()));
}

// Goes through `CloseFrame` and not `onClose`, because the visit is not over: the picker follows,
// and the host's close action must not run yet.
void UseSparPopupContentItem::OnPickButton()
{
    if (onPickerCloseCallback)
        CloseFrame(onPickerCloseCallback);
}

void UseSparPopupContentItem::OnGoShop()
{
    // The action captures nothing, so it does not depend on this content still existing when it
    // runs.
    CloseFrame([] { Navigation::Combinedsale::ChangeScene(); });
}

void UseSparPopupContentItem::OnGoGacha()
{
    CloseFrame([] { Navigation::Gacha::ChangeScene({.isSpecialBackButton = true}); });
}

// The item code is taken by value because the routine is suspended during the request and must not
// refer to a caller's string.
Routine UseSparPopupContentItem::OnConfirm(std::string cardItemCd, int usedCount)
{
    if (!IsFrameAtRest())
        co_return;

    // Input stays blocked until the answer is there, so a second tap cannot spend the items again.
    commonUIManager->InputNG();
    Api::CardUpgradeRequest request;
    co_await request.Request(cardItemCd, usedCount);
    commonUIManager->InputOK();
    if (request.IsRecoverable())
        Log::Info("{}", request.ErrorMessage());
    // After a failure the popup stays open with input allowed, and the cached lists are left as
    // they were.
    if (!request.IsSucceeded())
        co_return;

    const auto cardUpgrade = apiRequestManager->Get<Api::CardUpgrade>();
    // The upgrade has used up spar items, so the cached item list no longer matches.
    apiRequestManager->RemoveCache(UserApi::ItemList);
    // `bind_front` stores copies of the callback and the result, so both last until the frame's
    // closing action runs.
    if (onConfirm)
        CloseFrame(std::bind_front(onConfirm, cardUpgrade));
}

// `userCard` and `sparCount` are left at their defaults, as `Setup` fills them from fetched data.
// A selection below 1 becomes 1, so an offer covers at least one level-up.
void UseSparPopupController::SetupToShow(Api::CardMst::Card mstCard, Api::CardMst::CardSynthesis mstSynthesis,
                                         Action onClose, int selectSparIndex)
{
    StartRoutine(Setup({.mstCard = std::move(mstCard),
                        .mstSynthesis = std::move(mstSynthesis),
                        .selectSparIndex = std::max(selectSparIndex, 1)},
                       std::move(onClose)));
}

Routine UseSparPopupController::Setup(SparOffer offer, Action onClose)
{
    commonUIManager->InputNG();
    co_await LoadPackage(Package::TextureCard);

    Api::BetaRequest request;
    // The item list is asked for as fresh, since the amount of spar decides which side of the
    // popup is shown.
    request.SetRequestData({}, {UserApi::CardList, Api::Fresh(UserApi::ItemList)});
    co_await request.Request();
    // Nothing has been shown at this point, so giving input back is all there is to undo.
    if (!request.IsSucceeded())
        co_return commonUIManager->InputOK();

    const auto itemList = apiRequestManager->Get<Api::ItemList>();
    const auto* spar = itemList.GetByItemCd(Const::SparThumbnailCode);
    // A player who has no spar may have no entry for it at all, which counts as 0.
    offer.sparCount = spar ? spar->item_count : 0;
    offer.userCard = FindUserCard(offer.mstCard.card_cd);

    Begin(baseContentObject)
        ->Setup(offer, WrapClose(onClose), Bind(this, &UseSparPopupController::OpenPicker, offer, onClose),
                Bind(this, &UseSparPopupController::OnUpgraded, offer.mstCard.card_cd));
    CompleteSetup();
}

void UseSparPopupController::OpenPicker(const SparOffer& offer, const Action& onClose)
{
    // The offer and the close action are captured by value: the parameters are references, and
    // this runs after the function has returned.
    const auto reopen = [this, offer, onClose] {
        const int index = listPickerModalController->Index();
        Log::Info("選択したindex:{}", index);
        // Turns the row into a number of level-ups: row 1 becomes 2. Only the master data and the
        // selection are passed on, and the card and item count are fetched again.
        SetupToShow(offer.mstCard, offer.mstSynthesis, onClose, index + 1);
    };
    listPickerModalController->Initialize(offer.PickerLabels());
    listPickerModalController->Setup(languageManager->Format(LocalizeKey::PickerTitle), 0, {}, Guard(this, reopen));
    listPickerModalController->Show();
}

// Runs once the upgrade has succeeded. The level-up popup receives `ReturnToDetail` as its close
// action, which completes the circle.
void UseSparPopupController::OnUpgraded(const std::string& cardCd, const Api::CardUpgrade& cardUpgrade)
{
    cardLevelUpPopupController->SetupToShow(cardCd, cardUpgrade,
                                            Bind(this, &UseSparPopupController::ReturnToDetail, cardCd));
}

Routine UseSparPopupController::ReturnToDetail(std::string cardCd)
{
    const Action showBars = Guard(this, [this] { commonUIManager->ShowHeaderFooter(); });
    // The detail popup opens inside this action, so it appears only if the refreshed lists arrived
    // and does not show the old level.
    co_await RefreshAfterLevelUp(Guard(this, [this, cardCd, showBars] {
        cardDetailPopupController->SetupToShow(cardCd, {.onEndOfPlayStory = showBars});
    }));
}

// The back key leaves the screen beneath, which a level-up before this showing has changed.
void UseSparPopupController::CloseEndAction()
{
    // Picking, confirming and leaving for the shop or gacha close the frame directly and so do not
    // come through here.
    CardPopupBase::CloseEndAction();
    cardDetailPopupController->UpdateHostAfterLevelUp();
}

}
