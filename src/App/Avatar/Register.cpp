/*
 * Fills the Scenes service with the avatar scenes. Register pairs each scene name from SceneConst
 * with a lambda that builds the matching layout.
 */
#include "App/Avatar/Register.h"

#include "App/Avatar/AvatarClosetSceneController.h"
#include "App/Avatar/AvatarSellSceneController.h"
#include "App/Avatar/AvatarTopSceneController.h"
#include "App/Avatar/Favorite/AvatarFavoriteSceneController.h"
#include "App/Avatar/MyAvatarClothesSceneController.h"
#include "App/Avatar/PartnerAvatarClothesSceneController.h"
#include "App/Avatar/RoomAvatarClothesSceneController.h"
#include "App/Common/Const/SceneConst.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/UI/Node.h"

namespace App::Avatar
{

void Register()
{
    auto& scenes = Service<Scenes>();
    // Passes a lambda rather than a finished layout, so building is left to Scenes. A new avatar
    // scene needs its name in SceneConst, its layout function and a line here; without that line
    // this function leaves its name unknown to Scenes.
    scenes.Register(SceneConst::Name::AvatarTopScene, [] { return Build(AvatarTopLayout); });
    scenes.Register(SceneConst::Name::AvatarClosetScene, [] { return Build(AvatarClosetLayout); });
    scenes.Register(SceneConst::Name::AvatarSellScene, [] { return Build(AvatarSellLayout); });
    scenes.Register(SceneConst::Name::AvatarFavoriteScene, [] { return Build(AvatarFavoriteLayout); });
    scenes.Register(SceneConst::Name::MyAvatarClothesScene, [] { return Build(MyAvatarClothesLayout); });
    scenes.Register(SceneConst::Name::PartnerAvatarClothesScene, [] { return Build(PartnerAvatarClothesLayout); });
    scenes.Register(SceneConst::Name::RoomAvatarClothesScene, [] { return Build(RoomAvatarClothesLayout); });
}

}
