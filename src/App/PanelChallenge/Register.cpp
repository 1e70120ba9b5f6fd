/*
 * Registers the panel mission scene under its name, with a function that builds its layout when
 * called.
 */
#include "App/PanelChallenge/Register.h"

#include "App/Common/Const/SceneConst.h"
#include "App/PanelChallenge/PanelChallengeSceneController.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/UI/Node.h"

namespace App::PanelChallenge
{

void Register()
{
    Service<Scenes>().Register(SceneConst::Name::PanelChallengeScene, [] { return Build(PanelChallengeLayout); });
}

}
