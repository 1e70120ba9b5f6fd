/*
 * Registers one scene sample for each of three debug controllers. Each entry uses the controller's
 * SceneName twice, once as the sample's name and once as the scene to open without adding it, so
 * the two mentions have to agree.
 */
#include "App/Debug/DebugModeSceneController.h"
#include "App/Debug/TestScreens.h"
#include "App/Navigation/Navigation.h"
#include "tools/playtest/Samples.h"

using namespace App;
using namespace Playtest;
using App::Debug::DebugAdTestController;
using App::Debug::DebugCrashTestController;
using App::Debug::DebugModeSceneController;

namespace
{

const SampleList samples{
    SceneSample(DebugModeSceneController::SceneName,
                [] { Navigation::Open(DebugModeSceneController::SceneName, {.isAddScene = false}); }),
    SceneSample(DebugAdTestController::SceneName,
                [] { Navigation::Open(DebugAdTestController::SceneName, {.isAddScene = false}); }),
    SceneSample(DebugCrashTestController::SceneName,
                [] { Navigation::Open(DebugCrashTestController::SceneName, {.isAddScene = false}); }),
};

}
