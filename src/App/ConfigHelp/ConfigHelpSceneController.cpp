/*
 * Opens the settings and help page and answers its buttons. Initialize keeps input blocked until
 * the page has faded in. After that, a button opens the sound dialog, shows a page in the in-app
 * web view through OpenPage, or hands an address to the system browser. Buttons that need server
 * data first start a routine that blocks input, awaits the request and opens its page only on
 * success.
 */
#include "App/ConfigHelp/ConfigHelpSceneController.h"

#include "App/Common/Api/ApiRequestManager.h"
#include "App/Common/Api/Request/MyPageRequests.h"
#include "App/Common/Api/Request/ShopRequests.h"
#include "App/Common/Api/Request/UserRequests.h"
#include "App/Common/Api/Response/Shop.h"
#include "App/Common/Api/Response/UserStatus.h"
#include "App/Common/Const/Const.h"
#include "App/Common/Manager/SystemSoundManager.h"
#include "App/Common/UI/UI.h"
#include "App/ConfigHelp/SettingSound.h"
#include "App/Navigation/BasicWebview.h"
#include "Engine/Data/Format.h"
#include "Engine/Data/Url.h"
#include "Platform/Browser.h"
#include "Vestra/HTTPCommunication/WWWClientConf.h"
#include "Vestra/SceneManager/AppSceneManager.h"
#include "Vestra/User/UserConfig.h"

