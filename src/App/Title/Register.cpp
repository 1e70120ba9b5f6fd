/*
 * Registers the title scene together with the function that builds its layout.
 */
#include "App/Title/Register.h"

#include "App/Common/Const/SceneConst.h"
#include "App/Title/TitleScene.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/UI/Node.h"

namespace App::Title
{

void Register()
{
    Service<Scenes>().Register(SceneConst::Name::TitleScene, [] { return Build(TitleLayout); });
}

}
