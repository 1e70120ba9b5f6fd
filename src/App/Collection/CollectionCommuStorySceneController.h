/*
 * Declares the controller behind a scene that lists special stories as cells, narrows them with a
 * filter and plays the chosen one. The layout function takes the controller by non-const
 * reference, so the widget slots are public while the data and steps stay private. OnStart
 * launches Initialize as a routine, and the click handlers and the story's end then work on the
 * shared cell list, filter flag and current story.
 */
#pragma once

#include "App/Common/Api/Response/Chara.h"
#include "App/Common/Api/Response/Commu.h"
#include "App/Common/Api/Response/StorySpecial.h"
#include "App/Common/Chrome/FooterController.h"
#include "App/Common/Chrome/HeaderController.h"
#include "App/Common/StoryPlayer/CommonStoryPlayerController.h"
#include "App/CommonUI/CharacterView/CharacterViewController.h"
#include "App/CommonUI/StoryCells/MainOtherStoryCellItem.h"
#include "App/CommonUI/Widgets/Switches.h"

namespace App::Common::Manager
{
class UserBadgeManager;
}

namespace App::Collection
{

/// The stories that a character's room gives at its levels; owned ones are read again, the others say what is
/// missing.
class CollectionCommuStorySceneController : public Component
{
public:
    // currentStatus begins at None, so a scene whose OnStart has not yet run can be told from one
    // that is initialising or ready for a choice.
    enum class Status
    {
        None,
        Initalize,
        Select,
        SubSelect,
        End
    };

    /// The localisation keys.
    struct LocalizeKey
    {
        // These arrays have static storage, so a string_view of a key, as OfferTheWay takes, stays
        // valid however long it is held.
        static constexpr char SceneTitle[] = "COLLECTION_COMMU_STORY_SAVED_TITLE";
        static constexpr char NotLevelModalTitle[] = "COLLECTION_COMMU_STORY_SAVED_NOT_LEVEL_MODAL_TITLE";
        static constexpr char NotLevelModalMessage[] = "COLLECTION_COMMU_STORY_SAVED_NOT_LEVEL_MODAL_MESSAGE";
        static constexpr char NotLevelModalPositiveButton[] =
            "COLLECTION_COMMU_STORY_SAVED_NOT_LEVEL_MODAL_POSITIVE_BUTTON";
        static constexpr char NotLevelModalNegativeButton[] =
            "COLLECTION_COMMU_STORY_SAVED_NOT_LEVEL_MODAL_NEGATIVE_BUTTON";
        static constexpr char NotReceiveModalTitle[] = "COLLECTION_COMMU_STORY_SAVED_NOT_RECEIVE_MODAL_TITLE";
        static constexpr char NotReceiveModalMessage[] = "COLLECTION_COMMU_STORY_SAVED_NOT_RECEIVE_MODAL_MESSAGE";
        static constexpr char NotReceiveModalPositiveButton[] =
            "COLLECTION_COMMU_STORY_SAVED_NOT_RECEIVE_MODAL_POSITIVE_BUTTON";
        static constexpr char NotReceiveModalNegativeButton[] =
            "COLLECTION_COMMU_STORY_SAVED_NOT_RECEIVE_MODAL_NEGATIVE_BUTTON";
    };

    static constexpr float charaModeTopPosition = 470;
    static constexpr float commonModeTopPosition = 150;

    // Both filter buttons meet in OnClickFilter, where true means acquired stories only.
    // isAcquiredFilter starts as false, which matches the "all" button.
    void OnClickFilterAllButton() { OnClickFilter(false); }
    void OnClickFilterAcquiredButton() { OnClickFilter(true); }
    void OnClickMainReadButton(const std::string& specialStoryCd, Ref<MainOtherStoryCellItem> cell);
    void OnClickMainHowToGetButton(const std::string& specialStoryCd, const std::string& title);

    Status currentStatus = Status::None;

    Ref<SceneObject> mainPanelTransform;
    Ref<CommonButton> filterAllButton;
    Ref<CommonButton> filterAcquiredButton;
    Ref<MainOtherStoryCellItem> mainOtherCellItemBase;
    Ref<SceneObject> mainCellItemParent;
    Ref<ScrollRect> scrollRect;
    Ref<SceneObject> noAcquiredObject;
    Ref<CommonText> countText;
    Ref<RawImage> nameTagImage;
    Ref<SelectCharaBg> selectCharaBg;
    Ref<CharacterViewController> characterViewController;
    Ref<CommonStoryPlayerController> commonStoryPlayer;

protected:
    // StartRoutine is not awaited, so OnStart does not wait for Initialize to finish. Code that
    // can run in between must cope with the members' initial values.
    void OnStart() override { StartRoutine(Initialize()); }

private:
    Routine Initialize();
    void AddCell(const Api::StorySpecialMst::SpecialStory& story);
    void OnClickFilter(bool isAcquiredOnly);
    void FiltterExec();
    void OnStoryEnded();
    // The code is taken by value because a routine can outlive the call that started it; a
    // reference could dangle after the first suspension.
    Routine FinishReading(std::string ticketCd);
    // Title and buttons come as keys, but the message comes as an owned string, which leaves the
    // caller free to compose it. `go` is the action handed over for the way offered.
    void OfferTheWay(std::string_view titleKey, std::string message, std::string_view positiveKey,
                     std::string_view negativeKey, Action go);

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
    Api::StorySpecialMst storySpecialMst;
    Api::StoryListSpecial userStoryListSpecial;
    std::vector<Api::CommuMst::Bonus> commuMstCharaBonus;
    Api::CommuCharaStatus commuCharaStatus;
    // A vector of pairs keeps the cells in the order they were added. Unlike a map it neither
    // rejects a repeated code nor finds one without a scan.
    std::vector<std::pair<std::string, Ref<MainOtherStoryCellItem>>> mainCellItemList;
    int mainCurrentCount = 0;
    int mainMaxCount = 0;
    // Starts at 1, the value the letter list also uses when it has no particular cell to scroll
    // to.
    float mainScrollNormalizedPosition = 1;
    bool isAcquiredFilter = false;
    // Held by value, so it does not point into storySpecialMst and survives that member being
    // replaced.
    Api::StorySpecialMst::SpecialStory readSpecialStory;
};

Node CollectionCommuStoryLayout(CollectionCommuStorySceneController& c);

}
