#pragma once

#include "App/Common/Api/Response/Item.h"
#include "App/Common/Api/Response/Shop.h"
#include "App/Common/Api/Response/UserEventStatus.h"
#include "App/Common/Api/Response/UserStatus.h"
#include "App/Common/Api/Response/Voice.h"
#include "App/Common/Framework/Framework.h"
#include "Engine/Core/Component.h"
#include "Vestra/Missions/MissionInfo.h"

#include <optional>

namespace App::MissionScene
{

/// Finds the mission that holds up the partner's story, from the current story progress.
class CurrentMission : public Component
{
public:
    Routine Request();

    bool IsBusy = false;
    bool IsSucceeded = false;
    std::string CharaCode;
    std::string ChapterCode;
    std::string TicketCode;
    std::string Route;
    int TicketOrderNo = 0;
    int LovePointA = 0;
    int LovePointB = 0;
    int MiniGamePoint = 0;
    int MissionMiniGamePointBase = 0;
    int StaminaPoint = 0;
    /// None when the story waits for no mission, or for one that the master lacks.
    std::optional<Vestra::Missions::IMissionInfo> Mission;
    Common::Api::VoiceMst VoiceMst;
    Common::Api::ShopItem ShopItemMst;
    Common::Api::ItemMst ItemMst;
    Common::Api::UserStatus UserStatus;
    Common::Api::UserEventStatus EventStatusResponse;
    std::int64_t Timestamp = 0;

private:
    Inject<ApiRequestManager> api;
    std::string missionCode;
};

}
