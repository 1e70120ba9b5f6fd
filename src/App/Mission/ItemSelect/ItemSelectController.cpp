/*
 * Runs the screen on which items are used or bought to raise one parameter. Initialize reads the
 * scene argument, loads the pictures, has the communicator fetch the data, then wires the buttons
 * and draws the first list. From then on Reload rebuilds the list: the tab handlers set
 * currentTabType and call it, and the communicator is given it as a callback. Rows are copies of
 * hidden templates, noted in createObjList so that the next Reload can remove them. On the buy tab
 * a banner row may be added, which loads its picture in a routine of its own.
 */
#include "App/Mission/ItemSelect/ItemSelectController.h"

#include "App/Common/Actions/ActionRunner.h"
#include "App/Common/Chrome/FooterController.h"
#include "App/Common/Chrome/HeaderController.h"
#include "App/Common/Events/CommonEventManager.h"
#include "App/Common/Manager/PackageDataManager.h"
#include "App/Common/ResourceDataRequest/TexturePackages.h"
#include "App/Common/UI/UI.h"
#include "App/CommonUI/BuyItemModal/ItemShopListViewCell.h"
#include "App/CommonUI/OwnedItem/ItemBoxListViewCell.h"
#include "App/CommonUI/StoryWidgets/LovePointGauge.h"
#include "App/Navigation/Shop.h"
#include "Vestra/AppManager/VestraAppManager.h"
#include "Vestra/SceneManager/AppSceneManager.h"

