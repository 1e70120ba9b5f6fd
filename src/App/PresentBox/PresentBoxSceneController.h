#pragma once

#include "App/Common/Api/Response/Combinedsale.h"
#include "App/Common/Api/Response/Shop.h"
#include "App/Common/Api/Response/UserStatus.h"
#include "App/Common/Chrome/FooterController.h"
#include "App/Common/Chrome/HeaderController.h"
#include "App/Common/Tutorial/TutorialFirstInfoManager.h"
#include "App/Common/UI/Modal/TutorialInfoModalController.h"
#include "App/CommonUI/BuyItemModal/ShopBuyItemModalControllers.h"
#include "App/CommonUI/WebDialog/BasicWebViewModalController.h"
#include "App/PresentBox/PresentBoxListCellData.h"
#include "App/Shop/Combinedsale/CombinedsaleSpecialPurchaseController.h"
#include "App/Shop/CombinedsaleShop/CombinedsaleFinishController.h"
#include "App/Shop/StorePurchase/StorePurchaseFlow.h"

namespace App::Common::Manager
{
class UserBadgeManager;
}

namespace App::PresentBox
{

class AvatarDeleteCompleteModalController;
class AvatarDeleteConfirmModalController;
class ConfirmReceiptAllModalController;
class ConfirmReceiptModalController;
class PresentCardSynthesisResultModalController;
class PresentPagingController;

using ResidentSet = Api::ShopListCombinedsale::Combinedsale;
using SetMstItem = Shop::CombinedsaleSpecialPurchaseController::MstItem;
using SetShopItem = Shop::CombinedsaleSpecialPurchaseController::ShopItem;

/// The cheapest item on sale of the resident sets, by gem price; the first of equal ones. A price of 0 is none chosen
/// yet, so an item priced 0 is replaced by the next one.
struct CheapestSet
{
    std::optional<SetMstItem> mst;
    std::optional<SetShopItem> item;
    std::int64_t price = 0;

    void Consider(const SetMstItem& mstItem, const SetShopItem& shopItem);
};

/// What the store flow buys of a set item.
Shop::StorePurchase::StoreOffer StoreOfferOf(const SetShopItem& item);

/// The resident set offers on sale now.
std::vector<Api::ShopListCombinedsale::Combinedsale> ResidentOffers(const Api::ShopListCombinedsale& sales,
                                                                    std::int64_t now);
/// What a receive of all sends: the newest hundred of the tab, only those with a limit under that filter.
std::vector<PresentBoxListCellData> ReceiveAllTargets(const std::vector<PresentBoxListCellData>& all, bool isLimited);
/// The text of a single refusal; empty for a code that the box does not know.
std::string ReceiveErrorKey(const std::string& errorCd, bool isSingle);

/// Where the player takes delivery of what the server granted, on three tabs by kind.
class PresentBoxSceneController : public Component
{
public:
    enum class ItemType
    {
        None = -1,
        Item,
        Card,
        Avatar
    };

    enum class ReceiveType
    {
        Yet,
        One,
        All
    };

    enum class Status
    {
        Init,
        Main
    };

    enum class CombinedsaleShopErrorCode
    {
        ErrorProcessPurchase = 16000,
        ErrorRetryBuyPoint = 16001,
        ErrorBuyPoint = 16002,
        ErrorCommunication = 17000,
        ErrorCommunicationDisposed = 17001
    };

    static constexpr std::size_t ListMaxReceivePresent = 100;
    static constexpr char PushReceiveButtonSeCode[] = "2503";
    static constexpr char PresentTutorialInfoModalCharaCd[] = "5";
    static constexpr char PresentTutorialInfoModalVoiceCd[] = "5_tutorial_264";
    static constexpr char SynthessTutorialInfoModalCharaCd[] = "7";
    static constexpr char SynthessTutorialInfoModalVoiceCd[] = "7_tutorial_264";
    static constexpr char ClosetItemCd[] = "cex_001_001";
    static constexpr char ResidentCombinedsaleCd[] = "csc_normal_resident_01";
    static constexpr char ResidentFilterType[] = "resident";
    static constexpr int TabCount = 3;

    /// The master's type that each tab lists.
    static const char* TypeOfTab(ItemType tab);

    void RequestReceive(const PresentBoxListCellData& entry);
    void ReloadCurrentTab() { StartRoutine(ReloadList(currentTab, true)); }
    void OnClickComfirmReceipt() { ReloadCurrentTab(); }

    void OnClickAllReceiveButton();
    void OnClickHistoryButton();
    void OnClickShowBuyClosetDialog() { ShowLimitReleaseClosetDialog({}); }
    void OnChangedValue(int tab);
    void OnClickDeleteButton();
    void OnClickDeclutterAllSelectButton();
    bool IsDeclutterMode() const;
    void UpdateDeleteButton(bool isUsable);

    /// Run as the declutter mode of the avatar tab starts and ends.
    std::vector<Action> DeclutterModeOnEventList;
    std::vector<Action> DeclutterModeOffEventList;

    Status CurrentStatus() const { return currentStatus; }

