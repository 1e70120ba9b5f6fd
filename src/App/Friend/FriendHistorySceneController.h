/*
 * Declares a message row and the scene that fills two tabs with such rows. The scene keeps each
 * tab's rows in its own list, paired with the ids used for deleting, and its handlers work on the
 * list of the selected tab. A row holds a copy of its message, from which the scene later opens a
 * reply. OnStart launches Initialize, and ReloadMessageList serves both the first load and the
 * refresh after a deletion.
 */
#pragma once

#include "App/Common/Api/Response/Friend.h"
#include "App/Common/Chrome/FooterController.h"
#include "App/Common/Chrome/HeaderController.h"
#include "Engine/Render/Texture.h"

namespace Vestra::Avatar::Util
{
class ThumbnailLoader;
}

namespace App::Common::UI
{
class TextModalController;
}

namespace App::CommonUI
{
class SwitchToggle;
class ToggleButtonGroup;
}

namespace App::CommonUI::FriendList
{
class FriendMessageModalController;
}

namespace App::Friend
{

using MessageInfo = Common::Api::FriendMessageList::MessageInfo;

/// One message: who wrote it to whom, when, and the text; a tick for deleting it and, for a friend's, a reply.
class FriendMessageHistoryCellItem : public Component
{
public:
    static constexpr Color ActiveColor = Color::White();
    // The same white with alpha 0: the picture keeps its place in the row but can't be seen.
    static constexpr Color InactiveColor{1, 1, 1, 0};

    struct LocalizeKey
    {
        static constexpr const char* ToName = "FRIEND_HISTORY_MESSAGE_LABEL";
    };

    /// `isSent` picks the look of a message that the player sent.
    static Node Make(bool isSent);

    // Fills the texts at once and the avatar later, through a callback from the loader. Slots that
    // the row's look lacks are skipped.
    void Setup(const MessageInfo& info);

    // Refers to the row's own copy, so it is valid as long as the row is and changes with the next
    // Setup.
    const MessageInfo& GetMessageInfo() const { return messageInfo; }

    Ref<RawImage> avatarImage;
    Ref<CommonButton> avatarImageButton;
    Ref<CommonText> nickNameText;
    /// The sent look's.
    Ref<CommonText> toNickNameText;
    Ref<CommonText> messageText;
    Ref<CommonText> sendDateText;
    Ref<CommonButton> checkButton;
    /// The received look's.
    Ref<CommonButton> replyButton;

private:
    Inject<LanguageManager> languageManager;
    Inject<Vestra::Avatar::Util::ThumbnailLoader> thumbnailLoader;
    MessageInfo messageInfo;
};

/// The messages sent to the player, and all of them, with replies and deleting.
class FriendHistorySceneController : public Component
{
public:
    // Initialize sets Select once the fade-in has ended. A failed list request sets End, also
    // during a later reload, and the handlers then ignore taps.
    enum class Status
    {
        None,
        Initalize,
        Select,
        End
    };

    struct LocalizeKey
    {
        static constexpr const char* SceneTitle = "FRIEND_HISTORY_TITLE";
        // The texts ending in 01 ask for confirmation before deleting, those ending in 02 report
        // that it is done.
        static constexpr const char* DeleteConfModalTitle = "FRIEND_HISTORY_DELETE_MODAL_TITLE_01";
        static constexpr const char* DeleteConfModalMessage = "FRIEND_HISTORY_DELETE_MODAL_MESSAGE_01";
        static constexpr const char* DeleteConfModalOk = "YES";
        static constexpr const char* DeleteConfModalCancel = "NO";
        static constexpr const char* DeleteEndModalTitle = "FRIEND_HISTORY_DELETE_MODAL_TITLE_02";
        static constexpr const char* DeleteEndModalMessage = "FRIEND_HISTORY_DELETE_MODAL_MESSAGE_02";
    };

    /// By `user_social_id`, in the server's order.
    using CellItemList = std::vector<std::pair<std::int64_t, Ref<FriendMessageHistoryCellItem>>>;

    // `action` runs after both tabs have been rebuilt and not at all when a request fails, so a
    // caller can take it as the sign of success.
    Routine ReloadMessageList(Action action = {});
    void OnClickTabMyButton();
    void OnClickTabAllButton();
    void OnClickDeleteModeButton();
    void OnClickDeleteOkButton();
    void OnClickDeleteCancelButton();
    void OnClickReplyButton(Ref<FriendMessageHistoryCellItem> cell);
    // Works on the selected tab's rows and clears their ticks whichever way the mode goes.
    void UpdateDeleteModeObject(bool isOn);
    void UpdateDeleteOkButton();
    // The lists are reloaded when the player closes this notice.
    void MessageDeleteEndModalShow();

    Status CurrentStatus() const { return currentStatus; }

    Ref<CommonUI::ToggleButtonGroup> tabButtonGroup;
    Ref<CommonButton> tabMyButton;
    Ref<CommonButton> tabAllButton;
    // The columns that take the rows, inside the scroll views that the tabs switch.
    Ref<SceneObject> myCellItemParent;
    Ref<SceneObject> allCellItemParent;
    /// The tabs' scroll views, which keep their own positions.
    Ref<SceneObject> myListView;
    Ref<SceneObject> allListView;
    /// The mode button, then the cancel button.
    Ref<CommonUI::SwitchToggle> deleteModeButtonSwitch;
    Ref<CommonButton> deleteModeButton;
    Ref<CommonButton> deleteCancelButton;
    Ref<SceneObject> deleteModeObject;
    Ref<CommonButton> deleteOkButton;
    // Templates that Fill copies for each message. They are needed again at every reload, so they
    // must stay alive with the scene.
    Ref<FriendMessageHistoryCellItem> sendCellItemBase;
    Ref<FriendMessageHistoryCellItem> getCellItemBase;
    Ref<SceneObject> cautionObject;
    Ref<CommonUI::FriendList::FriendMessageModalController> messageModal;

protected:
    void OnStart() override { StartRoutine(Initialize()); }

private:
    Routine Initialize();
    Routine Delete(std::vector<std::int64_t> ids);
    // Destroys the rows already in `list` first, so the same call serves the first fill and a
    // reload.
    void Fill(CellItemList& list, const Ref<SceneObject>& parent, const std::vector<MessageInfo>& messages,
              bool isAllTab);
    CellItemList& CurrentList();
    void ShowTab();

    Inject<LanguageManager> languageManager;
    Inject<ICommonUIManager> commonUIManager;
    Inject<HeaderController> headerController;
    Inject<FooterController> footerController;
    Inject<AppSceneManager> appSceneManager;
    Inject<ApiRequestManager> apiRequestManager;
    Inject<SystemSoundManager> systemSoundManager;
    Inject<Common::UI::TextModalController> textModal;

    Status currentStatus = Status::None;
    // Each list is filled from its own request. A message that is in both has two separate rows,
    // and a tick on one doesn't show on the other.
    CellItemList allCellItemList;
    CellItemList myCellItemList;
};

Node FriendHistoryLayout(FriendHistorySceneController& c);

}
