/*
 * Declares the dialog for writing to another player, from the typed text to the answer about it.
 * Show takes the receiver's details, and the content item's references lead to the widgets that
 * present them and hold the input. Sending is a Routine of its own, and the stage reached can be
 * read from outside through CurrentStatus.
 */
#pragma once

#include "App/Common/Framework/Framework.h"
#include "Engine/Core/Component.h"
#include "Engine/Render/Texture.h"

namespace Engine
{
// Named only inside a Ref here, so a declaration is enough; code that calls the field's methods
// has to include its full header.
class InputField;
}

namespace App::Common::UI
{
class TextModalController;
}

namespace App::CommonUI::FriendList
{

class FriendMessageModalContentItem : public Component
{
public:
    Ref<CommonText> nickname;
    Ref<RawImage> avatarImage;
    Ref<CommonText> profile;
    Ref<InputField> inputMessage;
};

/// Writes a message to one player and sends it. A refused message comes back into the dialog, still typed.
class FriendMessageModalController : public Component
{
public:
    // The stage of one message. A new controller stands at None until something sets another
    // stage.
    enum class Status
    {
        None,
        Input,
        Send,
        SendEnd,
        Error
    };

    struct LocalizeKey
    {
        static constexpr const char* Title = "FRIEND_LIST_MESSAGE_MODAL_TITLE";
        static constexpr const char* OkButton = "FRIEND_LIST_MESSAGE_FINISH_MODAL_OK_BUTTON";
        static constexpr const char* CancelButton = "NO";
        static constexpr const char* EndTitle = "FRIEND_LIST_MESSAGE_FINISH_MODAL_TITLE";
        static constexpr const char* EndMessage = "FRIEND_LIST_MESSAGE_FINISH_MODAL_MESSAGE_01";
        static constexpr const char* ErrorTitle = "FRIEND_MESSAGE_ERROR_MODAL_TITLE";
        static constexpr const char* ErrorMessageShort = "FRIEND_MESSAGE_ERROR_MODAL_SHORT";
        static constexpr const char* ErrorMessageOver = "FRIEND_MESSAGE_ERROR_MODAL_STRING_OVER";
        static constexpr const char* ErrorMessageNgWord = "FRIEND_MESSAGE_ERROR_MODAL_NGWORD";
        static constexpr const char* ErrorMessageSend = "FRIEND_MESSAGE_ERROR_MODAL_SEND";
        static constexpr const char* ErrorMessageMutual = "FRIEND_MESSAGE_ERROR_MODAL_MUTUAL";
    };

    static Node Make();
    /// The text of a refusal by the server's result code.
    static const char* ErrorMessageKey(std::string_view status);

    // A left-out messageText arrives as nullopt, which is not the same as an empty string.
    void Show(std::string friendSearchCode, std::string nickname, TexturePtr avatarTexture, std::string introduction,
              std::optional<std::string> messageText = {});
    void ShowMutualError();
    void OnMessageSendButton();
    void ShowComplete();

    Status CurrentStatus() const { return currentStatus; }

    Ref<FriendMessageModalContentItem> baseContentObject;

private:
    // The text is taken by value because a routine may be suspended: its own copy lives on, where
    // a reference to the caller's string could dangle.
    Routine Send(std::string text);
    /// Closes the dialog, tells why, and opens it again with what was typed.
    void ShowRefusal(const char* messageKey, std::string text);

    Inject<ICommonUIManager> commonUIManager;
    Inject<CommonModalController> commonModalController;
    Inject<Common::UI::TextModalController> textModal;
    Inject<LanguageManager> languageManager;
    Status currentStatus = Status::None;
    // The five fields from here to message match Show's parameters one for one. The last is a
    // plain string, so it can't tell a left-out text from an empty one.
    std::string searchCd;
    std::string nickName;
    TexturePtr avaterTexture;
    std::string profile;
    std::string message;
    Ref<FriendMessageModalContentItem> instantiatedContent;
};

}

namespace App
{
using CommonUI::FriendList::FriendMessageModalController;
}
