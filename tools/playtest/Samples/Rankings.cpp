#include "App/Common/Const/SceneConst.h"
#include "App/Navigation/CollectEvent.h"
#include "App/Navigation/PartyEvent.h"
#include "App/Navigation/Ranking.h"
#include "App/Navigation/ScenarioEvent.h"
#include "tools/playtest/Samples.h"

using namespace App;
using namespace Playtest;

namespace
{

const SampleList samples{
    SceneSample(SceneConst::Name::RankingScene, [] { Navigation::Ranking::ChangeScene(); }),
    SceneSample(SceneConst::Name::PartyEventRankingScene, [] { Navigation::PartyEventRanking::ChangeScene(); }),
};

}
