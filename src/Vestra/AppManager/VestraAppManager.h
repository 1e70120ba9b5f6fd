#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Vestra/HTTPCommunication/IResponseInspector.h"

namespace Platform
{
struct FinishDialog;
}

namespace Vestra::CommonUI
{
class ICommonUIManager;
}

namespace Vestra::AppManager
{

/// Installs the framework, and then sees to what belongs to no screen: the back key, the notices that answers raise,
/// memory warnings, pauses and crash reports.
class VestraAppManager : public Component, public HTTPCommunication::IResponseInspector
{
public:
    static VestraAppManager& InstallBindings();
    static VestraAppManager& Instance() { return InstallBindings(); }
    static bool Isinitialized();

    void SetCommonUIManager(Ref<CommonUI::ICommonUIManager> manager) { commonUIManager = std::move(manager); }

    void AvailableBackKey() { availableBackKey = true; }
    void UnavailableBackKey() { availableBackKey = false; }
    bool IsBackKeyAvailable() const { return availableBackKey; }
    /// The one handler; without one the key asks whether to quit. A dialog saves it and puts it back when it closes.
    void SetBackKeyEvent(Action action) { backKeyPressAction = std::move(action); }
    Action GetBackKeyEvent() const { return backKeyPressAction; }

    void ShowFinishDialog();
    static void FinishApplication();

    static void SystemGC();
    void ForceUnloadProcess();

    bool FocusState() const { return focusState; }
    const std::string& GetAppVersion();

    /// Whether the store's version is newer, by its first three numbers. An unreadable version is not.
    bool CheckLatestVersion(const std::string& storeVersion) override;
    /// The first three parts written together: 1.2.3 gives 123. They carry no weight, so it cannot order versions.
    static std::optional<int> ConvertCompareInteger(std::string_view version);

    void OnHttpHeaderRecieve(const HttpHeaders& headers, bool isAppVersionUpCheck) override;
    /// Whether the hash differs from a stored one, on a screen that has to give way to the download.
    bool IsCheckResourceHashData(const std::string& resourceHash) override;
    void OnResourceHashDataRecieve(const std::string& resourceHash) override;

    void ApplicationReceiveMemoryWarning();
    void PermissionRequestResultsCallBack(std::string_view answer);

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnFrame() override;
    void OnDisabled() override { logListener.Dispose(); }
    void OnMessage(std::string_view method, std::string_view argument) override;

private:
    void Initialize();
    void SetUpBackKey();
    void OnBackKeyPress();
    Routine FinishOnConfirmation(Platform::FinishDialog dialog);
    void OnApplicationFocus(bool hasFocus);
    void OnApplicationPause(bool isPaused);

    bool isInitialized = false;
    Ref<CommonUI::ICommonUIManager> commonUIManager;
    std::optional<std::string> versionNameCache;
    Subscription logListener;

    bool availableBackKey = false;
    Action backKeyPressAction;
    /// The activity's last answer.
    std::string runTimePermissionState;
    RoutineHandle finishDialog;

    bool focusState = true;
    std::optional<double> lastMinimize;
    /// Frame time since the last memory warning that was heeded.
    float gcReloadTime = 0;
};

}

namespace App
{
using Vestra::AppManager::VestraAppManager;
}
