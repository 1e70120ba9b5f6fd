/*
 * Declares the scene controller: its states, text keys, scene references, injected services and
 * the profile data it keeps between button presses. OnStart launches Initalize, which fills the
 * data members and then the scene elements. The public handlers act on those members, and most
 * pass the server work to a private Routine. The public Ref members must be filled before OnStart,
 * because Initalize uses them without null tests.
 */
#pragma once

#include "App/Common/Api/Response/Card.h"
#include "App/Common/Api/Response/Chara.h"
#include "App/Common/Api/Response/Friend.h"
#include "App/Common/Api/Response/Title.h"
#include "App/Common/Chrome/FooterController.h"
#include "App/Common/Chrome/HeaderController.h"
#include "App/CommonUI/ProfileWidgets/SetTitleFrame.h"
#include "App/Navigation/FriendProfile.h"
#include "Engine/Render/Texture.h"

namespace App::Common::Tutorial
{
// The classes declared here and below are used through Ref, Inject or a reference, so their names
// are enough and the header does not pull in their definitions.
class TutorialFirstInfoManager;
}

namespace App::Common::UI
{
class TextModalController;
}

namespace App::CommonUI
{
class ClearAwardIcon;
class FollowStatusIcon;
class SwitchToggle;
}

namespace App::CommonUI::Cards
{
class ViewCardBase;
}

namespace App::CommonUI::FriendList
{
class FriendBlacklistDeleteModalController;
class FriendMessageModalController;
}

namespace App::CommonUI::ItemDetail
{
class CardSimpleDetailModalController;
}

namespace App::CommonUI::ProfileAvatar
{
class ProfileAvatarController;
}

namespace App::CommonUI::ProfileWidgets
{
class StoryStatusModalController;
}

namespace Vestra::Avatar::Util
{
class ThumbnailLoader;
}

namespace Vestra::HTTPCommunication
{
struct WWWRecoverableError;
}

namespace App::FriendProfile
{

/// Another player's profile, by friend code: the avatar, titles, deck and counters, with follow, like, message, story
/// status, the blacklist and the full-screen avatar.
class FriendProfileSceneController : public Component
{
public:
    using SceneParam = Navigation::FriendProfile::SceneParam;

    // The normal path is None, Initalize, Select. End replaces Select when the profile request
    // fails, and Error follows a failed action.
    enum class Status
    {
        // Holds until OnStart has launched Initalize.
        None,
        Initalize,
        // The one state in which IsSelect is true and the profile's buttons act.
        Select,
        // Set by OnError, and not left again.
        Error,
        End
    };

    // Keys for the language manager, not texts: they go through LocalizeText or Format before they
    // are shown.
    struct LocalizeKey
    {
        static constexpr const char* SceneTitle = "FRIEND_PROFILE_SCENE_TITLE";
        // Takes one number; used for charm, friendship points and likes.
        static constexpr const char* NumComma = "NUM_COMMA";
        // Takes two numbers, the follower count and its maximum, in that order.
        static constexpr const char* NumSeparator = "NUM_SEPARATOR";
        static constexpr const char* BlacklistErrorTitle = "FRIEND_PROFILE_BLACKLIST_ERROR_MODAL_TITLE";
        static constexpr const char* BlacklistErrorMessage = "FRIEND_PROFILE_BLACKLIST_ERROR_MODAL_MESSAGE";
        static constexpr const char* TutorialTitle = "FRIEND_PROFILE_TUTORIAL_MODAL_TITLE";
        static constexpr const char* TutorialMessage = "FRIEND_PROFILE_TUTORIAL_MODAL_MESSAGE";
        static constexpr const char* Yes = "YES";
        static constexpr const char* BlacklistAddTitle = "BLACKLIST_ADD_MODAL_TITLE";
        static constexpr const char* BlacklistAddMessage = "BLACKLIST_ADD_MODAL_MESSAGE";
        static constexpr const char* BlacklistAddOk = "BLACKLIST_ADD_MODAL_OK_BUTTON";
        static constexpr const char* Cancel = "CANCEL";
        static constexpr const char* BlacklistAddFinishTitle = "BLACKLIST_ADD_FINISH_MODAL_TITLE";
        static constexpr const char* BlacklistAddFinishMessage = "BLACKLIST_ADD_FINISH_MODAL_MESSAGE";
        static constexpr const char* Decide = "DECIDE";
        static constexpr const char* BlacklistAddErrorTitle = "BLACKLIST_ADD_ERROR_MODAL_TITLE";
        // Chosen for status "0303"; the key below covers the remaining codes.
        static constexpr const char* BlacklistAddErrorMessage01 = "BLACKLIST_ADD_ERROR_MODAL_MESSAGE_01";
        static constexpr const char* BlacklistAddErrorMessage02 = "BLACKLIST_ADD_ERROR_MODAL_MESSAGE_02";
    };

    // Deck positions run from 1 to 4 and map to indexes 0 to 3. The position check itself goes by
    // the length of deckViewCardList, so list and constant have to agree.
    static constexpr int DeckSize = 4;
    static constexpr int TitleFrameCount = 2;

    /// The follower count after a follow (+1) or its end (-1), kept within 0 and the maximum.
    static int ShiftedFollowerCount(int count, int delta, int maxCount);
    /// The blacklist add error's text: its own for "0303", else the general one.
    static const char* BlacklistAddErrorKey(std::string_view status);

    Status CurrentStatus() const { return currentStatus; }

