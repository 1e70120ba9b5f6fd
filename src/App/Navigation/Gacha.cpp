/*
 * Opens the gacha top with the caller's page choice and callback, then starts timing how long it
 * takes to appear.
 */
#include "App/Navigation/Gacha.h"

#include "App/Common/Utility/TimeLog.h"
#include "App/Navigation/Navigation.h"

namespace App::Navigation::Gacha
{

void ChangeScene(SceneParam param, bool isAddScene)
{
    Open(SceneConst::Name::GachaScene, {.argument = std::move(param), .isAddScene = isAddScene, .blocksInput = false});
    Common::Utility::TimeLog::Begin(Common::Utility::TimeLog::EventKey::GachaTop);
}

}
