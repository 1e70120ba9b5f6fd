#pragma once

#include "App/Common/Framework/Framework.h"
#include "Engine/Core/Callback.h"
#include "Engine/Core/Component.h"

namespace App::Common::UI
{
class TextModalController;
}

namespace App::CommonUI::FriendList
{

/// Lifts one block, after a confirmation, for the blacklist and for another player's profile.
class FriendBlacklistDeleteModalController : public Component
{
public:
    enum class Status
    {
        None,
        Conf,
        Wait,
        End,
        Error
    };

    struct LocalizeKey
    {
        static constexpr const char* ConfTitle = "BLACKLIST_DELETE_CONF_MODAL_TITLE";
        static constexpr const char* ConfMessage = "BLACKLIST_DELETE_CONF_MODAL_MESSAGE";
        static constexpr const char* ConfOkButton = "BLACKLIST_DELETE_CONF_MODAL_DELETE_BUTTON";
        static constexpr const char* ConfCancelButton = "CANCEL";
        static constexpr const char* EndTitle = "BLACKLIST_DELETE_END_MODAL_TITLE";
        static constexpr const char* EndMessage = "BLACKLIST_DELETE_END_MODAL_MESSAGE";
    };

    /// `onSuccessed` runs once the end message has closed; a block that had gone already counts as lifted.
    void ConfShow(std::string friendSearchCode, Action onSuccessed);
    void OnBlacklistDeleteButton();
    void ShowEndModal();

    Status CurrentStatus() const { return currentStatus; }

private:
    Routine Delete();

    Inject<ICommonUIManager> commonUIManager;
    Inject<Common::UI::TextModalController> textModal;
    Inject<LanguageManager> languageManager;
    Status currentStatus = Status::None;
    std::string searchCd;
    Action onSuccessed;
};

}

namespace App
{
using CommonUI::FriendList::FriendBlacklistDeleteModalController;
}
