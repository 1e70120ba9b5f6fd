/*
 * Drives the dialogs that recover stamina by item, gems or advert, all shown one after another in
 * a single shared frame. An init method stores the context, then a list or confirmation is set up,
 * and its button starts a routine that sends the request. Accept sorts the outcome into the
 * completion dialog or an error. The status, the chosen count and the selected item carry over
 * between the steps, and the kind table supplies whatever differs between the two staminas. The
 * owner learns the end through the context's finish or cancel callback.
 */
#include "App/CommonUI/StaminaRecoverModal/StaminaRecoverModalController.h"

#include "App/Common/Advertising/AdErrorMessage.h"
#include "App/Common/Advertising/AdUtility.h"
#include "App/Common/Api/Request/AdvertRequests.h"
#include "App/Common/Api/Request/ItemRequests.h"
#include "App/Common/Api/Request/ShopRequests.h"
#include "App/Common/Const/Const.h"
#include "App/Common/Manager/SystemSoundManager.h"
#include "App/Common/UI/UI.h"
#include "App/Navigation/Shop.h"
#include "Vestra/AppManager/VestraAppManager.h"

namespace App::CommonUI::StaminaRecoverModal
{

using ItemDialog::ItemStack;
using Self = StaminaRecoverModalController;

// The list of items

void StaminaRecoverModalController::ConsumeUseSelectModalInit(std::vector<ItemStack> items,
                                                              StaminaRecoverContext recoverContext)
{
    // This only prepares the dialog and does not show it, unlike the later steps, which call Show
    // themselves.
    useTargets = std::move(items);
    context = std::move(recoverContext);
    SetupItemList();
}

void StaminaRecoverModalController::SetupItemList()
{
    status = Status::ConfirmUseSelectStamina;
    // Makes No in the confirmation come back to this list instead of cancelling.
    isTransitionBySelectModal = true;
    // The layout has room for an advert only when one is offered, by the same test that
    // SetupAdvertisingButton makes.
    frame->SetupBegin(OffersAdvert() ? ButtonLayout::TextOneP1 : ButtonLayout::None,
                      Localize(Key("STAMINA_RECOVER_SELECT_ITEM_TITLE")),
                      {.showCloseButton = true, .closeEndAction = context.onCancelCallback});
    const auto content = frame->SetupViewContent(ModalSize::Large, selectTemplate);
    for (const ItemStack& item : useTargets)
    {
        const auto row = Instantiate(content->itemDetailContent, content->infoContainer);
        row->Owner()->SetName(item.itemOfItemMst.item_cd);
        row->Setup(item);
        row->itemUseButton->onClick.Set(CloseThen(Bind(this, &Self::OnItemSelected, item)));
    }
    SetupAdvertisingButton("STAMINA_RECOVER_ADVERTISING_USE_ITEM");
    // The advert button has taken the back key, which must never start an advert.
    appManager->SetBackKeyEvent(CloseThen({}));
}

void StaminaRecoverModalController::ReturnToItemList()
{
    // The list is built again from the stored targets, since the confirmation has replaced the
    // frame's content.
    SetupItemList();
    Show();
}

void StaminaRecoverModalController::OnItemSelected(const ItemStack& item)
{
    useItem = item;
    StartConfirmation(Status::ConfirmUseStamina);
    Show();
}

// The confirmations. Each sets its negative button up last, so that this keeps the back key.

void StaminaRecoverModalController::ConsumeUseModalInit(ItemStack item, StaminaRecoverContext recoverContext)
{
    useItem = std::move(item);
    context = std::move(recoverContext);
    // An earlier run through the list may have left this set, and No would then open a list the
    // player never came from.
    isTransitionBySelectModal = false;
    StartConfirmation(Status::ConfirmUseStamina);
}

void StaminaRecoverModalController::ConsumeBuyModalInit(PurchaseShopItem selectedItem,
                                                        StaminaRecoverContext recoverContext)
{
    purchaseShopItem = std::move(selectedItem);
    context = std::move(recoverContext);
    StartConfirmation(Status::ConfirmBuyStamina);
}

// Resets the count to its minimum, which SetupConfirmation leaves alone, so that one can rebuild
// the dialog around a count already chosen.
void StaminaRecoverModalController::StartConfirmation(Status confirmation)
{
    status = confirmation;
    count = MinCount;
    SetupConfirmation();
}

void StaminaRecoverModalController::SetupConfirmation()
{
    if (status == Status::ConfirmBuyStamina)
        SetupBuyConfirmation();
    else
        SetupUseConfirmation();
}

void StaminaRecoverModalController::SetupUseConfirmation()
{
    const Api::ItemMst::Item& master = useItem.itemOfItemMst;
    const std::int64_t before = kind->beforeUse(context);
    // The smallest of the items held, the use limit and the uses that still fit under the stamina
    // cap. With 10 items, a limit of 5 and room for 300 points at 100 each, it is 3. The list
    // needs a single type, hence the conversion of the item count.
    const std::int64_t most =
        std::min({std::int64_t{useItem.itemOfItemList.item_count}, master.use_limit,
                  ItemDialog::Quotient(Const::MaxRecoverStaminaPoint - before, master.item_effect)});

    frame->SetupBegin(ConfirmationLayout(), Localize(Key("STAMINA_RECOVER_TITLE")));
    const auto content = frame->SetupViewContent(ModalSize::Large, useTemplate);
    content->summary->Setup(useItem);
    // A preview worked out here: 40 points and 2 items of 50 show 40 to 140.
    content->changes->SetChangeValue(Key("STAMINA_POINT"), before, before + count * master.item_effect);
    SetupCountButton(*content->numButton,
                     {"ITEM_BOX_CONFIRM_COUNT_SELECT", "ITEM_BOX_CONFIRM_CONSUME_PICKER_TITLE", most});

    frame->SetupPositiveButton(ButtonPos::Right, Localize("ITEM_BOX_USE_CONSUME"),
                               CloseThen(Bind(this, &Self::OnConsumeButton)));
    SetupAdvertisingButton("STAMINA_RECOVER_ADVERTISING_USE_ITEM");
    if (isTransitionBySelectModal)
        frame->SetupNegativeButton(ButtonPos::Left, Localize("NO"), CloseThen(Bind(this, &Self::ReturnToItemList)));
    else
        SetupCancelButton(context.isPlayMinigame);
}

void StaminaRecoverModalController::SetupBuyConfirmation()
{
    const Api::UserStatus& user = purchaseShopItem.purchaseUserStatus.userStatus;
    const std::int64_t price = purchaseShopItem.itemOfShopItem.point_price;
    const std::int64_t before = kind->beforePurchase(purchaseShopItem.purchaseUserStatus);

    frame->SetupBegin(ConfirmationLayout(kind->showsLegalNotice), Localize(Key("STAMINA_RECOVER_TITLE")));
    // This button goes through Guard and not CloseThen, so the popup opens without ending the
    // confirmation.
    if (kind->showsLegalNotice)
        frame->SetupPositiveButton(ButtonPos::Line0Center, Localize("TOKUSHOHO_BUTTON"),
                                   Guard(this, [this] { tokushohoPopup->SetupToShow(); }));
    const auto content = frame->SetupViewContent(kind->buySize, buyTemplate);
    content->thumbnailImage->SetTexture(purchaseShopItem.thumbnailTexture);
    content->purchasePointCountText->SetText(language->Format("NUM_COMMA", user.point_purchased));
    content->freePointCountText->SetText(language->Format("NUM_COMMA", user.point_free));
    content->changes->SetChangeValue(Key("STAMINA_POINT"), before,
                                     before + count * purchaseShopItem.itemOfItemMst.item_effect);
    SetupCountButton(*content->numButton,
                     {Key("STAMINA_RECOVER_CONFIRM_COUNT_SELECT"), Key("STAMINA_RECOVER_CONFIRM_CONSUME_PICKER_TITLE"),
                      purchaseShopItem.MostFor(user.point, price)});

    // The button shows the price of the whole count, so 3 at 120 read 360. Buy works the total out
    // again before it sends anything.
    frame->SetupPositiveIconButton(
        ButtonPos::Right, CommonModalController::SpriteIcon::Dia, language->Format("NUM_COMMA", price * count),
        Localize(Key("STAMINA_RECOVER_USE_CONSUME")), CloseThen(Bind(this, &Self::OnConsumeButton)));
    SetupAdvertisingButton("STAMINA_RECOVER_ADVERTISING_USE_POINT");
    SetupCancelButton(context.isPlayMinigame);
}

// The flag changes only the label. Either way the cancel callback runs, and the owner decides what
// follows.
void StaminaRecoverModalController::SetupCancelButton(bool leadsToResult)
{
    frame->SetupNegativeButton(ButtonPos::Left, Localize(leadsToResult ? "MINIGAME_PLAY_GOTO_RESULT" : "NO"),
                               CloseThen(context.onCancelCallback));
}

// The layout must match the buttons set up after it: the legal notice takes a line of its own on
// top, and an advert adds a button with text.
ButtonLayout StaminaRecoverModalController::ConfirmationLayout(bool withLegalNotice) const
{
    if (withLegalNotice)
        return OffersAdvert() ? ButtonLayout::OneP1TwoN1P1TextOneP2 : ButtonLayout::OneP1TwoN1P1;
    return OffersAdvert() ? ButtonLayout::TwoN1P1TextOneP2 : ButtonLayout::TwoN1P1;
}

// Too few gems

void StaminaRecoverModalController::ErrorNotEnoughPointModalInit(std::int64_t totalValue, std::int64_t possessionValue,
                                                                 StaminaRecoverContext recoverContext)
{
    // The context must be stored first, because the advert and cancel buttons below read it.
    context = std::move(recoverContext);
    OnErrorNotEnoughPoint(totalValue, possessionValue);
}

void StaminaRecoverModalController::OnErrorNotEnoughPoint(std::int64_t total, std::int64_t balance)
{
    frame->SetupBegin(ConfirmationLayout(), Localize(Key("STAMINA_RECOVER_TITLE")));
    const auto content = frame->SetupViewContent(ModalSize::Middle, shortageTemplate);
    // The message names the gap: a total of 500 with a balance of 320 gives 180.
    content->messageText->SetText(language->Format(Key("STAMINA_RECOVER_POINT_SHORTAGE_MESSAGE"), total - balance));
    content->requiredValueText->SetText(std::to_string(total));
    content->possessionValueText->SetText(std::to_string(balance));

    frame->SetupPositiveButton(ButtonPos::Right, Localize(Key("STAMINA_RECOVER_GOTO_SHOP")),
                               CloseThen([] { Navigation::GemShop::ChangeScene(); }));
    SetupAdvertisingButton("STAMINA_RECOVER_ADVERTISING_NOT_POINT");
    SetupCancelButton(/*leadsToResult=*/false);
    Show();
}

// Recovering. Input stays blocked until the next dialog has opened.

void StaminaRecoverModalController::OnConsumeButton()
{
    if (status == Status::ConfirmBuyStamina)
        StartRoutine(Buy());
    else if (status == Status::ConfirmUseStamina)
        StartRoutine(UseItem());
}

Routine StaminaRecoverModalController::UseItem()
{
    ui->InputNG();
    Api::ItemUseRequest request;
    co_await request.Request(useItem.itemOfItemMst.item_cd, count);
    // The confirmation was closed by its button before this routine began, so the completion
    // dialog can be set up at once.
    if (Accept(request))
        CompleteModalInit(api->Get<Api::ItemUse>());
}

Routine StaminaRecoverModalController::Buy()
{
    using Request = Api::ShopBuyItemRequest;

    ui->InputNG();
    // The product is clamped at the type's limit instead of wrapping, so a huge total still fails
    // the balance test below.
    const std::int64_t total = SaturatingMultiply(purchaseShopItem.itemOfShopItem.point_price, std::int64_t{count});
    // Checked before the request, so a shortage costs no call to the server. A balance equal to
    // the total is enough.
    if (const std::int64_t balance = purchaseShopItem.purchaseUserStatus.userStatus.point; balance < total)
    {
        status = Status::LackOfProperty;
        OnErrorNotEnoughPoint(total, balance);
        co_return;
    }

    Request request;
    co_await request.Request(purchaseShopItem.itemOfShopItem.shop_item_cd, count, Request::BuyTypeCode::UsePoint,
                             Request::BuyClosetFlgCode::Normal);
    if (Accept(request))
        CompleteModalInit(api->Get<Api::ShopBuyItem>());
}

// Returns true only on success, and the caller then opens the completion dialog. A recoverable
// error is shown from here, so the caller just ends. Any other failure changes nothing here and
// only returns false.
bool StaminaRecoverModalController::Accept(const Api::AbstractApiRequestBase& request)
{
    if (request.IsSucceeded())
        status = Status::CompleteStaminaRecover;
    else if (request.IsRecoverable())
        Close(Bind(this, &Self::OnErrorApi, request.RecoverableError())); // It is still open behind an advert.
    return request.IsSucceeded();
}

void StaminaRecoverModalController::OnErrorApi(const Api::WWWRecoverableError& error)
{
    // The codes for a full stamina get the dialog's own text, and every other code keeps the
    // message that came with the error. Both end in the finish callback, so that the owner
    // reloads.
    const bool isFull = std::ranges::count(kind->fullStatuses, error.status) > 0;
    ShowMessageModal(isFull ? Localize(Key("STAMINA_RECOVER_STAMINA_MAX_ERROR_MESSAGE")) : error.message,
                     Key("STAMINA_RECOVER_CONSUME_ERROR_TITLE"), context.onFinishCallback);
}

void StaminaRecoverModalController::CompleteModalInit(const Api::ItemUse& itemUse)
{
    // The amount added is worked out from the item's effect and the count, but the new stamina is
    // read from the response. The arrow binds before `.*`, so the kind's member pointer is fetched
    // first and then applied.
    CompleteModalInit(useItem.itemOfItemMst.item_effect * count, itemUse.*kind->afterUse);
}

void StaminaRecoverModalController::CompleteModalInit(const Api::ShopBuyItem& shopBuyItem)
{
    CompleteModalInit(purchaseShopItem.itemOfItemMst.item_effect * count, shopBuyItem.*kind->afterPurchase);
}

void StaminaRecoverModalController::CompleteModalInit(std::int64_t addStaminaP, std::int64_t staminaP)
{
    // There are no buttons, so closing is the way out, and it tells the owner to reload.
    frame->SetupBegin(ButtonLayout::None, Localize(Key("STAMINA_RECOVER_TITLE")),
                      {.showCloseButton = true, .closeEndAction = context.onFinishCallback});
    const auto content = frame->SetupViewContent(ModalSize::Middle, completeTemplate);
    content->message->SetText(language->Format(Key("STAMINA_RECOVER_COMPLETE_MESSAGE"), addStaminaP));
    // The old value is derived from the new one: 150 after adding 50 shows 100 to 150.
    content->changes->SetChangeValue(Key("STAMINA_POINT"), staminaP - addStaminaP, staminaP);
    Show();
}

// Adverts

void StaminaRecoverModalController::SetupAdvertisingButton(std::string_view textKey)
{
    // Call this after SetupBegin, whose layout was chosen by the same test. Without an offer there
    // is no place for the button.
    if (!OffersAdvert())
        return;
    const Action watch = Bind(this, &Self::OnAdvertisingButton);
    if (kind->hasFullAdvertFlow)
    {
        frame->SetupWatchAdsButton(ButtonPos::Center, /*isAdsLimited=*/false, watch);
        // This text takes the adverts used and the limit as arguments, while the plain one below
        // takes none.
        frame->SetupTextInButtonArea(
            language->Format(Key(textKey), context.adNetworkGet.used_count, context.adNetworkGet.limit_count));
    }
    else
    {
        frame->SetupPositiveButton(ButtonPos::Center, Localize("STAMINA_RECOVER_ADVERTISING_BUTTON"), watch);
        frame->SetupTextInButtonArea(Localize(Key(textKey)));
    }
}

void StaminaRecoverModalController::OnAdvertisingButton()
{
    // With the full flow the dialog closes and an error explains why. Without it the dialog stays
    // as it is and an advert is requested, so that a later tap may find one ready.
    if (!AdUtility::IsRewardedAdReady())
    {
        if (kind->hasFullAdvertFlow)
            GiveUpAdvert(Localize("REWARDED_ADVERTISEMENT_ERROR_AD_NOT_READY"));
        else
            AdUtility::LoadRewardedAd();
        return;
    }

    // Each way out of the advert restores the music: hidden, failed to display, or rewarded.
    sound->StopBgm(/*stopImmidiately=*/true);
    sound->StopVoice();
    if (kind->hasFullAdvertFlow)
        AdUtility::TrackADStamina();
    // An advert that is skipped neither rewards nor fails, and would leave the screen silent.
    advertEnd.Dispose();
    // The handler serves one advert: it drops its own subscription when it runs, and the line
    // above drops one left from an earlier advert.
    advertEnd = AdUtility::RewardedAd().onRewardedAdHiddenEvent.Add(this, [this](const std::string&) {
        advertEnd.Dispose();
        sound->RestoreBgm();
    });
    // Shown last, so that the handler is in place before the advert can be hidden.
    AdUtility::ShowRewardedAd();
}

void StaminaRecoverModalController::GiveUpAdvert(const std::string& message)
{
    // Nothing was recovered, so the error dialog ends in the cancel callback and not in a reload.
    Close(Bind(this, &Self::ShowMessageModal, message, "REWARDED_ADVERTISEMENT_ERROR_TITLE", context.onCancelCallback));
}

void StaminaRecoverModalController::OnRewardedAdDisplayedEvent(const std::string& adUnitId)
{
    Log::Info("OnRewardedAdDisplayedEvent : {}", adUnitId);
}

void StaminaRecoverModalController::OnRewardedAdFailedToDisplayEvent(const std::string& adUnitId, int errorCode)
{
    Log::Info("OnRewardedAdFailedToDisplayEvent : {} : {}", adUnitId, errorCode);
    // The music comes back for both kinds, but only the full flow closes the dialog with a
    // message. Otherwise the player stays where the advert was offered.
    sound->RestoreBgm();
    if (kind->hasFullAdvertFlow)
        GiveUpAdvert(Common::Advertising::AdErrorMessage(errorCode));
}

void StaminaRecoverModalController::OnRewardedAdReceivedRewardEvent(const std::string& adUnitId,
                                                                    const std::string& reward,
                                                                    const std::string& adInfo)
{
    Log::Info("OnRewardedAdReceivedRewardEvent : {} : {} : {}", adUnitId, reward, adInfo);
    sound->RestoreBgm();
    // The reward counts only once the server has saved it, so no stamina is shown here yet.
    StartRoutine(SaveAdvert(adInfo));
}

// The text is taken by value because the routine outlives the event that passed it, and a
// reference could dangle after the first wait.
Routine StaminaRecoverModalController::SaveAdvert(std::string adInfo)
{
    ui->InputNG();
    Api::AdNetworkSaveRequest request;
    co_await request.Request(context.adNetworkGet.adnetwork_cd, kind->advertType, adInfo);
    if (!Accept(request))
        co_return;
    // The dialog that offered the advert is still open, unlike after an item or a purchase, so it
    // has to close first. The response is copied into the callback now, so a later one cannot
    // replace it while the dialog closes.
    Close(Guard(this, [this, reward = api->Get<Api::AdNetworkSave>()] {
        // Both figures come from the server here, as no item or count stands behind an advert.
        CompleteModalInit(reward.*kind->addedByAdvert, reward.*kind->afterAdvert);
    }));
}

}
