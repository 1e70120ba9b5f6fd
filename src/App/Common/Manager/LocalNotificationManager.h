#pragma once

#include "App/Common/Api/Response/StatusObserver.h"
#include "App/Common/Framework/Framework.h"
#include "Engine/Core/Component.h"

namespace App::Common::Manager
{

/// The reminders that call a lapsed player back, in the partner's own words. They are pending only while the app is
/// in the background or closed.
class LocalNotificationManager : public Component, public Api::ISelectedCharaObserver
{
public:
    enum class NotificationId
    {
        OneDayNoLogin = 100,
        ThreeDayNoLogin = 101,
        SevenDayNoLogin = 102,
        FourteenDayNoLogin = 103,
        TutorialEnd = 200
    };

    static LocalNotificationManager& InstallBindings();
    static LocalNotificationManager& Instance() { return InstallBindings(); }

    void SetNoLogin(const std::string& charaCd);
    void CancelNoLogin();
    /// One reminder, a day from now, whatever the app does meanwhile.
    void SetTutorialEnd();
    void CancelTutorialEnd();

    void SetCharaCd(const std::string& charaCd) { selectedCharaCd = charaCd; }
    void SetSelectedCharaCd(const std::string& charaCd) override { SetCharaCd(charaCd); }

protected:
    void OnCreated() override;

private:
    void OnApplicationPause(bool isPaused);

    Inject<LanguageManager> languageManager;
    std::string selectedCharaCd;
};

}

namespace App
{
using Common::Manager::LocalNotificationManager;
}
