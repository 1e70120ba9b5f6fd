/*
 * Declares the item selection screen, its banner row and the layout function that builds them. The
 * layout fills the public Ref fields with widgets, after which OnStart launches Initialize; that
 * order matters, since Initialize uses those fields without checking them. The private fields hold
 * what the controller tracks between redraws.
 */
#pragma once

#include "App/Banner/BannerListController.h"
#include "App/Common/Framework/Framework.h"
#include "App/Common/ResourceDataRequest/Package.h"
#include "App/Mission/ItemSelect/ItemSelectCommunicator.h"
#include "App/Navigation/ItemSelect.h"

namespace App::CommonUI::BuyItemModal
{
// A forward declaration is enough for the Ref below; the .cpp files include the full type.
class ItemShopListViewCell;
}

namespace App::CommonUI::OwnedItem
{
class ItemBoxListViewCell;
}

namespace App::CommonUI
{
class LovePointGauge;
}

namespace App::Common::Chrome
{
class FooterController;
class HeaderController;
}

namespace App::Mission::ItemSelect
{

/// The combined-sale banner over the shop's rows: the first banner of the filtered list that leads to a set sale.
class ItemSelectBannerCell : public Component
{
public:
    // Init compares a banner's scene name with this to find the set sale.
    static constexpr char CombinedSaleSceneName[] = "combinedsale";

    // Takes its arguments by value, because the routine can outlive the call that started it.
    Routine Init(Banner::BannerListController::FilteringType filteringType, std::optional<Api::BannerList> bannerList,
                 std::int64_t serverTime, std::string eventCd);
    Routine LoadTexture();

    Ref<CommonButton> enterBannerSpecifySceneButton;
    Ref<RawImage> bannerImage;

private:
    Inject<PackageDataManager> packages;
    // Empty when no set-sale banner was found; LoadTexture then hides the row.
    std::optional<Api::BannerList::BannerInfo> bannerInfo;
};

/// Raise one parameter with items: use those owned, or buy them.
class ItemSelectController : public Component
{
public:
    using SceneParam = Navigation::ItemSelect::SceneParam;

    enum class TabType
    {
        Use,
        Buy
    };

    static void ChangeScene(ItemType itemType) { Navigation::ItemSelect::ChangeScene(itemType); }
    // Returns an empty string for a kind without a title.
    static std::string TitleKey(ItemType itemType);

    void OnClickTabItemButton();
    void OnClickTabBuyButton();
    void OnBackButton();
    /// The template's gem button.
    void GotoGemShop();
    std::string GetTitleText() const;
    void Reload();

    Ref<ItemSelectCommunicator> communicator;
    Ref<SceneObject> noItemsText;
    Ref<CommonText> freeGemText;
    Ref<CommonText> paidGemText;
    // This and the two fields below are templates: Reload and CreateShopBanner copy them, and the
    // originals stay hidden.
    Ref<CommonUI::BuyItemModal::ItemShopListViewCell> itemShopCell;
    Ref<CommonUI::OwnedItem::ItemBoxListViewCell> itemBoxCell;
    Ref<ItemSelectBannerCell> itemSelectBannerCell;
    // Parent of the templates and of their copies.
    Ref<SceneObject> scrollContent;
    Ref<CommonButton> useTabButton;
    Ref<CommonButton> buyTabButton;
    Ref<CommonUI::LovePointGauge> lovePointGauge;

protected:
    void OnStart() override { StartRoutine(Initialize()); }
    void OnDestroyed() override;

private:
    Routine Initialize();
    void CreateShopBanner();

    Inject<VestraAppManager> appManager;
    Inject<AppSceneManager> sceneManager;
    Inject<ICommonUIManager> ui;
    Inject<LanguageManager> language;
    Inject<PackageDataManager> packages;
    Inject<Common::Chrome::HeaderController> header;
    Inject<Common::Chrome::FooterController> footer;

    // Holds the copies made by the last Reload, never the templates.
    std::vector<Ref<SceneObject>> createObjList;
    // What Initialize loads and OnDestroyed unloads.
    std::vector<Package> packageList;
    TabType currentTabType = TabType::Use;
    SceneParam sceneParam;
};

Node ItemSelectLayout(ItemSelectController& c);

}
