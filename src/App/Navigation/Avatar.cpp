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

}
