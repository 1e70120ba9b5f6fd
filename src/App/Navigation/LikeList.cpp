/*
 * Fades to the like list with Open's default settings.
 */
#include "App/Navigation/LikeList.h"

#include "App/Navigation/Navigation.h"

namespace App::Navigation::LikeList
{

void ChangeScene()
{
    Open(SceneConst::Name::LikeListScene);
}

}
