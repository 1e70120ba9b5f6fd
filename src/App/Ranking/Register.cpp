/*
 * Ties the name of each ranking scene to a function that builds its layout. Register only stores
 * these functions with the Scenes service; Build runs when one of them is called, so registering
 * creates no controller or node. It has to run before one of these scenes is opened by name.
 */
#include "App/Ranking/Register.h"

#include "App/Common/Const/SceneConst.h"
#include "App/Ranking/CollectEventRankingCharaDetailSceneController.h"
#include "App/Ranking/CollectEventRankingSceneController.h"
#include "App/Ranking/CollectEventVoteRankingSceneController.h"
#include "App/Ranking/PartyEventRankingSceneController.h"
#include "App/Ranking/RankingSceneController.h"
#include "App/Ranking/ScenarioEventRankingCharaDetailSceneController.h"
#include "App/Ranking/ScenarioEventRankingSceneController.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/UI/Node.h"

namespace App::Ranking
{

void Register()
{
    // The lambdas capture nothing, so they depend on no object that might be gone when a scene is
    // opened. A new ranking scene needs its layout function and one more entry here.
    auto& scenes = Service<Scenes>();
    scenes.Register(SceneConst::Name::PartyEventRankingScene, [] { return Build(PartyEventRankingLayout); });
    scenes.Register(SceneConst::Name::RankingScene, [] { return Build(RankingLayout); });
    scenes.Register(SceneConst::Name::ScenarioEventRankingScene, [] { return Build(ScenarioEventRankingLayout); });
    scenes.Register(SceneConst::Name::ScenarioEventRankingCharaDetailScene,
                    [] { return Build(ScenarioEventRankingCharaDetailLayout); });
    scenes.Register(SceneConst::Name::CollectEventRankingScene, [] { return Build(CollectEventRankingLayout); });
    scenes.Register(SceneConst::Name::CollectEventRankingCharaDetailScene,
                    [] { return Build(CollectEventRankingCharaDetailLayout); });
    scenes.Register(SceneConst::Name::CollectEventVoteRankingScene,
                    [] { return Build(CollectEventVoteRankingLayout); });
}

}
