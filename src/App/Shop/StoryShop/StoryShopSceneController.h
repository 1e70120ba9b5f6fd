#pragma once

#include "App/Common/Api/Response/Chara.h"
#include "App/Common/Api/Response/Combinedsale.h"
#include "App/Common/Api/Response/Shop.h"
#include "App/Common/Chrome/FooterController.h"
#include "App/Common/Chrome/HeaderController.h"
#include "App/Navigation/Shop.h"
#include "Engine/Render/Texture.h"

namespace App::CommonUI::CharaPicker
{
class CharaPickerModalController;
}

namespace App::Shop::StoryShop
{

using Navigation::StoryShop::StoryShopSceneParameter;

/// One banner of a story sale.
class StoryShopCellItem : public Component
{
public:
    void Setup(TexturePtr texture, Action onClick);

    Ref<CommonButton> button;
    Ref<RawImage> image;
};

/// The story sets on sale, by category and optionally by character, ten banners a page. A banner opens its sale,
/// which comes back here on the same tab and filter.
class StoryShopSceneController : public Component
{
public:
    using SceneParam = Navigation::StoryShop::SceneParam;
    using Story = Api::ShopStory::Story;

    static constexpr int MaxPageView = 10;
    static constexpr float DefaultScrollPosition = 1.0f;
    static constexpr char CheckOn[] = "common_check_on";
    static constexpr char CheckOff[] = "common_check_off";
    /// The first code of a filter that filters nothing.
    static constexpr char NoFilter[] = "0";
    static constexpr std::array<std::string_view, 6> Categories{
        Api::ShopStory::ShopStoryCategory::Birthday,     Api::ShopStory::ShopStoryCategory::Voice,
        Api::ShopStory::ShopStoryCategory::Episode,      Api::ShopStory::ShopStoryCategory::Scenarioevent,
        Api::ShopStory::ShopStoryCategory::Collectevent, Api::ShopStory::ShopStoryCategory::Other};

    struct LocalizeKey
    {
        static constexpr char StorySceneTitle[] = "STORY_SHOP_TITLE";
    };

    static Node Make();

    /// The stories of a category on sale at `now`, in master order, with at least one character of the filter.
    static std::vector<Story> FilterStories(const Api::ShopStory& shopStory, std::string_view category,
                                            const std::vector<std::string>& filterCharaCdList, std::int64_t now);
    /// The index of the last page for that many stories.
    static int LastPage(int storyCount) { return storyCount > 0 ? (storyCount - 1) / MaxPageView : 0; }

    void SetCategoryButton(std::string category);
    void OnClickFilter();
    void OnClickPrevButton();
    void OnClickNextButton();
    void OnClickStoryShopButton(const Story& story);
    std::vector<Story> GetShopStory(std::string_view category) const;
    int GetSelectStoryCount() const;
    void SetShopListBanner(std::string_view category, int index);

    std::array<Ref<CommonButton>, 6> tabButtons;
    Ref<CommonButton> filterButton;
    Ref<SceneObject> filterCheckOn;
    Ref<CommonButton> prevButton;
    Ref<CommonButton> nextButton;
    Ref<CommonText> pageText;
    Ref<SceneObject> cellParent;
    Ref<StoryShopCellItem> cellTemplate;
    Ref<ScrollRect> scrollView;
    Ref<SceneObject> cautionObject;
    Ref<CommonUI::CharaPicker::CharaPickerModalController> charaPicker;

protected:
    void OnStart() override { StartRoutine(Initialize()); }
    void OnDestroyed() override;

private:
    Routine Initialize();
    Routine LoadBanner(Ref<StoryShopCellItem> cell, Story story);
    void SetFilter(std::vector<std::string> codes);

    Inject<ApiRequestManager> api;
    Inject<AppSceneManager> appSceneManager;
    Inject<ICommonUIManager> ui;
    Inject<LanguageManager> language;
    Inject<HeaderController> header;
    Inject<FooterController> footer;
    Inject<SystemSoundManager> sound;
    Inject<PackageDataManager> packages;

    SceneParam sceneParam;
    Api::ShopStory shopStory;
    Api::CharaMst charaMst;
    Api::ShopCombinedsale shopCombinedsale;
    std::vector<std::string> filterCharaCdList{NoFilter};
    std::vector<Ref<StoryShopCellItem>> cells;
    std::string selectCategory;
    std::int32_t pageIndex = 0;
};

}
