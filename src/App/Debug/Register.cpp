/*
 * Ties three scene names to functions that build their layouts. Each layout is built when the
 * scene table calls its function, not during registration.
 */
#include "App/Debug/Register.h"

#include "App/Debug/DebugModeSceneController.h"
#include "App/Debug/TestScreens.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/UI/Node.h"

namespace App::Debug
{

void Register()
{
    // Their names are in no table of the product's screens.
    auto& scenes = Service<Scenes>();
    scenes.Register(DebugModeSceneController::SceneName, [] { return Build(DebugModeLayout); });
    scenes.Register(DebugAdTestController::SceneName, [] { return Build(DebugAdTestLayout); });
    scenes.Register(DebugCrashTestController::SceneName, [] { return Build(DebugCrashTestLayout); });
}

}
