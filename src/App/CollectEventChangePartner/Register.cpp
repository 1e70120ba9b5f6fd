/*
 * Ties the scene's name to a lambda that builds the page, so the node tree is made when the lambda
 * runs, not at registration.
 */
#include "App/CollectEventChangePartner/Register.h"

#include "App/CollectEventChangePartner/CollectEventChangePartnerController.h"
#include "App/Common/Const/SceneConst.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/UI/Node.h"

namespace App::CollectEventChangePartner
{

void Register()
{
    Service<Scenes>().Register(SceneConst::Name::CollectEventChangePartnerScene,
                               [] { return Build(CollectEventChangePartnerLayout); });
}

}
