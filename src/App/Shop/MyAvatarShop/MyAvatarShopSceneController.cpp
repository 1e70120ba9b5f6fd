/*
 * Runs the avatar shop: the player tries an item on, sees its price and buys it, or buys more room
 * for items. Initialize loads the data and the avatar, and OnLoaded opens the screen. The status
 * field gates the thumbnails, which react only in Select, so the routines that change the avatar
 * or reload the data leave that state first and return to it at the end. Balances and room counts
 * are read from the data manager's user status. An avatar purchase reloads the shop data, while a
 * closet purchase writes its result straight into that status.
 */
#include "App/Shop/MyAvatarShop/MyAvatarShopSceneController.h"

#include "App/Avatar/AvatarDataManager.h"
#include "App/Avatar/AvatarResourceLoadManager.h"
#include "App/Common/Api/ApiRequestManager.h"
#include "App/Common/Api/Request/ShopRequests.h"
#include "App/Common/Manager/PackageDataManager.h"
#include "App/Common/Manager/SystemSoundManager.h"
#include "App/Common/ResourceDataRequest/TexturePackages.h"
#include "App/Common/UI/Popup/TokushohoPopupController.h"
#include "App/Common/UI/UI.h"
#include "App/CommonUI/BuyAvatarModal/BuyAvatarModalController.h"
#include "App/CommonUI/BuyItemModal/ShopBuyItemModalControllers.h"
#include "App/CommonUI/Widgets/PointDisplayController.h"
#include "App/Navigation/Avatar.h"
#include "App/Navigation/Shop.h"
#include "App/Shop/MyAvatarShop/AvatarListSortModalController.h"
#include "Vestra/SceneManager/AppSceneManager.h"

