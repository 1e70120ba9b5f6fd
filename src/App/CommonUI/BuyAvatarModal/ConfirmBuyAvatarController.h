/*
 * Declares the views inside the avatar purchase confirmation, and the notice for a lack of gold or
 * gems. ConfirmBuyAvatarController owns no prices itself: its Setup spreads one BuyAvatarInfo over
 * the nested views, and each view writes to its own refs. The refs are public because the layout
 * code binds them from outside, which has to happen before any Setup runs.
 */
#pragma once

#include "App/Common/Api/Response/MinigameType.h"
#include "App/CommonUI/BuyAvatarModal/BuyAvatarInfo.h"
#include "App/CommonUI/ItemDialog/ItemContents.h"
#include "App/CommonUI/Widgets/PointDisplayController.h"
#include "Engine/UI/LayoutElement.h"

namespace App::CommonUI::BuyAvatarModal
{

// Shows the avatar on offer with its rarity, charm and prices.
class AvatarInfoView : public Component
{
public:
    void Setup(const Api::AvatarMst::Avatar& avatar, TexturePtr texture);

    Ref<RawImage> thumbnail;
    Ref<CommonText> name;
    Ref<CommonText> rarity;
    Ref<CommonText> charm;
    // The row around pointPrice, kept apart so that icon and number vanish together when the price
    // is zero. goldRow does the same for gold.
    Ref<SceneObject> pointRow;
    Ref<CommonText> pointPrice;
    Ref<SceneObject> goldRow;
    Ref<CommonText> goldPrice;

private:
    Inject<LanguageManager> language;
};

// Shows the storage expansion offered together with the avatar; its price is in gems only.
class ClosetView : public Component
{
public:
    void Setup(const Api::ShopItem::Item& closet, TexturePtr texture);

    Ref<RawImage> thumbnail;
    Ref<CommonText> name;
    Ref<CommonText> pointPrice;
    Ref<CommonText> description;
};

/// A price in gems and gold; either text may be missing.
class PointGoldView : public Component
{
public:
    // Writes only to the texts that are bound, so a value for a missing text is dropped.
    void Setup(std::int64_t point, std::int64_t gold);

    Ref<CommonText> pointValue;
    Ref<CommonText> goldValue;
};

/// The two ways to pay for an avatar and the expansion together.
class ClosetPriceView : public Component
{
public:
    void Setup(const BuyAvatarInfo& info);

    // Paying for both in gems. pointButton is the same plate seen as a button, and mixPrice and
    // mixButton are paired likewise.
    Ref<PointGoldView> pointPrice;
    Ref<PointGoldView> mixPrice;
    Ref<CommonButton> pointButton;
    Ref<CommonButton> mixButton;
    Ref<CommonButton> closeButton;
};

/// The player's balances; it has only some of the displays.
class PriceView : public Component
{
public:
    void Setup(const Api::UserStatus& status);

    // The layout binds either freeGem with paidGem, or gold with totalGem. Test a ref before using
    // it.
    Ref<PointDisplayController> freeGem;
    Ref<PointDisplayController> paidGem;
    Ref<PointDisplayController> gold;
    Ref<PointDisplayController> totalGem;

private:
    // Closes the dialog and goes on to the gem shop.
    void OnClickPurchaseButton();

    Inject<CommonModalController> frame;
};

/// The content of the confirmation.
class ConfirmBuyAvatarController : public Component
{
public:
    static Node Make();
    // Static, as it needs only the user status and the payment mode and none of the bound views.
    static ButtonLayout GetButtonLayout(const Api::UserStatus& userStatus, bool isPointOnly);

    void Setup(const BuyAvatarInfo& info, TexturePtr avatarThumbnail, TexturePtr closetThumbnail, bool isPointOnly,
               int userAvatarCount);

    Ref<LayoutElement> layoutElement;
    // Used when only gems are accepted; myGoldAndPoint takes its place otherwise. Setup activates
    // exactly one of them.
    Ref<PriceView> myPoint;
    Ref<PriceView> myGoldAndPoint;
    Ref<SceneObject> normalMessage;
    Ref<SceneObject> closetMessage;
    Ref<SceneObject> duplicatedMessage;
    Ref<AvatarInfoView> avatarInfo;
    Ref<ClosetView> closetInfo;
    Ref<UIChangeDataController> charmChange;
    Ref<UIChangeDataController> closetChange;
    Ref<CommonButton> tokushohoButton;
    // Holds its own pay and cancel buttons, for the case in which GetButtonLayout returns None.
    Ref<ClosetPriceView> closetGoldAndPointButton;

private:
    Inject<LanguageManager> language;
};

/// The content that says what is missing, and offers the place to get it.
class LackOfPropertyModalController : public ItemDialog::PointShortageModalContent
{
public:
    /// `paymentType` is a `ShopBuyItemRequest::BuyTypeCode`.
    void Setup(const Api::UserStatus& status, int paymentType, std::int64_t requiredValue,
               Api::MinigameType minigameType);

private:
    Inject<CommonModalController> frame;
    Inject<LanguageManager> language;
};

}
