#include "App/Navigation/ScenarioEvent.h"

#include "App/Common/Advertising/AdUtility.h"
#include "App/Common/Utility/TimeLog.h"
#include "App/Navigation/Navigation.h"

namespace App::Navigation::ScenarioEventMypage
{

namespace TimeLog = Common::Utility::TimeLog;

void ChangeScene(std::string eventCd, EventKind eventKind)
{
    AdUtility::TrackClickEventPage();
    const SceneParam param{std::move(eventCd), eventKind};
    if (Open(SceneConst::Name::ScenarioEventMyPageScene, {.argument = param, .blocksInput = false}))
        TimeLog::Begin(TimeLog::EventKey::ScenarioEventMypage);
}

}
