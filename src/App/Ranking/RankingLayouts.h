#pragma once

#include "App/Common/Framework/Framework.h"
#include "App/CommonUI/Ranking/RankingCell.h"
#include "Engine/UI/Node.h"

#include <string_view>

namespace App::Ranking
{

/// The rows of the party's ranking and of the game-wide player ranking.
inline constexpr CommonUI::Ranking::RankingCell::Look PartyRowLook{.hasLeaderCard = true};
inline constexpr CommonUI::Ranking::RankingCell::Look PlayerRowLook{.hasLeaderCard = true, .hasIntroduction = true};

/// The other players' avatars of a screen's rows.
Node Thumbnails();

/// The player's own rank and figure, above a ranking.
Node OwnStanding(Ref<CommonText>& rank, Ref<CommonText>& points, std::string_view pointsKey,
                 Ref<CommonText>* pointsLabel = nullptr);

}
