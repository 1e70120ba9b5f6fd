/*
 * Opens the avatar scenes by name; the top scene also starts a time log entry, and the clothes and
 * closet scenes are opened with isAddScene off.
 */
#include "App/Navigation/Avatar.h"

#include "App/Common/Utility/TimeLog.h"
#include "App/Navigation/Navigation.h"

namespace App::Navigation::Avatar
{

void ChangeScene()
{
    Open(SceneConst::Name::AvatarTopScene);
    Common::Utility::TimeLog::Begin(Common::Utility::TimeLog::EventKey::AvatarTop);
}

void ChangeToMyAvatarClothesScene()
{
    Open(SceneConst::Name::MyAvatarClothesScene, {.isAddScene = false});
}

void ChangeToPartnerAvatarClothesScene()
{
    Open(SceneConst::Name::PartnerAvatarClothesScene, {.isAddScene = false});
}

void ChangeToRoomAvatarClothesScene()
{
    Open(SceneConst::Name::RoomAvatarClothesScene, {.isAddScene = false});
}

// The name goes to Open unchanged, so the caller must pass a valid scene name.
void ChangeToClosetScene(std::string_view sceneName)
{
    Open(sceneName, {.isAddScene = false});
}

void ChangeToFavoriteScene()
{
    Open(SceneConst::Name::AvatarFavoriteScene);
}

}
