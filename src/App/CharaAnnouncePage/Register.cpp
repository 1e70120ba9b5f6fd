/*
 * Registers the announcement scene under its name, with a factory that builds the layout only when
 * called.
 */
#include "App/CharaAnnouncePage/Register.h"

#include "App/CharaAnnouncePage/CharaAnnounceSceneController.h"
#include "App/Common/Const/SceneConst.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/UI/Node.h"

namespace App::CharaAnnouncePage
{

void Register()
{
    Service<Scenes>().Register(SceneConst::Name::CharaAnnounceScene, [] { return Build(CharaAnnounceLayout); });
}

}
