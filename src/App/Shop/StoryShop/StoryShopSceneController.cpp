/*
 * Runs the story shop: it loads the stories on sale and shows them as pages of banners, narrowed
 * by category and character. `Initialize` fetches the data and sets the first filter and tab.
 * After that a tab, a filter choice or a pager tap changes `selectCategory`, `filterCharaCdList`
 * or `pageIndex` and calls `SetShopListBanner`, which rebuilds the page from that state. Each new
 * cell stays hidden until `LoadBanner` has its picture, and a tap on it opens the sale with the
 * current tab and filter attached.
 */
#include "App/Shop/StoryShop/StoryShopSceneController.h"

#include "App/Common/Api/Request/MasterRequests.h"
#include "App/Common/Manager/PackageDataManager.h"
#include "App/Common/Manager/SystemSoundManager.h"
#include "App/Common/ResourceDataRequest/TexturePackages.h"
#include "App/Common/UI/UI.h"
#include "App/CommonUI/CharaPicker/CharaPickerModalController.h"
#include "Engine/Core/Log.h"
#include "Engine/Data/Numbers.h"
#include "Engine/UI/ScrollRect.h"
#include "Vestra/SceneManager/AppSceneManager.h"

#include <algorithm>

namespace App::Shop::StoryShop
{

namespace
{

using Banners = Common::ResourceDataRequest::PackageTextureShopStory;

constexpr char ShopBgm[] = "1027";
const PackageDataManager::Packages UsePackageList{Banners::Kind};

// Just the first code decides: {"12"} filters, while {}, {"0"} and a first code that is no number
// do not.
bool IsFiltering(const std::vector<std::string>& filter)
{
    return !filter.empty() && ParseInt(filter.front()).value_or(0) > 0;
}

}

// Runs once per cell, because cells are destroyed and made anew on a page change and not reused.
void StoryShopCellItem::Setup(TexturePtr texture, Action onClick)
{
    image->SetTexture(std::move(texture));
    button->onClick.Add(this, std::move(onClick));
}

// The character test is skipped when the list filters nothing, so {"0"} keeps every active story
// of the category.
std::vector<StoryShopSceneController::Story> StoryShopSceneController::FilterStories(
    const Api::ShopStory& shopStory, std::string_view category, const std::vector<std::string>& filterCharaCdList,
    std::int64_t now)
{
    std::vector<Story> stories;
    for (const Story& story : shopStory.shop_story_list)
        if (story.category == category && story.IsActive(now) &&
            (!IsFiltering(filterCharaCdList) || story.IsContainsCharaCd(filterCharaCdList)))
            stories.push_back(story);
    return stories;
}

Routine StoryShopSceneController::Initialize()
{
    ui->InputNG();
    // A server-driven action opens this scene without a parameter.
    sceneParam = appSceneManager->GetArgumentOrDefault<SceneParam>();

    // The old scenes unload while the request runs. Both must be over before the banner package is
    // loaded.
    const RoutineHandle unload = appSceneManager->UnloadScenes();
    Api::ShopStoryRequest request;
    co_await request.Request();
    co_await Until([unload] { return !unload.IsRunning(); });
    if (!request.IsSucceeded())
        co_return; // The error notice takes over.

    co_await packages->LoadPackageCoroutine(UsePackageList, {.isAutoUnload = true});
    shopStory = api->Get<Api::ShopStory>();
    charaMst = api->Get<Api::CharaMst>();
    shopCombinedsale = api->Get<Api::ShopCombinedsale>();
    pageIndex = 0;

    // A "0" anywhere in the list drops the whole filter, so {"12", "0"} opens unfiltered although
    // its first code is a character.
    if (IsFiltering(sceneParam.filterCharaCdList) &&
        std::ranges::find(sceneParam.filterCharaCdList, std::string(NoFilter)) == sceneParam.filterCharaCdList.end())
        SetFilter(sceneParam.filterCharaCdList);
    else
        SetFilter({NoFilter});

    prevButton->onClick.Set(Bind(this, &StoryShopSceneController::OnClickPrevButton));
    nextButton->onClick.Set(Bind(this, &StoryShopSceneController::OnClickNextButton));
    // Needs the filter, the master data and the hidden template from the steps above, since it
    // builds the first page at once.
    cellTemplate->Owner()->SetActive(false);
    // Without a category the first tab is shown, as the shop's own entry does.
    SetCategoryButton(sceneParam.category.empty() ? std::string(Categories.front()) : sceneParam.category);
    header->SetUpHeaderUI(language->LocalizeText(LocalizeKey::StorySceneTitle));
    charaPicker->Initialize(charaMst);

    ui->FadeIn(Guard(this, [this] { ui->InputOK(); }));
    footer->SetUp(FooterTab::Shop);
    ui->ShowHeaderFooter();
    sound->PlayBgm(ShopBgm);
}

// Does not redraw the list; a caller that changes the filter on a filled page must call
// `SetShopListBanner` afterwards.
void StoryShopSceneController::SetFilter(std::vector<std::string> codes)
{
    filterCharaCdList = std::move(codes);
    const bool isOn = IsFiltering(filterCharaCdList);
    filterButton->SetIsSelected(isOn);
    filterCheckOn->SetActive(isOn);
}

// A tap on the open tab does nothing, so the player keeps the current page. `selectCategory`
// starts empty, which lets the first call through.
void StoryShopSceneController::SetCategoryButton(std::string category)
{
    if (category.empty() || category == selectCategory)
        return;
    selectCategory = std::move(category);
    const auto known = std::ranges::find(Categories, selectCategory);
    const std::size_t selected = known == Categories.end() ? 0 : static_cast<std::size_t>(known - Categories.begin());
    for (std::size_t index = 0; index < tabButtons.size(); ++index)
        tabButtons[index]->SetIsSelected(index == selected);
    pageIndex = 0;
    SetShopListBanner(selectCategory, pageIndex);
}

// Sale periods are checked against the time of the call, so the count can shrink between two taps.
std::vector<StoryShopSceneController::Story> StoryShopSceneController::GetShopStory(std::string_view category) const
{
    return FilterStories(shopStory, category, filterCharaCdList, api->Timestamp());
}

int StoryShopSceneController::GetSelectStoryCount() const
{
    return static_cast<int>(GetShopStory(selectCategory).size());
}

// Does not clamp `index`, so callers pass a page that exists. With 23 stories the last index is
// (23 - 1) / 10 = 2: that page shows stories 20 to 22 and "3/3", and the next arrow is off. With
// no stories it shows "1/1", both arrows off and the empty notice.
void StoryShopSceneController::SetShopListBanner(std::string_view category, int index)
{
    for (const Ref<StoryShopCellItem>& cell : cells)
        if (cell)
            Destroy(cell->Owner());
    cells.clear();

    const std::vector<Story> stories = GetShopStory(category);
    const int count = static_cast<int>(stories.size());
    const int last = LastPage(count);
    prevButton->SetInteractable(index > 0);
    nextButton->SetInteractable(index < last);
    pageText->SetText(fmt::format("{0}/{1}", index + 1, last + 1));

    for (int at = index * MaxPageView; at < std::min(index * MaxPageView + MaxPageView, count); ++at)
    {
        const Ref<StoryShopCellItem> cell = Instantiate(cellTemplate, cellParent);
        cell->Owner()->SetActive(false);
        cells.push_back(cell);
        StartRoutine(LoadBanner(cell, stories[static_cast<std::size_t>(at)]));
    }
    scrollView->SetVerticalNormalizedPosition(DefaultScrollPosition);
    cautionObject->SetActive(count == 0);
}

// Takes the cell and the story by value, because the routine goes on after the caller's list of
// stories is gone. A page change during the wait can destroy the cell, hence the second check
// after the load.
Routine StoryShopSceneController::LoadBanner(Ref<StoryShopCellItem> cell, Story story)
{
    const auto banners = packages->FindPackage<Banners>();
    if (!banners)
        co_return;
    TexturePtr texture;
    co_await banners->LoadBanner([&texture](TexturePtr loaded) { texture = std::move(loaded); }, story.story_shop_cd);
    // A banner that never arrives keeps its cell hidden.
    if (!texture || !cell)
        co_return;
    cell->Owner()->SetActive(true);
    cell->Setup(texture, Guard(this, [this, story] { OnClickStoryShopButton(story); }));
}

void StoryShopSceneController::OnClickPrevButton()
{
    // Clamped against a fresh count: if 12 stories are left when the player goes back from index
    // 3, the result is 1 and not 2.
    pageIndex = std::clamp(pageIndex - 1, 0, LastPage(GetSelectStoryCount()));
    SetShopListBanner(selectCategory, pageIndex);
}

void StoryShopSceneController::OnClickNextButton()
{
    pageIndex = std::clamp(pageIndex + 1, 0, LastPage(GetSelectStoryCount()));
    SetShopListBanner(selectCategory, pageIndex);
}

// Preselects the characters that the scene was opened with, or 0 when there are none. A code that
// is no number also counts as 0.
void StoryShopSceneController::OnClickFilter()
{
    std::vector<int> preselection{0};
    if (!sceneParam.filterCharaCdList.empty())
    {
        preselection.clear();
        for (const std::string& code : sceneParam.filterCharaCdList)
            preselection.push_back(ParseInt(code).value_or(0));
    }
    charaPicker->SetupMultiSelect(language->LocalizeText("CHARA_PICKER_MODAL_TITLE"), preselection,
                                  Guard(this, [this](const std::vector<std::string>& codes) {
                                      // A filter needs a code; an empty choice filters nothing.
                                      SetFilter(codes.empty() ? std::vector<std::string>{NoFilter} : codes);
                                      // The new filter may leave fewer pages than the current
                                      // index.
                                      pageIndex = 0;
                                      SetShopListBanner(selectCategory, pageIndex);
                                      sceneParam.filterCharaCdList.clear();
                                  }));
    charaPicker->Show();
}

void StoryShopSceneController::OnClickStoryShopButton(const Story& story)
{
    // Travels with the scene change so that the sale can return to this tab and filter.
    const StoryShopSceneParameter parameter{.category = selectCategory, .filterCharaCdList = filterCharaCdList};
    const Api::ShopCombinedsale::Combinedsale* sale = shopCombinedsale.GetByCombinedsaleCd(story.combinedsale_cd);
    if (!sale)
    {
        // Its sale has gone from the master: there is nothing to open.
        Log::Warning("The story '{}' names no set sale '{}'", story.story_shop_cd, story.combinedsale_cd);
        return;
    }
    // Scenario sales have a scene of their own; any other type opens the general set sale.
    if (sale->sale_mst_type == Api::ShopCombinedsale::SaleMstType::Scenariosale)
        Navigation::ScenarioSale::ChangeScene(
            {.combinedsaleCd = story.combinedsale_cd, .storyShopSceneParameter = parameter});
    else
        Navigation::Combinedsale::ChangeScene(
            {.code = story.combinedsale_cd, .isBirthday = false, .storyShopSceneParameter = parameter});
}

void StoryShopSceneController::OnDestroyed()
{
    // Must name the same list that `Initialize` loads, which is why both use the constant.
    packages->UnloadPackage(UsePackageList, /*isQueue=*/true);
}

}
