/*
 * Fades to the ranking with Open's default settings.
 */
#include "App/Navigation/Ranking.h"

#include "App/Navigation/Navigation.h"

namespace App::Navigation::Ranking
{

void ChangeScene()
{
    Open(SceneConst::Name::RankingScene);
}

}
