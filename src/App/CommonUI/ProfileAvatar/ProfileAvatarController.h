#pragma once

#include "App/Avatar/AvatarSceneBaseController.h"

namespace App::CommonUI::ProfileAvatar
{

/// The avatar of a profile: the player's own, or that of the player whose profile came last. Its layout sets the
/// scene type, which decides what `LoadAvatar` draws.
class ProfileAvatarController : public Avatar::AvatarSceneBaseController
{
public:
    /// Its stage with the avatar data of its screen, which draws what `sceneType` names: "mav" the player, "pav" the
    /// partner, else the whole room.
    static Node Make(std::string sceneType);

    /// From the cached user status, avatar master and avatar list.
    Routine InitializeMyAvatar();
    /// From the avatar list of the last answer, which came with the other player's profile.
    Routine InitializeFriendAvatar();
    Routine LoadAvatar();

private:
    Routine Prepare();
};

}

namespace App
{
using CommonUI::ProfileAvatar::ProfileAvatarController;
}
