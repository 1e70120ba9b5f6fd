#pragma once

#include "App/Avatar/DressUpSceneController.h"
#include "App/Common/Api/Response/Chara.h"

namespace App::Avatar
{

/// The player chooses which character stands beside the avatar, and dresses that partner. On the first visit the
/// list of characters opens with the stand-in tried on, and the player can only finish.
class PartnerAvatarClothesSceneController : public DressUpSceneController
{
public:
    enum class Status
    {
        None,
        Initalize,
        SelectPartner,
        Select,
        End
    };

    struct LocalizeKey
    {
        static constexpr const char* SceneTitle = "AVATAR_PARTNER_AVATAR_CLOTHES_SCENE_TITLE";
        static constexpr const char* PartnerChange = "AVATAR_PARTNER_CHANGE";
        static constexpr const char* NotPartnerModalTitle = "AVATAR_PARTNER_AVATAR_CATEGORY_NOT_PARTNER_MODAL_TITLE";
        static constexpr const char* NotPartnerModalMessage =
            "AVATAR_PARTNER_AVATAR_CATEGORY_NOT_PARTNER_MODAL_MESSAGE";
        static constexpr const char* HelpModalTitle = "AVATAR_TOP_HELP_MODAL_TITLE";
        static constexpr const char* TutorialModalTitle = "AVATAR_PARTNER_AVATAR_TUTORIAL_MODAL_TITLE";
        static constexpr const char* TutorialModalMessage = "AVATAR_PARTNER_AVATAR_TUTORIAL_MODAL_MESSAGE";
        static constexpr const char* Yes = "YES";
    };

    void OnSelectCategory(const std::string& itemCategoryCd, bool isScrollKeep) override;
    void OnSelectChangePartner();
    void ButtonAddListener(Ref<AvatarThumbnailController> avatarThumbnail);
    void PartnerButtonAddListner(Ref<AvatarThumbnailController> avatarThumbnail);
    void OnClickGrayOutButton(const std::string& avatarCharaCd);
    void OnClickBackButton();
    void OnClickFinishButton();
    void OnClickRestButton();
    void OnClickDefaultButton();
    void OnHelpButton();
    void OnClickHeaderBackButton();
    void UpdateCategoryButtonIntractability();
    /// Dresses the partner in the character's first outfit; saves it too unless `isProv`.
    Routine SaveFirstPartner(std::string charaCd, Action onEndCallback, bool isProv);
    void StartTutorial();

    Status currentStatus = Status::None;
    Ref<SceneObject> avatarDrawPanel;
    Ref<SceneObject> resetButtonObject;
    Ref<SceneObject> defaultButtonObject;
    Ref<SceneObject> pagingArrowBase;
    Api::CharaMst charaMst;
    std::string prevCharaCd;

protected:
    void OnStart() override { StartRoutine(Initialize()); }

private:
    Routine Initialize();
    void OnAvatarLoaded();
    Routine CreatePartnerCells();
    Routine OnClickPartnerThumbnail(Ref<AvatarThumbnailController> avatarThumbnail);
    Routine OnClickThumbnail(Ref<AvatarThumbnailController> avatarThumbnail);
    Routine ChangeResetAvatar();
    Routine ChangeDefaultAvatar();
    Routine FinishChangeAvatar();
    Routine ShowFirstTutorial();
    /// Redraws the partner behind a copy: the default outfit of the character, then what the editing list wears.
    Routine RedrawPartner(UserAvatarItemList defaults, bool setAsDefault, bool withEquipped);
};

Node PartnerAvatarClothesLayout(PartnerAvatarClothesSceneController& c);

}
