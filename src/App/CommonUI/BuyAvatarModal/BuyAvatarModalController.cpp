/*
 * Runs an avatar purchase from the confirmation to the result, using one shared frame for each
 * dialog in turn. Open checks for room, fills the confirmation through Setup, wires the pay
 * buttons and shows it. Paying leads either to Buy or to the dialog for missing currency, and each
 * follow-up is passed to Close as a callback, since it sets up the same frame anew. `offer` and
 * `info`, filled by Setup, are the state that the later steps share.
 */
#include "App/CommonUI/BuyAvatarModal/BuyAvatarModalController.h"

#include "App/Common/Api/Request/ShopRequests.h"
#include "App/Common/UI/UI.h"
#include "App/Common/Voice/HardCodeVoice.h"
#include "App/CommonUI/BuyItemModal/ItemShopConfig.h"
#include "Engine/UI/LayoutElement.h"

namespace App::CommonUI::BuyAvatarModal
{

namespace
{

using Self = BuyAvatarModalController;
using BuyTypeCode = Api::ShopBuyItemRequest::BuyTypeCode;
using BuyClosetFlgCode = Api::ShopBuyItemRequest::BuyClosetFlgCode;

constexpr char ClosetItemCd[] = "cex_001_001";

bool IsPointOnly(const AvatarOffer& offer)
{
    // An avatar mission decides by its flag, other offers by price. Without a flag, a gold price
    // of 0 means gems only and 500 allows both; with the flag true, 500 is still gems only.
    return offer.isPremiumMission.value_or(offer.avatar.gold_price < 1);
}

}

Routine BuyAvatarModalController::Open(AvatarOffer avatarOffer)
{
    // With a full storage and no expansion on sale the purchase could not succeed, so it is
    // refused before the frame is touched.
    if (!avatarOffer.userStatus.HasEnoughRoom(1) && !avatarOffer.shopItem.GetByItemCd(ClosetItemCd))
    {
        ShowMessageModal(Localize("BUY_AVATAR_NO_ROOM_MESSAGE"), ItemShopConfig::LocalizeKey::ErrorModalTitle);
        co_return;
    }
    // The order matters: SetButtonCallback reads the `info` and `instantiatedContent` that Setup
    // stores.
    const bool isPointOnly = IsPointOnly(avatarOffer);
    co_await Setup(PlaceContent(avatarOffer), avatarOffer);
    SetButtonCallback(isPointOnly);
    Show();
}

// Other than for missions, a layout of None marks the tall form. With a copy already owned, the
// content is then 1028 high in a LargePlus frame; with none owned, it is 948 in a Large one.
// Whatever is not tall gets 820 and Large.
BuyDialogSizes DialogSizesOf(const AvatarOffer& offer, ButtonLayout layout)
{
    using Size = BuyAvatarModalController::Size;
    const bool isMission = offer.isPremiumMission.has_value();
    const bool isDuplicate = offer.userAvatarCount > 0;
    // A mission's item is tall when gold could pay for it but the closet has no room.
    const bool isTall =
        isMission ? offer.avatar.gold_price >= 1 && !offer.userStatus.HasEnoughRoom(1) : layout == ButtonLayout::None;
    if (!isTall)
        return {Size::Large, ModalSize::Large};
    if (isMission)
        return {Size::LargeNoneButton, ModalSize::LargePlus};
    return isDuplicate ? BuyDialogSizes{Size::LargeNoneButtonDuplicatedWithCloset, ModalSize::LargePlus}
                       : BuyDialogSizes{Size::LargeNoneButton, ModalSize::Large};
}

Ref<ConfirmBuyAvatarController> BuyAvatarModalController::PlaceContent(const AvatarOffer& avatarOffer)
{
    const ButtonLayout layout =
        ConfirmBuyAvatarController::GetButtonLayout(avatarOffer.userStatus, IsPointOnly(avatarOffer));
    const BuyDialogSizes sizes = DialogSizesOf(avatarOffer, layout);
    frame->SetupBegin(layout, Localize("STORY_MISSION_AVATAR_BUY_TITLE"));
    const auto content = frame->SetupViewContent(sizes.frame, contentController);
    // No taller than the area, which would make it scroll by a hair.
    content->layoutElement->SetMinHeight(
        std::min(SizeTable.at(static_cast<std::size_t>(sizes.content)), frame->GetContentHeight()));
    content->tokushohoButton->onClick.Set(Guard(this, [this] { tokushohoPopup->SetupToShow(); }));
    return content;
}

Routine BuyAvatarModalController::Setup(Ref<ConfirmBuyAvatarController> content, AvatarOffer avatarOffer)
{
    ui->InputNG();
    ui->ShowConnectingDisplay(/*displayBackground=*/false);
    instantiatedContent = content;
    offer = std::move(avatarOffer);
    // Looked up in the member, after the move, since the parameter no longer holds the shop list.
    // A missing expansion becomes an empty item with no code.
    const Api::ShopItem::Item* closet = offer.shopItem.GetByItemCd(ClosetItemCd);
    info = {offer.avatar, closet ? *closet : Api::ShopItem::Item(), offer.userStatus};
    voice = HardCodeVoice::FindVoice(HardCodeVoiceKind::Shop_BuyAvatar, offer.chara.chara_cd);

    // An empty closet code makes the downloader skip the expansion's picture.
    co_await buyAvatarDownloader->CreateSprites(info.avatar.avatar_item_cd,
                                                info.NeedsCloset() ? info.closet.item_cd : "");
    content->Setup(info, buyAvatarDownloader->avatar, buyAvatarDownloader->closet, IsPointOnly(offer),
                   offer.userAvatarCount);
    buyAvatarDownloader->ReleaseSprite();
    ui->HideConnectingDisplay();

    // The face is fetched before the purchase, so that the result dialog seldom has to wait for
    // it.
    co_await buyResultDownloader->Download(offer.chara.chara_cd);
    // Only now, with the dialog about to show: a tap while the face loads would reach the screen below, whose own
    // dialogs would take this one's frame.
    ui->InputOK();
}

void BuyAvatarModalController::SetButtonCallback(bool isPointOnly)
{
    using Icon = CommonModalController::SpriteIcon;

    if (!instantiatedContent)
        return Log::Error("_instantiatedContentが空です");

    const bool needsCloset = info.NeedsCloset();
    const Action payInPoint = Bind(this, &Self::PayInPoint, needsCloset);
    const Action payInGold = Bind(this, &Self::PayInGold, needsCloset);
    // With gold allowed and an expansion needed, the content's own three buttons are used and the
    // frame gets none. The gold button is the mixed one: gold for the avatar, gems for the
    // expansion.
    if (needsCloset && !isPointOnly)
    {
        const ClosetPriceView& buttons = *instantiatedContent->closetGoldAndPointButton;
        buttons.pointButton->onClick.Set(payInPoint);
        buttons.mixButton->onClick.Set(payInGold);
        buttons.closeButton->onClick.Set(CloseThen({}));
        return;
    }

    const auto setupPayButton = [this](ButtonPos pos, Icon icon, std::int64_t price, const Action& pay) {
        frame->SetupPositiveIconButton(pos, icon, language->Format(LocalizeKey::Num, price),
                                       Localize(LocalizeKey::AvatarBuy), pay);
    };
    // For gems only, No is on the left and gems on the right. Otherwise gold takes the left and No
    // moves to the centre. Gold gets this far only when no expansion is needed, so its price is
    // the avatar's alone.
    frame->SetupNegativeButton(isPointOnly ? ButtonPos::Left : ButtonPos::Center, Localize(LocalizeKey::No));
    if (!isPointOnly)
        setupPayButton(ButtonPos::Left, Icon::Gold, info.avatar.gold_price, payInGold);
    setupPayButton(ButtonPos::Right, Icon::Dia, info.PointPrice(needsCloset), payInPoint);
}

void BuyAvatarModalController::PayInPoint(bool withCloset)
{
    // The price includes the expansion if there is one: 300 for the avatar and 50 for the closet
    // need 350, so a player with 320 gems is told that 350 are required.
    if (const std::int64_t price = info.PointPrice(withCloset); info.status.point < price)
        Close(Bind(this, &Self::ShowLackOfProperty, BuyTypeCode::UsePoint, price));
    else
        StartRoutine(Buy(BuyTypeCode::UsePoint, withCloset));
}

void BuyAvatarModalController::PayInGold(bool withCloset)
{
    // Even in a gold purchase the expansion costs gems, so these are checked first. A player short
    // of both hears about the gems.
    if (withCloset && info.status.point < info.closet.point_price)
        Close(Bind(this, &Self::ShowLackOfProperty, BuyTypeCode::UsePoint, info.closet.point_price));
    else if (info.status.gold < info.avatar.gold_price)
        Close(Bind(this, &Self::ShowLackOfProperty, BuyTypeCode::UseGold, info.avatar.gold_price));
    else
        StartRoutine(Buy(BuyTypeCode::UseGold, withCloset));
}

Routine BuyAvatarModalController::Buy(int paymentType, bool withCloset)
{
    // A frame that fades out still takes taps, but the player has said no by then.
    if (frame->GetStatus() == CommonModalController::Status::FadeOut)
        co_return;

    ui->InputNG();
    ui->ShowConnectingDisplay(/*displayBackground=*/false);
    Api::ShopBuyItemRequest request;
    co_await request.Request(info.avatar.shop_item_cd, 1, paymentType,
                             withCloset ? BuyClosetFlgCode::BuyCloset : BuyClosetFlgCode::Normal);
    if (!request.IsSucceeded())
    {
        ui->HideConnectingDisplay();
        // Other failures end here without a message from this dialog.
        if (request.IsRecoverable())
            ShowMessageModal(request.ErrorMessage(), ItemShopConfig::LocalizeKey::ErrorModalTitle);
        co_return;
    }

    const auto result = api->Get<Api::ShopBuyItem>();
    // Called before the wait, and handed this controller, so the callback can arrange for
    // ClearWait. With `waitAfterBuying` set, the result stays back until that call.
    Invoke(offer.onSuccess, *this, result);
    co_await Until([this] { return !offer.waitAfterBuying && buyResultDownloader->isReady; });
    ui->HideConnectingDisplay();
    Close(Bind(this, &Self::ShowResult, result, paymentType, withCloset));
}

void BuyAvatarModalController::ShowResult(const Api::ShopBuyItem& result, int paymentType, bool withCloset)
{
    frame->SetupBegin(ButtonLayout::TwoN1P1, Localize(LocalizeKey::CompleteBuyAvatarTitle));
    // `info` still has the balances from the opening; what the purchase returned is in `result`.
    // The face may be null if its package did not load.
    frame->SetupViewContent(ModalSize::Large, resultModal)
        ->Setup({info, result, buyResultDownloader->chara, offer.chara.chara_fullname, voice}, paymentType, withCloset,
                offer.positiveButtonText, offer.positiveAction);
    Show();
}

void BuyAvatarModalController::ShowLackOfProperty(int paymentType, std::int64_t requiredValue)
{
    // `paymentType` names the currency that is short, not the button tapped: a gold purchase that
    // lacks gems for the expansion arrives here as UsePoint.
    const std::string currency = Localize(paymentType == BuyTypeCode::UseGold ? LocalizeKey::Gold : LocalizeKey::Gem);
    frame->SetupBegin(ButtonLayout::TwoN1P1, language->Format(LocalizeKey::LackKindTitle, currency));
    frame->SetupViewContent(ModalSize::Small, modalLackOfProperty)
        ->Setup(info.status, paymentType, requiredValue, offer.minigameType);
    Show();
}

}