    // The handlers from here to ShowCardSimpleModal return without effect unless the status is
    // Select, so they may be called at any time.
    void OnStoryStatus();
    void OnBlackListAdd();
    void OnBlackListDelete();
    void OnFollowRequest();
    void OnFollowCancel();
    void OnLikeSend();
    void OnMessageSend();
    void OnAvatarDisplayFullOnOff();
    void ShowCardSimpleModal(const Common::Api::CardMst::Card& card, int charm, bool canIllustChange);
    // Has no Select test: CheckTutorial calls it, and the header's help button does too.
    void ShowFirstTutorialInfoModal();

    // Dialogs
    Ref<CommonUI::ItemDetail::CardSimpleDetailModalController> cardSimpleDetailModal;
    Ref<CommonUI::ProfileWidgets::StoryStatusModalController> storyStatusModal;
    Ref<CommonUI::FriendList::FriendMessageModalController> friendMessageModal;
    Ref<CommonUI::FriendList::FriendBlacklistDeleteModalController> blacklistDeleteModal;
    Ref<CommonUI::ProfileAvatar::ProfileAvatarController> friendProfileAvatarController;

    // Scene elements
    Ref<CommonText> nameText;
    Ref<CommonText> friendSearchCodeText;
    Ref<CommonUI::ClearAwardIcon> clearAwardIcon;
    Ref<CommonUI::FollowStatusIcon> followStatusIcon;
    Ref<CommonText> charmText;
    Ref<CommonText> followerCountText;
    Ref<CommonText> friendshipText;
    Ref<CommonText> lastLoginText;
    Ref<CommonText> introductionText;
    Ref<CommonText> likeCountText;
    /// By title position - 1.
    std::vector<Ref<SetTitleFrame>> setTitleFrameList;
    /// By deck position - 1.
    std::vector<Ref<CommonUI::Cards::ViewCardBase>> deckViewCardList;
    // Runs parallel to deckViewCardList: the same index means the same card, and it must not be
    // the shorter of the two.
    std::vector<Ref<CommonButton>> deckViewButtonList;
    /// The follow button, then the unfollow button.
    Ref<CommonUI::SwitchToggle> followButtonSwitchToggle;
    Ref<CommonButton> followRequestButton;
    // Shown in place of the request button while FollowFlg is set; see UpdateFollowStatus.
    Ref<CommonButton> followCancelButton;
    /// The add button, then the remove button.
    Ref<CommonUI::SwitchToggle> blacklistButtonSwitchToggle;
    Ref<CommonButton> blacklistAddButton;
    // Shown in place of the add button while the player is on the blacklist.
    Ref<CommonButton> blacklistDeleteButton;
    /// The on button, then the off button.
    Ref<CommonUI::SwitchToggle> uiSwitchToggle;
    Ref<CommonButton> uiOnButton;
    // Selected at the start by Initalize.
    Ref<CommonButton> uiOffButton;
    Ref<SceneObject> uiPanel;
    Ref<CommonButton> storyStatusButton;
    Ref<CommonButton> likeButton;
    Ref<CommonButton> messageButton;

protected:
    // The loading continues as a coroutine after OnStart has returned, so other code must look at
    // CurrentStatus rather than expect a ready scene.
    void OnStart() override { StartRoutine(Initalize()); }
    void OnDestroyed() override;

private:
    Routine Initalize();
    Routine SetTitles();
    Routine SetDeck();
    void SetTexts();
    // Draws from friendStatus, which has to be up to date before the call.
    void UpdateFollowStatus();
    void ShowBlacklisted(bool isBlacklisted);
    void BindButtons();
    void SetHeader();
    Routine CheckTutorial();
    Routine SaveTutorial();
    /// To the rental list when it opened the profile, else the header's own back.
    void Back();
    bool IsFromCardRental() const;
    void ShowBlacklistError();

    Routine Follow();
    Routine Unfollow();
    Routine LikeSend();
    Routine AddToBlacklist();
    void ShowBlacklistAddError(const Vestra::HTTPCommunication::WWWRecoverableError& error);
    // Null means that the player has no picture of their own.
    void OpenMessage(TexturePtr avatarTexture);
    void OnError();
    bool IsSelect() const { return currentStatus == Status::Select; }

    Inject<LanguageManager> languageManager;
    Inject<ICommonUIManager> commonUIManager;
    Inject<HeaderController> headerController;
    Inject<FooterController> footerController;
    Inject<AppSceneManager> appSceneManager;
    Inject<ApiRequestManager> apiRequestManager;
    Inject<SystemSoundManager> systemSoundManager;
    Inject<PackageDataManager> packageDataManager;
    Inject<Common::UI::TextModalController> textModal;
    Inject<Common::Tutorial::TutorialFirstInfoManager> tutorialFirstInfoManager;
    Inject<Vestra::Avatar::Util::ThumbnailLoader> thumbnailLoader;

    // Changed by Initalize, CheckTutorial and OnError.
    Status currentStatus = Status::None;
    // Keeps its default when the scene was opened without an argument. Back reads the minigame
    // parameter from it.
    SceneParam sceneParam;
    // Kept after loading because the deck buttons look their card up at each press.
    Common::Api::CardMst cardMst;
    Common::Api::CharaMst charaMst;
    Common::Api::TitleMst titleMst;
    // The profile on show. Follow and Unfollow change the flag and the count, AddToBlacklist three
    // follow fields, and LikeSend replaces it entirely.
    Common::Api::FriendStatus friendStatus;
    // Read once for the first state of the blacklist buttons; later additions and removals are not
    // written back to it.
    Common::Api::BlacklistList blacklistList;
    // Loaded once by Initalize and reused for the effect after a sent like.
    TexturePtr goldThumbnail;
};

// Takes the controller by reference; Register hands this function to Build when the scene is made.
Node FriendProfileLayout(FriendProfileSceneController& c);

}
