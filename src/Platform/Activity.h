#pragma once

#include "Engine/Core/Event.h"

#include <string>

namespace Platform
{

struct FinishDialog
{
    std::string title;
    std::string message;
    std::string positive;
    /// Empty for a dialog that cannot be declined.
    std::string negative;
};

struct CvRoundRegistration
{
    std::string appKey;
    std::string countryCode;
    std::string platformCode;
    std::string contentCode;
};

enum class CutoutMode
{
    Default,
    ShortEdges,
    Never
};

/// The app's native activity. It answers by sending messages to the scene objects whose names it was given.
/// Pause, focus and quit are the engine's (`Application`), and so is the safe area (`Screen`).
class IActivity
{
public:
    // The app manager's messages, and the answer that confirms the finish dialog.
    static constexpr char AnswerMessage[] = "permissionRequestResultsCallBack";
    static constexpr char MemoryWarningMessage[] = "ApplicationReceiveMemoryWarning";
    static constexpr char FinishAnswer[] = "AppFinish";

    virtual ~IActivity() = default;

    virtual void SetAppManagerObjectName(const std::string& name) = 0;
    virtual void SetBackKeyOverride(bool overrides) = 0;
    virtual void BeforeAppFinishDialog(const FinishDialog& dialog) = 0;
    virtual void FinishApplication() = 0;

    virtual void SetCvRoundManagerObjectName(const std::string& name) = 0;
    virtual void InitializeCvRound(const CvRoundRegistration& registration) = 0;

    virtual bool HasPermission(const std::string& permission) const = 0;
    virtual void PermissionRequest(const std::string& permission) = 0;
    virtual void ShowRationaleDialog(const std::string& permission, const std::string& title,
                                     const std::string& message) = 0;

    // The window. Insets are in pixels; these throw while there is no window to ask.
    virtual void SetCutoutMode(CutoutMode mode) = 0;
    virtual float SystemBarsBottomInset() const = 0;
    virtual float StableBottomInset() const = 0;

    /// The link that the app was opened with, if any.
    virtual std::string LaunchLink() const = 0;
    /// A link arrived while the app was running.
    Event<const std::string&> linkActivated;
};

}
