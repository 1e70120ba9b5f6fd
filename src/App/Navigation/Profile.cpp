/*
 * Fades to the player's profile with Open's default settings.
 */
#include "App/Navigation/Profile.h"

#include "App/Navigation/Navigation.h"

namespace App::Navigation::MyProfile
{

void ChangeScene()
{
    Open(SceneConst::Name::MyProfileScene);
}

}
