/*
 * Opens a player's profile by friend code, carrying the rental's state when there is one.
 */
#include "App/Navigation/FriendProfile.h"

#include "App/Navigation/Navigation.h"

namespace App::Navigation::FriendProfile
{

void ChangeScene(std::string friendSearchCode, std::optional<Minigame::MinigameSceneParameter> minigameParam,
                 bool isAddScene)
{
    // An absent rental state stays an empty optional inside the record.
    Open(SceneConst::Name::FriendProfileScene,
         {.argument = SceneParam{std::move(friendSearchCode), std::move(minigameParam)}, .isAddScene = isAddScene});
}

}
