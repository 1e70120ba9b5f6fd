#pragma once

#include "App/Common/UI/Popup/TokushohoPopupController.h"
#include "App/CommonUI/BuyItemModal/PurchaseShopItem.h"
#include "App/CommonUI/ItemDialog/ItemContents.h"
#include "App/CommonUI/ItemDialog/ItemDialogController.h"
#include "App/CommonUI/Widgets/PointDisplayController.h"

namespace App::CommonUI::BuyItemModal
{

using PurchaseCallback = std::function<void(const Api::ShopBuyItem&)>;

class ConfirmShopBuyItemModalContent : public Component
{
public:
    Ref<CommonText> limitDiscriptionText;
    Ref<RawImage> thumbnailImage;
    Ref<CommonText> itemNameText;
    Ref<CommonText> itemDescriptionText;
    Ref<SceneObject> itemDetailObj;
    Ref<SceneObject> pickerButtonObj;
    Ref<CommonButton> numButton;
    // All four start hidden.
    Ref<PointDisplayController> freeGemDisplay;
    Ref<PointDisplayController> paidGemDisplay;
    Ref<PointDisplayController> totalGemDisplay;
    Ref<PointDisplayController> goldDisplay;
    Ref<ItemDialog::ChangeList> changes;
};

class CompleteShopBuyItemModalContent : public Component
{
public:
    Ref<ItemDialog::ChangeList> changes;
};

/// What a purchase has changed. Call `Init`, then `Show`.
class CompleteShopBuyItemModalController : public ItemDialog::ItemDialogController
{
public:
    static constexpr char TitleKey[] = "ITEM_SHOP_COMPLETE_TITLE";
    static constexpr char ItemCountKey[] = "USER_ITEM_COUNT";
    static constexpr char GemKey[] = "GEM";
    static constexpr char GoldKey[] = "GOLD";

    static Node Make();

    /// The callback runs when the dialog has closed.
    void Init(const Api::ShopItem::Item& purchasedItem, std::int64_t purchasedItemCount,
              const Api::ShopBuyItem& shopBuyItem, PurchaseCallback callback);

    Ref<CompleteShopBuyItemModalContent> contentTemplate;
};

struct PurchaseOptions
{
    /// After the completion dialog.
    PurchaseCallback finishCallback;
    Action cancelCallback;
    /// The sale is over: the owner's list is out of date.
    Action recoverableErrorCallback;
    bool withCloset = false;
    std::string titleKey = "ITEM_SHOP_CONFIRM_TITLE";
    /// Empty is "NO".
    std::string cancelKey;
    bool isActiveItemDetail = true;
    bool isActivePicker = true;
};

/// The purchase of a shop item for gems or gold, from its confirmation to its completion. Call `Init`, then `Show`.
class ConfirmShopBuyItemModalController : public ItemDialog::CountDialogController
{
public:
    static Node Make();

    void Init(PurchaseShopItem item, PurchaseOptions purchaseOptions);

    const PurchaseShopItem& SelectedItem() const { return selectedItem; }
    int PurchaseNum() const { return count; }

    Ref<ConfirmShopBuyItemModalContent> contentTemplate;
    Ref<CompleteShopBuyItemModalController> completeModal;
    Ref<TokushohoPopupController> tokushohoPopup;

private:
    void SetupConfirmation() override;
    void SetupContent(ConfirmShopBuyItemModalContent& content);
    void SetupBalances(ConfirmShopBuyItemModalContent& content);
    void SetupChanges(ItemDialog::ChangeList& changes) const;
    std::int64_t MaxCount() const;
    void OnClickPurchaseButton();

    Routine Purchase();
    /// True when the player cannot pay, and is being told so.
    bool ShowShortage();
    void OnError(const std::string& status, const std::string& message);

    PurchaseShopItem selectedItem;
    PurchaseOptions options;
};

}

namespace App
{
using CommonUI::BuyItemModal::CompleteShopBuyItemModalController;
using CommonUI::BuyItemModal::ConfirmShopBuyItemModalController;
}
