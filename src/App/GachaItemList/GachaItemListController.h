#pragma once

#include "App/Common/Api/Response/Chara.h"
#include "App/Common/Api/Response/UserStatus.h"
#include "App/Common/ResourceDataRequest/Package.h"
#include "App/CommonUI/ItemDetail/GachaDetailStatus.h"
#include "App/GachaItemList/GachaDetailDataClass.h"
#include "Engine/Core/Component.h"
#include "Engine/Render/Texture.h"
#include "Vestra/CommonUI/Views/GridViewController.h"

namespace App::Common::Chrome
{
class HeaderController;
}

namespace App::CommonUI::ItemDetail
{
class ItemDetailModalController;
}

namespace App::Gacha
{
class GachaPickupCell;
}

namespace App::GachaItemList
{

class GachaRateDetailModalController;

/// What the line-up shows of one present. The cell that shows it is bound to it only while its row is in view.
struct LineupEntry
{
    /// Held by the scene's data model, which lives as long as the grids.
    const GachaItemInfo* info = nullptr;
    bool isPickup = false;
    /// A rarity group's entry carries its card's and avatar's marks; an item group's its count.
    bool isRarityStep = true;
};

class GachaItemGridView;

/// One present of the line-up: its picture with the pickup, story and count marks; a tap opens its detail. It loads
/// its picture each time it is bound to another.
class GachaItemThumbnailController : public Vestra::CommonUI::GridViewCell<LineupEntry>
{
public:
    void UpdateContent(const LineupEntry& itemData) override;
    void Init(Ref<CommonUI::ItemDetail::ItemDetailModalController> detailModal, GachaDetailStatus status,
              PackageDataManager* packageDataManager, const Api::CardSkill* cardSkill,
              TexturePtr collectItemThumbnailTexture);
    bool IsLoaded() const { return isLoaded; }
    const GachaDetailStatus& Status() const { return status; }

    Ref<CommonButton> _myButton;
    Ref<RawImage> _thumbnailImage;
    Ref<SceneObject> _pickupIcon;
    Ref<SceneObject> _storyIcon;
    Ref<CommonText> _itemCountText;

private:
    /// Shows the picture unless the cell shows another present by the time it comes.
    Routine LoadImage(int binding);
    void OnTap();
    Routine OpenDetail();

    Inject<ICommonUIManager> _commonUIManager;
    Inject<LanguageManager> _languageManager;
    Ref<CommonUI::ItemDetail::ItemDetailModalController> _gachaRateDetailCotroller;
    PackageDataManager* _packageDataManager = nullptr;
    const Api::CardSkill* _cardSkill = nullptr;
    GachaDetailStatus status;
    TexturePtr _thumbnailTexure;
    TexturePtr collectItemThumbnail;
    bool isLoaded = false;
    /// Counts the bindings to another picture, so that a late one is told apart.
    int bindings = 0;
};

/// A rate group's thumbnails; only the rows in view have cells.
class GachaItemGridView : public Vestra::CommonUI::DataGridView<LineupEntry>
{
public:
    GachaItemGridView() { recyclesRows = true; }

    /// What every thumbnail of the group is given as it is bound.
    void Setup(Ref<CommonUI::ItemDetail::ItemDetailModalController> detailModal, PackageDataManager* packageDataManager,
               const Api::CardSkill* cardSkill, TexturePtr collectItemThumbnailTexture);

    /// The cells that show a present now.
    std::vector<Ref<GachaItemThumbnailController>> ShownCells() const;
    bool AreShownCellsLoaded() const;

private:
    friend class GachaItemThumbnailController;

    Ref<CommonUI::ItemDetail::ItemDetailModalController> detailModal;
    PackageDataManager* packageDataManager = nullptr;
    const Api::CardSkill* cardSkill = nullptr;
    TexturePtr collectItemThumbnailTexture;
};

/// What the line-up shows of one featured card.
struct PickupEntry
{
    /// Held by the scene's card master, which lives as long as the list.
    const Api::CardMst::Card* card = nullptr;
    std::string voiceActor;
    int skillValue = 0;
};

/// One featured card of the line-up, bound to it only while its row is in view.
class GachaPickupListCell : public Vestra::CommonUI::GridViewCell<PickupEntry>
{
public:
    void UpdateContent(const PickupEntry& itemData) override;
    bool IsLoaded() const { return isLoaded; }

