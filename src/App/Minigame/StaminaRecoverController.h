#pragma once

#include "App/Common/Api/Response/AdNetwork.h"
#include "App/Common/Api/Response/Item.h"
#include "App/Common/Api/Response/Party.h"
#include "App/Common/Api/Response/Shop.h"
#include "App/Common/Api/Response/UserEventStatus.h"
#include "App/Common/Api/Response/UserStatus.h"
#include "App/Common/Framework/Framework.h"
#include "App/CommonUI/BuyItemModal/PurchaseShopItem.h"
#include "Engine/Core/Component.h"

namespace App::CommonUI::StaminaRecoverModal
{
class StaminaRecoverModalController;
}

namespace App::CommonUI::WebDialog
{
class BasicWebViewModalController;
}

namespace App::Common::UI
{
class TutorialInfoModalController;
}

namespace App::Minigame
{

/// The recovery items that can be used now, in the order of the player's list: an entry's own window counts when it
/// has one, else the item's, where 0 is open on that side.
struct UsableItems
{
    std::vector<Api::ItemMst::Item> masters;
    std::vector<Api::ItemList::Item> owned;
};
UsableItems FindUsableItems(const Api::ItemMst& itemMst, const Api::ItemList& itemList,
                            const std::vector<std::string>& categories, std::int64_t now);

/// Gathers what the player can spend on stamina and opens the shared recovery dialog in the right mode: an item, a
/// choice of items, a purchase with gems, or the gem shortage. The party's twin differs only where its kind says.
class StaminaRecoverController : public Component
{
public:
    enum class Status
    {
        Idle,
        Run
    };

    /// Where the twins part.
    struct Kind
    {
        bool isParty;
        const char* shopItemCd;
        std::vector<std::string> categories;
    };

    static constexpr char AdvertisementTutorialInfoModalCharaCd[] = "10";
    static constexpr char AdvertisementTutorialInfoModalVoiceCd[] = "10_tutorial_264";

    StaminaRecoverController();
    explicit StaminaRecoverController(Kind kind) : kind(std::move(kind)) {}

    void Initialize(Action recover, Action cancel, bool isEnableGotoShop);
    void InitializeParty(std::string partyEventCd, std::function<void(int)> recover, Action cancel,
                         bool isEnableGotoShop);

    void OpenStaminaRecover(bool isPlayMinigame);
    /// The open routine, without the input lock of `OpenStaminaRecover`.
    Routine Open(bool isPlayMinigame);
    void RecoverStatus();
    void CancelStatus();
    Routine Request();
    /// The advert's first-time explanation, which ends by opening the dialog.
    Routine CheckTutorialAdvertisement();

    Status CurrentStatus() const { return status; }

    Ref<CommonUI::StaminaRecoverModal::StaminaRecoverModalController> staminaRecoverModalController;
    Ref<CommonUI::WebDialog::BasicWebViewModalController> basicWebViewModal;
    Ref<Common::UI::TutorialInfoModalController> tutorialInfoModal;
    Ref<CommonButton> StaminaRecoverButton;

    // What the last status request found.
    std::optional<Api::ShopItem::Item> shopItemInfo;
    std::vector<Api::ItemMst::Item> useTargetListOfItemMst;
    std::vector<Api::ItemList::Item> useTargetListOfItemList;
    std::vector<TexturePtr> staminaItemThumbnailTextureList;
    Api::UserStatus userStatus;
    Api::UserEventStatus userEventStatus;
    Api::PartyUserStatus partyUserStatus;
    Api::AdNetworkAppLovinMst adNetworkAppLovinMst;
    Api::AdNetworkGet adNetworkGet;
    CommonUI::BuyItemModal::PurchaseShopItem purchaseShopItem;

private:
    void SubscribeAdverts();
    Routine Refresh();
    void ShowAdvertTutorialWebView();

    Inject<ApiRequestManager> apiRequestManager;
    Inject<PackageDataManager> packageDataManager;
    Inject<ICommonUIManager> commonUIManager;
    Inject<LanguageManager> languageManager;
    Kind kind;
    Status status = Status::Idle;
    bool hasData = false;
    Action recoverCallback;
    std::function<void(int)> partyRecoverCallback;
    Action cancelCallback;
    bool isEnableGotoShop = true;
    std::string eventCd;
    TexturePtr diaThumbnailTexture;
};

class PartyStaminaRecoverController : public StaminaRecoverController
{
public:
    PartyStaminaRecoverController();
};

}
