#pragma once

#include "App/Common/Framework/Framework.h"
#include "Engine/Core/Component.h"

// The three dialogs of the name entry, which follow one another in the resident frames. Only their buttons lead on, so
// the back key never just closes one.
namespace App::NameEntry
{

class NameEntryModalContent : public Component
{
public:
    Ref<InputField> playerName;
    Ref<CommonButton> defaultButton;
    Ref<CommonText> errorMessageText;
    /// Says which letters are allowed, until an error takes its place.
    Ref<SceneObject> letterSpecObject;
};

class NameEntryModalController : public Component
{
public:
    /// Without a name, the field shows the proposed one.
    void Show(const std::optional<std::string>& name, Action onRegister);
    void Close(Action then);

    std::string GetPlayerName() const;
    void SetInputNameContent(const std::string& name);
    /// Also puts the proposed name back.
    void SetErrorText(const std::string& text);

    Ref<NameEntryModalContent> nameEntryContent;

private:
    void OnNameChanged(const std::string& name);

    Inject<CommonModalController> frame;
    Inject<LanguageManager> languageManager;
    Inject<VestraAppManager> vestraAppManager;
    Ref<NameEntryModalContent> instantiatedContent;
    std::string defaultName;
};

class ConfirmNameModalController : public Component
{
public:
    void Show(const std::string& name, Action onRegister, Action onChange);
    void Close(Action then);

    Ref<SceneObject> confirmNameContent;
    /// In the template.
    Ref<CommonText> userNameText;

private:
    Inject<CommonModalController> frame;
    Inject<LanguageManager> languageManager;
};

class StartStoryModalController : public Component
{
public:
    void Show(const std::string& name, Action onStart);
    void Close();

private:
    Inject<TextModalController> textModal;
    Inject<LanguageManager> languageManager;
    Inject<VestraAppManager> vestraAppManager;
};

}
