/*
 * Opens the screens of a story event. The home page, partner choice and rewards share one record
 * of event code and kind, while the two rankings have records of their own. Only the home page
 * reports the click and is timed.
 */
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
    // A refused scene starts no timer.
    if (Open(SceneConst::Name::ScenarioEventMyPageScene, {.argument = param, .blocksInput = false}))
        TimeLog::Begin(TimeLog::EventKey::ScenarioEventMypage);
}

}

namespace App::Navigation
{

void ScenarioEventChangePartner::ChangeScene(std::string eventCd, EventKind eventKind)
{
    Open(SceneConst::Name::ScenarioEventChangePartnerScene,
         {.argument = SceneParam{std::move(eventCd), eventKind}, .blocksInput = false});
}

void ScenarioEventBonusList::ChangeScene(std::string eventCd, EventKind eventKind)
{
    Open(SceneConst::Name::ScenarioEventBonusListScene, {.argument = SceneParam{std::move(eventCd), eventKind}});
}

// The qualified name makes SceneParam resolve to this namespace's record, with the optional tab,
// not to the event record used above.
void ScenarioEventRanking::ChangeScene(SceneParam param)
{
    Open(SceneConst::Name::ScenarioEventRankingScene, {.argument = param});
}

void ScenarioEventRankingCharaDetail::ChangeScene(SceneParam param)
{
    Open(SceneConst::Name::ScenarioEventRankingCharaDetailScene, {.argument = std::move(param)});
}

}
