#include "App/Collection/Register.h"

#include "App/Collection/CollectionLetterSceneController.h"
#include "App/Common/Const/SceneConst.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/UI/Node.h"

namespace App::Collection
{

void Register()
{
    Service<Scenes>().Register(SceneConst::Name::CollectionLetterScene, [] { return Build(CollectionLetterLayout); });
}

}
