#pragma once

#include "App/Common/Account/SignIn.h"
#include "App/Common/Framework/Framework.h"
#include "App/ThirdPartyLogin/DirectBatch.h"
#include "Vestra/CommonUI/Modal.h"

namespace App::ThirdPartyLogin
{

/// Only Facebook and Google are offered here.
using BindType = Common::Account::BindingType;

/// What the framework's settings remember of a bound sign-in.
std::string StoredEmail(BindType type);
void StoreEmail(BindType type, const std::string& email);
/// The stored name, or the text that says there is none.
std::string ShownPlayerName();
/// The exists dialog's way of showing a sign-in's address.
std::string ShownEmail(const std::string& email);

/// A simple dialog on the foremost canvas, with the texts that all of these share.
class AccountModal : public Vestra::CommonUI::Modal
{
public:
    void ShowForemost();

    Ref<CommonText> messageText;
    Ref<CommonText> playerInfoText;
    Ref<CommonText> attentionText;

protected:
    Inject<LanguageManager> languageManager;
};

class AccountBindResultModalControl : public AccountModal
{
public:
    enum class Result
    {
        BindSuccess,
        BindFailed,
        UnbindSuccess,
        UnbindFailed
    };

    void Init(const std::string& titleText, const std::string& message, bool restarts);
    void ShowResult(Result result, BindType type);
    /// After a success, reopens the screen before this one.
    void LoadTitleScene();
    void OnClickOk();

private:
    bool restart = false;
};

/// Warns that the sign-in belongs to another account.
class AccountBindExistsModalControl : public AccountModal
{
public:
    void Init(const std::string& titleText, const std::string& message, const std::string& playerInfo,
              const std::string& attention, Action onContinue, Action onCancel);
    void OnClickContinue() { Answer(continueAction); }
    void OnClickCancel() { Answer(cancelAction); }

private:
    void Answer(Action action);

    Action continueAction;
    Action cancelAction;
};

/// Asks before a bind or an unbind.
class AccountConfirmModal : public AccountModal
{
public:
    void Init(BindType type, const std::string& playerName, const std::string& friendId);
    /// With the stored name and friend search code.
    void Open(BindType type);
    virtual void OnClickExecute() = 0;

    Ref<AccountBindResultModalControl> resultModal;

protected:
    struct Keys
    {
        std::string_view title, message, playerInfo;
    };

    virtual Keys TextKeys() const = 0;
    /// Sends the service's action of that name, and closes the dialog when the batch is over.
    void Send(std::string_view verb, const std::string& userId, JsonObject parameters,
              std::function<void(const JsonObject&)> onAnswer);

    BindType bindType = BindType::None;
};

class AccountBindConfirmModalControl : public AccountConfirmModal
{
public:
    void OnClickExecute() override;

    Ref<AccountBindExistsModalControl> existsModal;

private:
    using SignInProfile = Common::Account::SignInProfile;

    Keys TextKeys() const override;
    void Login(const SignInProfile& profile);
    void OnLoginAnswered(const SignInProfile& profile, const JsonObject& answer);
    void StoreAccountData(const std::string& uuid, const SignInProfile& profile);
    void ShowFailed();
};

class AccountUnbindConfirmModalControl : public AccountConfirmModal
{
public:
    void OnClickExecute() override;

private:
    Keys TextKeys() const override;
    void OnLogoutAnswered(const JsonObject& answer);
};

/// Offers the two services. The screen whose layout holds it shows it.
class AccountBindSelectModalControl : public AccountModal
{
public:
    void AccountBindConfirm(BindType type);

    Ref<AccountBindConfirmModalControl> confirmModal;
};

}
