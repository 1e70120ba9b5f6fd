/*
 * Adds the archive event's top scene to the scene registry by name; the lambda builds its layout
 * when called.
 */
#include "App/ArchiveEvent/Register.h"

#include "App/ArchiveEvent/ArchiveEventTopSceneController.h"
#include "App/Common/Const/SceneConst.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/UI/Node.h"

namespace App::ArchiveEvent
{

void Register()
{
    Service<Scenes>().Register(SceneConst::Name::ArchiveEventTopScene, [] { return Build(ArchiveEventTopLayout); });
}

}
