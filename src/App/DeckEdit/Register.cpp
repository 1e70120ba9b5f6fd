/*
 * Registers a builder for the deck editing scene; the layout is built when the builder runs, not
 * at registration.
 */
#include "App/DeckEdit/Register.h"

#include "App/Common/Const/SceneConst.h"
#include "App/DeckEdit/DeckOrganizeEditSceneController.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/UI/Node.h"

namespace App::DeckEdit
{

void Register()
{
    Service<Scenes>().Register(SceneConst::Name::DeckOrganizeEditScene, [] { return Build(DeckOrganizeEditLayout); });
}

}
