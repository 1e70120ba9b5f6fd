/*
 * Signs players in with sample accounts picked from a sheet, on behalf of three services that
 * report back in different ways. PickAccount shows the sheet and turns the chosen button into a
 * Pick, which the services translate into their own result types. Apple answers wait in a queue
 * until Update runs, while the Facebook and Google classes call back from the picker or through a
 * call posted to the runtime. Those two also remember the chosen account as their signed-in state;
 * the Apple class remembers none.
 */
#include "Platform/Desktop/DesktopSignIn.h"

#include "Engine/Core/Runtime.h"
#include "Engine/Data/Strings.h"
#include "Platform/Desktop/SystemSheets.h"

namespace Platform::Desktop
{

namespace
{

// Has three outcomes: an account, a failure, or neither of them, which stands for a cancelled
// sheet.
struct Pick
{
    std::optional<SampleAccount> account;
    bool isFailure = false;
};

std::vector<SampleAccount> AccountsOf(const std::string& service)
{
    // "Apple" gives the ids "apple-sample-1" to "apple-sample-3". They come out the same on each
    // call, which lets GetCredentialState recognise an id that an earlier Login handed out.
    const std::string prefix = Strings::ToLower(service) + "-sample-";
    return {{prefix + "1", "小晴", "林", "xiaoqing@example.com"},
            {prefix + "2", "雨彤", "陳", "yutong@example.com"},
            {prefix + "3", "若海", "許", std::nullopt}};
}

std::string ChoiceOf(std::size_t index)
{
    // The names count from one, so index 0 becomes "Account1".
    return fmt::format("Account{}", index + 1);
}

void PickAccount(const std::string& service, std::function<void(const Pick&)> picked)
{
    const std::vector<SampleAccount> accounts = AccountsOf(service);
    Sheet sheet{.name = "SignInPicker",
                .source = "沙盒登入",
                .title = fmt::format("使用 {} 登入", service),
                .message = "請選擇一個示範帳號。"};
    for (std::size_t i = 0; i < accounts.size(); ++i)
        sheet.choices.push_back(
            {ChoiceOf(i), accounts[i].DisplayName() + "　" + accounts[i].email.value_or("（無電子郵件）")});
    sheet.choices.push_back({"FailSignIn", "模擬登入失敗"});
    sheet.choices.push_back({"CancelSignIn", "取消", SheetChoice::Style::Cancel});

    // The accounts are captured by value, because the answer can arrive after this function has
    // returned.
    Service<SystemSheets>().Show(std::move(sheet), [accounts, picked = std::move(picked)](const std::string& choice) {
        // "CancelSignIn" matches neither this test nor an account name, so it leaves the Pick
        // empty.
        Pick pick{.isFailure = choice == "FailSignIn"};
        for (std::size_t i = 0; i < accounts.size(); ++i)
        {
            if (choice == ChoiceOf(i))
                pick.account = accounts[i];
        }
        picked(pick);
    });
}

AppleCredential CredentialOf(const SampleAccount& account, int options)
{
    // A field that was not asked for keeps its default. With the third account the e-mail stays
    // absent even when it was asked for.
    AppleCredential credential{.user = account.id};
    if (options & IAppleSignIn::IncludeFullName)
        credential.fullName = {account.givenName, account.familyName};
    if (options & IAppleSignIn::IncludeEmail)
        credential.email = account.email;
    return credential;
}

GoogleSignInResult GoogleResultOf(const Pick& pick)
{
    using Outcome = GoogleSignInResult::Outcome;
    // The failure has to be tested first: a failed pick carries no account either and would
    // otherwise be reported as cancelled.
    if (pick.isFailure)
        return {.outcome = Outcome::Faulted, .statusCode = 7, .error = "The sandbox was asked to fail."};
    if (!pick.account)
        return {.outcome = Outcome::Canceled};
    return {.outcome = Outcome::Completed,
            .userId = pick.account->id,
            .displayName = pick.account->DisplayName(),
            .email = pick.account->email.value_or("")};
}

}

void DesktopAppleSignIn::Login(int options, std::function<void(const AppleCredential&)> succeeded, Failed failed)
{
    // Neither callback runs here. Each is queued with its argument already bound, and Update calls
    // it later.
    const auto picked = [this, options, succeeded, failed](const Pick& pick) {
        if (pick.account)
            answers.push_back(std::bind_front(succeeded, CredentialOf(*pick.account, options)));
        else
            answers.push_back(
                std::bind_front(failed, AppleError{pick.isFailure ? "Failed" : "Canceled", "No account was chosen."}));
    };
    PickAccount("Apple", Guard(this, picked));
}

void DesktopAppleSignIn::GetCredentialState(const std::string& userId,
                                            std::function<void(AppleCredentialState)> answered, Failed /*failed*/)
{
    // Revocation takes precedence: "apple-sample-2" is Authorized until it is put into revokedIds,
    // then Revoked. An id that is in neither place is NotFound.
    auto state = AppleCredentialState::NotFound;
    if (revokedIds.contains(userId))
        state = AppleCredentialState::Revoked;
    else if (std::ranges::count(AccountsOf("Apple"), userId, &SampleAccount::id) > 0)
        state = AppleCredentialState::Authorized;
    answers.push_back(std::bind_front(std::move(answered), state));
}

void DesktopAppleSignIn::Update()
{
    // The queue is emptied before the first callback runs. A callback that calls Login or
    // GetCredentialState therefore adds to a fresh queue instead of the one being walked, and its
    // answer waits for the next Update.
    for (const Action& answer : std::exchange(answers, {}))
        answer();
}

void DesktopFacebookSignIn::Init(Action ended, std::function<void(bool)> gameShown)
{
    onGameShown = std::move(gameShown);
    Runtime::Current().Post(Guard(this, [this, ended] {
        // With initFailures at 2, the first two calls fail and count it down to 1 and 0, and the
        // third succeeds. The callback runs either way and carries no result, so the caller has to
        // ask IsInitialized.
        isInitialized = initFailures == 0;
        if (!isInitialized)
            --initFailures;
        Invoke(ended);
    }));
}

void DesktopFacebookSignIn::LogInWithReadPermissions(const std::vector<std::string>& /*permissions*/,
                                                     std::function<void(bool)> ended)
{
    // The game is told that it is hidden before the sheet opens and that it is back before the
    // login result arrives.
    Invoke(onGameShown, false);
    const auto picked = [this, ended](const Pick& pick) {
        // A cancelled or failed pick overwrites the account too, so it also ends an earlier login.
        account = pick.account;
        Invoke(onGameShown, true);
        Invoke(ended, account.has_value());
    };
    PickAccount("Facebook", Guard(this, picked));
}

void DesktopFacebookSignIn::GraphGet(const std::string& query, std::function<void(const JsonObject&)> answered)
{
    if (query == unansweredQuery)
        return;
    // The query is matched by its ending alone. A value that is not there is left out rather than
    // set to null, so asking for "=email" with the third account gives an empty object.
    JsonObject result;
    if (account && query.ends_with("=name"))
        result["name"] = account->DisplayName();
    if (account && account->email && query.ends_with("=email"))
        result["email"] = *account->email;
    Runtime::Current().Post(std::bind_front(std::move(answered), std::move(result)));
}

void DesktopGoogleSignIn::SignIn(std::function<void(const GoogleSignInResult&)> ended)
{
    if (signedIn)
        return Runtime::Current().Post(std::bind_front(std::move(ended), *signedIn));

    const auto picked = [this, ended](const Pick& pick) {
        const GoogleSignInResult result = GoogleResultOf(pick);
        // Just a successful pick is kept. After a cancelled or failed one, the next SignIn shows
        // the sheet again.
        if (pick.account)
            signedIn = result;
        Invoke(ended, result);
    };
    PickAccount("Google", Guard(this, picked));
}

}
