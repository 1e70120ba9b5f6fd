/*
 * Loads the data of one character and then swaps mode screens in and out of the scene.
 * `Initialize` runs its requests in sequence, copies the masters and lets `EnterFirstMode` turn
 * the scene argument into a first mode. From then on the screens call back into `ChangeMode`,
 * which looks up the table row and leaves the work to `SwitchScreen`. `screenObject` holds the
 * current screen, and `RemoveScreen` clears it before another is built or an ending is played.
 */
#include "App/StoryScene/StorySceneController.h"

#include "App/Common/Api/Request/StoryRequests.h"
#include "App/Common/Api/Request/UserRequests.h"
#include "App/Common/Api/Response/UserStatus.h"
#include "App/Common/Chrome/HeaderController.h"
#include "App/Common/Const/SceneConst.h"
#include "App/Common/StoryPlayer/CommonStoryPlayerController.h"
#include "App/Common/Utility/TimeLog.h"
#include "App/Navigation/Navigation.h"
#include "Engine/UI/Node.h"
#include "Vestra/AppManager/VestraAppManager.h"
#include "Vestra/CommonUI/ICommonUIManager.h"
#include "Vestra/Native/Memory.h"
#include "Vestra/SceneManager/AppSceneManager.h"
#include "Vestra/Sounds/MiddlewareManager.h"

