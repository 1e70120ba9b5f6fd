/*
 * Ties the partner-change scene's name to a function that builds its node tree from
 * ChangePartnerLayout.
 */
#include "App/ChangePartner/Register.h"

#include "App/ChangePartner/ChangePartnerController.h"
#include "App/Common/Const/SceneConst.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/UI/Node.h"

namespace App::ChangePartner
{

void Register()
{
    // The lambda defers Build until it is called, so registering creates no nodes.
    Service<Scenes>().Register(SceneConst::Name::ChangePartnerScene, [] { return Build(ChangePartnerLayout); });
}

}
