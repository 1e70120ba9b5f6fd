/*
 * Fills the confirmation for buying an avatar, and the notice shown when the player has too little
 * gold or gems. ConfirmBuyAvatarController::Setup chooses which balances, messages and expansion
 * parts are visible, then passes the data to the small views. GetButtonLayout decides separately
 * which buttons the frame supplies, and has to match what Setup shows. Leaving for the gem shop or
 * a minigame goes through the frame's Close, which receives the scene change as its action.
 */
#include "App/CommonUI/BuyAvatarModal/ConfirmBuyAvatarController.h"

#include "App/Common/Api/Request/ShopRequests.h"
#include "App/Common/Const/ParameterConst.h"
#include "App/Common/UI/UI.h"
#include "App/Navigation/Minigame.h"
#include "App/Navigation/Shop.h"

namespace App::CommonUI::BuyAvatarModal
{

namespace
{

// Groups thousands and keeps a lone zero: 12345 becomes 12,345 and 0 stays 0.
std::string PriceText(std::int64_t price)
{
    return Format("{0:#,##0}", price);
}

}

void AvatarInfoView::Setup(const Api::AvatarMst::Avatar& avatar, TexturePtr texture)
{
    thumbnail->SetTexture(std::move(texture));
    name->SetText(avatar.item_name);
    rarity->SetText(language->Format("RARITY_VALUE_WITH_UNIT", ParameterConst::GetRarityMarkNum(avatar.rarity)));
    charm->SetText(std::to_string(avatar.charm_value));
    // A price of zero means the avatar is not sold for that currency, so its row is hidden. The
    // text is set regardless.
    pointRow->SetActive(avatar.point_price != 0);
    pointPrice->SetText(language->Format("NUM_COMMA", avatar.point_price));
    goldRow->SetActive(avatar.gold_price != 0);
    goldPrice->SetText(language->Format("NUM_COMMA", avatar.gold_price));
}

void ClosetView::Setup(const Api::ShopItem::Item& closet, TexturePtr texture)
{
    thumbnail->SetTexture(std::move(texture));
    name->SetText(closet.shop_item_name);
    pointPrice->SetText(PriceText(closet.point_price));
    description->SetText(closet.shop_item_description);
}

void PointGoldView::Setup(std::int64_t point, std::int64_t gold)
{
    // Either ref may be unset, as in the plate for gems alone, which is built without a gold text.
    if (pointValue)
        pointValue->SetText(PriceText(point));
    if (goldValue)
        goldValue->SetText(PriceText(gold));
}

void ClosetPriceView::Setup(const BuyAvatarInfo& info)
{
    // The zero for gold is never seen, because this plate has no gold text.
    pointPrice->Setup(info.PointPrice(/*withCloset=*/true), 0);
    // The mixed payment takes gems for the expansion and gold for the avatar. With an expansion at
    // 50 gems and an avatar at 3000 gold the plate reads 50 and 3,000.
    mixPrice->Setup(info.closet.point_price, info.avatar.gold_price);
}

void PriceView::Setup(const Api::UserStatus& status)
{
    using PointType = PointDisplayController::PointType;

    // Only the paid and total gem displays receive this action; free gems and gold are shown
    // without a way to buy more.
    const Action buyGems = Bind(this, &PriceView::OnClickPurchaseButton);
    if (freeGem)
        freeGem->Init(status.point_free, PointType::Free);
    if (paidGem)
        paidGem->Init(status.point_purchased, PointType::Paid, buyGems);
    if (gold)
        gold->Init(status.gold, PointType::Gold);
    if (totalGem)
        totalGem->Init(status.point_free + status.point_purchased, PointType::Total, buyGems);
}

void PriceView::OnClickPurchaseButton()
{
    frame->Close([] { Navigation::GemShop::ChangeScene(); });
}

// With gems alone the frame always supplies the buttons. Otherwise it supplies them only if there
// is room for one more avatar; if not, the layout is None because ClosetPriceView brings its own
// two pay buttons and a cancel button.
ButtonLayout ConfirmBuyAvatarController::GetButtonLayout(const Api::UserStatus& userStatus, bool isPointOnly)
{
    if (isPointOnly)
        return ButtonLayout::TwoN1P1;
    return userStatus.HasEnoughRoom(1) ? ButtonLayout::TwoP2OneN1 : ButtonLayout::None;
}

void ConfirmBuyAvatarController::Setup(const BuyAvatarInfo& info, TexturePtr avatarThumbnail,
                                       TexturePtr closetThumbnail, bool isPointOnly, int userAvatarCount)
{
    const Api::UserStatus& status = info.status;
    const bool needsCloset = info.NeedsCloset();

    myPoint->SetActive(isPointOnly);
    myGoldAndPoint->SetActive(!isPointOnly);
    (isPointOnly ? myPoint : myGoldAndPoint)->Setup(status);

    normalMessage->SetActive(!needsCloset);
    closetMessage->SetActive(needsCloset);
    duplicatedMessage->SetActive(userAvatarCount > 0);
    avatarInfo->Setup(info.avatar, std::move(avatarThumbnail));
    // Previews the charm total after the purchase: 120 with an avatar worth 30 shows 120 and 150.
    charmChange->Init(language->LocalizeText("PARAMETER_CHARM"), status.avatar_p,
                      status.avatar_p + info.avatar.charm_value);

    closetInfo->SetActive(needsCloset);
    closetChange->SetActive(needsCloset);
    // The plates with both ways to pay appear only if the expansion is needed and gold is allowed.
    // This has to agree with GetButtonLayout, or the dialog would show two sets of buttons or
    // none.
    closetGoldAndPointButton->SetActive(needsCloset && !isPointOnly);
    // The expansion parts are hidden by now, so their data is not read when no expansion is
    // needed.
    if (!needsCloset)
        return;
    closetInfo->Setup(info.closet, std::move(closetThumbnail));
    closetChange->Init(language->LocalizeText("AVATAR_STORAGE"), status.room_avatar_max,
                       status.room_avatar_max + info.closet.item_effect);
    closetGoldAndPointButton->Setup(info);
}

void LackOfPropertyModalController::Setup(const Api::UserStatus& status, int paymentType, std::int64_t requiredValue,
                                          Api::MinigameType minigameType)
{
    const bool isGold = paymentType == Api::ShopBuyItemRequest::BuyTypeCode::UseGold;
    // Everything below compares requiredValue with this one balance. The difference is printed as
    // it is, so callers should come here only when requiredValue is the larger: 500 needed and 120
    // owned reports 380 missing.
    const std::int64_t possessed = isGold ? status.gold : status.point;
    const char* numberKey = isGold ? "NUM_GEM" : "NUM_COMMA";
    requiredValueText->SetText(language->Format(numberKey, requiredValue));
    possessionValueText->SetText(language->Format(numberKey, possessed));
    for (const Ref<SwitchToggle>& toggle : iconToggleList)
        toggle->SetIndex(static_cast<int>(isGold ? IconToggle::Gold : IconToggle::Gem));

    // Puts the positive button on the frame. The action is captured by value, because the button
    // is pressed long after Setup has returned.
    const auto offer = [this](const std::string& label, const Action& leave) {
        frame->SetupPositiveButton(ButtonPos::Right, label, Guard(this, [this, leave] { frame->Close(leave); }));
    };
    frame->SetupNegativeButton(ButtonPos::Left, language->LocalizeText("CANCEL"));
    if (isGold)
    {
        // minigameType matters only in this branch, where it supplies both the name in the texts
        // and the destination.
        const std::string minigame = language->LocalizeText(Api::MinigameTypeExention::GetNameKey(minigameType));
        messageText->SetText(
            language->Format("STORY_MISSION_LACK_OF_GOLD_MESSAGE", requiredValue - possessed, minigame));
        offer(language->Format("STORY_MISSION_GOTO_MINIGAME", minigame),
              [minigameType] { Navigation::Minigame::ChangeScene({.minigameType = minigameType}); });
    }
    else
    {
        messageText->SetText(language->Format("STORY_MISSION_LACK_OF_GEM_MESSAGE", requiredValue - possessed));
        offer(language->LocalizeText("STORY_MISSION_GOTO_GEM_SHOP"), [] { Navigation::GemShop::ChangeScene(); });
    }
}

}
