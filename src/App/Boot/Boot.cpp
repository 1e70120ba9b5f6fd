/*
 * Puts the settings in use, installs the platform from them, registers the scenes and loads the
 * boot scene. The order matters: the platform gets its package identity from Settings::Current, so
 * a configuration file has to be in use before that is read.
 */
#include "App/Boot/Boot.h"

#include "App/Boot/BootScene.h"
#include "App/Boot/Features.h"
#include "App/Common/Const/SceneConst.h"
#include "Engine/Scene/Scenes.h"
#include "Platform/Desktop/Desktop.h"
#include "Vestra/Settings/ClientSettings.h"

namespace App::Boot
{

void Start(const Options& options)
{
    namespace Settings = Vestra::Settings;
    if (!options.configFile.empty())
        Settings::Use(Settings::Load(options.configFile));

    const Settings::AppIdentity& app = Settings::Current().app;
    Platform::Desktop::Install({.package = {app.packageName, app.versionName, app.versionCode},
                                .launchLink = options.deepLink,
                                .opensSystemBrowser = options.opensSystemBrowser});

    Service<Scenes>().Register(SceneConst::Name::BootScene, BootScene::MakeTemplate);
    RegisterFeatures();
    Service<Scenes>().LoadReplacing(SceneConst::Name::BootScene);
}

}
