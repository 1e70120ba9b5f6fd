#include "App/Navigation/Minigame.h"

#include "App/Common/Utility/TimeLog.h"
#include "App/Navigation/Navigation.h"

namespace App::Navigation::Minigame
{

void ChangeScene(MinigameSceneParameter param, bool isAddScene)
{
    Open(SceneConst::Name::MinigameTopScene,
         {.argument = SceneParam{std::move(param)}, .isAddScene = isAddScene, .blocksInput = false});
    Common::Utility::TimeLog::Begin(Common::Utility::TimeLog::EventKey::MinigameTop);
}

}
