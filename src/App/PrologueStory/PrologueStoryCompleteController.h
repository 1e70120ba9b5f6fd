#pragma once

#include "App/CommonUI/StoryComplete/StoryCompleteHeader.h"
#include "App/PrologueStory/PrologueStorySceneController.h"

namespace App::PrologueStory
{

/// How many chapters a reader with that tutorial id is shown to have read.
int ChaptersRead(int tutorialId);
/// The number of the picture that goes with them.
int CompleteImageNumber(int tutorialId);

/// The screen between two chapters, from which the reader goes on, resumes or skips.
class PrologueStoryCompleteController : public Component
{
public:
    void Setup(Ref<PrologueStorySceneController> scene, Chapter nextChapter);

    Routine OnClickGotoNextSceneButton();
    void OnClickSkipButton() { sceneController->ShowSkipConfirmation(); }

    Ref<StoryCompleteHeader> storyCompleteHeader;
    Ref<RawImage> completeImage;
    Ref<SceneObject> completeMenu;
    Ref<Text> chapterCountText;
    Ref<Text> readEndText;
    Ref<SceneObject> skipNextButtons;
    Ref<SceneObject> partnerChangeButton;

protected:
    void OnStart() override { StartRoutine(Initialize()); }
    void OnDestroyed() override;

private:
    Routine Initialize();
    Routine ShowMenu(std::string partnerCharaCd);
    bool IsNextChapterBegun() const;
    void ShowResumeDialog();
    void OnClickResumeButton();
    void OnClickFromTopButton();
    Routine Play(int tutorialId);

    Inject<AppSceneManager> sceneManager;
    Inject<ApiRequestManager> api;
    Inject<ICommonUIManager> ui;
    Inject<LanguageManager> language;
    Inject<PackageDataManager> packages;
    Inject<SystemSoundManager> sound;
    Inject<TextModalController> textModal;
    Inject<VestraAppManager> app;
    Ref<PrologueStorySceneController> sceneController;
    /// Its tutorial id is the one of before the last chapter when that was read in this visit.
    Chapter next;
    /// The server's, as of now.
    int latestTutorialId = 0;
};

}
