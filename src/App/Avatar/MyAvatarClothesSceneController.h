/*
 * Declares the controller for dressing the player's own avatar: OnStart launches Initialize, the
 * public handlers are bound by the layout or the header, and the private routines do the work that
 * has to wait for loading, drawing or saving.
 */
#pragma once

#include "App/Avatar/DressUpSceneController.h"

namespace App::Avatar
{

/// The player dresses the player's own avatar, and saves it with its pictures.
class MyAvatarClothesSceneController : public DressUpSceneController
{
public:
    // Initalize lasts until the fade-in has ended, then Select follows; End marks a failed load.
    // Help opens in Select alone.
    enum class Status
    {
        None,
        Initalize,
        Select,
        End
    };

    struct LocalizeKey
    {
        static constexpr const char* SceneTitle = "AVATAR_MY_AVATAR_CLOTHES_SCENE_TITLE";
        static constexpr const char* HelpModalTitle = "AVATAR_TOP_HELP_MODAL_TITLE";
    };

    void ButtonAddListener(Ref<AvatarThumbnailController> avatarThumbnail);
    void OnClickBackButton();
    void OnClickFinishButton();
    void OnClickRestButton();
    void OnClickDefaultButton();
    void OnHelpButton();
    void OnClickHeaderBackButton();

    Status currentStatus = Status::None;

protected:
    void OnStart() override { StartRoutine(Initialize()); }

private:
    Routine Initialize();
    void OnAvatarLoaded();
    Routine OnClickThumbnail(Ref<AvatarThumbnailController> avatarThumbnail);
    Routine ChangeResetAvatar();
    Routine ChangeDefaultAvatar();
    Routine FinishChangeAvatar();
};

Node MyAvatarClothesLayout(MyAvatarClothesSceneController& c);

}
