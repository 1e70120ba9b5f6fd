#include "App/CommonUI/ProfileAvatar/ProfileAvatarController.h"

#include "App/Avatar/AvatarDataManager.h"
#include "App/Avatar/AvatarResourceLoadManager.h"
#include "App/Common/Api/ApiRequestManager.h"
#include "Engine/UI/Node.h"

namespace App::CommonUI::ProfileAvatar
{

namespace Api = Common::Api;

Node ProfileAvatarController::Make(std::string sceneType)
{
    return Build<ProfileAvatarController>([&sceneType](ProfileAvatarController& c) {
        c.SceneType = std::move(sceneType);
        // The avatar data of this view's screen.
        return Stage(c).Add(
            Node().Name("AvatarManagers").With<Avatar::AvatarDataManager>().With<Avatar::AvatarResourceLoadManager>());
    });
}

Routine ProfileAvatarController::Prepare()
{
    Init({}, false, false);
    co_await avatarResourceLoadManager->LoadResource();
}

Routine ProfileAvatarController::InitializeMyAvatar()
{
    co_await Prepare();
    avatarDataManager->SetUserStatus(apiRequestManager->Get<Api::UserStatus>());
    avatarDataManager->SetAvatarMst(apiRequestManager->Get<Api::AvatarMst>());
    avatarDataManager->SetAvatarList(apiRequestManager->Get<Api::AvatarList>());
}

Routine ProfileAvatarController::InitializeFriendAvatar()
{
    co_await Prepare();
    avatarDataManager->SetAvatarMst(apiRequestManager->Get<Api::AvatarMst>());
    avatarDataManager->SetAvatarList(
        apiRequestManager->GetUserClassData<Api::AvatarList>(Api::UserCache::No).value_or(Api::AvatarList{}));
}

Routine ProfileAvatarController::LoadAvatar()
{
    // The template leaves the avatar's middle on the room's bottom edge; a profile raises it until the face stands
    // between the header and the profile's panel, which covers the rest of the figure.
    constexpr float StandingY = 960;
    co_await AvatarSceneBaseController::LoadAvatar();
    if (myAvatar)
        myAvatar->Owner()->SetLocalPosition({0, StandingY, 0});
}

}
