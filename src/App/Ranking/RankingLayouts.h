#pragma once

#include "App/Common/Framework/Framework.h"
#include "Engine/UI/Node.h"

#include <string_view>

namespace App::Ranking
{

/// The other players' avatars of a screen's rows.
Node Thumbnails();

/// The player's own rank and figure, above a ranking.
Node OwnStanding(Ref<CommonText>& rank, Ref<CommonText>& points, std::string_view pointsKey,
                 Ref<CommonText>* pointsLabel = nullptr);

}
