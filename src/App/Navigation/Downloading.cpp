/*
 * Stores a pending draw for the download scene, opens that scene and starts its timing.
 */
#include "App/Navigation/Downloading.h"

#include "App/Common/Utility/TimeLog.h"
#include "App/Navigation/Navigation.h"

namespace App::Navigation::Downloading
{

namespace TimeLog = Common::Utility::TimeLog;

void ChangeScene(std::shared_ptr<Common::Models::Gacha> holdGachaData, bool timesFirstMypage)
{
    // Overwritten on each call, so the default null drops an earlier draw.
    Service<Arrival>().holdGachaData = std::move(holdGachaData);
    Open(SceneConst::Name::DownloadingScene, {.blocksInput = false});
    TimeLog::Begin(TimeLog::EventKey::Downloading);
    if (timesFirstMypage)
        TimeLog::Begin(TimeLog::EventKey::FirstMypage);
}

}