namespace App::ConfigHelp
{

namespace UserConfig = Vestra::User::UserConfig;

namespace
{

constexpr char Bgm[] = "1002";

// Makes a name fit between two slashes of an address. An empty name would leave a segment blank,
// so a placeholder stands in for it, and escaping keeps special characters in the name from being
// read as part of the address.
std::string PathSegment(const std::string& name)
{
    return Url::EscapeData(name.empty() ? ConfigHelpSceneController::LocalizeKey::NoName : name);
}

void OpenInBrowser(const std::string& url)
{
    Resolve<Platform::IBrowser>().OpenURL(url);
}

}

// The base is joined without a separator, so contactUrl must end in a slash. Search code AB12 and
// nickname Mia give the base followed by AB12/Mia/, then the purchase code and a closing slash.
std::string SupportAddress(const std::string& contactUrl, const std::string& searchCode, const std::string& nickname,
                           int purchaseCash)
{
    return fmt::format("{}{}/{}/{}/", contactUrl, searchCode, PathSegment(nickname), Api::PurchaseCode(purchaseCash));
}

// Here the player's data follows the question mark, so it belongs to the query and not to the
// path, though slashes separate its parts. Unlike SupportAddress it ends without a slash.
std::string AccountDeleteAddress(const std::string& siteUrl, const std::string& searchCode, const std::string& name,
                                 int purchaseCash)
{
    return fmt::format("{}accountdelete/index.html?/{}/{}/{}", siteUrl, searchCode, PathSegment(name),
                       Api::PurchaseCode(purchaseCash));
}

Routine ConfigHelpSceneController::Initialize()
{
    ui->InputNG();
    co_await sceneManager->UnloadScenes();

    // The banners are not read here; the request only decides whether the page opens.
    Api::BannerListRequest banners;
    co_await banners.Request();
    if (!banners.IsSucceeded())
        co_return; // The error notice takes over.

    // Set on every entry, whatever the layout chose: of these three, only the account deletion
    // button is shown.
    menuLinkButton->SetActive(false);
    subscriptionManagementButton->SetActive(false);
    deleteAccountButton->SetActive(true);

    // The steps are nested to keep their order: the header is filled once header and footer are
    // shown, then the fade starts, and input returns only when the fade is done.
    ui->ShowHeaderFooter(Guard(this, [this] {
        header->SetUpHeaderUI(language->LocalizeText(LocalizeKey::Title), {.backButton = true, .menuButton = true});
        ui->FadeIn(Guard(this, [this] { ui->InputOK(); }));
    }));
    footer->SetUp(FooterTab::None);
    sound->PlayBgm(Bgm);
}

void ConfigHelpSceneController::OpenPage(std::string_view titleKey, std::string url)
{
    Navigation::BasicWebview::ChangeScene({.url = std::move(url), .title = language->LocalizeText(titleKey)},
                                          /*saveHistory=*/false);
}

// The address comes from a language text with the site's base filled in, so each language can
// point to its own page while the host stays in the configuration.
void ConfigHelpSceneController::OpenSitePage(std::string_view titleKey, std::string_view addressKey)
{
    OpenPage(titleKey, language->Format(addressKey, conf->webviewSiteUrl));
}

void ConfigHelpSceneController::OnClickSettingSoundButton()
{
    // The dialog is begun, filled and then shown, in that order.
    settingSoundModalController->SetupBegin();
    settingSoundModalController->SetupViewContent();
    settingSoundModalController->Show();
    ui->InputOK();
}

void ConfigHelpSceneController::OnClickHelpButton()
{
    OpenSitePage(LocalizeKey::Help, "HELP_URL");
}

void ConfigHelpSceneController::OnClickPaymentServicesActButton()
{
    OpenSitePage("CONFIG_HELP_MENU_TITLE_PAYMENTSERVICESACT", "PAYMENTSERVICESACT_URL");
}

void ConfigHelpSceneController::OnClickNGCopyRightButton()
{
    OpenSitePage("CONFIG_HELP_MENU_TITLE_NG_COPYRIGHT", "NG_COPYRIGHT_URL");
}

void ConfigHelpSceneController::OnClickAccountTradingButton()
{
    OpenSitePage("CONFIG_HELP_MENU_TITLE_ACCOUNTTRADING", "ACCOUNTTRADING_URL");
}

void ConfigHelpSceneController::OnClickLicenseButton()
{
    OpenSitePage("CONFIG_HELP_MENU_TITLE_LICENSE", "LICENSE_URL");
}

void ConfigHelpSceneController::OnClickCopyrihgtButton()
{
    OpenSitePage("CONFIG_HELP_MENU_TITLE_COPYRIGHT", "COPYRIGHT_URL");
}

void ConfigHelpSceneController::OnClickCreditsButton()
{
    OpenSitePage("CONFIG_HELP_MENU_TITLE_CREDITS", "CREDITS_URL");
}

void ConfigHelpSceneController::OnClickTermOfServiceButton()
{
    OpenSitePage("CONFIG_HELP_MENU_TITLE_TERMSOFSERVICE", "TERMS_OF_SERVICE_URL");
}

void ConfigHelpSceneController::OnClickPrivactPolicyButton()
{
    OpenSitePage("CONFIG_HELP_MENU_TITLE_PRIVACYPOLICY", "PRIVACY_POLICY_URL");
}

void ConfigHelpSceneController::OnClickMinorityButton()
{
    // This address comes complete from Const, so it skips the formatting in OpenSitePage.
    OpenPage("CONFIG_HELP_MENU_TITLE_MINORITY", Common::Const::ContactusMinorityURL());
}

void ConfigHelpSceneController::OnClickOfficialSiteButton()
{
    // The address is itself a language text, so it can differ by language.
    OpenInBrowser(language->LocalizeText(LocalizeKey::OfficialSiteUrl));
}

void ConfigHelpSceneController::OnClickSubscriptionManagementButton()
{
    OpenInBrowser(language->LocalizeText("GL_SUBSCRIPTION_CONTROL_CENTER_URL"));
}

void ConfigHelpSceneController::OnClickContactUsButtonJa()
{
    StartRoutine(OpenInquiryForm());
}

Routine ConfigHelpSceneController::OpenInquiryForm()
{
    // Input stays blocked after a success, because the scene changes next; only the failure path
    // gives it back here.
    ui->InputNG();
    Api::UserContactUsRequest request;
    co_await request.Request(/*isAppVersionUpCheck=*/true);
    if (!request.IsSucceeded())
    {
        // Whatever went wrong, the player can try again.
        ui->InputOK();
        co_return;
    }
    // The response is fetched from the api manager, which is why this must come after the success
    // check.
    Navigation::BasicWebview::ChangeSceneToContactUS({}, api->Get<Api::UserContactUs>());
}

void ConfigHelpSceneController::OnClickContactUsButton()
{
    StartRoutine(OpenSupportPage());
}

// Unlike the inquiry form, this leaves the app's scene in place and opens the browser, so input is
// given back whether or not the request succeeded.
Routine ConfigHelpSceneController::OpenSupportPage()
{
    const std::string searchCode = UserConfig::GetFrinendSearchCode();
    const std::string nickname = UserConfig::GetPlayerName();
    ui->InputNG();
    Api::PurchaseInfoRequest request;
    co_await request.Request();
    ui->InputOK();
    // On failure nothing opens, since the purchase amount that goes into the address is missing.
    if (request.IsSucceeded())
        OpenInBrowser(
            SupportAddress(conf->contactUrl, searchCode, nickname, api->Get<Api::PurchaseInfo>().purchase_cash));
}

void ConfigHelpSceneController::OnClickDeleteAccountButton()
{
    StartRoutine(OpenAccountDelete());
}

// Deletes nothing itself: it fetches the purchase amount and opens the web page for account
// deletion with the player's data in its address.
Routine ConfigHelpSceneController::OpenAccountDelete()
{
    ui->InputNG();
    Api::PurchaseInfoRequest request;
    co_await request.Request();
    // Released before the check, so that a failed request cannot leave the page locked.
    ui->InputOK();
    if (!request.IsSucceeded())
        co_return;
    OpenInBrowser(AccountDeleteAddress(conf->webviewSiteUrl, UserConfig::GetFrinendSearchCode(),
                                       UserConfig::GetPlayerName(), api->Get<Api::PurchaseInfo>().purchase_cash));
}

}
