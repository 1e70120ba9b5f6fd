/*
 * Records how the home page is entered, then opens it and times it if accepted.
 */
#include "App/Navigation/MyPage.h"

#include "App/Common/Utility/TimeLog.h"
#include "App/Navigation/Navigation.h"

namespace App::Navigation::MyPage
{

namespace TimeLog = Common::Utility::TimeLog;

void ChangeScene(Action cb, Arrival arrival)
{
    // Replaced whole, so defaults clear an earlier draw.
    Service<Arrival>() = std::move(arrival);
    if (Open(SceneConst::Name::MyPageScene, {.argument = SceneParam{std::move(cb)}, .blocksInput = false}))
        TimeLog::Begin(TimeLog::EventKey::Mypage);
}

}
