#pragma once

#include "App/Common/Api/Response/EventUser.h"
#include "App/Common/Api/Response/Item.h"
#include "App/Common/Api/Response/Shop.h"
#include "App/Common/Api/Response/StoryComplete.h"
#include "App/Common/Api/Response/UserEventStatus.h"
#include "App/Common/Api/Response/UserStatus.h"
#include "App/Common/Api/Response/Voice.h"
#include "Engine/Core/Component.h"
#include "Vestra/Missions/MissionInfo.h"

#include <cstdint>
#include <string>

namespace App::MissionScene
{

/// What every view of a mission scene reads and writes about the mission in hand. The event fields are filled only by
/// the event stories' mission scene.
class MissionSceneContext : public Component
{
public:
    std::string CharaCode;
    std::string ChapterCode;
    std::string TicketCode;
    std::string Route;
    Vestra::Missions::IMissionInfo Mission;
    Vestra::Missions::MissionGroupCd MissionGroupCd = Vestra::Missions::MissionGroupCd::None;
    int LovePointA = 0;
    int LovePointB = 0;
    int MiniGamePoint = 0;
    int MissionMiniGamePointBase = 0;
    int StaminaPoint = 0;
    int TicketNo = 0;
    /// Set by the view that clears the mission.
    Common::Api::StoryCompleteMission CompleteMissionResult;
    Common::Api::VoiceMst::Voice SuccessVoice;
    Common::Api::VoiceMst::Voice FailureVoice;
    Common::Api::UserEventStatus EventStatus;
    Common::Api::UserStatus UserStatus;
    std::int64_t Timestamp = 0;
    Common::Api::ShopItem ShopItemMst;
    Common::Api::ItemMst ItemMst;
    std::string EventRouteCd;
    Common::Api::EventStoryList EventStoryList;
    Common::Api::EventStoryNextTicket EventStoryNextTicket;
};

}
