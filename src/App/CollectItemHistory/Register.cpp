/*
 * Ties the scene's name to a function that builds its layout, so that the tree is made when that
 * function is called and not at registration.
 */
#include "App/CollectItemHistory/Register.h"

#include "App/CollectItemHistory/CollectEventCollectItemHistoryController.h"
#include "App/Common/Const/SceneConst.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/UI/Node.h"

namespace App::CollectItemHistory
{

void Register()
{
    Service<Scenes>().Register(SceneConst::Name::CollectEventCollectItemHistoryScene,
                               [] { return Build(CollectEventCollectItemHistoryLayout); });
}

}
