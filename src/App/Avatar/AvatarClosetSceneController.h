#pragma once

#include "App/Avatar/AvatarDataManager.h"
#include "App/Common/Api/Response/Item.h"
#include "App/Common/Avatar/AvatarConst.h"
#include "App/CommonUI/BuyItemModal/PurchaseShopItem.h"
#include "Engine/UI/Node.h"

namespace App::Common::UI
{
class ListPickerModalController;
class TextModalController;
}

namespace App::Common::Chrome
{
class HeaderController;
class FooterController;
}

namespace App::CommonUI
{
class ToggleButtonGroup;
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

class AvatarDetailModalController;
class AvatarResourceLoadManager;
class ClosetPagingGridViewController;

/// The items the player owns, in a tab for each avatar type with its own filter and sort, against the closet's
/// capacity, which can be bought. The selling scene is one of these.
class AvatarClosetSceneController : public Component
{
public:
    enum class Status
    {
        None,
        Initalize,
        Select,
        End
    };

    static constexpr std::array<const char*, 3> TabTypes{"mav", "pav", "rav"};

    virtual Routine Initialize();
    virtual void StartTutorial();
    Routine LoadAndSetData(bool isFirst);
    /// After a sale: the lists anew, each tab keeping its filter.
    Routine ReloadScene();
    void SetAvatarItemData(const std::string& type);
    void ExecSort(int tab, Common::Avatar::AvatarConst::AvatarSortType type);
    void SetSortButtonText(const std::string& label);
    void OnTabClick();
    void UpdateReadAvatarItemList(int tab);
    void OnClickSortButton();
    void OnSelectSortCategory(int index);
    void OnClickFilterButton();
    void OnClickShowBuyModal();
    void BoughtCloset(const Api::ShopBuyItem& result);
    void OnHelpButton();

    Status currentStatus = Status::None;
    int tabIndex = 0;
    Common::Avatar::AvatarConst::AvatarSortType sortType = Common::Avatar::AvatarConst::AvatarSortType::OpenAtDesc;
    std::string sortValue;
    std::vector<Common::Avatar::AvatarConst::AvatarSortType> sortTypeList;
    std::vector<std::string> sortValueList;
    std::vector<std::string> sortTypeStringList;
    std::string selectedFilterAvatarType;
    bool isReload = false;
    std::optional<CommonUI::BuyItemModal::PurchaseShopItem> purchaseShopCloset;

    std::vector<Ref<ClosetPagingGridViewController>> closetPagingList;
    Ref<CommonUI::ToggleButtonGroup> closetTabButtonGroup;
    Ref<CommonText> roomAvatarCountText;
    std::vector<Ref<CommonText>> sortButtonTextList;
    Ref<Common::UI::ListPickerModalController> sortModalController;
    Ref<CommonUI::WebDialog::BasicWebViewModalController> basicWebViewModal;
    Ref<CommonUI::BuyItemModal::ConfirmShopBuyItemModalController> confirmShopBuyItemModalController;
    /// What the cells open.
    Ref<AvatarDetailModalController> avatarDetailModal;

protected:
    void OnStart() override { StartRoutine(Initialize()); }
    void OnDestroyed() override;
    void SetUpHeader(std::string_view titleKey, Action helpAction);

    Inject<AppSceneManager> appSceneManager;
    Inject<ApiRequestManager> apiRequestManager;
    Inject<PackageDataManager> packageDataManager;
    Inject<SystemSoundManager> systemSoundManager;
    Inject<LanguageManager> languageManager;
    Inject<ICommonUIManager> commonUIManager;
    Inject<Common::UI::TextModalController> textModal;
    Inject<Common::Chrome::HeaderController> headerController;
    Inject<Common::Chrome::FooterController> footerController;
    Inject<AvatarDataManager> avatarDataManager;
    Inject<AvatarResourceLoadManager> avatarResourceLoadManager;
};

class ClosetGridViewInPagingViewCell;
/// The picture and marks of a closet cell.
Node ClosetCellFace(ClosetGridViewInPagingViewCell& c);
/// A closet's tab view, and the cell that its grid shows.
using ClosetCellLayout = Node (*)(AvatarClosetSceneController& c);
/// The closet's screen, with its cells from `cell`; `overlays` lie over it.
Node ClosetScreen(AvatarClosetSceneController& c, ClosetCellLayout cell, const std::vector<Node>& overlays = {});
Node AvatarClosetLayout(AvatarClosetSceneController& c);

}
