/*
 * Declares the component behind the settings and help screen, the layout function that builds its
 * node tree, and two free functions that compose page addresses from the player's data. The click
 * handlers are public and take no arguments, so a button can be bound straight to each of them.
 * Flows that may wait are private members that return a Routine.
 */
#pragma once

#include "App/Common/Chrome/FooterController.h"
#include "App/Common/Chrome/HeaderController.h"

namespace Vestra::HTTPCommunication
{
// The name is enough for the Inject member below; code that uses the configuration's members needs
// the full type.
class WWWClientConf;
}

namespace App::ConfigHelp
{

class SettingSoundModalController;

/// The address of the support page for this player.
std::string SupportAddress(const std::string& contactUrl, const std::string& searchCode, const std::string& nickname,
                           int purchaseCash);
/// The address of the account-deletion page for this player.
std::string AccountDeleteAddress(const std::string& siteUrl, const std::string& searchCode, const std::string& name,
                                 int purchaseCash);

/// Settings and help: the sound settings, the game's help and legal pages, contact and account deletion.
class ConfigHelpSceneController : public Component
{
public:
    struct LocalizeKey
    {
        static constexpr char Title[] = "CONFIG_HELP_TITLE";
        static constexpr char Help[] = "CONFIG_HELP_MENU_TITLE_HELP";
        static constexpr char OfficialSiteUrl[] = "CONFIG_OFFICIAL_SITE_URL";
        static constexpr char SettingSound[] = "CONFIG_HELP_MENU_TITLE_SETTING_SOUND";
        // Unlike the entries above, this is the text itself and not a lookup key.
        static constexpr char NoName[] = "尚未設定";
    };

    void OnClickSettingSoundButton();
    void OnClickHelpButton();
    void OnClickPaymentServicesActButton();
    void OnClickNGCopyRightButton();
    void OnClickAccountTradingButton();
    void OnClickLicenseButton();
    void OnClickCopyrihgtButton();
    void OnClickCreditsButton();
    void OnClickTermOfServiceButton();
    void OnClickPrivactPolicyButton();
    void OnClickMinorityButton();
    void OnClickOfficialSiteButton();
    void OnClickContactUsButtonJa();
    void OnClickContactUsButton();
    void OnClickDeleteAccountButton();
    void OnClickSubscriptionManagementButton();

    // Public, so that a layout function that is given the controller by reference can fill these
    // slots.
    Ref<SettingSoundModalController> settingSoundModalController;
    Ref<SceneObject> deleteAccountButton;
    Ref<SceneObject> subscriptionManagementButton;
    Ref<SceneObject> menuLinkButton;

protected:
    // Initialize is a routine, so OnStart may return before the setup has finished.
    void OnStart() override { StartRoutine(Initialize()); }

private:
    Routine Initialize();
    Routine OpenInquiryForm();
    Routine OpenSupportPage();
    Routine OpenAccountDelete();
    /// A page of the game's site; `addressKey` is formatted with the site's address.
    void OpenSitePage(std::string_view titleKey, std::string_view addressKey);
    // Takes the finished address, whereas OpenSitePage is given a key to format it from.
    void OpenPage(std::string_view titleKey, std::string url);

    Inject<Vestra::HTTPCommunication::WWWClientConf> conf;
    Inject<LanguageManager> language;
    Inject<AppSceneManager> sceneManager;
    Inject<ICommonUIManager> ui;
    Inject<Common::Chrome::HeaderController> header;
    Inject<Common::Chrome::FooterController> footer;
    Inject<SystemSoundManager> sound;
    Inject<ApiRequestManager> api;
};

Node ConfigHelpLayout(ConfigHelpSceneController& c);

}
