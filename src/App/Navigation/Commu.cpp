/*
 * Opens the commu list, or one room with the character code as a plain std::string.
 */
#include "App/Navigation/Commu.h"

#include "App/Navigation/Navigation.h"

namespace App::Navigation::Commu
{

void ChangeScene()
{
    Open(SceneConst::Name::CommuListScene);
}

void ChangeToRoomScene(std::string charaCd)
{
    Open(SceneConst::Name::CommuRoomScene, {.argument = std::move(charaCd)});
}

}
