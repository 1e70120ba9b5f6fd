/*
 * Declares three sandbox sign-in services that a caller steers through public fields and hears
 * from through callbacks. A field such as revokedIds or initFailures has to be set before the call
 * that it should influence. The Apple service also needs Update to be called, because its answers
 * stay queued until then. The other two keep their login in an optional that a successful pick
 * fills and signing out empties.
 */
#pragma once

#include "Platform/SignIn.h"

#include <set>

// All three ask with the sheet "SignInPicker": choices "Account1" to "Account3", "FailSignIn" and "CancelSignIn".
// The third account has no e-mail address.
namespace Platform::Desktop
{

struct SampleAccount
{
    std::string id;
    std::string givenName;
    std::string familyName;
    std::optional<std::string> email;

    // Puts the family name first and without a space: "林" and "小晴" become "林小晴".
    std::string DisplayName() const { return familyName + givenName; }
};

class DesktopAppleSignIn : public Object, public IAppleSignIn
{
public:
    bool IsSupported() const override { return isSupported; }
    void Login(int options, std::function<void(const AppleCredential&)> succeeded, Failed failed) override;
    void GetCredentialState(const std::string& userId, std::function<void(AppleCredentialState)> answered,
                            Failed failed) override;
    void Update() override;

    bool isSupported = true;
    // Affects GetCredentialState alone; the picker still offers these accounts.
    std::set<std::string> revokedIds;

private:
    // Callbacks with their arguments bound, run in the order in which they were added.
    std::vector<Action> answers;
};

class DesktopFacebookSignIn : public Object, public IFacebookSignIn
{
public:
    bool IsInitialized() const override { return isInitialized; }
    void Init(Action ended, std::function<void(bool)> gameShown) override;
    void ActivateApp() override { ++activationCount; }

    void LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                  std::function<void(bool)> ended) override;
    bool IsLoggedIn() const override { return account.has_value(); }
    // Gives an empty string while nobody is logged in.
    std::string CurrentUserId() const override { return account ? account->id : ""; }
    void GraphGet(const std::string& query, std::function<void(const JsonObject&)> answered) override;
    void LogOut() override { account.reset(); }

    /// So many initialisations fail before one succeeds.
    int initFailures = 0;
    /// A query that never gets its answer.
    std::string unansweredQuery;
    int activationCount = 0;

private:
    bool isInitialized = false;
    std::function<void(bool)> onGameShown;
    // Its presence is the whole login state; whether Init has succeeded plays no part in it.
    std::optional<SampleAccount> account;
};

class DesktopGoogleSignIn : public Object, public IGoogleSignIn
{
public:
    // The configuration is kept for reading back and does not change which accounts SignIn offers.
    void Configure(const GoogleSignInConfiguration& next) override { configuration = next; }
    /// Asks nothing while an account is signed in.
    void SignIn(std::function<void(const GoogleSignInResult&)> ended) override;
    void SignOut() override { signedIn.reset(); }

    GoogleSignInConfiguration configuration;
    // Holds the full result, so that a repeated SignIn can hand out the same one again.
    std::optional<GoogleSignInResult> signedIn;
};

}
