/*
 * Opens the party event's home page, ranking and rewards. Only the home page takes an argument and
 * is timed; the other two use Open's defaults.
 */
#include "App/Navigation/PartyEvent.h"

#include "App/Common/Utility/TimeLog.h"
#include "App/Navigation/Navigation.h"

namespace App::Navigation::PartyEventMypage
{

namespace TimeLog = Common::Utility::TimeLog;

void ChangeScene(std::string eventCd, std::vector<std::string> partyBonusCds, bool isFirstTransition)
{
    const SceneParam param{std::move(eventCd), std::move(partyBonusCds), isFirstTransition};
    // Timing starts only for an accepted scene, since a refused one never appears to end it.
    if (Open(SceneConst::Name::PartyEventMypageScene, {.argument = param, .blocksInput = false}))
        TimeLog::Begin(TimeLog::EventKey::PartyEventMypage);
}

}

namespace App::Navigation::PartyEventRanking
{

void ChangeScene()
{
    Open(SceneConst::Name::PartyEventRankingScene);
}

}

namespace App::Navigation::PartyEventBonusList
{

void ChangeScene()
{
    Open(SceneConst::Name::PartyEventBonusListScene);
}

}
