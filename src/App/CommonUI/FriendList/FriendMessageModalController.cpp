/*
 * Runs the dialog in which a player writes a message to a friend, from opening it to reporting the
 * outcome. `Show` stores the recipient and draft and opens the modal, `OnMessageSendButton` checks
 * the length, and `Send` makes the request. A refusal, whether from the length check or the
 * server, closes the modal, shows the reason and then calls `Show` again with the typed text.
 * `currentStatus` ties the steps together: the send button works only in `Input`, which `Show`
 * alone sets.
 */
#include "App/CommonUI/FriendList/FriendMessageModalController.h"

#include "App/Common/Api/Request/SocialRequests.h"
#include "App/Common/UI/Modal/TextModalController.h"
#include "App/Common/UI/UI.h"
#include "App/CommonUI/FriendList/FriendMessageValidator.h"
#include "Engine/UI/InputField.h"
#include "Vestra/Utilities/UnicodeUtil.h"

namespace App::CommonUI::FriendList
{

// Codes are compared as whole strings, leading zero included. "0203" gives the NG word message and
// "0328" the mutual one; a code in neither table gives the general send message.
const char* FriendMessageModalController::ErrorMessageKey(std::string_view status)
{
    constexpr std::string_view NgWords[] = {"0201", "0202", "0203", "0204", "0205", "0207", "0208"};
    constexpr std::string_view NotMutual[] = {"0301", "0328"};
    if (std::ranges::find(NgWords, status) != std::end(NgWords))
        return LocalizeKey::ErrorMessageNgWord;
    if (std::ranges::find(NotMutual, status) != std::end(NotMutual))
        return LocalizeKey::ErrorMessageMutual;
    return LocalizeKey::ErrorMessageSend;
}

void FriendMessageModalController::Show(std::string friendSearchCode, std::string name, TexturePtr avatarTexture,
                                        std::string introduction, std::optional<std::string> messageText)
{
    // These are kept because `ShowRefusal` reopens the dialog from them. It passes the members
    // themselves, which works because the parameters are taken by value: each is copied before the
    // member is overwritten.
    searchCd = std::move(friendSearchCode);
    nickName = std::move(name);
    avaterTexture = std::move(avatarTexture);
    profile = std::move(introduction);
    message = messageText.value_or("");

    commonModalController->SetupBegin(ButtonLayout::TwoN1P1, languageManager->LocalizeText(LocalizeKey::Title));
    commonModalController->SetupNegativeButton(ButtonPos::Left,
                                               languageManager->LocalizeText(LocalizeKey::CancelButton));
    commonModalController->SetupPositiveButton(ButtonPos::Right, languageManager->LocalizeText(LocalizeKey::OkButton),
                                               Bind(this, &FriendMessageModalController::OnMessageSendButton));
    // The content exists only from here on, so the texts, picture and input handler have to be set
    // after this call, and again on each opening.
    instantiatedContent = commonModalController->SetupViewContent(ModalSize::Middle, baseContentObject);
    instantiatedContent->avatarImage->SetTexture(avaterTexture);
    instantiatedContent->nickname->SetText(nickName);
    instantiatedContent->profile->SetText(profile);
    const Ref<InputField> input = instantiatedContent->inputMessage;
    // Set before the handler is added, so putting back a draft does not run it.
    input->SetText(message);
    // The text is rewritten only if it contains a plain space. Without that test, setting the text
    // from within its own change handler could set the handler off again and again.
    input->valueChanged.Add(Guard(this, [input](const std::string& value) {
        if (value.find(' ') != std::string::npos)
            input->SetText(Vestra::Utilities::UnicodeUtil::ReplaceSpToNbsp(value));
    }));
    commonModalController->Show();
    // Also ends the `Error` state left by a refusal, so that the reopened dialog can send again.
    currentStatus = Status::Input;
}

// Shows the mutual error on its own: the dialog is not opened or closed, and `currentStatus` stays
// as it is.
void FriendMessageModalController::ShowMutualError()
{
    textModal->ShowMessage(ModalSize::Small, languageManager->LocalizeText(LocalizeKey::ErrorTitle),
                           languageManager->LocalizeText(LocalizeKey::ErrorMessageMutual));
}

void FriendMessageModalController::OnMessageSendButton()
{
    // Drops a second tap while a message is being sent or the modal is closing after a refusal.
    if (currentStatus != Status::Input)
        return;
    currentStatus = Status::Send;
    // Input stays off through the request and the closing of the modal; `ShowRefusal` and
    // `ShowComplete` turn it on again just before their message appears.
    commonUIManager->InputNG();
    // Copied out now, because a refusal closes the modal that holds the field and needs the text
    // afterwards.
    const std::string text = instantiatedContent->inputMessage->GetText();
    try
    {
        FriendMessageValidator::ValidLength(text);
    }
    catch (const FriendMessageExceptionShortMessageLength&)
    {
        return ShowRefusal(LocalizeKey::ErrorMessageShort, text);
    }
    catch (const FriendMessageExceptionOverMessageLength&)
    {
        return ShowRefusal(LocalizeKey::ErrorMessageOver, text);
    }
    StartRoutine(Send(text));
}

// The text is taken by value so that the coroutine has its own copy while it waits; the caller's
// local is gone by then.
Routine FriendMessageModalController::Send(std::string text)
{
    Api::FriendMessageSendRequest request;
    co_await request.Request(searchCd, text);
    // The completion message waits for the modal to finish closing. A recoverable error goes back
    // to the draft by way of `ShowRefusal`.
    if (request.IsSucceeded())
        commonModalController->Close(Guard(this, [this] { ShowComplete(); }));
    else if (request.IsRecoverable())
        ShowRefusal(ErrorMessageKey(request.RecoverableError().status), text);
    else
    {
        // With any other failure the modal is not closed and no message is shown here; the status
        // keeps the send button from acting while the screen fades out.
        currentStatus = Status::Error;
        commonUIManager->FadeOut();
    }
}

void FriendMessageModalController::ShowRefusal(const char* messageKey, std::string text)
{
    currentStatus = Status::Error;
    // The steps are chained by callbacks: the modal closes, input returns, the message shows, and
    // closing that reopens the dialog. Both callbacks hold their own copy of the text, but
    // `messageKey` is kept as a bare pointer, so it must point to a string that outlives the
    // closing.
    commonModalController->Close(Guard(this, [this, messageKey, text] {
        commonUIManager->InputOK();
        textModal->ShowMessage(ModalSize::Small, languageManager->LocalizeText(LocalizeKey::ErrorTitle),
                               languageManager->LocalizeText(messageKey),
                               Guard(this, [this, text] { Show(searchCd, nickName, avaterTexture, profile, text); }));
    }));
}

void FriendMessageModalController::ShowComplete()
{
    // Runs once the modal has closed. No callback follows the message, so the dialog stays shut
    // until `Show` is called anew.
    currentStatus = Status::SendEnd;
    commonUIManager->InputOK();
    textModal->ShowMessage(ModalSize::Small, languageManager->LocalizeText(LocalizeKey::EndTitle),
                           languageManager->LocalizeText(LocalizeKey::EndMessage));
}

}