namespace App::Mission::ItemSelect
{

namespace
{

using Self = ItemSelectController;
using Filtering = Banner::BannerListController::FilteringType;

// Initialize loads three more picture packages for these kinds.
bool IsEventKind(ItemType kind)
{
    return kind == ItemType::ScenarioEventParam || kind == ItemType::RookieEventParam ||
           kind == ItemType::ArchiveEventParam;
}

// Reload shows the gauge for these kinds and hides it for the rest.
bool IsLoveKind(ItemType kind)
{
    return kind == ItemType::LovePointAll || kind == ItemType::LovePointA || kind == ItemType::LovePointB;
}

}

// The banner

Routine ItemSelectBannerCell::Init(Filtering filteringType, std::optional<Api::BannerList> bannerList,
                                   std::int64_t serverTime, std::string eventCd)
{
    // Cleared first, so that a second Init which finds no banner does not keep the earlier one.
    bannerInfo.reset();
    // bannerInfo stays empty if there is no list, if Pick returns nothing, or if no picked banner
    // leads to the set-sale scene. LoadTexture runs in those cases too, and hides the row.
    if (bannerList)
        if (const auto banners = Banner::BannerListController::Pick(filteringType, *bannerList, serverTime, eventCd))
            for (const Api::BannerList::BannerInfo& banner : *banners)
                if (banner.action_runner_info.scene_name == CombinedSaleSceneName)
                {
                    // Copied, because the list is a parameter that ends with this routine while
                    // the click handler needs the banner later.
                    bannerInfo = banner;
                    break;
                }
    co_await LoadTexture();
}

Routine ItemSelectBannerCell::LoadTexture()
{
    const auto pictures = packages->FindPackage<Common::ResourceDataRequest::PackageTextureShopCombinedsale>();
    // Without a set-sale banner, or its pictures, the row has nothing to show.
    if (!bannerInfo || !pictures)
    {
        Owner()->SetActive(false);
        co_return;
    }
    co_await pictures->LoadHeadline(bannerImage, bannerInfo->action_runner_info.scene_params.code);
    // Set only once the headline has been awaited, so an earlier tap does not start the banner's
    // action from here.
    enterBannerSpecifySceneButton->onClick.Set(
        Guard(this, [this] { Common::Actions::ActionRunner::Run(bannerInfo->action_runner_info, this); }));
}

// The scene

std::string ItemSelectController::TitleKey(ItemType itemType)
{
    switch (itemType)
    {
    case ItemType::FriendShip: return "ITEM_SELECT_FRIEND_SHIP_TITLE";
    case ItemType::LovePointAll:
    case ItemType::LovePointA:
    case ItemType::LovePointB: return "ITEM_SELECT_LOVE_POINT_TITLE";
    case ItemType::ScenarioEventParam:
    case ItemType::ArchiveEventParam: return "ITEM_SELECT_SCENARIO_EVENT_PARAM_TITLE";
    case ItemType::RookieEventParam: return "ITEM_SELECT_ROOKIE_EVENT_PARAM_TITLE";
    }
    return {};
}

// A kind that TitleKey does not list gives an empty title, without asking for a text under an
// empty key.
std::string ItemSelectController::GetTitleText() const
{
    const std::string key = TitleKey(sceneParam.itemType);
    return key.empty() ? std::string() : language->LocalizeText(key);
}

Routine ItemSelectController::Initialize()
{
    // Input stays blocked until InputOK at the end, when handlers, data and rows are all in place.
    ui->InputNG();
    co_await sceneManager->UnloadScenes();

    sceneParam = sceneManager->GetArgumentOrDefault<SceneParam>();
    // Filled in before loading, because OnDestroyed unloads what this list names. An event kind
    // ends up with four packages, another kind with one.
    packageList = {Package::TextureItem};
    if (IsEventKind(sceneParam.itemType))
        packageList.insert(packageList.end(),
                           {Package::TextureAvatar, Package::TextureCard, Package::TextureShopCombinedSale});
    co_await packages->LoadPackageCoroutine(packageList, {.isAutoUnload = true});

    communicator->Initialize(Bind(this, &Self::Reload), sceneParam.itemType);
    co_await communicator->Request();
    if (!communicator->IsSucceeded())
        co_return; // The request layer's notice takes over.

    header->SetUpHeaderUI(GetTitleText(), {.backButtonCb = Bind(this, &Self::OnBackButton)});
    ui->ShowHeaderFooter();
    footer->SetUp(Common::Chrome::FooterController::SelectType::None);
    appManager->SetBackKeyEvent(Bind(this, &Self::OnBackButton));
    useTabButton->onClick.Set(Bind(this, &Self::OnClickTabItemButton));
    buyTabButton->onClick.Set(Bind(this, &Self::OnClickTabBuyButton));

    // A user who owns none of these items starts on the buy tab instead of an empty list.
    currentTabType = communicator->ItemBoxUserItemList.empty() ? TabType::Buy : TabType::Use;
    Reload();
    // These are the templates Reload copies. They sit among the rows, so they are hidden before
    // the fade-in; each copy is therefore switched on explicitly after Instantiate.
    for (const Ref<SceneObject>& row : {itemShopCell->Owner(), itemBoxCell->Owner(), itemSelectBannerCell->Owner()})
        row->SetActive(false);
    co_await ui->FadeInAndWait();
    ui->InputOK();
}

void ItemSelectController::OnDestroyed()
{
    packages->UnloadPackage(packageList, /*isQueue=*/true);
}

void ItemSelectController::OnClickTabItemButton()
{
    currentTabType = TabType::Use;
    Reload();
}

void ItemSelectController::OnClickTabBuyButton()
{
    currentTabType = TabType::Buy;
    Reload();
}

void ItemSelectController::OnBackButton()
{
    header->DefaultBack();
}

void ItemSelectController::GotoGemShop()
{
    Navigation::GemShop::ChangeScene();
}

// Draws everything anew from the communicator's current data, so it needs a finished request but
// can be repeated freely. The tab buttons, gem amounts, rows and gauge are all set here.
void ItemSelectController::Reload()
{
    useTabButton->SetIsSelected(currentTabType == TabType::Use);
    buyTabButton->SetIsSelected(currentTabType == TabType::Buy);
    const ItemSelectCommunicator& data = *communicator;
    freeGemText->SetText(language->Format("NUM_COMMA", data.UserStatus.point_free));
    paidGemText->SetText(language->Format("NUM_COMMA", data.UserStatus.point_purchased));

    // Goes from newest to oldest, which takes the banner before the shop rows. Entries whose
    // object is already gone are skipped.
    for (auto row = createObjList.rbegin(); row != createObjList.rend(); ++row)
        if (*row)
            DestroyImmediate(*row);
    createObjList.clear();

    if (currentTabType == TabType::Buy)
    {
        for (const PurchaseShopItem& item : data.PurchesShopItems)
        {
            const auto cell = Instantiate(itemShopCell, scrollContent);
            cell->Owner()->SetActive(true);
            cell->Owner()->SetHeight(item.height);
            cell->UpdateContent(item);
            createObjList.push_back(cell->Owner());
        }
        noItemsText->SetActive(false);
        // The banner comes only with at least one shop row beneath it.
        if (!createObjList.empty())
            CreateShopBanner();
    }
    else
    {
        for (const ItemBoxUserItem& item : data.ItemBoxUserItemList)
        {
            const auto cell = Instantiate(itemBoxCell, scrollContent);
            cell->Owner()->SetActive(true);
            cell->UpdateContent(item);
            createObjList.push_back(cell->Owner());
        }
        // At this point createObjList holds just the owned items' rows, so an empty list means
        // there is nothing to use.
        noItemsText->SetActive(createObjList.empty());
    }

    const bool showsLove = IsLoveKind(sceneParam.itemType);
    lovePointGauge->Owner()->SetActive(showsLove);
    if (showsLove)
    {
        const auto& user = data.UserStatus;
        lovePointGauge->ShowLovePoint(user.love_p_a, user.love_p_b, data.ItemBoxUserData->lovePMax);
    }
}

void ItemSelectController::CreateShopBanner()
{
    // EventCarousel also stands if none of the three handlers below runs.
    Filtering filtering = Filtering::EventCarousel;
    auto& events = CommonEventManager::Instance();
    events.SwitchEventAction([&filtering] { filtering = Filtering::EventCarousel; },
                             [&filtering] { filtering = Filtering::RookieCarousel; },
                             [&filtering] { filtering = Filtering::ArchiveCarousel; });
    // Instantiated after the shop rows, so it has to be moved to index 0 to stand above them. In
    // createObjList it still comes last.
    const auto banner = Instantiate(itemSelectBannerCell, scrollContent);
    banner->Owner()->SetSiblingIndex(0);
    banner->Owner()->SetActive(true);
    // Started on the banner and not awaited, so the shop rows do not wait for its picture.
    banner->StartRoutine(banner->Init(filtering, communicator->bannerList, communicator->TimeStamp, events.eventCd));
    createObjList.push_back(banner->Owner());
}

}
