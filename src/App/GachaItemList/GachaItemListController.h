#pragma once

#include "App/Common/Api/Response/Chara.h"
#include "App/Common/Api/Response/UserStatus.h"
#include "App/Common/ResourceDataRequest/Package.h"
#include "App/CommonUI/ItemDetail/GachaDetailStatus.h"
#include "App/GachaItemList/GachaDetailDataClass.h"
#include "Engine/Core/Component.h"
#include "Engine/Render/Texture.h"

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

/// One present of the line-up: its picture with the pickup, story and count marks; a tap opens its detail.
class GachaItemThumbnailController : public Component
{
public:
    void Init(Ref<CommonUI::ItemDetail::ItemDetailModalController> detailModal, GachaDetailStatus status,
              PackageDataManager* packageDataManager, const Api::CardSkill* cardSkill,
              TexturePtr collectItemThumbnailTexture);
    bool IsLoaded() const { return isLoaded; }

    Ref<CommonButton> _myButton;
    Ref<RawImage> _thumbnailImage;
    Ref<SceneObject> _pickupIcon;
    Ref<SceneObject> _storyIcon;
    Ref<CommonText> _itemCountText;

private:
    Routine LoadImage();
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
    Ref<GachaItemThumbnailController> thumbnailTemplate;
    Ref<SceneObject> _ssrContent;
    Ref<SceneObject> _srContent;
    Ref<SceneObject> _rContent;
    Ref<SceneObject> _nContent;
    Ref<SceneObject> _itemContent;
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
    Ref<Gacha::GachaPickupCell> _pickupCell;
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
