#pragma once

#include <string>
#include <vector>

namespace App::Navigation::PartyEventMypage
{

struct SceneParam
{
    std::string eventCd;
    /// The bonuses that joining has just paid.
    std::vector<std::string> partyBonusCds;
    bool isFirstTransition = false;
};

void ChangeScene(std::string eventCd, std::vector<std::string> partyBonusCds = {}, bool isFirstTransition = false);

}

/// The current party event's ranking by party points.
namespace App::Navigation::PartyEventRanking
{

void ChangeScene();

}

/// The running party event's rewards, in four tabs.
namespace App::Navigation::PartyEventBonusList
{

void ChangeScene();

}
