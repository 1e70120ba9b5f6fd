/*
 * Declares the story scene's version of the chapter list, which joins the base class's reading
 * flow to the controller that switches scenes. The base class drives it through the protected
 * overrides: they supply masters, saved progress and cost checks, and carry a confirmed read into
 * a player. The controller must be set before the masters are asked for.
 */
#pragma once

#include "App/StoryScene/StoryList/StoryListControllerBase.h"

namespace App::CommonUI
{
// Declared without its header, since only a Ref to it is held here; the source file includes the
// definition.
class CharacterViewController;
}

namespace App::StoryScene
{

class ChoiceMissionController;
class EpilogueSelectMissionController;
class RouteSelectMissionController;

/// Seconds until the next free ticket; negative once it is due.
int FreeTicketCoolDown(const Api::UserStatus& userStatus, std::int64_t now);

/// The story scene's chapter list.
class StoryListSceneController : public StoryListControllerBase, public IStorySceneController
{
public:
    static Node Make();

    // Comes before SetupMasterApiResponse and the Goto methods, which use the controller without a
    // null check.
    void SetController(Ref<StorySceneController> controller) override { storySceneController = std::move(controller); }
    void SetSceneParameter(const SceneArgument& parameter) override;

    bool EnablePlayStory() const { return storyListSceneParam.enablePlayStory; }
    /// Opens the pending choice, of a route or of the epilogue, from one of the chapters that it leads to.
    void ShowPrepareMission(const UserChapterStatus& status);
    void ReadLetter(Ref<ChapterViewCell> cell) override;
    void ShowCardDetail(Ref<ChapterViewCell> cell) override;

    Ref<CommonUI::CharacterViewController> characterViewController;
    Ref<RawImage> nameTagImage;
    Ref<CommonText> nameText;
    std::vector<Ref<CommonButton>> voiceButtonList;
    // Templates for the two choice screens. PrepareMission instantiates the one that fits the
    // mission and leaves the other unused.
    Ref<RouteSelectMissionController> routeSelectBase;
    Ref<EpilogueSelectMissionController> epilogueSelectBase;

protected:
    void SetupMasterApiResponse() override;
    Routine OnListBuilt() override;
    Routine PrepareMission() override;
    void ShowMission() override;
    // When true, ShowConfirmDialog sends the tapped chapter's route along, which turns a read into
    // a route decision.
    bool IsSelectingRoute() const override { return inRouteSelect; }
    bool IsSelectingEpilogue() const override { return inEpilogueSelect; }
    void ShowHelp(Action onCloseEnd) override;
    Ref<ConfirmModalController> GetModalController() const override;

    std::optional<TicketProgression> LoadSuspendedData() const override { return TicketProgression::Load(); }
    // Returns true when it has opened a dialog, which ends the base class's search for a way to
    // resume.
    bool ShowPremiumStoryResume(const TicketProgression& progress) override;
    bool IsPlayable(const UserChapterStatus& status) const override;
    CostResult VerifyNormalStoryPlayable(const UserChapterStatus& status) const override;
    CostResult VerifyPovStoryPlayable(const UserChapterStatus& status) const override;

    void GotoPlayScene(std::string ticketCode, std::string sceneCode, std::string route) override;
    void GotoPovPlayScene(std::string ticketCode, std::string sceneCode, bool isJustPurchased) override;
    void GotoPremiumPlayScene(std::string ticketCode, std::string sceneCode) override;
    void GotoEpiloguePlayScene(std::string ticketCode, std::string sceneCode) override;

private:
    void ShowTutorialModal();
    Routine TutorialEnd();
    Routine ShowCharacter();
    void SetFreeTicketCoolDown();

    void RouteSelected(const std::string& value);
    bool IsRouteSelectable(const UserChapterStatus& status) const;

    // Moves its string arguments into the result, so callers pass on strings that they no longer
    // need.
    MainSceneData SceneDataOf(StoryKind kind, std::string ticketCode, std::string sceneCode) const;
    void OnResumeSpecial(TicketProgression progress, ConfirmModalResult answer);
    void GotoPlayPremiumByResumeScene(TicketProgression progress, std::string sceneCode);

    Ref<StorySceneController> storySceneController;
    /// Of the route or of the epilogue, while one is pending.
    Ref<ChoiceMissionController> choice;
    // Set together in PrepareMission from the mission's single type, so at most one of the two is
    // true. While one is, IsPlayable goes by the choice and not by the current ticket.
    bool inRouteSelect = false;
    bool inEpilogueSelect = false;
};

}
