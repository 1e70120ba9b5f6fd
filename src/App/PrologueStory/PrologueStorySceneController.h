#pragma once

#include "App/Common/Api/Response/UserGameStart.h"
#include "App/Common/Framework/Framework.h"
#include "Engine/Core/Component.h"

namespace App::PrologueStory
{

class PrologueStoryCompleteController;
class PrologueStoryPlayController;

/// The server's tutorial id while the prologue lasts. From 1000 up it counts the chapters that have been read.
namespace TutorialId
{
inline constexpr int FirstChapter = 1;
inline constexpr int Skipped = 1100;
}

/// A chapter to read, and the tutorial id that the reader starts it with.
struct Chapter
{
    std::string chapterCode;
    /// Empty when there is no further chapter.
    std::string ticketCode;
    int tutorialId = 0;
};

/// The first story of a new player. Its chapters and their completion screens take turns below it.
class PrologueStorySceneController : public Component
{
public:
    void PlayTicket(Chapter chapter);
    void ShowCompleteTicket(Chapter next);
    /// `onCancel` runs once the dialog has closed.
    void ShowSkipConfirmation(Action onCancel = {});
    Routine Skip();
    /// The download scene routes on from there.
    void ChangeCharacterSelect(Action callback = {});

    Ref<PrologueStoryPlayController> prologuePlay;
    Ref<PrologueStoryCompleteController> prologueComplete;

protected:
    void OnStart() override { StartRoutine(Initialize()); }

private:
    Routine Initialize();
    void ShowUsageGuide();
    void TakeNextStep();

    Inject<AppSceneManager> sceneManager;
    Inject<ApiRequestManager> api;
    Inject<ICommonUIManager> ui;
    Inject<LanguageManager> language;
    Inject<TextModalController> textModal;
    Api::UserGameStart userGameStart;
};

Node PrologueStoryLayout(PrologueStorySceneController& c);

/// A dialog button's action: it closes the message box, and then goes on.
Action CloseThen(Action next);

}
