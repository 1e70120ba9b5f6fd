#include "App/Ranking/Register.h"

#include "App/Common/Const/SceneConst.h"
#include "App/Ranking/PartyEventRankingSceneController.h"
#include "App/Ranking/RankingSceneController.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/UI/Node.h"

namespace App::Ranking
{

void Register()
{
    auto& scenes = Service<Scenes>();
    scenes.Register(SceneConst::Name::PartyEventRankingScene, [] { return Build(PartyEventRankingLayout); });
    scenes.Register(SceneConst::Name::RankingScene, [] { return Build(RankingLayout); });
}

}
