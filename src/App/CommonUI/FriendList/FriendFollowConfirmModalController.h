#pragma once

#include "App/Common/Api/Response/Friend.h"
#include "App/Common/Framework/Framework.h"
#include "Engine/Core/Component.h"
#include "Engine/Render/Texture.h"
#include "Vestra/HTTPCommunication/WWWRecoverableError.h"

namespace App::Common::UI
{
class PanelChallengeModelessController;
}

namespace App::CommonUI::FriendList
{

class FriendListCellItem;

class FriendFollowConfirmModalContentItem : public Component
{
public:
    using RowAction = std::function<void(Ref<FriendListCellItem>)>;

    void Setup(const Common::Api::FriendStatus& status, TexturePtr avatarTexture, TexturePtr partnerTexture,
               RowAction onRequest, RowAction onCancel);

    Ref<FriendListCellItem> friendListCellItem;
};

/// Offers to follow one player, whose row it shows with the follow and stop-following buttons. It sends the requests
/// itself, and tells its caller on closing whether a follow succeeded.
class FriendFollowConfirmModalController : public Component
{
public:
    enum class Status
    {
        None,
        Select,
        Error
    };

    struct LocalizeKey
    {
        static constexpr const char* Title = "FRIEND_FOLLOW_REQUEST_MODAL_TITLE";
        static constexpr const char* CloseButton = "MENU_CLOSE";
    };

    static Node Make();

    /// `avatarTexture` is the player's avatar thumbnail, `partnerTexture` their leader card's. After a follow, closing
    /// runs `onFollowed`; else `onClosed`.
    void SetupToShow(Common::Api::FriendStatus friendStatus, TexturePtr avatarTexture, TexturePtr partnerTexture,
                     Action onFollowed, Action onClosed);
    void OnClickRequestButton(Ref<FriendListCellItem> cell);
    void OnClickCancelButton(Ref<FriendListCellItem> cell);
    void OnFollowed(Ref<FriendListCellItem> cell);
    void Close(Action action = {});

    Status CurrentStatus() const { return _currentStatus; }

    Ref<FriendFollowConfirmModalContentItem> _baseContentObject;

private:
    Routine Follow(Ref<FriendListCellItem> cell);
    Routine Cancel(Ref<FriendListCellItem> cell);
    /// After a refusal: the message, then the dialog again from what was kept.
    void ShowRefusal(const Vestra::HTTPCommunication::WWWRecoverableError& error);
    void OnError();
    void OnCloseButton();

    Inject<ICommonUIManager> _commonUIManager;
    Inject<CommonModalController> _commonModalController;
    Inject<LanguageManager> _languageManager;
    Inject<Common::UI::PanelChallengeModelessController> _panelChallengeModelessController;
    Status _currentStatus = Status::None;
    Ref<FriendFollowConfirmModalContentItem> _instantiatedContent;
    bool _isFollow = false;
    Common::Api::FriendStatus _friendStatus;
    TexturePtr _avatarTexture;
    TexturePtr _partnerTexture;
    Action _onFollowed;
    Action _onClosed;
};

}

namespace App
{
using CommonUI::FriendList::FriendFollowConfirmModalController;
}
