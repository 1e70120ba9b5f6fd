/*
 * Declares the controller of the saved story screen together with its layout function. The layout
 * fills the public Ref fields, and OnStart then starts the coroutine that loads the data and
 * builds the cells. The private part holds the state behind the display: one Tab record for each
 * of the three lists, the selected tab and filter, and the stories being read or browsed. Handlers
 * for Main and Future share one path and those for Other take a second, told apart by
 * isMainHandler.
 */
#pragma once

#include "App/Collection/SavedStoryRules.h"
#include "App/Collection/SubStoryModalController.h"
#include "App/Common/Api/Response/Chara.h"
#include "App/Common/Chrome/FooterController.h"
#include "App/Common/Chrome/HeaderController.h"
#include "App/CommonUI/CharacterView/CharacterViewController.h"
#include "App/CommonUI/Widgets/Switches.h"

namespace App::Common::Manager
{
// Declared without its header because this class just names it in an Inject; the .cpp that calls
// it includes the full type.
class UserBadgeManager;
}

namespace App::Collection
{

class SavedStoryPlayerController;
class SavedStoryCompleteController;

/// The special stories of a character and of its pair that can be read again, on three tabs; unowned ones of the
/// first two say how to get them.
class CollectionSavedStorySceneController : public Component
{
public:
    // Gates the input handlers. Tabs, filters and cells react in Select, while reading is also
    // allowed in SubSelect, when the sub-story list is open or one of its stories is being read.
    // End follows a failed request and nothing here leaves it.
    enum class Status
    {
        None,
        Initalize,
        Select,
        SubSelect,
        End
    };

    using TabType = SavedStoryRules::TabType;

    // Heights of the spacer above the name tag; the common character uses the smaller one, so its
    // list starts higher.
    static constexpr float charaModeTopPosition = 470;
    static constexpr float commonModeTopPosition = 150;

    /// A completion screen closes.
    void OnClickBack();
    /// The player has ended: reports the read and shows what comes after.
    Routine FinishReadingCoroutine();
    // Starts the coroutine without waiting for it, for callers that are not coroutines themselves.
    void GoToFinishReading() { StartRoutine(FinishReadingCoroutine()); }

    // The read and detail handlers come in pairs because the group decides which badge count
    // changes, which tabs are searched for a parent and where the story data is taken from.
    void OnClickMainReadButton(const std::string& specialStoryCd, Ref<MainOtherStoryCellItem> cell);
    void OnClickOtherReadButton(const std::string& specialStoryCd, Ref<MainOtherStoryCellItem> cell);
    void OnClickMainDetailButton(const std::string& specialStoryCd);
    void OnClickOtherDetailButton(const std::string& specialStoryCd);
    void OnClickMainHowToGetButton(Ref<MainOtherStoryCellItem> cell);
    void OnClickTabMainButton() { OnClickTab(TabType::Main); }
    void OnClickTabFutureButton() { OnClickTab(TabType::Future); }
    void OnClickTabOtherButton() { OnClickTab(TabType::Other); }
    void OnClickFilterAllButton() { OnClickFilter(false); }
    void OnClickFilterAcquiredButton() { OnClickFilter(true); }

    Status currentStatus = Status::None;