namespace App::StoryScene
{

namespace TimeLog = Common::Utility::TimeLog;
using Navigation::Story::CollectionSceneParam;
using Navigation::Story::CompleteSceneParam;

void StorySceneController::OnStart()
{
    StartRoutine(Initialize());
}

Routine StorySceneController::Initialize()
{
    co_await appSceneManager->UnloadScenes();

    Api::UserStatusRequest statusRequest;
    // The status must come first: without a collection argument, the story request below takes its
    // character code from this response.
    co_await statusRequest.Request();
    if (!statusRequest.IsSucceeded())
        co_return; // The error notice takes over.

    const SceneArgument argument = appSceneManager->GetArgument();
    const auto collection = argument.As<CollectionSceneParam>();
    Api::StoryRequest storyRequest;
    co_await storyRequest.Request(collection ? collection->charaCode
                                             : apiRequestManager->Get<Api::UserStatus>().chara_cd);
    if (!storyRequest.IsSucceeded())
        co_return;

    // The masters are copied before any mode is entered, since screens read them straight from
    // this controller, as the play mode does with `missionMst`.
    SetupApiResponse();
    EnterFirstMode(argument);
}

void StorySceneController::SetupApiResponse()
{
    storyListMst = apiRequestManager->Get<Api::StoryListMst>();
    charaMst = apiRequestManager->Get<Api::CharaMst>();
    missionMst = apiRequestManager->Get<Api::MissionMst>();
    voiceMst = apiRequestManager->Get<Api::VoiceMst>();
    letterMst = apiRequestManager->Get<Api::LetterMst>();
    storySpecialMst = apiRequestManager->Get<Api::StorySpecialMst>();
    commuMst = apiRequestManager->Get<Api::CommuMst>();
    itemMst = apiRequestManager->Get<Api::ItemMst>();
}

// Picks the first mode by the type of the argument. A finished ticket opens completion, a
// `MainSceneData` opens the player, and a collection opens that character's list with
// `enablePlayStory` off. Anything else, including no argument, opens the partner's list.
void StorySceneController::EnterFirstMode(const SceneArgument& argument)
{
    if (const auto completed = argument.As<CompleteSceneParam>())
    {
        // Needed only where the scene opens past the chapter list, so the two list branches below
        // leave history and back key alone.
        FixHistoryAndBackKey();
        ChangeMode(StorySceneId::CompleteTicket, TicketCompleteSceneParam{.charaCode = completed->charaCode,
                                                                          .ticketCode = completed->ticketCode,
                                                                          .route = completed->route,
                                                                          .result = completed->result});
    }
    else if (argument.As<MainSceneData>())
    {
        FixHistoryAndBackKey();
        ChangeMode(StorySceneId::PlayStory, argument);
    }
    else if (const auto collection = argument.As<CollectionSceneParam>())
        ChangeMode(StorySceneId::ChapterSelect, StoryListSceneParam::ForCollection(collection->charaCode));
    else
        ChangeMode(StorySceneId::ChapterSelect, StoryListSceneParam{});
}

void StorySceneController::FixHistoryAndBackKey()
{
    // Coming back through the history must open the chapter list, not play the story again.
    appSceneManager->ReplaceLastScene(SceneConst::Name::StoryScene);
    vestraAppManager->SetBackKeyEvent(Bind(headerController.Get(), &HeaderController::DefaultBack));
}

// Entry point for each change of mode. It returns before the new screen exists, because the switch
// runs as a routine, so a caller should do nothing more with its own screen afterwards. A mode
// without a row in the table ends at the title scene.
void StorySceneController::ChangeMode(StorySceneId sceneId, SceneArgument parameter)
{
    const auto row = std::ranges::find(prefabs, sceneId, &StoryScenePrefabInfo::scene);
    if (row == prefabs.end())
    {
        Log::Error("プレハブが設定されていない");
        appSceneManager->AdditiveScene(SceneConst::Name::TitleScene, false);
        return;
    }
    // The row is passed by value, so the routine does not depend on the table while it waits for
    // the fade.
    StartRoutine(SwitchScreen(*row, std::move(parameter)));
}

bool StorySceneController::CheckExit(std::string_view sceneName)
{
    // On a false answer the caller must simply stop, as the chapter list is already on its way.
    if (Navigation::CheckAvailable(sceneName))
        return true;
    ChangeMode(StorySceneId::ChapterSelect, StoryListSceneParam{});
    return false;
}

Routine StorySceneController::SwitchScreen(StoryScenePrefabInfo row, SceneArgument parameter)
{
    // Only the main story is timed. Entering the chapter list leaves the log as it is, and any
    // other mode cancels it.
    if (row.scene == StorySceneId::PlayStory)
        TimeLog::Begin(TimeLog::EventKey::PlayStory);
    else if (row.scene != StorySceneId::ChapterSelect)
        TimeLog::Cancel();

    commonUIManager->InputNG();
    co_await commonUIManager->FadeOutAndWait();
    // The old screen goes only after the fade has finished, so its removal is not seen.
    RemoveScreen();

    const Node screen = row.prefab();
    const auto mode = screen.Get<IStorySceneController>();
    // Controller and parameter go in before the screen joins the tree, because its start hook
    // reads both.
    mode->SetController(this);
    mode->SetSceneParameter(parameter);
    screenObject = screen.Get<SceneObject>();
    (row.isUI ? parentTransform : Owner())->AddChild(screen.Hidden(false));
}

void StorySceneController::ChangeModeInterruptStory(std::string ticketCd, bool isFirstPlay, StorySceneId sceneId,
                                                    SceneArgument parameter)
{
    // No fade here: the screen must be covered by the caller, as the play mode does before it
    // completes a ticket. The switch that follows the movie calls `RemoveScreen` again and then
    // finds the field null.
    RemoveScreen();

    const auto player = Instantiate(commonStoryPlayer);
    player->SetSkipButtonType(SkipButtonType::Skip);
    // A first play runs in `FullAuto`, a repeated one in `Movie`.
    player->SetUIMode(isFirstPlay ? UIMode::FullAuto : UIMode::Movie);
    player->Play(std::move(ticketCd), Owner(),
                 Bind(this, &StorySceneController::ChangeMode, sceneId, std::move(parameter)));
}

void StorySceneController::RemoveScreen()
{
    Vestra::Sounds::MiddlewareManager::Instance().Sound().Stop(Vestra::Sounds::SoundChannelKind::Voice);
    // At once: a player must give back the back key before the next screen takes it.
    DestroyImmediate(std::exchange(screenObject, nullptr));
    // What only that screen held is freed by now, so its pages can go back.
    Vestra::Native::Memory::Collect();
}

}
