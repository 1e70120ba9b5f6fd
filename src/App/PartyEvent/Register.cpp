/*
 * Registers the party event's home scene under its name, with a factory that builds a fresh layout
 * when called.
 */
#include "App/PartyEvent/Register.h"

#include "App/Common/Const/SceneConst.h"
#include "App/PartyEvent/PartyEventMypageController.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/UI/Node.h"

namespace App::PartyEvent
{

void Register()
{
    Service<Scenes>().Register(SceneConst::Name::PartyEventMypageScene, [] { return Build(PartyEventMypageLayout); });
}

}
