/*
 * Ties the six friend scene names to the layouts that build them.
 */
#include "App/Friend/Register.h"

#include "App/Common/Const/SceneConst.h"
#include "App/Friend/FriendBlacklistSceneController.h"
#include "App/Friend/FriendHistorySceneController.h"
#include "App/Friend/FriendListSceneController.h"
#include "App/Friend/FriendSearchSceneController.h"
#include "App/Friend/FriendTopSceneController.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/UI/Node.h"

namespace App::Friend
{

void Register()
{
    auto& scenes = Service<Scenes>();
    // Each entry stores a lambda, so nothing is built during registration; a layout is built when
    // its lambda is called. A new friend screen needs an entry here, with the name its navigation
    // uses.
    scenes.Register(SceneConst::Name::FriendTopScene, [] { return Build(FriendTopLayout); });
    scenes.Register(SceneConst::Name::FriendFollowListScene, [] { return Build(FriendFollowListLayout); });
    scenes.Register(SceneConst::Name::FriendFollowerListScene, [] { return Build(FriendFollowerListLayout); });
    scenes.Register(SceneConst::Name::FriendHistoryScene, [] { return Build(FriendHistoryLayout); });
    scenes.Register(SceneConst::Name::FriendSearchScene, [] { return Build(FriendSearchLayout); });
    scenes.Register(SceneConst::Name::FriendBlackListScene, [] { return Build(FriendBlacklistLayout); });
}

}
