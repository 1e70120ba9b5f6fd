/*
 * Opens the missions; without a parameter the scene gets an empty argument, not a default record.
 */
#include "App/Navigation/Mission.h"

#include "App/Navigation/Navigation.h"

namespace App::Navigation::Mission
{

void ChangeScene(std::optional<SceneParam> param)
{
    Open(SceneConst::Name::MissionScene, {.argument = param ? SceneArgument(std::move(*param)) : SceneArgument()});
}

}