    std::vector<Ref<PresentPagingController>> presentPagingControllers;
    std::vector<Ref<CommonButton>> tabButtons;
    Ref<CommonText> closetCountText;
    Ref<CommonButton> allReceiveButton;
    Ref<CommonButton> historyButton;
    Ref<CommonButton> deleteButton;
    Ref<CommonButton> selectAllButton;
    Ref<CommonButton> closetButton;
    Ref<AvatarDeleteConfirmModalController> deleteConfirmModal;
    Ref<AvatarDeleteCompleteModalController> deleteCompleteModal;
    Ref<ConfirmReceiptModalController> confirmReceiptModal;
    Ref<ConfirmReceiptAllModalController> confirmReceiptAllModal;
    Ref<PresentCardSynthesisResultModalController> synthesisResultModal;
    Ref<TutorialInfoModalController> tutorialInfoModal;
    Ref<BasicWebViewModalController> webViewModal;
    Ref<ConfirmShopBuyItemModalController> buyClosetModal;
    Ref<Shop::StorePurchase::StorePurchaseFlow> flow;
    Ref<Shop::CombinedsaleSpecialPurchaseController> offerDialog;
    Ref<Shop::CombinedsaleFinishController> setFinishDialog;

protected:
    void OnStart() override { StartRoutine(Initialize()); }
    void OnFrame() override;
    void OnDestroyed() override;

private:
    Routine Initialize();
    void ReadResponses();
    void SetUserStatus();
    void SetPresentData(ItemType tab);
    void SetTabBadge(ItemType tab);
    ItemType StartTab(int requested) const;
    void SelectTab(ItemType tab);
    PresentPagingController& Tab(ItemType tab) const;
    Routine ReloadList(ItemType tab, bool isPlayerClick);
    Routine PrepareCloset();
    PurchaseShopItem ClosetPurchase() const;
    void SetUpHeader();

    void RequestAllReceive();
    Routine RequestReceiveCore(std::vector<PresentBoxListCellData> list, bool isSingle);
    void CompleteSingleReceive(const PresentBoxListCellData& entry);
    void CompleteAllReceive(const std::vector<PresentBoxListCellData>& sent);
    void CardSynthesisCheckToShow(const std::vector<PresentBoxListCellData>& list, const Api::PresentReceive& answer);
    void TrackEarnings(const Api::PresentReceive& answer) const;
    /// Without an entry for a receive of all. False when it had nothing to tell, and reloads the tab instead.
    bool RequestReceiveError(const PresentBoxListCellData* entry, const Api::PresentReceive& answer);
    std::string TabName() const;

    void ApplyDeclutterMode(bool isOn);
    Routine SellAvatars(std::vector<std::int64_t> ids);

    Routine InitializePurchase();
    Routine ShowResidenCombinedSaleModel(Action reloadAction);
    void OnClickPurchaseButton(const SetMstItem& mst, const SetShopItem& item, int count);
    Routine BuySetWithPoints(SetMstItem mst, int count);
    void ShowShortage(bool isGems, std::int64_t price, std::int64_t owned);

    void ShowLimitReleaseClosetDialog(Action reloadAction);
    /// The closet expansion, or the item box where the player's expansion can be used.
    void ShowClosetChoice(Action reloadAction);
    void ShowBuyClosetDialog();
    void BoughtCloset(const Api::ShopBuyItem& bought);

    void ShowHelpModal(Action onCloseEnd = {});
    Routine StartTutorial();
    void OfferPresentGuide();
    Routine SaveTutorial(FirstTutorialType type, Action then);
    Routine StartCardSynthesisTutorial(Action endAction);

    Inject<AppSceneManager> sceneManager;
    Inject<ApiRequestManager> api;
    Inject<PackageDataManager> packages;
    Inject<SystemSoundManager> sound;
    Inject<LanguageManager> language;
    Inject<ICommonUIManager> ui;
    Inject<HeaderController> header;
    Inject<FooterController> footer;
    Inject<TextModalController> textModal;
    Inject<TutorialFirstInfoManager> tutorialFirstInfo;
    Inject<Common::Manager::UserBadgeManager> badgeManager;

    Status currentStatus = Status::Init;
    ItemType currentTab = ItemType::Item;
    ReceiveType receiveTypeFlg = ReceiveType::Yet;
    std::int64_t presentListResponseTimestamp = 0;
    bool isReceiveError = false;
    /// The declutter mode as last laid out; none until the scene is set up.
    std::optional<bool> shownDeclutterMode;

    Api::PresentMst presentMst;
    Api::ItemMst itemMst;
    Api::AvatarMst avatarMst;
    Api::CardMst cardMst;
    Api::ShopItem shopItemMst;
    Api::PresentList presentList;
    Api::ItemList itemList;
    Api::UserStatus userStatus;
    Api::ShopGetLimitItem shopGetLimitItem;
    Api::ShopListCombinedsale shopListCombinedsale;
    Api::ShopCombinedsale shopCombinedsaleMst;
    std::vector<Api::ShopListCombinedsale::Combinedsale> combinedsaleItemListResidentCsc;
    CheapestSet cheapest;
    std::optional<Api::ShopItem::Item> shopItemCloset;
    TexturePtr closetThumbnail;
};

Node PresentBoxLayout(PresentBoxSceneController& c);

}