namespace App::Shop::MyAvatarShop
{

namespace
{

using Self = MyAvatarShopSceneController;
using PointType = CommonUI::PointDisplayController::PointType;

constexpr char ShopBgm[] = "1027";
/// Room for more avatar items.
constexpr char ClosetItemCd[] = "cex_001_001";
// The two heights are only passed on to the closet's purchase row.
constexpr float ShortHeight = 220;
constexpr float LongHeight = 310;
/// Where the avatar stands above the lists, from the bottom edge.
constexpr float AvatarY = 760;

}

// The status view

AvatarStatusViewController::PriceShape AvatarStatusViewController::ShapeOf(int pointPrice, int goldPrice)
{
    // A price below 1 counts as no price in that currency. So 300 and 2000 give Double, 300 and 0
    // give Gem, 0 and 2000 give Gold, and 0 and 0 give None.
    if (pointPrice >= 1 && goldPrice >= 1)
        return PriceShape::Double;
    if (pointPrice >= 1)
        return PriceShape::Gem;
    if (goldPrice >= 1)
        return PriceShape::Gold;
    return PriceShape::None;
}

void AvatarStatusViewController::OnCreated()
{
    HideView();
}

void AvatarStatusViewController::SetupAndShowView(int charmValue, int pointPrice, int goldPrice)
{
    const auto number = [this](int value) { return language->Format("NUM_COMMA", value); };
    const PriceShape shape = ShapeOf(pointPrice, goldPrice);
    charmText->SetText(number(charmValue));
    doublePriceObject->SetActive(shape == PriceShape::Double);
    // The single row also stays active for None; both its icons are then off and its text is
    // empty, so only the charm value is seen.
    singlePriceObject->SetActive(shape != PriceShape::Double);
    doubleGemText->SetText(number(pointPrice));
    doubleGoldText->SetText(number(goldPrice));
    singleGemIcon->SetActive(shape == PriceShape::Gem);
    singleGoldIcon->SetActive(shape == PriceShape::Gold);
    singlePriceText->SetText(shape == PriceShape::Gem    ? number(pointPrice)
                             : shape == PriceShape::Gold ? number(goldPrice)
                                                         : "");
    Owner()->SetActive(true);
}

void AvatarStatusViewController::HideView()
{
    Owner()->SetActive(false);
}

// Start

std::string MyAvatarShopSceneController::CompanionCharaCd(const std::string& selectedCharaCd,
                                                          const std::string& statusCharaCd)
{
    // The first usable code wins: the selected character, then the one in the user status, then
    // "1". An empty code or the common one is passed over, so a common selection with status "5"
    // gives "5".
    for (const std::string& code : {selectedCharaCd, statusCharaCd, std::string("1")})
        if (!code.empty() && code != Api::CharaMst::CommonCharaCd)
            return code;
    // Reached only if the common code were "1" itself, as the loop otherwise returns its last
    // entry.
    return "1";
}

Routine MyAvatarShopSceneController::Initialize()
{
    // Taps on thumbnails are ignored from here until OnLoaded sets Select.
    currentStatus = Status::Initalize;
    commonUIManager->InputNG();
    co_await appSceneManager->UnloadScenes();

    shopSortModalController = &*sortModal;
    // ButtonAddListener is handed to the base so that thumbnails get this shop's click handling.
    Init(Bind(this, &Self::ButtonAddListener), /*isAvatarShop=*/true, /*isAvatarFavorite=*/false);
    SceneType = Api::AvatarMst::Type::MyAvatar;
    itemPanel->SetActive(false);
    purchaseButton->SetInteractable(false);

    // The resources start loading before the request is sent, so the two waits overlap. Both must
    // be over before the data is used below.
    const RoutineHandle resources = StartRoutine(avatarResourceLoadManager->LoadResource());
    Api::MyAvatarShopRequest request;
    co_await request.Request();
    co_await resources;
    if (!request.IsSucceeded() || !SetAvatarData())
    {
        currentStatus = Status::End;
        co_return; // The error notice takes over.
    }

    // The user status is read through a pointer, so this must stay behind the successful
    // SetAvatarData above.
    const Api::UserStatus& status = *avatarDataManager->userStatus;
    totalGemDisplay->Init(status.point, PointType::Total, Bind(this, &Self::OnClickPurchaseButton));
    goldDisplay->Init(status.gold, PointType::Gold);
    SetupCategoryButtons();
    FindCloset();
    // Not awaited, so the closet's picture does not hold up the avatar. Until the row is ready,
    // the closet button does nothing.
    StartRoutine(CreateClosetData());
    WriteRoomCount();

    // The screen fades in and input returns only through OnLoaded, the callback given here.
    StartRoutine(LoadAvatar(Bind(this, &Self::OnLoaded)));
    systemSoundManager->PlayBgm(ShopBgm);
}

void MyAvatarShopSceneController::OnLoaded()
{
    if (myAvatar)
        myAvatar->Owner()->SetLocalPosition({0, AvatarY, 0});
    header->SetUpHeaderUI(languageManager->LocalizeText(LocalizeKey::SceneTitle));
    footer->SetUp(FooterController::SelectType::Shop);
    commonUIManager->ShowHeaderFooter({}, {.isFooterBgShow = false});
    // Input and the Select state come together, once the fade-in calls back.
    commonUIManager->FadeIn(Guard(this, [this] {
        commonUIManager->InputOK();
        currentStatus = Status::Select;
    }));
}

void MyAvatarShopSceneController::SetupCategoryButtons()
{
    const std::vector<std::string> onSale = avatarDataManager->GetShopCategoryCdList(Api::AvatarMst::Type::MyAvatar);
    for (const Ref<Avatar::AvatarCategoryButtonItem>& item : categoryButtonItemList)
    {
        const std::string name = Api::AvatarMst::CategoryName(item->Category());
        if (item->Category() != Api::AvatarMst::Category::mav_00)
            item->SetInteractable(std::ranges::find(onSale, name) != onSale.end());
        // This adds a handler rather than replacing one, so the method belongs in the first setup
        // only; ReloadScene does not call it. The name is captured by value, since the local ends
        // with each turn of the loop.
        item->Button()->onClick.Add(Guard(this, [this, name] { OnSelectCategory(name, false); }));
    }
}

void MyAvatarShopSceneController::FindCloset()
{
    const auto shopItems = apiRequestManager->Get<Api::ShopItem>(Api::MasterApi::ShopItem);
    // Without a closet on sale closetInfo is left untouched, and CreateClosetData checks it before
    // building anything.
    if (const Api::ShopItem::Item* closet = shopItems.GetByItemCd(ClosetItemCd))
        avatarDataManager->SetClosetInfo(*closet);
}

Routine MyAvatarShopSceneController::CreateClosetData()
{
    // The old row goes first, so the closet button is inert while a new one is built and stays so
    // on the early exits.
    purchaseShopCloset.reset();
    if (!avatarDataManager->closetInfo)
        co_return; // Nothing to expand the closet with is on sale.
    const Api::ShopItem::Item closet = *avatarDataManager->closetInfo;
    const auto items = apiRequestManager->Get<Api::ItemMst>();
    const auto owned = apiRequestManager->Get<Api::ItemList>();
    const auto limits = apiRequestManager->Get<Api::ShopGetLimitItem>();
    // The pointer leads into the local item list, which lives in the coroutine and so still holds
    // when the picture is awaited further down.
    const Api::ItemMst::Item* master = items.GetByItemCd(closet.item_cd);
    if (!master)
        co_return;
    PurchaseShopItem row(PurchaseShopItem::Source{
        .itemOfShopItem = closet,
        .itemOfItemMst = *master,
        .itemOfItemList = owned.GetByItemCd(closet.item_cd),
        .itemOfShopLimitItem = limits.GetByShopItemCd(closet.item_cd),
        .user = {*avatarDataManager->userStatus, apiRequestManager->Get<Api::UserEventStatus>()},
        .timestamp = apiRequestManager->Timestamp(),
        .itemShopShortHeight = ShortHeight,
        .itemShopLongHeight = LongHeight});
    // The picture is optional: without the package the row is built with no thumbnail.
    if (const auto pictures = packageDataManager->FindPackage<Common::ResourceDataRequest::PackageTextureItem>())
        co_await pictures->LoadThumbnail([&row](TexturePtr texture) { row.thumbnailTexture = std::move(texture); },
                                         master->image_filename);
    // The row is published last, so the closet button never opens a dialog with a half-built one.
    purchaseShopCloset = std::move(row);
}

void MyAvatarShopSceneController::WriteRoomCount()
{
    const Api::UserStatus& status = *avatarDataManager->userStatus;
    // Shows used room against the limit, for example 42 of 100.
    roomCountText->SetText(languageManager->Format("NUM_SEPARATOR", status.avatar_count, status.room_avatar_max));
}

// Trying on

void MyAvatarShopSceneController::ButtonAddListener(Ref<Avatar::AvatarThumbnailController> thumbnail)
{
    thumbnail->ThumbnailImageButton()->onClick.Add(
        Guard(this, [this, thumbnail] { StartRoutine(OnClickThumbnail(thumbnail)); }));
}

// Puts the tapped item on the avatar, or takes it off when it is the one being tried. The avatar
// is rebuilt from its default and equipped items first, so at most one shop item is tried at a
// time: tapping A, then B, leaves only B, and tapping B again leaves neither.
Routine MyAvatarShopSceneController::OnClickThumbnail(Ref<Avatar::AvatarThumbnailController> thumbnail)
{
    if (currentStatus != Status::Select || !thumbnail->UserAvatarItem())
        co_return;
    // Set before the first await, so a second tap during the change is dropped.
    currentStatus = Status::ChangingAvatar;
    const std::string code = thumbnail->UserAvatarItem()->avatarItemCd;
    const auto& editing = avatarDataManager->tempUserAvatarItemList;
    const auto tried = std::ranges::find(editing, code, &Avatar::UserAvatarItem::avatarItemCd);
    // Decided before the reset below, because both the iterator and the comparison depend on the
    // list as it was.
    const bool isTakenOff =
        tried != editing.end() && selectedAvatar && (*tried)->avatarItemCd == selectedAvatar->avatarItemCd;
    avatarDataManager->ResetTempAvatarList();

    // The exchange is undone by RestoreToOriginAvatar once the avatar is rebuilt. An early return
    // between the two would skip that.
    const Ref<Avatar::AvatarViewController> temp = ExchangeToTempAvatar(myAvatar);
    co_await myAvatar->InitAvatarStatus(avatarDataManager->GetDefaultMyAvatar(false), true);
    co_await myAvatar->SetAvatarItemAll(avatarDataManager->GetEquipMyAvatar());
    // A code that the shop does not know also gives null, and is then handled like taking the item
    // off.
    const Api::AvatarMst::Avatar* master = isTakenOff ? nullptr : avatarDataManager->GetShopAvatarByAvatarItemCd(code);
    if (master)
    {
        selectedAvatar = Avatar::UserAvatarItem::Preview(*master);
        avatarDataManager->tempUserAvatarItemList.push_back(selectedAvatar);
        co_await myAvatar->EquipAvatar(selectedAvatar);
    }
    RestoreToOriginAvatar(myAvatar, temp);

    if (master)
    {
        statusView->SetupAndShowView(master->charm_value, master->point_price, master->gold_price);
        purchaseButton->SetInteractable(true);
        isChangeAvatar = true;
        co_await ShowThumbnailList(currItemCategoryCd, selectedAvatar, true);
    }
    else
    {
        // The selection, price view and buy button are cleared together, so that nothing can be
        // bought that is not being tried.
        selectedAvatar = nullptr;
        statusView->HideView();
        purchaseButton->SetInteractable(false);
        isChangeAvatar = false;
        selectedShopAvatar = nullptr;
        co_await ShowThumbnailList(currItemCategoryCd, nullptr, true);
    }
    currentStatus = Status::Select;
}

// Buying

void MyAvatarShopSceneController::OnClickBuyButton()
{
    StartRoutine(ShowBuyModal());
}

Routine MyAvatarShopSceneController::ShowBuyModal()
{
    // The dialog needs the item's master data, so without a selection or its data nothing opens.
    if (!selectedAvatar || !selectedAvatar->mst)
        co_return;
    const auto charas = apiRequestManager->Get<Api::CharaMst>();
    const Api::UserStatus& status = *avatarDataManager->userStatus;
    const Api::CharaMst::Chara* chara =
        charas.GetByCharaCd(CompanionCharaCd(avatarDataManager->SelectedCharaCode(), status.chara_cd));
    // An unknown companion is passed as a default character instead of a null pointer. After a
    // purchase the success callback reloads the shop, while the positive button leaves for the
    // clothes scene.
    co_await buyAvatarModal->Open(
        {.avatar = *selectedAvatar->mst,
         .shopItem = apiRequestManager->Get<Api::ShopItem>(Api::MasterApi::ShopItem),
         .userStatus = status,
         .chara = chara ? *chara : Api::CharaMst::Chara(),
         .onSuccess = Bind(this, &Self::OnBroughtAvatar),
         .positiveButtonText = languageManager->LocalizeText(LocalizeKey::BuyAvatarShopChangeScene),
         .positiveAction = [] { Navigation::Avatar::ChangeToMyAvatarClothesScene(); },
         .userAvatarCount = avatarDataManager->GetCountByAvatarItemCd(selectedAvatar->avatarItemCd),
         .waitAfterBuying = false,
         .minigameType = Api::MinigameType::Normal});
}

void MyAvatarShopSceneController::OnBroughtAvatar(CommonUI::BuyAvatarModal::BuyAvatarModalController& /*dialog*/,
                                                  const Api::ShopBuyItem& /*result*/)
{
    StartRoutine(ReloadScene());
}

Routine MyAvatarShopSceneController::ReloadScene()
{
    currentStatus = Status::Reload;
    commonUIManager->InputNG();
    // The thumbnails go and the categories return before the data behind them is requested again.
    DestroyThumbnails();
    SwitchDispCategoryPanel(true);
    Api::MyAvatarShopRequest request;
    co_await request.Request();
    if (!request.IsSucceeded() || !SetAvatarData())
    {
        currentStatus = Status::End;
        co_return;
    }
    FindCloset();
    // Awaited here, unlike at the start, so the closet row is complete before the screen comes
    // back.
    co_await CreateClosetData();
    const Api::UserStatus& status = *avatarDataManager->userStatus;
    totalGemDisplay->UpdatePointValue(status.point);
    goldDisplay->UpdatePointValue(status.gold);
    WriteRoomCount();
    // The result dialog, open meanwhile, lets input through once it has opened.
    commonUIManager->FadeIn();
    currentStatus = Status::Select;
}

void MyAvatarShopSceneController::OnClickShowBuyClosetModal()
{
    // The row is empty while it is being built, and also when no closet is on sale.
    if (!purchaseShopCloset)
        return;
    buyItemModal->Init(*purchaseShopCloset, {.finishCallback = Bind(this, &Self::OnBroughtCloset)});
    buyItemModal->Show();
}

void MyAvatarShopSceneController::OnBroughtCloset(const Api::ShopBuyItem& result)
{
    // A reference on purpose: the new limit and balances must reach the shared status, from which
    // WriteRoomCount and ShowBuyModal read.
    Api::UserStatus& status = *avatarDataManager->userStatus;
    status.room_avatar_max = static_cast<int>(result.room_avatar_max);
    status.point = result.point;
    status.point_free = result.point_free;
    status.point_purchased = result.point_purchased;
    totalGemDisplay->UpdatePointValue(status.point);
    WriteRoomCount();
    // The row carries its own user status, filled when it was created. Without this update the
    // next closet purchase would start from the old balance and limit.
    if (purchaseShopCloset)
        purchaseShopCloset->purchaseUserStatus.userStatus = status;
}

// The rest

void MyAvatarShopSceneController::DestroyThumbnails()
{
    for (const Ref<SceneObject>& child : avatarListParent->Children())
        Destroy(child);
    // The list is emptied along with the objects, so it keeps no references to destroyed
    // thumbnails.
    itemList.clear();
}

void MyAvatarShopSceneController::OnClickBackButton()
{
    DestroyThumbnails();
    SwitchDispCategoryPanel(true);
}

void MyAvatarShopSceneController::OnClickTokushohoPopup()
{
    tokushohoPopup->SetupToShow();
}

// Bound to the gem display, not to the buy button: it leaves for the gem shop.
void MyAvatarShopSceneController::OnClickPurchaseButton()
{
    Navigation::GemShop::ChangeScene();
}

}
