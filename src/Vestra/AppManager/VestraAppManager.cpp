/*
 * Brings the framework up when the component is created, then serves the app from callbacks:
 * frames, native messages, focus and pause changes, and HTTP answers. Native answers and the quit
 * dialog meet in one shared string, which OnMessage fills and the FinishOnConfirmation routine
 * polls frame by frame. Notices go through commonUIManager, which is set from outside and may
 * still be empty, so its uses are guarded. If startup throws on an unreadable identity,
 * isInitialized stays false and a dialog waits for the player to quit.
 */
#include "Vestra/AppManager/VestraAppManager.h"

#include "Engine/Core/Runtime.h"
#include "Engine/Core/Stream.h"
#include "Engine/Data/Numbers.h"
#include "Engine/Data/Strings.h"
#include "Engine/Data/Url.h"
#include "Engine/Scene/Application.h"
#include "Engine/Scene/Input.h"
#include "Engine/Scene/Scenes.h"
#include "Platform/AppServices.h"
#include "Platform/RewardedAds.h"
#include "Vestra/AppManager/FrameworkInstaller.h"
#include "Vestra/CommonUI/ICommonUIManager.h"
#include "Vestra/CommonUI/Manager/LanguageManager.h"
#include "Vestra/Native/AndroidVersion.h"
#include "Vestra/Native/Memory.h"
#include "Vestra/Native/VestraCustomActivityUtil.h"
#include "Vestra/SignIn/APLogin.h"
#include "Vestra/SignIn/FBLogin.h"
#include "Vestra/SignIn/GGLogin.h"
#include "Vestra/User/UserConfig.h"
#include "Vestra/User/UserIdentifier.h"

