/*
 * Runs the dialogs that link a Facebook or Google sign-in to the player's account and unlink it
 * again. The selection dialog closes itself and opens the bind confirmation, which signs in, sends
 * "login" and then either stores the account data or first asks through the exists dialog. The
 * unbind confirmation sends "logout" with the stored user id. Both paths end in the result dialog,
 * which goes back a screen after a success. The confirmations keep the chosen service in bindType,
 * so Init or Open has to run before OnClickExecute.
 */
#include "App/ThirdPartyLogin/AccountBindModals.h"

#include "App/Common/Chrome/HeaderController.h"
#include "App/Common/UI/UI.h"
#include "Engine/Data/Strings.h"
#include "Vestra/CommonUI/Controller/ForemostCanvasController.h"
#include "Vestra/Settings/ClientSettings.h"
#include "Vestra/User/UserConfig.h"
#include "Vestra/User/UserIdentifier.h"
#include "Vestra/Utilities/DictExtension.h"

namespace App::ThirdPartyLogin
{

namespace
{

namespace UserConfig = Vestra::User::UserConfig;
using Result = AccountBindResultModalControl::Result;
using Vestra::Utilities::DictExtension::GetAsString;

/// The server writes these flags as JSON booleans, which `GetAsBool` does not read.
bool IsTrue(const JsonObject& answer, std::string_view key)
{
    // A missing key gives null here and is left to GetAsBool, like a value of another type.
    const Json* value = answer.if_contains(key);
    return value && value->is_bool() ? value->get_bool() : Vestra::Utilities::DictExtension::GetAsBool(answer, key);
}

// Holds text keys, not texts: ShowResult localizes the title and puts the service's name into the
// message when the dialog opens.
struct ResultTexts
{
    std::string_view title, message;
    bool restarts;
};

/// By `Result`.
constexpr ResultTexts ResultTable[] = {
    {"ACCOUNT_BIND_RESULT_SUCCESS", "ACCOUNT_BIND_RESULT_SUCCESS_MESSAGE", true},
    {"ACCOUNT_BIND_RESULT_FAILED", "ACCOUNT_BIND_RESULT_FAILED_MESSAGE", false},
    {"ACCOUNT_UNBIND_RESULT_SUCCESS", "ACCOUNT_UNBIND_RESULT_SUCCESS_MESSAGE", true},
    {"ACCOUNT_UNBIND_RESULT_FAILED", "ACCOUNT_UNBIND_RESULT_FAILED_MESSAGE", false},
};

}

std::string StoredEmail(BindType type)
{
    // Reads the Google address for any type but Facebook, while StoreEmail ignores types that are
    // neither.
    return type == BindType::Facebook ? UserConfig::GetFacebookUserEmail() : UserConfig::GetGoogleUserEmail();
}

void StoreEmail(BindType type, const std::string& email)
{
    if (type == BindType::Facebook)
        UserConfig::SetFacebookUserEmail(email);
    else if (type == BindType::Google)
        UserConfig::SetGoogleUserEmail(email);
}

std::string ShownPlayerName()
{
    const std::string name = UserConfig::GetPlayerName();
    return name.empty() ? LanguageManager::Instance().LocalizeText("ACCOUNT_BIND_INFO_NONE") : name;
}

std::string ShownEmail(const std::string& email)
{
    // With no relay domain set the test has to be skipped, since an empty string counts as part of
    // any address.
    const std::string& relayDomain = Vestra::Settings::Current().appleRelayMailDomain;
    if (!relayDomain.empty() && Strings::Contains(email, relayDomain))
        return LanguageManager::Instance().LocalizeText("ACCOUNT_BIND_TEXT_LINKED_APPLE_EMAIL");
    return email;
}

void AccountModal::ShowForemost()
{
    // The dialog moves to the foremost canvas and becomes its last child before it is shown, so it
    // comes after dialogs put there earlier.
    auto& foremost = Vestra::CommonUI::ForemostCanvasController::Instance();
    foremost.AddChild(Owner());
    Owner()->SetAsLastSibling();
    foremost.ShowModal(Ref<Modal>(this));
}

// Results

void AccountBindResultModalControl::Init(const std::string& titleText, const std::string& message, bool restarts)
{
    // Remembered until OK is tapped, when LoadTitleScene uses it up.
    restart = restarts;
    SetTitle(titleText);
    // The restart text is joined on without a separator, so any space or line break has to come
    // from the localized texts.
    messageText->SetText(restart ? message + languageManager->LocalizeText("ACCOUNT_BIND_RESULT_RESTART_MESSAGE")
                                 : message);
}

void AccountBindResultModalControl::ShowResult(Result result, BindType type)
{
    // The enum value is the row number: UnbindSuccess is 2 and picks the third row. A new Result
    // needs its row at the same place.
    const ResultTexts& texts = ResultTable[static_cast<std::size_t>(result)];
    Init(languageManager->LocalizeText(texts.title), languageManager->Format(texts.message, ServiceName(type)),
         texts.restarts);
    ShowForemost();
}

void AccountBindResultModalControl::LoadTitleScene()
{
    // Clearing the flag while reading it keeps a second OK tap from going back twice. After a
    // failure it is false and the player stays on the screen.
    if (std::exchange(restart, false))
        Resolve<HeaderController>().DefaultBack();
}

void AccountBindResultModalControl::OnClickOk()
{
    Close();
    LoadTitleScene();
}

// The sign-in of another account

void AccountBindExistsModalControl::Init(const std::string& titleText, const std::string& message,
                                         const std::string& playerInfo, const std::string& attention, Action onContinue,
                                         Action onCancel)
{
    SetTitle(titleText);
    messageText->SetText(message);
    playerInfoText->SetText(playerInfo);
    attentionText->SetText(attention);
    continueAction = std::move(onContinue);
    cancelAction = std::move(onCancel);
}

// Takes the action by value because the click handlers pass the very members that are emptied
// here. A reference would be empty by the time it is invoked.
void AccountBindExistsModalControl::Answer(Action action)
{
    // Both go, so a further tap while the dialog closes finds nothing left to run.
    continueAction = cancelAction = nullptr;
    Close();
    Invoke(action);
}

// The confirmations

void AccountConfirmModal::Init(BindType type, const std::string& playerName, const std::string& friendId)
{
    // Later steps depend on this: the id's key, the action's path and the service named in the
    // result.
    bindType = type;
    // The derived dialog supplies its keys here, which lets bind and unbind share this set-up.
    const Keys keys = TextKeys();
    SetTitle(languageManager->LocalizeText(keys.title));
    messageText->SetText(languageManager->Format(keys.message, ServiceName(type)));
    playerInfoText->SetText(languageManager->Format(keys.playerInfo, playerName, friendId));
    // ShownPlayerName returns this same text for an empty name, so the attention appears for a
    // player who has no name yet.
    attentionText->SetActive(playerName == languageManager->LocalizeText("ACCOUNT_BIND_INFO_NONE"));
}

void AccountConfirmModal::Open(BindType type)
{
    Init(type, ShownPlayerName(), UserConfig::GetFrinendSearchCode());
    ShowForemost();
}

void AccountConfirmModal::Send(std::string_view verb, const std::string& userId, JsonObject parameters,
                               std::function<void(const JsonObject&)> onAnswer)
{
    JsonObject data{{bindType == BindType::Facebook ? "fbid" : "googleid", userId}};
    data.insert(parameters.begin(), parameters.end());
    // The verb "login" gives "oauth/", the platform's name and "/login". The same string later
    // finds the answer in the response, so the lambda keeps its own copy.
    const std::string action = fmt::format("oauth/{}/{}", PlatformName(bindType), verb);
    SendDirectBatch(
        {{action, std::move(data)}},
        [action, onAnswer](const Response& response) { onAnswer(DataOf(response, action)); },
        Bind(this, &Modal::Close));
}

AccountConfirmModal::Keys AccountBindConfirmModalControl::TextKeys() const
{
    return {"ACCOUNT_BIND_LINK_CONFIRM_TITLE", "ACCOUNT_BIND_LINK_CONFIRM_MESSAGE",
            "ACCOUNT_BIND_LINK_CONFIRM_PLAYER_INFO"};
}

void AccountBindConfirmModalControl::OnClickExecute()
{
    // A sign-in that fails goes straight to the failure result, and no "login" is sent.
    Common::Account::SignIn(bindType, *this, Bind(this, &AccountBindConfirmModalControl::Login),
                            Bind(this, &AccountBindConfirmModalControl::ShowFailed));
}

void AccountBindConfirmModalControl::Login(const SignInProfile& profile)
{
    // The profile is bound into the callback because its user id and address are stored only after
    // the server has answered.
    Send("login", profile.userId,
         {{"uuid", Vestra::User::UserIdentifier::GetUUID()}, {"name", profile.name}, {"email", profile.email}},
         Bind(this, &AccountBindConfirmModalControl::OnLoginAnswered, profile));
}

void AccountBindConfirmModalControl::OnLoginAnswered(const SignInProfile& profile, const JsonObject& answer)
{
    const std::string uuid = GetAsString(answer, "uuid");
    // Without an identity there is no other account to offer either: storing it reports the failure.
    if (IsTrue(answer, "valid") || uuid.empty())
    {
        StoreAccountData(uuid, profile);
        return;
    }

    // Reached when the answer is not valid but names a uuid. Continuing adopts that uuid through
    // the same StoreAccountData as a plain bind; cancelling counts as a failed bind.
    existsModal->Init(languageManager->LocalizeText("ACCOUNT_BIND_LINK_EXISTS_TITLE"),
                      languageManager->LocalizeText("ACCOUNT_BIND_LINK_EXISTS_MESSAGE"),
                      languageManager->Format("ACCOUNT_BIND_LINK_EXISTS_PLAYER_INFO", ShownEmail(profile.email)),
                      languageManager->LocalizeText("ACCOUNT_BIND_LINK_EXISTS_ATTENTION"),
                      Bind(this, &AccountBindConfirmModalControl::StoreAccountData, uuid, profile),
                      Bind(this, &AccountBindConfirmModalControl::ShowFailed));
    existsModal->ShowForemost();
}

void AccountBindConfirmModalControl::StoreAccountData(const std::string& uuid, const SignInProfile& profile)
{
    // Comes before any write, so a refused identity leaves the stored bind type, user id and
    // address as they were.
    if (!Common::Account::AdoptIdentity(uuid))
    {
        ShowFailed();
        return;
    }

    // The number itself is stored, so changing the enum's values would change the meaning of
    // settings already saved.
    UserConfig::SetAccountBindType(static_cast<int>(bindType));
    std::string email = profile.email;
    if (bindType == BindType::Google)
        UserConfig::SetGoogleUserId(profile.userId);
    else
    {
        UserConfig::SetFacebookUserId(profile.userId);
        // A Facebook sign-in may come without an address. A text made of two localized parts is
        // stored instead, so a stored "email" can be a label.
        if (email.empty())
        {
            email = languageManager->LocalizeText("ACCOUNT_BIND_TEXT_LINKED_PHONE") +
                    languageManager->LocalizeText("ACCOUNT_BIND_FACEBOOK_TITLE");
        }
    }
    StoreEmail(bindType, email);
    resultModal->ShowResult(Result::BindSuccess, bindType);
}

void AccountBindConfirmModalControl::ShowFailed()
{
    // Serves a failed sign-in, a cancelled exists dialog and a refused identity alike.
    resultModal->ShowResult(Result::BindFailed, bindType);
}

AccountConfirmModal::Keys AccountUnbindConfirmModalControl::TextKeys() const
{
    return {"ACCOUNT_BIND_UNLINK_CONFIRM_TITLE", "ACCOUNT_BIND_UNLINK_CONFIRM_MESSAGE",
            "ACCOUNT_BIND_UNLINK_CONFIRM_PLAYER_INFO"};
}

void AccountUnbindConfirmModalControl::OnClickExecute()
{
    // Unbinding needs no new sign-in: the user id saved at the bind identifies the link.
    Send("logout", bindType == BindType::Facebook ? UserConfig::GetFacebookUserId() : UserConfig::GetGoogleUserId(), {},
         Bind(this, &AccountUnbindConfirmModalControl::OnLogoutAnswered));
}

void AccountUnbindConfirmModalControl::OnLogoutAnswered(const JsonObject& answer)
{
    const bool isUnbound = IsTrue(answer, "logout");
    // The address is overwritten with the "not linked" text rather than emptied. After a failed
    // logout it stays as it was.
    if (isUnbound)
        StoreEmail(bindType, languageManager->LocalizeText("ACCOUNT_BIND_TEXT_NOT_LINK"));
    resultModal->ShowResult(isUnbound ? Result::UnbindSuccess : Result::UnbindFailed, bindType);
}

void AccountBindSelectModalControl::AccountBindConfirm(BindType type)
{
    Close();
    confirmModal->Open(type);
}

}
