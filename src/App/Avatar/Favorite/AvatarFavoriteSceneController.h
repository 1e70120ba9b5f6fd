#pragma once

#include "App/Avatar/AvatarSceneBaseController.h"
#include "App/Avatar/Favorite/AvatarFavoriteInfo.h"
#include "App/Common/Api/Response/Avatar.h"
#include "App/CommonUI/BuyItemModal/PurchaseShopItem.h"

namespace App::Common::Chrome
{
class HeaderController;
class FooterController;
}

namespace App::CommonUI
{
class SwitchToggle;
}

namespace App::CommonUI::BuyItemModal
{
class ConfirmShopBuyItemModalController;
}

namespace App::CommonUI::WebDialog
{
class BasicWebViewModalController;
}

namespace App::Avatar
{

class AvatarFavoriteMenuModalController;
class AvatarFavoriteNameEditModalController;

/// One slot of the saved outfits: its preview and name, or an empty slot; a check mark while deleting.
class AvatarFavoriteItemCell : public Component
{
public:
    void Setup(int favoriteNo, const std::string& favoriteName, bool isFavorite, TexturePtr texture, Action onClick);
    void SetCheckMarkView(bool isCheck, bool isView);
    void ChangeCheckMark();
    void SetCheckMark(bool isCheck);
    void SetFavoriteNameText(const std::string& name);

    bool IsCheckMark = false;
    bool CanDelete = false;
    int FavoriteNo = 0;

    Ref<CommonText> favoriteNameText;
    Ref<CommonButton> cellButton;
    Ref<RawImage> favoriteImage;
    Ref<SceneObject> emptyFavoriteImage;
    Ref<CommonUI::SwitchToggle> checkMarkToggle;
};

/// The saved room outfits: a page of slots with their previews on the device, to wear, rename, overwrite or delete,
/// several at once in delete mode, and more slots to buy.
class AvatarFavoriteSceneController : public AvatarSceneBaseController
{
public:
    static constexpr int MaxPageViewFavorite = 6;
    static constexpr float DefaultScrollPosition = 1.0f;
    /// The room is on it while it is photographed, for the camera of the previews alone.
    static constexpr char PreviewLayerName[] = "FavoritePreview";

    /// The list's positions: the slots, and the buy cell while more can be bought.
    static int GetFavoriteListViewCount(const Api::AvatarFavoriteList& list);
    /// The last page, from 0.
    static int LastPage(const Api::AvatarFavoriteList& list);

    void SetFavoriteList();
    void OnClickPrevButton();
    void OnClickNextButton();
    void SetDeleteModeToggle();
    void SetDeleteButton();
    void SetAllCheckMarkView(bool isView);
    void SetAllCheckMark(bool isCheck);
    void DeleteNotUseCapture();
    Routine RestoreAvatarRoomThumbnail();
    void CreateTempCaptureImage();
    void CreateCaptureImage(int favoriteId);
    void ClearAvatarAll();

    // Actions
    void ViewFavoriteMenuModal(AvatarFavoriteInfo info);
    void MenuComplete();
    void OnClickEditFavoriteNameButton(AvatarFavoriteInfo info);
    void OnClickFavoriteNameEditOkButton(std::string name, AvatarFavoriteInfo info);
    void ChangeAvatar(int favoriteNo, Action onFinish);
    void OnClickDeleteModeOnButton();
    void OnClickDeleteModeOffButton();
    void OnClickDeleteButton();
    Routine FavoriteDeleteApi(Action onFinish);
    void OnClickFavoritePlus();
    void BoughtCoordinate(const Api::ShopBuyItem& result);
    Routine ReloadFavoriteList();
    void OnHelpButton();

    Api::AvatarFavoriteList avatarFavoriteList;
    int pageIndex = 0;
    std::vector<Ref<AvatarFavoriteItemCell>> createObjList;
    std::optional<CommonUI::BuyItemModal::PurchaseShopItem> purchaseShopCoordinate;
    bool isDeleteMode = false;
    int deleteSelectCount = 0;

    Ref<AvatarFavoriteItemCell> avatarFavoriteItemCellBase;
    Ref<SceneObject> avatarFavoriteItemParent;
    Ref<CommonButton> nextButton;
    Ref<CommonButton> prevButton;
    Ref<CommonText> favoriteCountText;
    Ref<CommonText> pageText;
    Ref<ScrollRect> scrollRect;
    Ref<CommonUI::SwitchToggle> deleteModeChangeButtonToggle;
    Ref<CommonUI::SwitchToggle> bottomUiToggle;
    Ref<CommonButton> deleteButton;
    Ref<SceneObject> buyButton;
    Ref<AvatarCaptureController> favoriteCaptureController;
    Ref<AvatarFavoriteMenuModalController> favoriteMenuModalController;
    Ref<AvatarFavoriteNameEditModalController> favoriteNameEditModal;
    Ref<CommonUI::BuyItemModal::ConfirmShopBuyItemModalController> confirmShopBuyItemModalController;
    Ref<CommonUI::WebDialog::BasicWebViewModalController> basicWebViewModal;

protected:
    void OnStart() override { StartRoutine(Init()); }

private:
    Routine Init();
    Routine SaveFavoriteName(std::string name, AvatarFavoriteInfo info);
    Routine SaveAvatar(int favoriteNo, Action onFinish);
    void ReadList();
    void OnCellClick(Ref<AvatarFavoriteItemCell> cell, AvatarFavoriteInfo info);
    void ShowDeleteComplete();
    /// Puts the items of a saved outfit in place of the player's own, as the loader reads them.
    void UseOutfit(const Api::AvatarFavoriteList::FavoriteInfo& outfit);
    void Photograph(const std::string& fileName);

    Inject<Common::Chrome::HeaderController> headerController;
    Inject<Common::Chrome::FooterController> footerController;
    Inject<PackageDataManager> packageDataManager;
};

Node AvatarFavoriteLayout(AvatarFavoriteSceneController& c);

}
