/*
 * Loads the account's binding state from the server, keeps it in UserConfig, and fills the rows
 * for Facebook and Google from there. Initialize sends one batch and waits until StoreStatus has
 * written the answer and set `isDone`; only then may ShowAccount read it. A single stored bind
 * type decides every row, so at most one service appears as linked.
 */
#include "App/ThirdPartyLogin/AccountBindControl.h"

#include "App/Common/Chrome/HeaderController.h"
#include "App/Common/UI/UI.h"
#include "Vestra/CommonUI/Controller/ForemostCanvasController.h"
#include "Vestra/SceneManager/AppSceneManager.h"
#include "Vestra/User/UserConfig.h"
#include "Vestra/User/UserIdentifier.h"
#include "Vestra/Utilities/DictExtension.h"

namespace App::ThirdPartyLogin
{

namespace
{

namespace UserConfig = Vestra::User::UserConfig;
using LinkStatus = AccountBindControl::LinkStatus;
using Vestra::CommonUI::ForemostCanvasController;

BindType StoredBindType()
{
    // The server's number is cast directly, so the values of BindType must keep matching it.
    return static_cast<BindType>(UserConfig::GetAccountBindType());
}

// If Google is bound, Google gives Linked and Facebook gives AnotherLinked; if nothing is bound,
// both give Unlinked.
LinkStatus LinkStatusOf(BindType type)
{
    const BindType bound = StoredBindType();
    if (bound == BindType::None)
        return LinkStatus::Unlinked;
    return bound == type ? LinkStatus::Linked : LinkStatus::AnotherLinked;
}

}

Routine AccountBindControl::Initialize()
{
    co_await appSceneManager->UnloadScenes();
    // The dialogs move onto it, and go when it goes with this scene.
    ForemostCanvasController::Initialize();

    SendDirectBatch(
        {{"user/statusmin"}, {"oauth/status", JsonObject{{"uuid", Vestra::User::UserIdentifier::GetUUID()}}}},
        Bind(this, &AccountBindControl::StoreStatus));
    // The batch answers through a callback, so the routine waits here for the flag that
    // StoreStatus sets.
    co_await Until([this] { return isDone; });
    // Checked before ShowAccount, which uses these references; if one is missing, the routine ends
    // before the header and the fade-in.
    if (!IsLayoutComplete())
        co_return;

    ShowAccount();
    commonUIManager->ShowHeader();
    Resolve<HeaderController>().SetUpHeaderUI(languageManager->LocalizeText("CONFIG_HELP_MENU_TITLE_BIND_ACCOUNT"),
                                              {.menuButton = false});
    co_await commonUIManager->FadeInAndWait();
    commonUIManager->InputOK();
}

bool AccountBindControl::IsLayoutComplete() const
{
    return friendSearchCodeText && google.bindButton && facebook.bindButton && apple.bindButton && bindConfirmModal &&
           attentionText;
}

void AccountBindControl::StoreStatus(const Response& response)
{
    using namespace Vestra::Utilities::DictExtension;

    dataContainer = {.userApiResponse = response, .serverTime = response.Timestamp()};
    UserConfig::SetPlayerName(GetAsString(DataOf(response, "user/statusmin"), "nickname"));
    const JsonObject oauthStatus = DataOf(response, "oauth/status");
    // Must be stored before the next line, which reads it back to file the email under the right
    // service.
    UserConfig::SetAccountBindType(GetAsInt(oauthStatus, "status"));
    StoreEmail(StoredBindType(), GetAsString(oauthStatus, "email"));
    // Set last, because it lets Initialize go on to read the values stored above.
    isDone = true;
}

void AccountBindControl::ShowAccount()
{
    descriptionText->SetText(languageManager->LocalizeText(
        StoredBindType() == BindType::None ? "ACCOUNT_BIND_DESCRIPTION1" : "ACCOUNT_BIND_DESCRIPTION2"));
    SetUpRow(facebook, BindType::Facebook, LinkStatusOf(BindType::Facebook));
    SetUpRow(google, BindType::Google, LinkStatusOf(BindType::Google));
    // The Apple row is part of the layout but is hidden here and never set up.
    appleRow->SetActive(false);

    nicknameText->SetText(languageManager->LocalizeText("ACCOUNT_BIND_INFO_NICK_NAME_TEXT") + ShownPlayerName());
    // The warning shows only while the player has no name.
    attentionText->SetActive(UserConfig::GetPlayerName().empty());
    // The localized "none" text is passed as the fallback for the search code.
    friendSearchCodeText->SetText(
        languageManager->LocalizeText("ACCOUNT_BIND_INFO_FRIENT_ID_TEXT") +
        UserConfig::GetFrinendSearchCode(languageManager->LocalizeText("ACCOUNT_BIND_INFO_NONE")));
}

void AccountBindControl::SetUpRow(const Common::Account::ServiceRow& row, BindType type, LinkStatus linkStatus)
{
    // While another service is bound, this one cannot be bound as well, so its button goes away.
    row.bindButton->SetActive(linkStatus != LinkStatus::AnotherLinked);
    switch (linkStatus)
    {
    case LinkStatus::Unlinked:
        row.emailText->SetText(languageManager->LocalizeText("ACCOUNT_BIND_TEXT_NOT_LINK"));
        row.bindButton->onClick.Set(Bind(bindConfirmModal, &AccountConfirmModal::Open, type));
        break;
    case LinkStatus::Linked:
        // A linked account without an email gets the phone text instead of an empty line.
        row.emailText->SetText(StoredEmail(type).empty()
                                   ? languageManager->LocalizeText("ACCOUNT_BIND_TEXT_LINKED_PHONE")
                                   : StoredEmail(type));
        row.bindButton->SetText(languageManager->LocalizeText("ACCOUNT_BIND_UNLINK_BUTTON"));
        // The same button now opens the unbind dialog; Set is given a different target than in the
        // unlinked case.
        row.bindButton->onClick.Set(Bind(unbindConfirmModal, &AccountConfirmModal::Open, type));
        break;
    case LinkStatus::AnotherLinked:
        // No click action is needed here, since the button is hidden.
        row.emailText->SetText(languageManager->LocalizeText("ACCOUNT_BIND_TEXT_LINKED"));
        break;
    }
}

void AccountBindControl::OnClickBackToTitle()
{
    Resolve<HeaderController>().DefaultBack();
}

}
