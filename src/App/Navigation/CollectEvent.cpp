#include "App/Navigation/CollectEvent.h"

#include "App/Common/Advertising/AdUtility.h"
#include "App/Common/Utility/TimeLog.h"
#include "App/Navigation/Navigation.h"

namespace App::Navigation::CollectEventMypage
{

namespace TimeLog = Common::Utility::TimeLog;

void ChangeScene(std::string eventCd, bool isFirstTransition)
{
    AdUtility::TrackClickEventPage();
    const SceneParam param{std::move(eventCd), isFirstTransition};
    if (Open(SceneConst::Name::CollectEventMyPageScene, {.argument = param, .blocksInput = false}))
        TimeLog::Begin(TimeLog::EventKey::CollectEventMypage);
}

}
