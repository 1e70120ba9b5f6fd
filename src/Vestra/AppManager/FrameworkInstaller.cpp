/*
 * Sets up the managers in one fixed run of InstallBindings calls, then links otherwise separate
 * ones through two events. Clearing the resource data silences the game and puts the built-in cue
 * sheets back, and HookHttpRequest passes responses on to the stamina scheduler. The first link
 * uses the reference that the last install returns, so it cannot move above it.
 */
#include "Vestra/AppManager/FrameworkInstaller.h"

#include "Vestra/CommonUI/Manager/LanguageManager.h"
#include "Vestra/CommonUI/Manager/TapEffectManager.h"
#include "Vestra/HTTPCommunication/HookHttpRequest.h"
#include "Vestra/HTTPCommunication/WWWClientConf.h"
#include "Vestra/HTTPCommunication/WWWErrorModal.h"
#include "Vestra/LocalNotification/StaminaMaxScheduler.h"
#include "Vestra/ResourceData/ManifestManager.h"
#include "Vestra/ResourceData/ResourceDataDownloadManager.h"
#include "Vestra/ResourceData/ResourceDataManager.h"
#include "Vestra/SceneManager/AppSceneManager.h"
#include "Vestra/Sounds/MiddlewareManager.h"

namespace Vestra::AppManager
{

namespace
{

// Both channels are stopped before the cue sheets are restored, so neither is still playing from
// them at that point. The sound manager is looked up when the event fires, not when the handler is
// added.
void ReturnToBuiltInSounds()
{
    auto& sound = Sounds::MiddlewareManager::Instance().Sound();
    sound.Stop(Sounds::SoundChannelKind::Bgm);
    sound.Stop(Sounds::SoundChannelKind::Se);
    sound.RestoreBuiltInCueSheets();
}

}

void InstallFramework()
{
    HTTPCommunication::Repository::InstallBindings();
    HTTPCommunication::WWWClientConf::InstallBindings();
    HTTPCommunication::WWWErrorModal::InstallBindings();
    ResourceData::ManifestManager::InstallBindings();
    CommonUI::LanguageManager::InstallBindings();
    Sounds::MiddlewareManager::InstallBindings();
    SceneManager::AppSceneManager::InstallBindings();
    CommonUI::TapEffectManager::InstallBindings();
    ResourceData::ResourceDataDownloadManager::InstallBindings();
    auto& resourceData = ResourceData::ResourceDataManager::InstallBindings();

    resourceData.clearing.Add(ReturnToBuiltInSounds);
    Service<HTTPCommunication::HookHttpRequest>().responded.Add(LocalNotification::StaminaMaxScheduler::HookResponse);
}

}