namespace Vestra::AppManager
{

namespace Activity = Native::VestraCustomActivityUtil;

namespace
{

constexpr char ObjectName[] = "VestraAppManager";
constexpr double BackKeyPressSeconds = 1;
constexpr float GcWaitSeconds = 0.25f;

constexpr std::array DontShowResourceUpdateNoticeScenes{"",           "BootStrap",        "BootScene",
                                                        "TitleScene", "DownloadingScene", "PrologueStoryScene"};

// Compares whole names, so a renamed scene has to be renamed in the list too, or it starts to show
// the notice.
bool ActiveSceneShowsResourceNotice()
{
    return std::ranges::count(DontShowResourceUpdateNoticeScenes, Service<Scenes>().ActiveName()) == 0;
}

std::string Localize(std::string_view key)
{
    return CommonUI::LanguageManager::Instance().LocalizeText(key);
}

std::vector<std::string> VersionParts(std::string_view version)
{
    return Strings::Split(Strings::Replace(version, "_", "."), ".");
}

std::optional<std::array<int, 3>> ParseVersion(std::string_view version)
{
    const std::vector<std::string> parts = VersionParts(version);
    std::array<int, 3> numbers{};
    for (std::size_t i = 0; i < numbers.size(); ++i)
    {
        const std::optional<int> number = i < parts.size() ? ParseInt(parts[i]) : std::nullopt;
        if (!number)
            return std::nullopt;
        numbers[i] = *number;
    }
    return numbers;
}

// Runs for logged lines while the component is enabled. The stack trace goes into the report's log
// before the exception is recorded, so that it precedes the exception it belongs to.
void ReportError(LogLevel level, std::string_view line)
{
    if (level != LogLevel::Error)
        return;
    auto& reports = Resolve<Platform::ICrashReports>();
    reports.Log("---------------- Debug.LogError() ----------------");
    reports.Log(Resolve<Platform::IDevice>().CaptureStackTrace());
    reports.LogException(std::string(line));
}

}

VestraAppManager& VestraAppManager::InstallBindings()
{
    return Install<VestraAppManager, HTTPCommunication::IResponseInspector>(ObjectName);
}

// Asks with TryResolve, so the question itself installs nothing, whereas Instance() goes through
// InstallBindings.
bool VestraAppManager::Isinitialized()
{
    const auto* manager = TryResolve<VestraAppManager>();
    return manager && manager->isInitialized;
}

void VestraAppManager::OnCreated()
{
    // Both handlers are added before Initialize can throw, so they also run in an app that failed
    // to start and must not count on its results.
    Service<Application>().focused.Add(Bind(this, &VestraAppManager::OnApplicationFocus));
    Service<Application>().paused.Add(Bind(this, &VestraAppManager::OnApplicationPause));
    try
    {
        Initialize();
    }
    catch (const User::UserIdentifier::UnreadableIdentity& error)
    {
        // Starting as a new player would bury the account for good, so the only way on is out.
        Log::Error("{}", error.what());
        const Platform::FinishDialog dialog{Localize("IDENTITY_UNREADABLE_TITLE"),
                                            Localize("IDENTITY_UNREADABLE_MESSAGE"),
                                            Localize("IDENTITY_UNREADABLE_BUTTON")};
        finishDialog = Runtime::Current().StartRoutine(FinishOnConfirmation(dialog));
    }
}

// The order matters on failure: InstallFramework throws before the back key is subscribed and
// before sign-in begins, so neither is active behind the identity dialog.
void VestraAppManager::Initialize()
{
    Activity::SetAppManagerObjectName(ObjectName);
    Activity::SetBackKeyOverride(false);
    Runtime::Current().logger.filter = LogLevel::Error;

    InstallFramework();
    Service<Input>().multiTouchEnabled = false;
    SetUpBackKey();

    if (SignIn::APLogin::CheckIOS13())
        SignIn::APLogin::Instance().Initialize();
    SignIn::FBLogin::Instance().Initialize(this);
    SignIn::GGLogin::Instance().Initialize();

    // Set last, because OnFrame starts to update the Apple sign-in and the memory timer as soon as
    // this is true.
    isInitialized = true;
    Log::Info("VestraAppManager Start Done.");
}

void VestraAppManager::OnEnabled()
{
    logListener = Runtime::Current().logger.logged.Add(this, ReportError);
}

void VestraAppManager::OnFrame()
{
    if (!isInitialized)
        return;
    gcReloadTime += Time::Delta();
    SignIn::APLogin::Instance().Update();
}

void VestraAppManager::OnMessage(std::string_view method, std::string_view argument)
{
    if (method == Platform::IActivity::AnswerMessage)
        PermissionRequestResultsCallBack(argument);
    else if (method == Platform::IActivity::MemoryWarningMessage)
        ApplicationReceiveMemoryWarning();
}

// ThrottleFirst lets a press through and drops those of the next second: of presses at 0, 0.4 and
// 1.2 seconds, the first and the third arrive. A press that arrives while the key is unavailable
// still starts that second, since availability is tested only afterwards.
void VestraAppManager::SetUpBackKey()
{
    const Input& input = Service<Input>();
    EveryFrame()
        .Where([&input] { return input.WasPressed(Key::Back); })
        .ThrottleFirst(BackKeyPressSeconds)
        .Subscribe(this, [this] { OnBackKeyPress(); });
}

void VestraAppManager::OnBackKeyPress()
{
    Log::Info("OnBackKeyPress : {}:{}", availableBackKey, backKeyPressAction ? "handler" : "");
    if (!availableBackKey)
        return;
    if (backKeyPressAction)
        Invoke(backKeyPressAction);
    else
        ShowFinishDialog();
}

void VestraAppManager::ShowFinishDialog()
{
    // The routine of a dialog that was declined is still waiting.
    finishDialog.Stop();
    finishDialog =
        StartRoutine(FinishOnConfirmation({Localize("FINISH_APPLICATION_TITLE"), Localize("FINISH_APPLICATION_MESSAGE"),
                                           Localize("YES"), Localize("NO")}));
}

// Shows the dialog and then looks at the last native answer once a frame. Any answer other than
// FinishAnswer leaves the routine waiting, so it ends by quitting or by being stopped through its
// handle.
Routine VestraAppManager::FinishOnConfirmation(Platform::FinishDialog dialog)
{
    Activity::BeforeAppFinishDialog(dialog);
    // Overwrites the answer that an earlier dialog or permission request left behind, so that the
    // loop waits for a new one.
    runTimePermissionState = "AppEnd";
    while (runTimePermissionState != Platform::IActivity::FinishAnswer)
        co_await NextFrame();
    FinishApplication();
    Log::Info("BackKey AppFinish End");
}

void VestraAppManager::FinishApplication()
{
    Activity::FinishApplication();
}

// Keeps just the latest answer. Permission requests and the quit dialog share this string, so a
// second answer before the next frame replaces the first unseen.
void VestraAppManager::PermissionRequestResultsCallBack(std::string_view answer)
{
    Log::Info("Permission:{}", answer);
    runTimePermissionState = answer;
}

void VestraAppManager::SystemGC()
{
    Native::Memory::Collect();
}

void VestraAppManager::ForceUnloadProcess()
{
    // Textures and sounds go with their last reference, so no asset is left over to release.
    SystemGC();
}

// Warnings often come in bursts, and collecting for each would stall the game. One that comes
// within 0.25 seconds of frame time after the last heeded one is dropped, not postponed. The timer
// starts at zero and runs only in OnFrame, so the same wait applies after startup.
void VestraAppManager::ApplicationReceiveMemoryWarning()
{
    if (gcReloadTime <= GcWaitSeconds)
        return;
    Log::Warning("メモリワーニング！");
    ForceUnloadProcess();
    gcReloadTime = 0;
}

// Reached from the focus event and from OnApplicationPause, which may report the same change. Only
// a real change is logged.
void VestraAppManager::OnApplicationFocus(bool hasFocus)
{
    if (std::exchange(focusState, hasFocus) != hasFocus)
        Log::Info("{}", hasFocus ? "AppFocusIn" : "AppFocusOut");
}

// A pause stores the time and the resume takes it out again, so a resume without a pause before it
// reports nothing. Fractions are cut off: 12.9 seconds away are reported as 12. The stored time is
// used up even when there is no UI manager to tell.
void VestraAppManager::OnApplicationPause(bool isPaused)
{
    if (isPaused)
        lastMinimize = Time::UnixSeconds();
    else if (const auto pausedAt = std::exchange(lastMinimize, std::nullopt); pausedAt && commonUIManager)
        commonUIManager->SetGlobalApplicationPauseTime(static_cast<int>(Time::UnixSeconds() - *pausedAt));

    OnApplicationFocus(!isPaused);
    Resolve<Platform::IRewardedAds>().OnApplicationPause(isPaused);
}

// Asks the platform once. The cache is never reset, so the returned reference holds as long as the
// manager does.
const std::string& VestraAppManager::GetAppVersion()
{
    if (!versionNameCache)
    {
        versionNameCache = Native::AndroidVersion::GetAppVersion();
        Log::Info("versionName:{}", *versionNameCache);
    }
    return *versionNameCache;
}

// Builds with "qa" or "cert" in their version never count as outdated. The others compare number
// by number from the left, so 1.9.0 is older than 1.10.0, which a comparison of the text would get
// wrong.
bool VestraAppManager::CheckLatestVersion(const std::string& storeVersion)
{
    const std::string& appVersion = GetAppVersion();
    if (Strings::Contains(appVersion, "qa") || Strings::Contains(appVersion, "cert"))
        return false;
    const auto installed = ParseVersion(appVersion);
    const auto offered = ParseVersion(storeVersion);
    return installed && offered && *installed < *offered;
}

// Joins the texts before parsing, so 1.12.3 and 1.1.23 both give 1123. Fewer than three parts give
// nothing.
std::optional<int> VestraAppManager::ConvertCompareInteger(std::string_view version)
{
    const std::vector<std::string> parts = VersionParts(version);
    return parts.size() < 3 ? std::nullopt : ParseInt(parts[0] + parts[1] + parts[2]);
}

// Maintenance comes before an update: while it is on, the version is not looked at, so at most one
// of the two notices is raised for an answer.
void VestraAppManager::OnHttpHeaderRecieve(const HttpHeaders& headers, bool isAppVersionUpCheck)
{
    const std::string maintenance = headers.Get("Mainte-Mode");
    Log::Info("Maintenance Mode:{}", maintenance);
    if (!commonUIManager)
        return;

    if (maintenance == "true")
    {
        // The message counts only together with a title. Without the title header the notice still
        // appears, with both texts empty.
        const std::optional<std::string> title = headers.Find("Mainte-Title");
        const std::string message = title ? headers.Get("Mainte-Message") : "";
        commonUIManager->ShowMaintenanceNotice(Url::Unescape(title.value_or("")), Url::Unescape(message));
    }
    else if (isAppVersionUpCheck && CheckLatestVersion(headers.Get("Binary-Version")))
        commonUIManager->ShowVersionUpdateNotice(headers.Get("Binary-Url"), headers.Get("Minimum-OS-Version"));
}

// Only looks and stores nothing. It has to be asked before OnResourceHashDataRecieve gets the same
// hash, because that call saves it and the two no longer differ.
bool VestraAppManager::IsCheckResourceHashData(const std::string& resourceHash)
{
    const std::string stored = User::UserConfig::GetResourceHash();
    return !stored.empty() && stored != resourceHash && ActiveSceneShowsResourceNotice();
}

// The hash is saved before the scene is considered, so a change is handled once. With A stored, B
// raises the notice and a second B returns at the first test. On a scene in the list B is saved
// without a notice, and so is the very first hash.
void VestraAppManager::OnResourceHashDataRecieve(const std::string& resourceHash)
{
    const std::string stored = User::UserConfig::GetResourceHash();
    if (stored == resourceHash)
        return;
    User::UserConfig::SetResourceHash(resourceHash);
    if (stored.empty())
        return;

    Log::Info("Need to Update Resource HashData:{}", resourceHash);
    if (commonUIManager && ActiveSceneShowsResourceNotice())
        commonUIManager->ShowResourceUpdateNotice();
}

}
