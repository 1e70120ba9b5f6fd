/*
 * Answers feature-flag lookups through a service that is handed over at run time, with some of the
 * keys kept as constants so that callers share one spelling.
 */
#pragma once

#include "Engine/Core/SceneObject.h"
#include "Platform/AppServices.h"

namespace App::Common::Manager
{

/// Feature flags by key. All are false until a service is handed over.
class RemoteConfigManager : public Component
{
public:
    static constexpr char RcTitleBG[] = "rc_titleBG";
    static constexpr char RcShopPurchaseText[] = "rc_shopPurchaseText";

    static RemoteConfigManager& InstallBindings() { return Install<RemoteConfigManager>("RemoteConfigManager"); }

    // Replaces any earlier service; handing over null turns the flags back to false.
    void SetRemoteConfig(std::shared_ptr<Platform::IRemoteConfig> service) { remoteConfig = std::move(service); }
    bool GetBooleanValue(const std::string& key) const { return remoteConfig && remoteConfig->GetBooleanValue(key); }

private:
    std::shared_ptr<Platform::IRemoteConfig> remoteConfig;
};

}

namespace App
{
using Common::Manager::RemoteConfigManager;
}
