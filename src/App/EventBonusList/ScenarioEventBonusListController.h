/*
 * Ties the widgets of the bonus screen to their behaviour. ScenarioEventBonusListLayout builds the
 * node tree and writes the widgets into the controller's public refs, so it has to run before code
 * that reads them. The tab handlers go through SelectTab and differ only in the button they pass.
 * OnStart hands the set-up to the Initialize routine, and bonus rows and partner cells have
 * templates among the same refs.
 */
#pragma once

#include "App/Common/Api/Response/EventUser.h"
#include "App/EventBonusList/EventBonusListBase.h"
#include "App/Navigation/ScenarioEvent.h"

namespace App::Common::Events
{
// Forward declarations are enough here, as the header names these classes only inside Ref and
// Inject. A source file that uses their members has to include their headers, as the layout does
// for the slide show and the toggle group.
class CommonEventManager;
}

namespace App::Common::Chrome
{
class FooterController;
class HeaderController;
}

namespace App::CommonUI
{
class ToggleButtonGroup;
}

namespace App::CommonUI::SlideShow
{
class ImageSlideShowView;
}

namespace App::EventBonusList
{

/// A partner of the partner grid.
class ScenarioEventBonusListCharaCell : public Component
{
public:
    Ref<RawImage> thumbnail;
    Ref<CommonButton> thumbnailButton;
};

/// A story event's rewards, for all three kinds: a pickup page, the clear and ranking bonuses, and in a partner event
/// the love-point bonuses, overall and for each partner.
class ScenarioEventBonusListController : public EventBonusListBase
{
public:
    using SceneParam = Navigation::ScenarioEventBonusList::SceneParam;

    /// What the category bar shows under a tab.
    enum class Category
    {
        All,
        His,
        None
    };

    using LocalizeKey = ScenarioBonusListKeys;

    /// At most this many partners get large cells.
    static constexpr std::size_t LargeCellRange = 4;

    void OnClickTabPickupButton() { SelectTab(tabPickupButton); }
    void OnClickTabClearBonusButton() { SelectTab(tabClearBonusButton); }
    void OnClickTabRankingBonusButton() { SelectTab(tabRankingBonusButton); }
    void OnClickTabLovePBonusButton() { SelectTab(tabLovePBonusButton); }
    void OnClickDestroyInstantiate();
    /// The category bar's partner button.
    void OnClickCategoryHis();
    void OnBackCharaSelectButton();
    void OnBackButton();
    // The strings are taken by value, so the routine has its own copies to use after it suspends,
    // when the caller's may be gone.
    Routine OnClickCharaCellButton(std::string eventCharaCd, std::string partnerName);

    bool IsLargeCell() const { return isLargeCell; }

    // The screen's parts.
    Ref<CommonButton> leftTabButton, middleTabButton, rightTabButton;
    Ref<CommonUI::ToggleButtonGroup> tagTypeGroup;
    // The first four pages belong to mainContent. The two partner pages lie in hisContent and
    // scroll with hisScrollRect instead of scrollRect.
    Ref<SceneObject> pickupContent, clearBonusContent, rankingBonusContent, lovePBonusContent, partnerLovePBonusContent,
        partnerRankingBonusContent;
    Ref<SceneObject> clearBonusHeaderMessageRect, rankingBonusHeaderMessageRect, partnerRankingBonusHeaderMessageRect;
    // The same node as partnerRankingBonusHeaderMessageRect, bound a second time as text.
    Ref<CommonText> partnerRankingBonusHeaderMessage;
    // Shares one area of the screen with characterCellContent and hisContent. The layout stacks
    // the three and leaves only this one visible at the start.
    Ref<SceneObject> mainContent;
    Ref<ScrollRect> scrollRect;
    Ref<SceneObject> hisContent;
    Ref<ScrollRect> hisScrollRect;
    Ref<EventBonusListRootCell> clearBonusCellBase, rankingBonusCellBase, partnerRankingBonusCellBase,
        lovePBonusCellBase, partnerLovePBonusCellBase;
    Ref<SceneObject> characterCellContent;
    // Nested inside characterCellContent: this is the scroll area, and charaListContentRootObject
    // is the grid within it.
    Ref<SceneObject> characterListArea;
    Ref<SceneObject> charaListContentRootObject;
    Ref<ScenarioEventBonusListCharaCell> eventCharaCell, eventCharaLargeCell;
    Ref<CommonUI::ToggleButtonGroup> lovePBonusTabCategory, rankingBonusTabCategory;
    /// Each category bar's overall and partner buttons.
    Ref<CommonButton> lovePCategoryAllButton, lovePCategoryHisButton, rankingCategoryAllButton,
        rankingCategoryHisButton;
    Ref<SceneObject> buttomUIContent;
    Ref<CommonButton> backCharacterCellButton;
    Ref<CommonText> backCharacterCellButtonText;
    Ref<CommonUI::SlideShow::ImageSlideShowView> imageSlideShowView;

protected:
    // OnStart cannot await, so Initialize runs as a routine of its own and may still be under way
    // after OnStart has returned.
    void OnStart() override { StartRoutine(Initialize()); }

private:
    Routine Initialize();
    void RouteBonuses();
    void SetupTabs();
    void SelectTab(const Ref<CommonButton>& button);
    void TabSelectExec();
    void SetTabSelect(Category category, const Ref<CommonUI::ToggleButtonGroup>& group);
    void InitHeaderMessageContent(const Ref<SceneObject>& message);
    void SetUpCharaListArea();
    Routine SetupHisContent();
    void DestroyInstantiate();
    void ShowOnly(const Ref<SceneObject>& page);
    Routine MakeRowsTogether(Ref<EventBonusListRootCell> rowTemplate, Ref<SceneObject> page, std::vector<BonusRow> rows,
                             bool keepsClones);
    bool IsSelected(const Ref<CommonButton>& tab) const;
    bool IsPartnerEvent() const;

    Inject<Common::Events::CommonEventManager> events;
    Inject<AppSceneManager> sceneManager;
    Inject<Common::Chrome::HeaderController> header;
    Inject<Common::Chrome::FooterController> footer;

    SceneParam param;
    ScenarioTabs tabs{};
    ScenarioBonusPages pages;
    Common::Api::EventBonusSpecialitem eventBonusSpecialitem;
    // Tabs by role, where leftTabButton, middleTabButton and rightTabButton are tabs by position.
    // The layout binds only the three positions, so these four are not set by it.
    Ref<CommonButton> tabPickupButton, tabClearBonusButton, tabRankingBonusButton, tabLovePBonusButton;
    std::vector<Ref<SceneObject>> tabContentObjectList;
    std::vector<Ref<SceneObject>> bonusCellCloneList;
    std::vector<TexturePtr> eventRankingCharaThumbnailList;
    bool isLargeCell = false;
    bool isAllLovePBonus = false;
};

Node ScenarioEventBonusListLayout(ScenarioEventBonusListController& c);

}
