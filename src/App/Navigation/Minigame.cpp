/*
 * Opens the mini-game's top and its card rental from the same record.
 */
#include "App/Navigation/Minigame.h"

#include "App/Common/Utility/TimeLog.h"
#include "App/Navigation/Navigation.h"

namespace App::Navigation::Minigame
{

void ChangeScene(MinigameSceneParameter param, bool isAddScene)
{
    // The rental's saved state falls back to defaults here: a scroll position of 0.3 becomes 1.
    const SceneParam top{{param.initialDeckNo, std::move(param.friendSearchCode), param.minigameType}};
    Open(SceneConst::Name::MinigameTopScene, {.argument = top, .isAddScene = isAddScene, .blocksInput = false});
    Common::Utility::TimeLog::Begin(Common::Utility::TimeLog::EventKey::MinigameTop);
}

void ChangeCardRentalScene(MinigameSceneParameter param, bool isAddScene)
{
    // Passed whole, so the rental can restore its tab and list.
    Open(SceneConst::Name::MinigameCardRentalScene, {.argument = std::move(param), .isAddScene = isAddScene});
}

}
