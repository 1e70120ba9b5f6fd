/*
 * Registers the downloading scene by name with a factory, so the layout is built when that factory
 * runs.
 */
#include "App/Downloading/Register.h"

#include "App/Common/Const/SceneConst.h"
#include "App/Downloading/DownloadingSceneController.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/UI/Node.h"

namespace App::Downloading
{

void Register()
{
    Service<Scenes>().Register(SceneConst::Name::DownloadingScene, [] { return Build(DownloadingLayout); });
}

}
