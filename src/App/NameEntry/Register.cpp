/*
 * Registers a builder under the name entry's scene name, which builds the layout when it is
 * called.
 */
#include "App/NameEntry/Register.h"

#include "App/Common/Const/SceneConst.h"
#include "App/NameEntry/NameEntrySceneController.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/UI/Node.h"

namespace App::NameEntry
{

void Register()
{
    Service<Scenes>().Register(SceneConst::Name::NameEntryScene, [] { return Build(NameEntryLayout); });
}

}
