/*
 * Opens the friend screens, each from its own namespace. None passes an argument, so Open's
 * defaults hold: the scene enters the history, and input stays blocked until it is ready. An
 * unregistered scene leaves the player in place.
 */
#include "App/Navigation/Friend.h"

#include "App/Navigation/Navigation.h"

namespace App::Navigation::Friend
{

void ChangeScene()
{
    Open(SceneConst::Name::FriendTopScene);
}

}

namespace App::Navigation::FriendFollowList
{

void ChangeScene()
{
    Open(SceneConst::Name::FriendFollowListScene);
}

}

namespace App::Navigation::FriendFollowerList
{

void ChangeScene()
{
    Open(SceneConst::Name::FriendFollowerListScene);
}

}

namespace App::Navigation::FriendSearch
{

void ChangeScene()
{
    Open(SceneConst::Name::FriendSearchScene);
}

}

namespace App::Navigation::FriendHistory
{

void ChangeScene()
{
    Open(SceneConst::Name::FriendHistoryScene);
}

}

namespace App::Navigation::FriendBlacklist
{

void ChangeScene()
{
    Open(SceneConst::Name::FriendBlackListScene);
}

}
