#include "App/Navigation/Friend.h"

#include "App/Navigation/Navigation.h"

namespace App::Navigation::Friend
{

void ChangeScene()
{
    Open(SceneConst::Name::FriendTopScene);
}

}
