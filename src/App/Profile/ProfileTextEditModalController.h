#pragma once

#include "App/Common/Api/AbstractApiRequestBase.h"
#include "App/Common/Framework/Framework.h"
#include "Engine/Core/Component.h"

namespace App::Common::UI
{
class TextModalController;
}

namespace Engine
{
class InputField;
}

namespace App::Profile::MyProfile
{

/// The bodies of an edit dialog: the input with its caution line, and the text as it will be or has been saved.
class TextEditModalContentItem : public Component
{
public:
    /// Only the nickname's input has it.
    Ref<CommonButton> defaultButton;
    Ref<InputField> input;
    Ref<CommonText> caution;
    Ref<CommonText> post;
};

/// What the nickname and the self-introduction dialogs share: input, a local check, a confirmation, the save, and a
/// finish dialog whose closing hands the saved text to the profile. A refusal of the server's text check shows its
/// message and opens the input again with it as the caution.
class ProfileTextEditModalController : public Component
{
public:
    enum class Status
    {
        None,
        Input,
        Confirm,
        Send,
        SendEnd,
        Error
    };

    struct Keys
    {
        const char* title;
        const char* confirmTitle;
        const char* finishTitle;
        const char* errorTitle;
        ModalSize inputSize = ModalSize::Middle;
        bool isFitInput = false;
    };

    using FinishAction = std::function<void(const std::string&)>;

    void Show(std::string text, std::string errorMessage);
    void SetFinishCloseAction(FinishAction action) { finishCloseAction = std::move(action); }

    void OnConfirmButton();
    void OnSaveButton();
    void OnCancelButton();
    void ShowErrorModal(const std::string& message);
    void ShowComplete();

    Status CurrentStatus() const { return currentStatus; }

    Ref<TextEditModalContentItem> baseContentObject;
    Ref<TextEditModalContentItem> baseConfirmContentObject;
    Ref<TextEditModalContentItem> baseFinishContentObject;

protected:
    struct SaveCall
    {
        Api::AbstractApiRequestBase request;
        Routine routine;
    };

    virtual const Keys& GetKeys() const = 0;
    /// The caution key that refuses the text, if any; it may change the text that the input opens with again.
    virtual std::optional<std::string> Check(std::string& text) const = 0;
    virtual SaveCall StartSave(const std::string& text) const = 0;
    virtual void OnSaved(const std::string& /*text*/) {}
    /// Lets a kind set up its input body once it is shown.
    virtual void OnInputShown(TextEditModalContentItem& /*content*/) {}

    Inject<LanguageManager> languageManager;

private:
    void ShowInput();
    Routine Save();

    Inject<ICommonUIManager> commonUIManager;
    Inject<CommonModalController> commonModalController;
    Inject<Common::UI::TextModalController> textModalController;
    Ref<TextEditModalContentItem> instantiatedContent;
    Status currentStatus = Status::None;
    FinishAction finishCloseAction;
    std::string text;
    std::string errorMessage;
};

using NicknameEditModalContentItem = TextEditModalContentItem;
using SelfIntroEditModalContentItem = TextEditModalContentItem;

/// The nickname: at most six UTF-16 units, none outside the basic plane.
class NicknameEditModalController : public ProfileTextEditModalController
{
public:
    struct LocalizeKey
    {
        static constexpr const char* Title = "MY_PROFILE_NICKNAME_EDIT_MODAL_TITLE";
        static constexpr const char* Caution1 = "MY_PROFILE_NICKNAME_EDIT_MODAL_CAUTION_01";
        static constexpr const char* Caution2 = "MY_PROFILE_NICKNAME_EDIT_MODAL_CAUTION_02";
        static constexpr const char* OkButton = "CONFIRM";
        static constexpr const char* YesButton = "YES";
        static constexpr const char* CancelButton = "NO";
        static constexpr const char* ConfirmTitle = "MY_PROFILE_NICKNAME_EDIT_CONFIRM_MODAL_TITLE";
        static constexpr const char* FinishTitle = "MY_PROFILE_NICKNAME_EDIT_FINISH_MODAL_TITLE";
        static constexpr const char* ErrorTitle = "MY_PROFILE_NICKNAME_EDIT_ERROR_MODAL_TITLE";
        static constexpr const char* NameEntryDefaultPlayerName = "NAME_ENTRY_DEFAULT_PLAYER_NAME";
    };

    static Node Make();

    void OnDefaultButton();
    void OnNicknameSaveButton() { OnSaveButton(); }

protected:
    const Keys& GetKeys() const override;
    std::optional<std::string> Check(std::string& text) const override;
    SaveCall StartSave(const std::string& text) const override;
    void OnSaved(const std::string& text) override;
    void OnInputShown(TextEditModalContentItem& content) override;

private:
    Ref<TextEditModalContentItem> shownContent;
};

/// The self-introduction: 1 to 80 narrow columns. Spaces are typed as no-break spaces, so that the text keeps them
/// as it is laid out.
class SelfIntroEditModalController : public ProfileTextEditModalController
{
public:
    struct LocalizeKey
    {
        static constexpr const char* Title = "MY_PROFILE_SELF_INTORO_EDIT_MODAL_TITLE";
        static constexpr const char* Caution = "MY_PROFILE_SELF_INTORO_EDIT_MODAL_CAUTION_01";
        static constexpr const char* ConfirmTitle = "MY_PROFILE_SELF_INTORO_EDIT_CONFIRM_MODAL_TITLE";
        static constexpr const char* FinishTitle = "MY_PROFILE_SELF_INTORO_EDIT_FINISH_MODAL_TITLE";
        static constexpr const char* ErrorTitle = "MY_PROFILE_SELF_INTORO_EDIT_ERROR_MODAL_TITLE";
    };

    static Node Make();

    void OnSelfIntroSaveButton() { OnSaveButton(); }

protected:
    const Keys& GetKeys() const override;
    std::optional<std::string> Check(std::string& text) const override;
    SaveCall StartSave(const std::string& text) const override;
    void OnInputShown(TextEditModalContentItem& content) override;
};

}
