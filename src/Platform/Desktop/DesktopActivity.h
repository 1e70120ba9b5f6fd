/*
 * Holds the activity's state in public fields: the setters store what the app asked for, and the
 * queries return what a test or tool has put there. Calls that need a user's answer open a sheet
 * instead and reply later by message to the registered object.
 */
#pragma once

#include "Platform/Activity.h"

#include <optional>
#include <set>

namespace Platform::Desktop
{

/// Its sheets: "FinishDialog" (choices "Finish", "Stay") and "PermissionDialog" ("Allow", "Deny").
class DesktopActivity : public Object, public IActivity
{
public:
    explicit DesktopActivity(std::string launchLink) : launchLink(std::move(launchLink)) {}

    void SetAppManagerObjectName(const std::string& name) override { appManagerObjectName = name; }
    void SetBackKeyOverride(bool overrides) override { overridesBackKey = overrides; }
    void BeforeAppFinishDialog(const FinishDialog& dialog) override;
    void FinishApplication() override;

    void SetCvRoundManagerObjectName(const std::string& name) override { cvRoundManagerObjectName = name; }
    void InitializeCvRound(const CvRoundRegistration& registration) override { cvRound = registration; }

    bool HasPermission(const std::string& permission) const override { return permissions.contains(permission); }
    void PermissionRequest(const std::string& permission) override;
    void ShowRationaleDialog(const std::string& permission, const std::string& title,
                             const std::string& message) override;

    void SetCutoutMode(CutoutMode mode) override { cutoutMode = mode; }
    float SystemBarsBottomInset() const override { return systemBarsBottomInset; }
    float StableBottomInset() const override { return stableBottomInset; }

    // Fixed at construction. Links that arrive later go out through `linkActivated` and leave this
    // one unchanged.
    std::string LaunchLink() const override { return launchLink; }

    // What the system would do to the app. Each arrives in the next frame.
    void OpenLink(const std::string& link);
    // Sends the warning with an empty text to the app manager's object.
    void WarnOfLowMemory();
    void SendMessage(const std::string& objectName, const std::string& method, const std::string& text);

    // While this is empty, answers and warnings for the app manager are dropped.
    std::string appManagerObjectName;
    std::string cvRoundManagerObjectName;
    bool overridesBackKey = true;
    // Empty until `InitializeCvRound` is called; a later call replaces the registration.
    std::optional<CvRoundRegistration> cvRound;
    // The granted permissions, matched by exact name. It starts empty, so each one has to be
    // allowed in a sheet or inserted directly.
    std::set<std::string> permissions;
    CutoutMode cutoutMode = CutoutMode::Default;
    // Plain values, so both insets can be read even when there is no window.
    float systemBarsBottomInset = 0;
    float stableBottomInset = 0;

private:
    std::string launchLink;
};

}
