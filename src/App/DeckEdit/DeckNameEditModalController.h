/*
 * Declares the modal's content item, which holds the input field, and the controller that shows it
 * and reports the name. One controller can be shown again and again, as each SetupToShow replaces
 * the deck number, callback and content.
 */
#pragma once

#include "App/Common/Framework/Framework.h"
#include "Engine/Core/SceneObject.h"

namespace Engine
{
class InputField;
}

namespace App::DeckEdit
{

class DeckNameEditModalContentItem : public Component
{
public:
    // Applied by the layout to the field itself, so the controller does not check the length.
    static constexpr int CharacterLimit = 10;

    Ref<InputField> DeckNameInputField;
};

/// A new name for one deck. It stays open while the name is sent.
class DeckNameEditModalController : public Component
{
public:
    using OkAction = std::function<void(int deckNo, const std::string& deckName)>;

    static Node Make();

    void SetupToShow(int deckNo, const std::string& deckName, OkAction onPositiveButton);
    void OnOkButton();
    void OnValueChanged(const std::string& name);
    void Close(Action action = {});

    Ref<DeckNameEditModalContentItem> baseContentObject;

private:
    Inject<CommonModalController> commonModalController;
    Inject<LanguageManager> languageManager;
    // Empty until the first SetupToShow; OnOkButton reads the name from here, not from
    // baseContentObject.
    Ref<DeckNameEditModalContentItem> instantiatedContent;
    OkAction onOkButton;
    int deckNo = 0;
};

}
