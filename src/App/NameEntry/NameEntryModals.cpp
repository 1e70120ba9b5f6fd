/*
 * Fills shared modal frames with the three steps of the name entry: typing a name, confirming it
 * and starting the story. Each Show sets up the frame's title, content and buttons before it
 * displays the frame, and the buttons run the actions that the caller passes in. These classes
 * hold no flow of their own: the caller decides what follows, mostly through the action given to
 * Close.
 */
#include "App/NameEntry/NameEntryModals.h"

#include "App/Common/UI/UI.h"
#include "Engine/UI/InputField.h"
#include "Vestra/AppManager/VestraAppManager.h"

namespace App::NameEntry
{

namespace
{

constexpr std::string_view TitleKey = "NAME_ENTRY_TITLE";
constexpr std::string_view RegisterKey = "NAME_ENTRY_REGISTER";

}

void NameEntryModalController::Show(const std::optional<std::string>& name, Action onRegister)
{
    // Comes first because the default button and the fallback below use it, and SetErrorText needs
    // it later.
    defaultName = languageManager->LocalizeText("NAME_ENTRY_DEFAULT_PLAYER_NAME");
    frame->SetupBegin(ButtonLayout::OneP1, languageManager->LocalizeText(TitleKey));
    instantiatedContent = frame->SetupViewContent(ModalSize::Large, nameEntryContent);
    frame->SetupPositiveButton(ButtonPos::Center, languageManager->LocalizeText(RegisterKey), std::move(onRegister));
    vestraAppManager->SetBackKeyEvent([] {});

    instantiatedContent->playerName->valueChanged.Add(Bind(this, &NameEntryModalController::OnNameChanged));
    instantiatedContent->defaultButton->onClick.Add(
        Bind(this, &NameEntryModalController::SetInputNameContent, defaultName));
    // Only a missing name falls back to the proposed one; an empty string that is present would be
    // shown as it is.
    SetInputNameContent(name.value_or(defaultName));
    frame->Show({.isFit = true});
}

void NameEntryModalController::Close(Action then)
{
    frame->Close(std::move(then));
}

// Reads the content that Show stored, so Show must have run before.
std::string NameEntryModalController::GetPlayerName() const
{
    return instantiatedContent->playerName->GetText();
}

void NameEntryModalController::SetInputNameContent(const std::string& name)
{
    instantiatedContent->playerName->SetText(name);
}

void NameEntryModalController::SetErrorText(const std::string& text)
{
    SetInputNameContent(defaultName);
    instantiatedContent->letterSpecObject->SetActive(false);
    instantiatedContent->errorMessageText->SetText(text);
}

void NameEntryModalController::OnNameChanged(const std::string& name)
{
    // An empty field disables the register button; other rules are left to the caller.
    frame->SetButtonInteractable(ButtonPos::Center, !name.empty());
}

void ConfirmNameModalController::Show(const std::string& name, Action onRegister, Action onChange)
{
    // The text belongs to the template, so the name is written before the frame receives that
    // template.
    userNameText->SetText(name);
    frame->SetupBegin(ButtonLayout::TwoN1P1, languageManager->LocalizeText(TitleKey));
    frame->SetupViewContent(ModalSize::Small, confirmNameContent);
    frame->SetupPositiveButton(ButtonPos::Right, languageManager->LocalizeText(RegisterKey), std::move(onRegister));
    frame->SetupNegativeButton(ButtonPos::Left, languageManager->LocalizeText("NAME_ENTRY_CHANGE"),
                               std::move(onChange));
    frame->Show();
}

void ConfirmNameModalController::Close(Action then)
{
    frame->Close(std::move(then));
}

void StartStoryModalController::Show(const std::string& name, Action onStart)
{
    textModal->SetupBegin(ButtonLayout::OneP1, languageManager->LocalizeText(TitleKey));
    textModal->SetupViewContent(ModalSize::Small, languageManager->Format("NAME_ENTRY_COMPLETE_MSG", name));
    textModal->SetupPositiveButton(ButtonPos::Center, languageManager->LocalizeText("NAME_ENTRY_START_NEW_STORY"),
                                   std::move(onStart));
    vestraAppManager->SetBackKeyEvent([] {});
    textModal->Show();
}

void StartStoryModalController::Close()
{
    textModal->Close();
}

}
