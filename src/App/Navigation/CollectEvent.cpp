/*
 * Opens the screens of the collect event, each through a function in a namespace of its own. Codes
 * and settings travel in the SceneParam of that same namespace, so the receiving scene must read
 * exactly that type, even where two structs have the same fields. The event's own page and the
 * partner change also start a time log entry when Open reports success.
 */
#include "App/Navigation/CollectEvent.h"

#include "App/Common/Advertising/AdUtility.h"
#include "App/Common/Utility/TimeLog.h"
#include "App/Navigation/Navigation.h"

namespace App::Navigation::CollectEventMypage
{

namespace TimeLog = Common::Utility::TimeLog;

void ChangeScene(std::string eventCd, bool isFirstTransition)
{
    // Counts the click before the scene is opened, so it is tracked even when Open returns false.
    AdUtility::TrackClickEventPage();
    const SceneParam param{std::move(eventCd), isFirstTransition};
    // The log entry begins only after a successful Open, so a refused change leaves no entry
    // started here.
    if (Open(SceneConst::Name::CollectEventMyPageScene, {.argument = param, .blocksInput = false}))
        TimeLog::Begin(TimeLog::EventKey::CollectEventMypage);
}

}

namespace App::Navigation::CollectEventRanking
{

void ChangeScene(std::optional<SceneParam> param)
{
    // A missing parameter gives the scene an empty argument, which differs from a SceneParam whose
    // tabIndex is 0.
    Open(SceneConst::Name::CollectEventRankingScene, {.argument = param ? SceneArgument(*param) : SceneArgument()});
}

}

namespace App::Navigation::CollectEventRankingCharaDetail
{

void ChangeScene(SceneParam param)
{
    Open(SceneConst::Name::CollectEventRankingCharaDetailScene, {.argument = std::move(param)});
}

}

namespace App::Navigation::CollectEventBonusList
{

void ChangeScene()
{
    Open(SceneConst::Name::CollectEventBonusListScene);
}

}

namespace App::Navigation::CollectEventVoteLp
{

void ChangeScene(std::string eventCd)
{
    Open(SceneConst::Name::CollectEventVoteLpScene, {.argument = SceneParam{std::move(eventCd)}, .blocksInput = false});
}

}

namespace App::Navigation::CollectEventVoteLpTotal
{

void ChangeScene(std::string eventCd, SceneType sceneType)
{
    Open(SceneConst::Name::CollectEventVoteLpTotalScene,
         {.argument = SceneParam{std::move(eventCd), sceneType}, .blocksInput = false});
}

}

namespace App::Navigation::CollectEventVoteRanking
{

void ChangeScene(std::string eventCd)
{
    Open(SceneConst::Name::CollectEventVoteRankingScene, {.argument = SceneParam{std::move(eventCd)}});
}

}

namespace App::Navigation::CollectEventTouchGame
{

void ChangeScene(bool isChangeStage, int useCollectItemNum)
{
    Open(SceneConst::Name::CollectEventTouchGameScene, {.argument = SceneParam{isChangeStage, useCollectItemNum}});
}

}

namespace App::Navigation::CollectEventChangePartner
{

namespace TimeLog = Common::Utility::TimeLog;

void ChangeScene(std::string eventCd)
{
    if (Open(SceneConst::Name::CollectEventChangePartnerScene, {.argument = SceneParam{std::move(eventCd)}}))
        TimeLog::Begin(TimeLog::EventKey::CollectEventChangePartner);
}

}

namespace App::Navigation::CollectEventCollectItemHistory
{

void ChangeScene()
{
    Open(SceneConst::Name::CollectEventCollectItemHistoryScene);
}

}
