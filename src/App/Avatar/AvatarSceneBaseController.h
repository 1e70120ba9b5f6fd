#pragma once

#include "App/Avatar/AvatarCaptureController.h"
#include "App/Avatar/AvatarThumbnailController.h"
#include "App/Avatar/AvatarViewController.h"
#include "App/Common/Api/Response/Voice.h"

namespace App::Common::UI
{
class ListPickerModalController;
class TextModalController;
}

namespace App::CommonScene
{
class MenuModalController;
}

namespace App::Avatar
{

/// The avatar shop's sort and filter dialog, which the shop brings: the base only opens it.
class IAvatarListSortModal
{
public:
    virtual void Show(int sortIndex, int filterIndex, std::function<void(int, int)> onClose) = 0;

protected:
    ~IAvatarListSortModal() = default;
};

/// The base of every screen that shows the player's avatars, here and in other features (the avatar shop, the
/// profile, the avatar missions). A subclass calls, in order: `Init`, `AvatarResourceLoadManager::LoadResource`, its
/// load request, `SetAvatarData`, then `LoadAvatar`; it may place the item lists, save with `OnSaveAvatar`, play
/// voices with `OnPlayVoice` and leave with the three leaving operations. Its layout fills the slots below that it
/// uses; any may be left empty.
class AvatarSceneBaseController : public Component
{
public:
    struct LocalizeKey
    {
        static constexpr const char* PageFormat = "AVATAR_CLOTHES_PAGE";
        static constexpr const char* SortModalTitle = "AVATAR_SORT_MODAL_TITLE";
        static constexpr const char* SortButton = "AVATAR_SORT_FILTER_TEXT";
        static constexpr const char* ConfirmChangeAvatarModalTitle = "AVATAR_CONFIRM_CHANGE_AVATAR_MODAL_TITLE";
        static constexpr const char* ConfirmChangeAvatarModalMessage = "AVATAR_CONFIRM_CHANGE_AVATAR_MODAL_MESSAGE";
        static constexpr const char* ConfirmChangeRoomModalTitle = "AVATAR_CONFIRM_CHANGE_ROOM_MODAL_TITLE";
        static constexpr const char* ConfirmChangeRoomModalMessage = "AVATAR_CONFIRM_CHANGE_ROOM_MODAL_MESSAGE";
        static constexpr const char* Ok = "OK";
        static constexpr const char* Cancel = "CANCEL";
    };

    using ThumbnailAction = std::function<void(Ref<AvatarThumbnailController>)>;

    /// The room and the avatars' templates, on a canvas of their own: place it before the screen's interface, which
    /// then lies over it. With a capture controller already set, it also holds what photographs the avatar.
    static Node Stage(AvatarSceneBaseController& c);

    // Set-up and data
    void Init(ThumbnailAction thumbnailButtonAction, bool isAvatarShop, bool isAvatarFavorite);
    /// From the results last received: the user status, the avatar masters and the avatar list.
    /// False, behind the common notice, when the avatar list does not read.
    [[nodiscard]] bool SetAvatarData();
    std::string SceneType;

    // Loading: "mav" the player, "pav" the partner, anything else the whole room.
    Routine LoadAvatar(Action onLoadEnd = {});
    Routine LoadMyAvatar();
    Routine LoadPartnerAvatar();
    Routine LoadAllAvatar();

    /// A copy in the view's place that hides its redrawing; none while another copy stands.
    Ref<AvatarViewController> ExchangeToTempAvatar(const Ref<AvatarViewController>& originAvatar);
    void RestoreToOriginAvatar(const Ref<AvatarViewController>& originAvatar,
                               const Ref<AvatarViewController>& tempAvatar);

    // Saving, voices and leaving
    /// Photographs the player's avatar or the room and sends the outfit; true when the server took it.
    Routine OnSaveAvatar();
    bool IsSaveSucceeded() const { return isSaveSucceeded; }
    void OnPlayVoice(const std::optional<Api::VoiceMst::Voice>& voice, std::function<void(std::string)> cb = {});
    void OnVoicePlayEnd(const std::string& voiceTag);
    void UpdateFinishButton();
    void OnClickCancelButton();
    void OnClickConfirmChangeAvatarOkButton();
    void OnFinishChangeAvatarButton();
    void OnTapFinishPanel();

