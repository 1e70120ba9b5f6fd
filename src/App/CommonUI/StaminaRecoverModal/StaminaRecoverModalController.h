/*
 * Recovers stamina through a single dialog that holds one content template for each stage:
 * confirming an item, choosing among items, confirming a purchase, reporting the result and
 * reporting a shortage. A set-up method takes the items or the shop item together with a
 * `StaminaRecoverContext`, and the controller keeps both as state shared by its confirmation,
 * request and advert methods. The content classes are plain holders of references, filled by the
 * layout. What differs between sorts of stamina comes from a `StaminaKind`, so the party version
 * adds no logic of its own.
 */
#pragma once

#include "App/Common/Api/AbstractApiRequestBase.h"
#include "App/Common/UI/Popup/TokushohoPopupController.h"
#include "App/CommonUI/ItemDialog/ItemContents.h"
#include "App/CommonUI/ItemDialog/ItemDialogController.h"
#include "App/CommonUI/StaminaRecoverModal/StaminaKind.h"
#include "Engine/Core/Event.h"

namespace App::CommonUI::StaminaRecoverModal
{

// `infoContainer` is the dialog's body, while `itemDetailContent` is a template for one row and is
// not itself on show.
class ConfirmUseSelectModalContent : public Component
{
public:
    Ref<SceneObject> infoContainer;
    Ref<ItemDialog::ItemDetailContent> itemDetailContent;
};

// Free and purchased gems have separate texts, so a balance of 300 free and 50 purchased gems has
// to be written as two numbers, not as 350.
class ConfirmBuyStaminaItemModalContent : public Component
{
public:
    Ref<RawImage> thumbnailImage;
    Ref<CommonText> purchasePointCountText;
    Ref<CommonText> freePointCountText;
    Ref<CommonButton> numButton;
    Ref<ItemDialog::ChangeList> changes;
};

/// Recovers the mini-game's stamina with items, gems or an advert. Call one set-up, then `Show`, and forward the three
/// advert events of `AdUtility`.
class StaminaRecoverModalController : public ItemDialog::CountDialogController
{
public:
    // The three `Confirm` values keep apart the ways into a confirmation. `StartConfirmation`
    // takes one of them as its argument.
    enum class Status
    {
        None,
        ConfirmUseStamina,
        ConfirmUseSelectStamina,
        ConfirmBuyStamina,
        CompleteStaminaRecover,
        LackOfProperty
    };

    static Node Make();

    // Only the address of `staminaKind` is kept, so the object passed in must outlive the
    // controller. A temporary would leave `kind` dangling.
    explicit StaminaRecoverModalController(const StaminaKind& staminaKind = StaminaKind::Normal) : kind(&staminaKind) {}

    void ConsumeUseModalInit(ItemDialog::ItemStack item, StaminaRecoverContext recoverContext);
    void ConsumeUseSelectModalInit(std::vector<ItemDialog::ItemStack> items, StaminaRecoverContext recoverContext);
    void ConsumeBuyModalInit(PurchaseShopItem selectedItem, StaminaRecoverContext recoverContext);
    /// This one shows itself.
    void ErrorNotEnoughPointModalInit(std::int64_t totalValue, std::int64_t possessionValue,
                                      StaminaRecoverContext recoverContext);

    void OnConsumeButton();
    void CompleteModalInit(const Api::ItemUse& itemUse);
    void CompleteModalInit(const Api::ShopBuyItem& shopBuyItem);
    // Takes the two amounts as plain numbers, for a result that comes without an item or shop
    // response.
    void CompleteModalInit(std::int64_t addStaminaP, std::int64_t staminaP);

    void OnRewardedAdDisplayedEvent(const std::string& adUnitId);
    void OnRewardedAdFailedToDisplayEvent(const std::string& adUnitId, int errorCode);
    void OnRewardedAdReceivedRewardEvent(const std::string& adUnitId, const std::string& reward,
                                         const std::string& adInfo);

    Status CurrentStatus() const { return status; }

    Ref<ItemDialog::ConfirmUseStaminaItemModalContent> useTemplate;
    Ref<ConfirmUseSelectModalContent> selectTemplate;
    Ref<ConfirmBuyStaminaItemModalContent> buyTemplate;
    Ref<ItemDialog::CompleteItemConsumeModalContent> completeTemplate;
    Ref<ItemDialog::PointShortageModalContent> shortageTemplate;
    Ref<TokushohoPopupController> tokushohoPopup;

private:
    void SetupItemList();
    void ReturnToItemList();
    void OnItemSelected(const ItemDialog::ItemStack& item);
    void StartConfirmation(Status confirmation);
    // Overrides a hook of `CountDialogController`, so its signature has to follow the base class.
    void SetupConfirmation() override;
    void SetupUseConfirmation();
    void SetupBuyConfirmation();
    void SetupCancelButton(bool leadsToResult);
    void OnErrorNotEnoughPoint(std::int64_t total, std::int64_t balance);

    Routine UseItem();
    Routine Buy();
    /// False when it has failed, which the player is being told.
    bool Accept(const Api::AbstractApiRequestBase& request);
    void OnErrorApi(const Api::WWWRecoverableError& error);

    // An empty network code in the context means that no advert is offered, so `context` must be
    // set before this is asked.
    bool OffersAdvert() const { return !context.adNetworkGet.adnetwork_cd.empty(); }
    ButtonLayout ConfirmationLayout(bool withLegalNotice = false) const;
    void SetupAdvertisingButton(std::string_view textKey);
    void OnAdvertisingButton();
    void GiveUpAdvert(const std::string& message);
    Routine SaveAdvert(std::string adInfo);

    /// The key of this kind's own wording.
    std::string Key(std::string_view key) const { return std::string(kind->keyPrefix).append(key); }

    Inject<SystemSoundManager> sound;
    Inject<VestraAppManager> appManager;
    // Never null: the constructor sets it from a reference. `Key` reads its prefix, so the prefix
    // "PARTY_" and the key "TITLE" would give "PARTY_TITLE".
    const StaminaKind* kind;
    // Stays `None` until a set-up has run.
    Status status = Status::None;
    StaminaRecoverContext context;
    ItemDialog::ItemStack useItem;
    std::vector<ItemDialog::ItemStack> useTargets;
    bool isTransitionBySelectModal = false;
    PurchaseShopItem purchaseShopItem;
    Subscription advertEnd;
};

// A type of its own, so that it can be built and looked up apart from the normal modal. It shares
// the layout and differs in the kind handed to the base constructor.
class PartyStaminaRecoverModalController : public StaminaRecoverModalController
{
public:
    static Node Make();

    PartyStaminaRecoverModalController() : StaminaRecoverModalController(StaminaKind::Party) {}
};

}

namespace App
{
using CommonUI::StaminaRecoverModal::PartyStaminaRecoverModalController;
using CommonUI::StaminaRecoverModal::StaminaRecoverContext;
using CommonUI::StaminaRecoverModal::StaminaRecoverModalController;
}
