/*
 * Declares the scene controller of the avatar item shop and the panel that shows an item's charm
 * and price. OnStart launches the Initialize coroutine, and from there the scene moves on through
 * click handlers and further coroutines. Its state is private: a status, the selected item and an
 * optional closet offer. The Ref members are public so that code outside the class can bind the
 * widgets to them.
 */
#pragma once

#include "App/Avatar/AvatarSceneBaseController.h"
#include "App/Common/Chrome/FooterController.h"
#include "App/Common/Chrome/HeaderController.h"
#include "App/CommonUI/BuyItemModal/PurchaseShopItem.h"

namespace App::CommonUI
{
// Forward declarations are enough because this header names these types only inside Ref members
// and reference parameters. A source that calls their methods has to include their full headers.
class PointDisplayController;
}

namespace App::CommonUI::BuyItemModal
{
class ConfirmShopBuyItemModalController;
}

namespace App::CommonUI::BuyAvatarModal
{
class BuyAvatarModalController;
}

namespace App::Common::UI
{
class TokushohoPopupController;
}

namespace App::Shop::MyAvatarShop
{

class AvatarListSortModalController;

/// The charm and the price of the item being tried on.
class AvatarStatusViewController : public Component
{
public:
    /// Both prices, one of them, or an empty single price.
    enum class PriceShape
    {
        Double,
        Gem,
        Gold,
        None,
    };

    // Static and fed with bare numbers, so the shape can be worked out without a panel on screen.
    static PriceShape ShapeOf(int pointPrice, int goldPrice);

    void SetupAndShowView(int charmValue, int pointPrice, int goldPrice);
    void HideView();

    Ref<CommonText> charmText;
    Ref<SceneObject> doublePriceObject;
    Ref<CommonText> doubleGemText;
    Ref<CommonText> doubleGoldText;
    // The double block has a text for each currency. This one shares a single text between both,
    // so the gem and gold icons have to tell which currency is meant.
    Ref<SceneObject> singlePriceObject;
    Ref<CommonText> singlePriceText;
    Ref<SceneObject> singleGemIcon;
    Ref<SceneObject> singleGoldIcon;

protected:
    void OnCreated() override;

private:
    Inject<LanguageManager> language;
};

/// The shop of the player's own avatar items: an item is tried on, then bought; the closet can grow too.
class MyAvatarShopSceneController : public Avatar::AvatarSceneBaseController
{
public:
    enum class Status
    {
        None,
        Initalize,
        Reload,
        Select,
        ChangingAvatar,
        End,
    };

    struct LocalizeKey
    {
        static constexpr char SceneTitle[] = "MY_AVATAR_SHOP_TITLE";
        static constexpr char BuyAvatarModalTitle[] = "STORY_MISSION_AVATAR_BUY_TITLE";
        static constexpr char BuyAvatarShopChangeScene[] = "MY_AVATAR_SHOP_CHANGE_CLOTHES_SCENE";
        static constexpr char TokushohoButtun[] = "TOKUSHOHO_BUTTON";
        static constexpr char TokushohoBuyCountOneText[] = "TOKUSHOHO_BUY_COUNT_ONE_TEXT";
    };

    static Node Make();

    /// The partner who comments on a purchase: the first that is set and is not the common character.
    static std::string CompanionCharaCd(const std::string& selectedCharaCd, const std::string& statusCharaCd);

    void ButtonAddListener(Ref<Avatar::AvatarThumbnailController> thumbnail);
    void OnClickBuyButton();
    void OnClickShowBuyClosetModal();
    void OnBroughtAvatar(CommonUI::BuyAvatarModal::BuyAvatarModalController& dialog, const Api::ShopBuyItem& result);
    void OnBroughtCloset(const Api::ShopBuyItem& result);
    void OnClickBackButton();
    void OnClickTokushohoPopup();
    void OnClickPurchaseButton();

    Status CurrentStatus() const { return currentStatus; }
    // Returns a reference to the member, not a snapshot, so a caller that has to keep the item
    // across a change of selection needs its own copy.
    const Avatar::UserAvatarItemPtr& SelectedAvatar() const { return selectedAvatar; }

    Ref<CommonUI::PointDisplayController> totalGemDisplay;
    Ref<CommonUI::PointDisplayController> goldDisplay;
    Ref<CommonText> roomCountText;
    Ref<AvatarStatusViewController> statusView;
    Ref<CommonButton> purchaseButton;
    Ref<CommonUI::BuyAvatarModal::BuyAvatarModalController> buyAvatarModal;
    Ref<CommonUI::BuyItemModal::ConfirmShopBuyItemModalController> buyItemModal;
    Ref<Common::UI::TokushohoPopupController> tokushohoPopup;
    Ref<AvatarListSortModalController> sortModal;

protected:
    void OnStart() override { StartRoutine(Initialize()); }

private:
    Routine Initialize();
    void SetupCategoryButtons();
    void FindCloset();
    Routine CreateClosetData();
    void WriteRoomCount();
    // The Ref is taken by value so that the coroutine keeps its own handle. A reference parameter
    // could dangle once the caller has returned while the coroutine is suspended.
    Routine OnClickThumbnail(Ref<Avatar::AvatarThumbnailController> thumbnail);
    Routine ShowBuyModal();
    Routine ReloadScene();
    void OnLoaded();
    void DestroyThumbnails();

    Inject<PackageDataManager> packageDataManager;
    Inject<HeaderController> header;
    Inject<FooterController> footer;

    Status currentStatus = Status::None;
    Avatar::UserAvatarItemPtr selectedAvatar;
    // Starts out empty, so test it before reading the offer.
    std::optional<PurchaseShopItem> purchaseShopCloset;
};

}
