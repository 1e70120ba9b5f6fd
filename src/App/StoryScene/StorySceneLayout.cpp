/*
 * Ties the story feature together: which screen serves which mode, what the two scenes contain,
 * and under which names they are registered. `Register` hands over factories only, so a layout
 * runs when its scene is built. `StorySceneLayout` then fills the mode table that `ChangeMode`
 * searches.
 */
#include "App/Common/Const/SceneConst.h"
#include "App/Common/StoryPlayer/CommonStoryPlayerController.h"
#include "App/StoryScene/Register.h"
#include "App/StoryScene/StoryList/StoryListSceneController.h"
#include "App/StoryScene/StoryPlay/SimpleStoryPlayController.h"
#include "App/StoryScene/StoryPlay/SimpleStoryPlayerSceneController.h"
#include "App/StoryScene/StoryPlay/StoryPlaySceneController.h"
#include "App/StoryScene/StorySceneController.h"
#include "App/StoryScene/TicketComplete/SpecialStoryCompleteControllers.h"
#include "App/StoryScene/TicketComplete/StoryCompleteController.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/UI/Node.h"

namespace App::StoryScene
{

namespace
{

// Pairs a side story with the completion mode that follows it. The lambda holds `complete` by
// value, since the row outlives this call.
StoryScenePrefabInfo SimplePlayMode(StorySceneId play, StorySceneId complete)
{
    return {play, [complete] { return SimpleStoryPlayController::Make(complete); }, false};
}

// Each `StorySceneId` has one row here; a new id needs its own, or `ChangeMode` falls back to the
// title scene. The play modes pass false for `isUI`, so they hang from the shell itself and not
// from `parentTransform`.
std::vector<StoryScenePrefabInfo> ModeTable()
{
    using enum StorySceneId;
    return {
        {ChapterSelect, StoryListSceneController::Make},
        {PlayStory, StoryPlaySceneController::Make, false},

        SimplePlayMode(PovStoryPlay, PovCompleteTicket),
        SimplePlayMode(PremiumStoryPlay, PremiumStoryComplete),
        SimplePlayMode(CompEpilogueStoryPlay, CompEpilogueStoryComplete),

        {CompleteTicket, StoryCompleteController::Make},
        {PovCompleteTicket, PovStoryCompleteController::Make},
        {PremiumStoryComplete, PremiumStoryCompleteController::Make},
        {CompEpilogueStoryComplete, CompEpilogueStoryCompleteController::Make},
    };
}

Node StorySceneLayout(StorySceneController& c)
{
    c.prefabs = ModeTable();
    // The player is kept as a template, which `ChangeModeInterruptStory` instantiates for each
    // ending.
    return ConfirmModalController::AddTo(Node())
        .Add(Node().Into(c.parentTransform))
        .Template(c.commonStoryPlayer, CommonStoryPlayerController::Make());
}

Node SimpleStoryPlayerSceneLayout(SimpleStoryPlayerSceneController& c)
{
    return Node().Template(c.commonStoryPlayer, CommonStoryPlayerController::Make());
}

}

void Register()
{
    auto& scenes = Service<Scenes>();
    scenes.Register(SceneConst::Name::StoryScene, [] { return Build(StorySceneLayout); });
    scenes.Register(SceneConst::Name::SimpleStoryPlayerScene, [] { return Build(SimpleStoryPlayerSceneLayout); });
}

}