    Ref<CharacterViewController> characterViewController;
    Ref<SelectCharaBg> selectCharaBg;
    Ref<RawImage> nameTagImage;
    Ref<SceneObject> mainPanelTransform;
    Ref<CommonButton> tabMainButton;
    Ref<CommonButton> tabFutureButton;
    Ref<CommonButton> tabOtherButton;
    Ref<SceneObject> filterGroup;
    Ref<CommonButton> filterAllButton;
    Ref<CommonButton> filterAcquiredButton;
    // Template for the cells, deactivated in Initialize and measured for scroll positions, so it
    // has to stay alive after the cells are built.
    Ref<MainOtherStoryCellItem> mainOtherCellItemBase;
    Ref<SceneObject> mainCellItemParent;
    Ref<SceneObject> futureCellItemParent;
    Ref<SceneObject> otherCellItemParent;
    Ref<ScrollRect> scrollRect;
    Ref<SceneObject> noAcquiredObject;
    Ref<CommonText> countText;
    Ref<SubStoryModalController> subStoryModalController;
    Ref<SavedStoryPlayerController> playSavedStory;
    Ref<SavedStoryCompleteController> prologueComplete;
    Ref<SavedStoryCompleteController> povComplete;
    Ref<SavedStoryCompleteController> premiumComplete;
    Ref<SavedStoryCompleteController> eventComplete;
    Ref<SavedStoryCompleteController> specialComplete;
    Ref<SavedStoryCompleteController> endingComplete;
    Ref<SavedStoryCompleteController> extraComplete;

protected:
    void OnStart() override { StartRoutine(Initialize()); }

private:
    using Cells = std::vector<std::pair<std::string, Ref<MainOtherStoryCellItem>>>;

    // State of one list, filled by BuildCells. currentCount is the number of owned stories and
    // maxCount that of all stories in the list, while newCount sums unread stories and can exceed
    // the number of marked cells.
    struct Tab
    {
        // Pairs of story code and cell, in the order shown on screen; scroll positions are worked
        // out from that order.
        Cells cells;
        int currentCount = 0;
        int maxCount = 0;
        int newCount = 0;
        // Applied by FiltterExec when the tab is drawn; scrolling itself doesn't update it, a tab
        // change does.
        float scrollNormalizedPosition = 1;
    };

    Routine Initialize();
    void BuildCells(TabType tab, const std::vector<SavedStoryRules::SpecialStory>& stories,
                    const Ref<SceneObject>& parent);
    void SortOtherCells();
    float PositionOfFirstNew(TabType tab) const;
    Routine ShowScreen();

    Tab& TabOf(TabType tab);
    const Tab& TabOf(TabType tab) const;
    void OnClickTab(TabType tab);
    void OnClickFilter(bool isAcquiredOnly);
    void FiltterExec();
    void UpdateTabButtonBadge();

    void Read(bool isMainHandler, const std::string& specialStoryCd, Ref<MainOtherStoryCellItem> cell);
    void MarkSubStoryRead(bool isMainHandler, const std::string& specialStoryCd);
    void ShowSubStories(bool isMainHandler, const std::string& specialStoryCd);
    void OnHowToGetAnswered(bool isStoryButton);
    void ShowComplete();

    Inject<AppSceneManager> sceneManager;
    Inject<ApiRequestManager> api;
    Inject<PackageDataManager> packages;
    Inject<SystemSoundManager> sound;
    Inject<LanguageManager> language;
    Inject<ICommonUIManager> ui;
    Inject<HeaderController> header;
    Inject<FooterController> footer;
    Inject<TextModalController> textModal;
    Inject<Common::Manager::UserBadgeManager> userBadgeManager;

    std::string charaCd;
    std::string futureCharaCd;
    bool hasFutureTab = false;
    // Story to scroll to on the Other tab when the scene opens; without a value the first new one
    // is used.
    std::optional<std::string> focusSpecialStoryCd;
    Api::StorySpecialMst storySpecialMst;
    Api::CharaMst charaMst;
    // Local copy whose read flags are updated after a sub-story, so a reopened list shows the new
    // state without another request.
    Api::StoryListSpecial userStoryListSpecial;
    Tab mainTab;
    Tab futureTab;
    Tab otherTab;
    TabType selectedTab = TabType::Main;
    bool isAcquiredFilter = false;
    SavedStoryRules::SpecialStory readSpecialStory;
    // Parent of the open sub-story list. Which of the two holds a value tells OnClickBack the
    // group, so they must not both be set.
    std::optional<SavedStoryRules::SpecialStory> mainDetailSpecialStory;
    std::optional<SavedStoryRules::SpecialStory> otherDetailSpecialStory;
};

Node CollectionSavedStoryLayout(CollectionSavedStorySceneController& c);

}
