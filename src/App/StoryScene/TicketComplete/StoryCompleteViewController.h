#pragma once

#include "App/CommonUI/StoryComplete/StoryCompleteHeader.h"
#include "App/CommonUI/StoryWidgets/StoryProgress.h"
#include "App/StoryScene/TicketComplete/ProgressViews.h"
#include "App/StoryScene/TicketComplete/RewardViews.h"

namespace App::StoryScene
{

/// Picks the views that a completed ticket calls for, and pages through them.
class StoryCompleteViewController : public Component
{
public:
    /// Point-of-view stories that need this many clears are advertised after the first.
    static constexpr int PovAppealClearCount = 2;

    /// `nextTicketKnown` is false when the screen cannot offer the next ticket, and so leaves for the chapter list.
    void Setup(Api::StoryCompleteTicket result, Ref<StorySceneController> controller, bool nextTicketKnown);
    bool IsBusy() const { return isBusy; }
    /// False when there was nothing more to show.
    bool Next();
    bool HasAnyInformation() const { return informationPanel->IsActive(); }

    Ref<TicketCompleteSceneContext> sceneContext;
    Ref<StoryCompleteHeader> storyCompleteHeader;
    std::vector<Ref<CommonText>> messageTextList;
    std::vector<Ref<StoryProgressChapter>> storyProgressChapterList;
    Ref<SceneObject> progressPanel;
    Ref<SceneObject> informationPanel;

    Ref<MissionRewardView> missionRewardView;
    Ref<SavePremiumStoryView> savePremiumStoryView;
    Ref<RouteClearItemView> bothRouteClearView;
    Ref<RouteClearItemView> routeClearView;
    Ref<StillView> stillView;
    Ref<ClearRewardView> clearRewardView;
    Ref<CommuPointAddView> commuPointAddView;
    Ref<SaveEpilogueView> saveEpilogueView;
    Ref<CardView> cardView;
    Ref<LetterView> letterView;
    Ref<PovView> povView;
    Ref<PovAppealView> povAppealView;
    Ref<RouteAppealView> routeAppealView;
    Ref<BothRouteClearAppealView> bothRouteClearAppealView;
    Ref<BothRouteClearEpilogueGetView> bothRouteClearEpilogueGetView;
    Ref<BothRouteClearEpilogueAppealView> bothRouteClearEpilogueAppealView;
    Ref<LovePointView> lovePointView;
    Ref<EpilogueAppealView> epilogueAppealView;
    Ref<RouteView> routeView;
    Ref<OutlineView> outlineView;

    std::vector<Ref<CommonButton>> nextButtons;
    Ref<CommonButton> otherButton;

private:
    using Result = Api::StoryCompleteTicket;

    Routine RunSetup(Result result);
    void SetupEpilogueHeading();
    void SetupChapterHeading(const Result& result);
    void AddRewardViews(const Result& result);
    void AddKeepsakeViews(const Result& result);
    void AddAppealViews(const Result& result);
    void AddClosingView(const Result& result);
    std::string PovAppealTitles() const;
    int LovePMax() const;
    void NotifyCommuLevelUp(const Api::CommuAddPoint& point);

    /// Gives it a turn after those added so far.
    template <class View>
    View& Add(const Ref<View>& view)
    {
        infoViews.push_back(view);
        return *view;
    }

    void ShowCurrentView();
    void SetupButton();
    void SetOtherButton(const AbstractInformationView& view);

    Inject<ApiRequestManager> api;
    Inject<LanguageManager> language;
    Inject<CommonModelessController> commonModeless;
    Ref<StorySceneController> sceneController;
    Api::UserStoryList userStoryList;

    bool isBusy = false;
    std::vector<Ref<AbstractInformationView>> infoViews;
    std::size_t infoIndex = 0;
    /// The presses that are left, counting the one that leaves.
    int numInformations = 0;
    bool isEndOfStory = false;
    bool isEndOfChapter = false;
    bool isNextTicketKnown = false;
    bool isEpilogue = false;
};

}
