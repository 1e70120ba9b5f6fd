/*
 * Runs the dialogs for one favourite slot: menu, confirmation, completion and name entry. The menu
 * closes before the confirmation opens; the confirmation sends the save or delete request, or
 * hands the wearing to its caller, and on success closes and opens the completion. Closing the
 * completion runs the onComplete action that was passed along from the menu. Going back or
 * cancelling hands the slot's info to a callback instead. Each SetupToShow fills its dialog and
 * stores or captures what the button handlers need later, so it has to come before them.
 */
#include "App/Avatar/Favorite/AvatarFavoriteModals.h"

#include "App/Avatar/AvatarCaptureController.h"
#include "App/Common/Api/Request/AvatarRequests.h"
#include "App/Common/UI/UI.h"
#include "App/CommonUI/Widgets/Switches.h"
#include "Engine/UI/InputField.h"

namespace App::Avatar
{

namespace
{

using ConfirmStatus = AvatarFavoriteMenuConfirmModalController::MenuStatus;

/// The slot's picture, or the working one; the template's stays when there is no file.
void ShowImage(const Ref<RawImage>& image, const AvatarFavoriteInfo& info, bool isWorkingImage)
{
    // The working picture is found by a fixed name, a slot's own by its favourite id.
    const TexturePtr texture = isWorkingImage
                                   ? AvatarCaptureController::LoadFavoriteImage(AvatarCaptureController::TEMP_TEX_NAME)
                                   : AvatarCaptureController::LoadFavoriteImage(info.FavoriteId);
    if (texture)
        image->SetTexture(texture);
}

}

// The slot menu

void AvatarFavoriteMenuModalController::SetupToShow(const AvatarFavoriteInfo& info, InfoAction onNameEdit,
                                                    Action onComplete, InfoAction onBack, WearAction onWear)
{
    commonModalController->SetupBegin(ButtonLayout::None, "", {.showCloseButton = true});
    const auto content = commonModalController->SetupViewContent(ModalSize::Middle, baseContentObject);
    // The enum value doubles as the index of the switch's child: a new slot shows face 0, a filled
    // one face 1.
    content->menuStatusToggle->SetIndex(static_cast<int>(info.IsNew ? MenuStatus::Save : MenuStatus::Edit));
    content->FavoriteNameText->SetText(info.FavoriteName);
    // Makes the click action for one status. The confirmation is set up in the callback of Close,
    // so it appears once the menu is closed. Everything is captured by value because the click
    // comes long after this method and its reference argument are gone.
    const auto confirm = [this, info, onComplete, onBack, onWear](ConfirmStatus status) {
        return Guard(this, [this, status, info, onComplete, onBack, onWear] {
            Close(Guard(this, [this, status, info, onComplete, onBack, onWear] {
                confirmModal->SetupToShow(status, info, onComplete, onBack, onWear);
            }));
        });
    };
    content->NameEditButton->onClick.Set(
        Guard(this, [this, info, onNameEdit] { Close([info, onNameEdit] { onNameEdit(info); }); }));
    // Only the first entry spells out std::pair; the list's element type is deduced from it, which
    // lets the others be plain braces. Wearing goes by the status Change.
    for (const auto& [button, status] : {std::pair{content->SaveButton, ConfirmStatus::Save},
                                         {content->OverWriteSaveButton, ConfirmStatus::OverWrite},
                                         {content->WearButton, ConfirmStatus::Change},
                                         {content->DeleteButton, ConfirmStatus::Delete}})
    {
        button->onClick.Set(confirm(status));
    }
    commonModalController->Show();
}

void AvatarFavoriteMenuModalController::Close(Action onClosed)
{
    commonModalController->Close(std::move(onClosed));
}

// Confirmation

AvatarFavoriteMenuConfirmModalController::Texts AvatarFavoriteMenuConfirmModalController::TextsOf(MenuStatus status)
{
    // Saving and overwriting show the working picture, since that is what will be stored; wearing
    // and deleting show the one the slot already has.
    switch (status)
    {
    case MenuStatus::Change:
        return {"AVATAR_FAVORITE_MENU_CONFIRM_MODAL_TITLE_WEAR", "AVATAR_FAVORITE_MENU_CONFIRM_MODAL_MESSAGE_WEAR",
                "AVATAR_FAVORITE_MENU_CONFIRM_MODAL_POSITIVE_BUTTON_WEAR", false};
    case MenuStatus::Save:
        return {"AVATAR_FAVORITE_MENU_CONFIRM_MODAL_TITLE_SAVE", "AVATAR_FAVORITE_MENU_CONFIRM_MODAL_MESSAGE_SAVE",
                "AVATAR_FAVORITE_MENU_CONFIRM_MODAL_POSITIVE_BUTTON_SAVE", true};
    case MenuStatus::Delete:
        return {"AVATAR_FAVORITE_MENU_CONFIRM_MODAL_TITLE_DELETE", "AVATAR_FAVORITE_MENU_CONFIRM_MODAL_MESSAGE_DELETE",
                "AVATAR_FAVORITE_MENU_CONFIRM_MODAL_POSITIVE_BUTTON_DELETE", false};
    case MenuStatus::OverWrite: break;
    }
    // Overwriting borrows the title and button of saving and differs in the message alone.
    return {"AVATAR_FAVORITE_MENU_CONFIRM_MODAL_TITLE_SAVE", "AVATAR_FAVORITE_MENU_CONFIRM_MODAL_MESSAGE_OVERWRITE",
            "AVATAR_FAVORITE_MENU_CONFIRM_MODAL_POSITIVE_BUTTON_SAVE", true};
}

void AvatarFavoriteMenuConfirmModalController::SetupToShow(MenuStatus status, const AvatarFavoriteInfo& info,
                                                           Action onComplete, InfoAction onBack, WearAction onWear)
{
    // OnOkButton runs later without arguments, so it finds the status, slot and actions in these
    // members. onBack is not among them: the negative button's closure carries it.
    menuStatus = status;
    avatarFavoriteInfo = info;
    completeAction = std::move(onComplete);
    changeAvatarAction = std::move(onWear);
    const Texts texts = TextsOf(status);
    commonModalController->SetupBegin(ButtonLayout::TwoN1P1, languageManager->LocalizeText(texts.title));
    commonModalController->SetupPositiveButton(ButtonPos::Right, languageManager->LocalizeText(texts.positiveButton),
                                               Bind(this, &AvatarFavoriteMenuConfirmModalController::OnOkButton));
    commonModalController->SetupNegativeButton(
        ButtonPos::Left, languageManager->LocalizeText("AVATAR_FAVORITE_BACK_BUTTON"),
        Guard(this, [this, info, onBack] { Close([info, onBack] { onBack(info); }); }));
    const auto content = commonModalController->SetupViewContent(ModalSize::Middle, baseContentObject);
    // The message text takes the slot's name as its format argument.
    content->MessageText->SetText(languageManager->Format(texts.message, info.FavoriteName));
    ShowImage(content->FavoriteImage, info, texts.isWorkingImage);
    commonModalController->Show();
}

void AvatarFavoriteMenuConfirmModalController::OnOkButton()
{
    // Empty until SetupToShow has run, in which case there is no slot to act on.
    if (!avatarFavoriteInfo)
        return;
    // InputNG comes before the work starts; the failure branches of the requests answer it with
    // InputOK.
    commonUIManager->InputNG();
    switch (menuStatus)
    {
    case MenuStatus::Change:
        // The wearing itself belongs to the supplied action, which gets the slot number and a
        // callback. The dialog stays open until that callback runs, so an action that fails simply
        // does not call it.
        changeAvatarAction(avatarFavoriteInfo->FavoriteNo,
                           Guard(this, [this] { CloseAndComplete(MenuStatus::Change); }));
        break;
    case MenuStatus::Save:
    // Both statuses send the same request for the slot number. The routine takes its own copy of
    // the info, so a later SetupToShow cannot change the slot it works on.
    case MenuStatus::OverWrite: StartRoutine(FavoriteSaveApi(*avatarFavoriteInfo)); break;
    case MenuStatus::Delete: StartRoutine(FavoriteDeleteApi(*avatarFavoriteInfo)); break;
    }
}

void AvatarFavoriteMenuConfirmModalController::CloseAndComplete(MenuStatus shown)
{
    // Copied now so that the completion shows the slot this action was about, whatever the member
    // holds by the time the dialog has closed.
    const AvatarFavoriteInfo info = *avatarFavoriteInfo;
    Close(Guard(this, [this, shown, info] { completeModal->SetupToShow(shown, info, completeAction); }));
}

Routine AvatarFavoriteMenuConfirmModalController::FavoriteSaveApi(AvatarFavoriteInfo info)
{
    Api::AvatarFavoriteSaveRequest request;
    co_await request.Request(info.FavoriteNo);
    if (!request.IsSucceeded())
    {
        // The error notice takes over; the dialog stays.
        commonUIManager->InputOK();
        co_return;
    }
    // An empty slot arrives with FavoriteId 0, so the id for the picture is looked up by slot
    // number in the list as it stands after the save. This has to precede the completion, so that
    // the picture is in place when the caller redraws its list.
    const auto list = apiRequestManager->Get<Api::AvatarFavoriteList>();
    if (const auto* saved = list.GetFavoriteAvatar(info.FavoriteNo))
        AvatarCaptureController::TempToUserAvatarThumbnail(saved->user_avatar_favorite_id);
    // An overwrite is reported as Save too; the completion treats the two alike.
    CloseAndComplete(MenuStatus::Save);
}

Routine AvatarFavoriteMenuConfirmModalController::FavoriteDeleteApi(AvatarFavoriteInfo info)
{
    Api::AvatarFavoriteDeleteRequest request;
    // The request takes a list of slot numbers, here with a single entry.
    co_await request.Request({info.FavoriteNo});
    if (!request.IsSucceeded())
    {
        // The dialog was not closed, so input is given back and the user can try again or go back.
        commonUIManager->InputOK();
        co_return;
    }
    CloseAndComplete(MenuStatus::Delete);
}

void AvatarFavoriteMenuConfirmModalController::Close(Action onClosed)
{
    commonModalController->Close(std::move(onClosed));
}

// Completion

void AvatarFavoriteMenuCompleteModalController::SetupToShow(ConfirmStatus status, const AvatarFavoriteInfo& info,
                                                            Action onComplete)
{
    completeAction = std::move(onComplete);
    // One flag picks the title, the message and the picture. For OverWrite it is true, giving the
    // save texts and the working picture; for Change it is false, giving the wear texts and the
    // slot's own picture.
    const bool isSave = status == ConfirmStatus::Save || status == ConfirmStatus::OverWrite;
    const char* title = isSave                            ? "AVATAR_FAVORITE_MENU_COMPLETE_MODAL_TITLE_SAVE"
                        : status == ConfirmStatus::Change ? "AVATAR_FAVORITE_MENU_COMPLETE_MODAL_TITLE_WEAR"
                                                          : "AVATAR_FAVORITE_MENU_COMPLETE_MODAL_TITLE_DELETE";
    const char* message = isSave                            ? "AVATAR_FAVORITE_MENU_COMPLETE_MODAL_MESSAGE_SAVE"
                          : status == ConfirmStatus::Change ? "AVATAR_FAVORITE_MENU_COMPLETE_MODAL_MESSAGE_WEAR"
                                                            : "AVATAR_FAVORITE_MENU_COMPLETE_MODAL_MESSAGE_DELETE";
    commonModalController->SetupBegin(ButtonLayout::OneP1, languageManager->LocalizeText(title));
    commonModalController->SetupPositiveButton(ButtonPos::Center, languageManager->LocalizeText("CLOSE"),
                                               Bind(this, &AvatarFavoriteMenuCompleteModalController::OnOkButton));
    const auto content = commonModalController->SetupViewContent(ModalSize::Middle, baseContentObject);
    // The info was copied before the action, so a slot that has just been deleted can still be
    // named here.
    content->MessageText->SetText(languageManager->Format(message, info.FavoriteName));
    // A deleted outfit's picture stays until the scene's next start.
    ShowImage(content->FavoriteImage, info, isSave);
    commonModalController->Show();
}

void AvatarFavoriteMenuCompleteModalController::OnOkButton()
{
    // Passed as the close callback, so the caller refreshes its list after the dialog is gone.
    Close(completeAction);
}

void AvatarFavoriteMenuCompleteModalController::Close(Action onClosed)
{
    commonModalController->Close(std::move(onClosed));
}

// The name

void AvatarFavoriteNameEditModalController::SetupToShow(const AvatarFavoriteInfo& info,
                                                        std::function<void(std::string, AvatarFavoriteInfo)> onOk,
                                                        InfoAction onCancel)
{
    onOkButton = std::move(onOk);
    avatarFavoriteInfo = info;
    commonModalController->SetupBegin(ButtonLayout::TwoN1P1,
                                      languageManager->LocalizeText("AVATAR_FAVORITE_EDIT_NAME_MODAL_TITLE"));
    commonModalController->SetupPositiveButton(ButtonPos::Right, languageManager->LocalizeText("DECIDE"),
                                               Bind(this, &AvatarFavoriteNameEditModalController::OnOkButton));
    commonModalController->SetupNegativeButton(
        ButtonPos::Left, languageManager->LocalizeText("QUIT"),
        Guard(this, [this, info, onCancel] { Close([info, onCancel] { onCancel(info); }); }));
    // Kept in a member because OnOkButton reads the typed text from it.
    instantiatedContent = commonModalController->SetupViewContent(ModalSize::Small, baseContentObject);
    // Set before the listener is added; the call at the end of this method handles this first
    // text.
    instantiatedContent->DeckNameInputField->SetText(info.FavoriteName);
    instantiatedContent->DeckNameInputField->valueChanged.Add(
        this, [this](const std::string& text) { OnValueChanged(text); });
    commonModalController->Show();
    // Gives the button its first state: a slot without a name starts with it disabled.
    OnValueChanged(info.FavoriteName);
}

void AvatarFavoriteNameEditModalController::OnValueChanged(const std::string& text)
{
    commonModalController->SetButtonInteractable(ButtonPos::Right, !text.empty());
}

void AvatarFavoriteNameEditModalController::OnOkButton()
{
    // SetupToShow fills all three, so a call before it does nothing. The dialog is not closed
    // here; that is left to the receiver of onOkButton.
    if (onOkButton && avatarFavoriteInfo && instantiatedContent)
        onOkButton(instantiatedContent->DeckNameInputField->GetText(), *avatarFavoriteInfo);
}

void AvatarFavoriteNameEditModalController::Close(Action onClosed)
{
    commonModalController->Close(std::move(onClosed));
}

}