    Ref<Gacha::GachaPickupCell> pickupCell;

private:
    const Api::CardMst::Card* shownCard = nullptr;
    bool isLoaded = false;
    /// Counts the bindings to another card, so that a late picture is told apart.
    int bindings = 0;
};

/// The featured cards of the line-up; only the rows in view have cells.
class GachaPickupListView : public Vestra::CommonUI::DataGridView<PickupEntry>
{
public:
    GachaPickupListView() { recyclesRows = true; }

    bool AreShownCellsLoaded() const;

    TexturePtr collectItemThumbnailTexture;
};

/// The line-up of the gacha on screen: its featured cards, then every present by rarity with the rates behind a button.
class GachaItemListController : public Component
{
public:
    static constexpr char Title[] = "GACHA_ITEMLIST_TITLE";

    /// A rate group's grid with its label.
    struct RateContainers
    {
        Ref<SceneObject> Content;
        Ref<SceneObject> LabelBase;

        void SetActive(bool isActive) const;
    };

    void DispDetailModal();

    Ref<GachaRateDetailModalController> _detailModal;
    Ref<CommonButton> _detailButton;
    Ref<GachaItemGridView> _ssrContent;
    Ref<GachaItemGridView> _srContent;
    Ref<GachaItemGridView> _rContent;
    Ref<GachaItemGridView> _nContent;
    Ref<GachaItemGridView> _itemContent;
    Ref<CommonUI::ItemDetail::ItemDetailModalController> _gachaRateItemDetailController;
    Ref<SceneObject> _gemStatusObject;
    Ref<SceneObject> _coinStatusObject;
    Ref<CommonText> _gemFreeText;
    Ref<CommonText> _gemPurchasedText;
    Ref<CommonButton> _gemPurchaseButton;
    Ref<CommonText> _coinText;
    /// SSR, SR, R, N and items.
    std::vector<RateContainers> _rateContainers;
    Ref<SceneObject> _pickupContent;
    Ref<GachaPickupListView> _pickupList;
    Ref<CommonText> _subTitle;

protected:
    void OnStart() override { StartRoutine(Initialize()); }
    void OnDestroyed() override;

private:
    Routine Initialize();
    void MakeDataModel();
    Routine LoadCollectIcon();
    Routine MakePickupList();
    Routine InitItemIcons();
    void SetUpHeader();

    Inject<LanguageManager> _languageManager;
    Inject<ApiRequestManager> _apiRequestManager;
    Inject<ICommonUIManager> _commonUIManager;
    Inject<Common::Chrome::HeaderController> _headerController;
    Inject<AppSceneManager> _appSceneManager;
    Inject<PackageDataManager> _packageDataManager;
    Inject<SystemSoundManager> _systemSoundManager;

    std::vector<GachaDetailDataClass> _gachaTopCardClasses;
    std::vector<GachaDetailDataClass> _gachaTopAvatarClasses;
    std::vector<GachaDetailDataClass> _gachaTopCoinClasses;
    const GachaDetailDataClass* _selectDetailClass = nullptr;
    std::vector<Api::GachaList::GachaListInfo> _selectCardGachas;
    std::vector<Api::GachaList::GachaListInfo> _selectAvatarGachas;
    std::vector<Api::GachaList::GachaListInfo> _selectCoinGachas;
    int _tabIndex = 0;
    int _subIndex = 0;
    Api::PresentMst _presentMst;
    Api::CardMst _cardMst;
    Api::CardSkill _cardSkill;
    Api::AvatarMst _avatarMst;
    Api::ItemMst _itemMst;
    Api::CharaMst _charaMst;
    Api::GachaList _gachaList;
    Api::UserStatus _userStatus;
    TexturePtr _collectItemThumbnailTexture;
    const std::vector<Package> UsePackageList{Package::TextureGacha, Package::TextureAvatar,
                                              Package::TextureCard,  Package::TextureItem,
                                              Package::TextureChara, Package::TextureEventCollectEvent,
                                              Package::VoiceMypage};
};

Node GachaItemListLayout(GachaItemListController& c);

}
