/*
 * Starts the game in two steps. OnStart binds the framework's managers; OnFrame then polls until
 * VestraAppManager reports that it is initialized and calls Boot, which installs the game's
 * managers and loads the common and title scenes. BootSupport sits on the same object and sets the
 * cutout mode when it is created.
 */
#include "App/Boot/BootScene.h"

#include "App/Boot/Features.h"
#include "App/Common/Const/SceneConst.h"
#include "App/Common/Utility/TimeLog.h"
#include "Platform/Activity.h"
#include "Platform/AppServices.h"
#include "Platform/Device.h"
#include "Vestra/AppManager/VestraAppManager.h"
#include "Vestra/CommonUI/Localize/LocalizeManagers.h"
#include "Vestra/CvRound/CvRoundManager.h"
#include "Vestra/SceneManager/AppSceneManager.h"

namespace App::Boot
{

namespace
{

// A failure is logged and nothing more; Boot does not look at the outcome.
void OnDependenciesChecked(const std::string& status)
{
    if (status == Platform::IServicesKit::Available)
        Resolve<Platform::IServicesKit>().CreateDefaultApp();
    else
        Log::Error("The dependencies of the platform services could not be resolved: {}", status);
}

}

SceneObjectPtr BootScene::MakeTemplate()
{
    SceneObjectPtr root = SceneObject::Make("Boot");
    root->AddComponent<BootScene>();
    root->AddComponent<BootSupport>();
    return root;
}

void BootScene::OnStart()
{
    Common::Utility::TimeLog::Begin(Common::Utility::TimeLog::EventKey::TapToStart);
    ProjectContextMonoInstaller::InstallBindings();
    VestraAppManager::InstallBindings();
}

void BootScene::OnFrame()
{
    // The exchange returns the old flag, so Boot runs on the first ready frame and not again;
    // until then && leaves the flag untouched.
    if (VestraAppManager::Isinitialized() && !std::exchange(isInitialized, true))
        Boot();
}

void BootScene::Boot()
{
    Resolve<Platform::IServicesKit>().CheckAndFixDependencies(OnDependenciesChecked);

    // The title screen takes this entry as the sign of a fresh start.
    auto& sceneManager = Resolve<AppSceneManager>();
    sceneManager.SetSceneHistory(SceneConst::Name::BootScene);

    // Comes before both loads, so that the scenes find their managers bound.
    InstallManagers();

    sceneManager.LoadScene(SceneConst::Name::CommonScene, false, {}, ResidentOrder::Common, true);
    sceneManager.AdditiveScene(SceneConst::Name::TitleScene, true, {}, ResidentOrder::Screen);
}

void BootSupport::OnCreated()
{
    constexpr int FirstEdgeToEdgeApiLevel = 35;
    // An exception costs only the cutout mode, and start-up goes on.
    try
    {
        if (Resolve<Platform::IDevice>().ApiLevel() >= FirstEdgeToEdgeApiLevel)
            Resolve<Platform::IActivity>().SetCutoutMode(Platform::CutoutMode::Never);
    }
    catch (const std::exception& error)
    {
        Log::Warning("AndroidCutoutFix failed: {}", error.what());
    }
}

void ProjectContextMonoInstaller::InstallBindings()
{
    Vestra::CvRound::CvRoundManager::InstallBindings();
    Vestra::CommonUI::LocalizeFontManager::InstallBindings();
    Vestra::CommonUI::LocalizeTextColorManager::InstallBindings();
}

}
