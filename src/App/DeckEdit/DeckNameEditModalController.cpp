/*
 * Fills the shared modal with a name field and passes the entered name to a callback along with
 * the deck number. SetupToShow must run first, because it stores the callback and the content that
 * the button handler reads. Closing is left to the caller, which uses Close once it has its
 * answer.
 */
#include "App/DeckEdit/DeckNameEditModalController.h"

#include "App/Common/UI/UI.h"
#include "Engine/UI/InputField.h"

namespace App::DeckEdit
{

void DeckNameEditModalController::SetupToShow(int number, const std::string& deckName, OkAction onPositiveButton)
{
    deckNo = number;
    onOkButton = std::move(onPositiveButton);
    commonModalController->SetupBegin(ButtonLayout::TwoN1P1,
                                      languageManager->LocalizeText("DECK_TOP_EDIT_NAME_MODAL_TITLE"));
    commonModalController->SetupNegativeButton(ButtonPos::Left, languageManager->LocalizeText("QUIT"));
    commonModalController->SetupPositiveButton(ButtonPos::Right, languageManager->LocalizeText("DECIDE"),
                                               Bind(this, &DeckNameEditModalController::OnOkButton));
    // The base object serves as the pattern; the item kept here is the one shown in the modal, and
    // its field holds what the player types.
    instantiatedContent = commonModalController->SetupViewContent(ModalSize::Small, baseContentObject->Owner())
                              ->GetComponent<DeckNameEditModalContentItem>();
    const Ref<InputField> field = instantiatedContent->DeckNameInputField;
    field->SetText(deckName);
    field->valueChanged.Add(instantiatedContent->Owner(), Bind(this, &DeckNameEditModalController::OnValueChanged));
    // The listener was added after SetText, so the button state for the starting name is worked
    // out by hand. An empty starting name opens with the button off.
    OnValueChanged(deckName);
    commonModalController->Show();
}

void DeckNameEditModalController::OnValueChanged(const std::string& name)
{
    // Only emptiness is checked: "A" or a single space turns the button on, "" turns it off.
    commonModalController->SetButtonInteractable(ButtonPos::Right, !name.empty());
}

void DeckNameEditModalController::OnOkButton()
{
    Invoke(onOkButton, deckNo, instantiatedContent->DeckNameInputField->GetText());
}

void DeckNameEditModalController::Close(Action action)
{
    commonModalController->Close(std::move(action));
}

}