    // The item lists
    void SwitchDispCategoryPanel(bool isShow);
    virtual void OnSelectCategory(const std::string& itemCategoryCd, bool isScrollKeep);
    Routine ShowThumbnailList(std::string itemCategoryCd, UserAvatarItemPtr selectedShopAvatar, bool isScrollKeep);
    Routine CreateThumbnailList(UserAvatarItemList avatarList, int beginIdx);
    void OnClickListPrevButton();
    void OnClickListNextButton();
    void OnClickSortButton();
    void OnSelectSortCategory(int index);
    void OnSelectSortCategory(int sIndex, int sRefIndex);
    void SetSortButtonText();
    void UpdateReadAvatarItemList(const std::vector<std::string>& itemCdList);
    /// The list of one page as the rules give it: the page clamped, its label and whether each page button works.
    struct PageState
    {
        int page;
        int last;
    };
    static PageState ClampPage(int page, int itemCount);

    // Scene references
    Ref<AvatarCaptureController> avatarCaptureController;
    Ref<Common::UI::ListPickerModalController> sortModalController;
    IAvatarListSortModal* shopSortModalController = nullptr;
    std::vector<Ref<AvatarCategoryButtonItem>> categoryButtonItemList;
    Ref<AvatarViewController> myAvatarTemplate;
    Ref<AvatarViewController> partnerAvatarTemplate;
    Ref<AvatarViewController> roomAvatarItemTemplate;
    Ref<AvatarViewController> bgAvatar;
    Ref<SceneObject> itemsParent;
    Ref<SceneObject> categoryPanel;
    Ref<SceneObject> itemPanel;
    Ref<CommonText> itemPanelHeaderText;
    Ref<CommonButton> itemPanelHeaderBackButton;
    Ref<SceneObject> avatarListParent;
    Ref<AvatarThumbnailController> thumbnailAvatar;
    Ref<CommonText> textPage;
    Ref<CommonButton> itemListPrevButton;
    Ref<CommonButton> itemListNextButton;
    Ref<CommonButton> sortButton;
    Ref<CommonText> placementNum;
    Ref<SceneObject> coverObject;
    Ref<SceneObject> finishChangeAvatarObject;
    Ref<CommonButton> finishChangeAvataButton;
    Ref<SceneObject> dispFinishAvatarPanelCanvas;
    Ref<CommonButton> finishButton;
    Ref<RawImage> partnerThumbnail;
    Ref<CommonText> voiceMessage;
    Ref<SceneObject> capturePanelObject;
    Ref<AvatarViewController> captureBg;
    Ref<Camera> captureCamera;
    Ref<AvatarViewController> myAvatar;
    Ref<AvatarViewController> partnerAvatar;
    std::vector<Ref<AvatarViewController>> roomAvatarList;

    bool isChangeAvatar = false;
    std::optional<Api::VoiceMst::Voice> voice;
    bool isVoicePlaying = false;
    int sortIndex = 0;
    int sortFilterIndex = 0;
    std::string sortValue;
    std::string sortFilterValue;
    std::vector<Ref<AvatarThumbnailController>> itemList;
    bool hasTempAvatar = false;
    int pageBeginIndex = 0;
    std::string currItemCategoryCd;
    ThumbnailAction thumbnailButtonAction;
    bool isAvatarShop = false;
    UserAvatarItemPtr selectedShopAvatar;

protected:
    Inject<AppSceneManager> appSceneManager;
    Inject<VestraAppManager> vestraAppManager;
    Inject<LanguageManager> languageManager;
    Inject<ICommonUIManager> commonUIManager;
    Inject<AvatarDataManager> avatarDataManager;
    Inject<AvatarResourceLoadManager> avatarResourceLoadManager;
    Inject<SystemSoundManager> systemSoundManager;
    Inject<ApiRequestManager> apiRequestManager;
    Inject<Common::UI::TextModalController> textModal;

private:
    Ref<AvatarViewController> CreateView(const Ref<AvatarViewController>& viewTemplate);
    void ChangeToTop();

    bool isSaveSucceeded = false;
};

}
