#pragma once

#include "Engine/Core/Namespaces.h"

#include <string_view>

namespace App::Navigation::Avatar
{

/// The avatar top, which goes into the history.
void ChangeScene();
/// The dress-up scenes, the closet and selling leave the history as it is: they go back to the avatar top.
void ChangeToMyAvatarClothesScene();
void ChangeToPartnerAvatarClothesScene();
void ChangeToRoomAvatarClothesScene();
/// "AvatarClosetScene" or "AvatarSellScene".
void ChangeToClosetScene(std::string_view sceneName);
void ChangeToFavoriteScene();

}
