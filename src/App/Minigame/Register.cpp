/*
 * Hands the scene system one builder for each minigame scene, keyed by the names in SceneConst.
 * Registering builds no layout.
 */
#include "App/Minigame/Register.h"

#include "App/Common/Const/SceneConst.h"
#include "App/Minigame/MinigameAnimationSceneController.h"
#include "App/Minigame/MinigameCardRentalController.h"
#include "App/Minigame/MinigameHistorySceneController.h"
#include "App/Minigame/MinigameResultSceneController.h"
#include "App/Minigame/MinigameTopSceneController.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/UI/Node.h"

namespace App::Minigame
{

// Scenes must already be available as a service when this runs. Each lambda captures nothing and
// calls Build afresh, so it holds no state between two openings of a scene.
void Register()
{
    Scenes& scenes = Service<Scenes>();
    scenes.Register(SceneConst::Name::MinigameTopScene, [] { return Build(MinigameTopLayout); });
    scenes.Register(SceneConst::Name::MinigameAnimationScene, [] { return Build(MinigameAnimationLayout); });
    scenes.Register(SceneConst::Name::MinigameResultScene, [] { return Build(MinigameResultLayout); });
    scenes.Register(SceneConst::Name::MinigameHistoryScene, [] { return Build(MinigameHistoryLayout); });
    scenes.Register(SceneConst::Name::MinigameCardRentalScene, [] { return Build(MinigameCardRentalLayout); });
}

}
