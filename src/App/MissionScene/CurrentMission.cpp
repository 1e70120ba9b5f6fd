/*
 * Asks the server for the mission status and copies the story progress, user status and master
 * data into public fields. From the progress it takes the mission code and looks that mission up
 * in the master. Read the fields only after Request has ended with IsSucceeded true.
 */
#include "App/MissionScene/CurrentMission.h"

#include "App/Common/Api/ApiRequestManager.h"
#include "App/Common/Api/Request/MissionRequests.h"
#include "App/Common/Api/Response/Mission.h"
#include "App/Common/Api/Response/StoryList.h"

namespace App::MissionScene
{

Routine CurrentMission::Request()
{
    // IsSucceeded is cleared too, so a repeated request does not show the earlier success while it
    // runs.
    IsBusy = true;
    IsSucceeded = false;
    Api::MissionStatusRequest request;
    co_await request.Request();
    IsBusy = false;
    // A failed request leaves nothing to read; the request layer's notice reports it.
    IsSucceeded = request.IsSucceeded();
    if (!IsSucceeded)
        co_return;

    // Runs until a mission code is known. Later requests keep that code and refresh only the
    // master data below.
    if (missionCode.empty())
    {
        const auto progress = api->Get<Api::UserStoryList>();
        CharaCode = progress.chara_cd;
        ChapterCode = progress.chapter_cd;
        TicketCode = progress.ticket_cd;
        Route = progress.route;
        LovePointA = progress.love_p1;
        LovePointB = progress.love_p2;
        TicketOrderNo = progress.ticket_no;
        UserStatus = api->Get<Api::UserStatus>();
        MiniGamePoint = UserStatus.minigame_p;
        MissionMiniGamePointBase = UserStatus.mission_minigame_p_base;
        StaminaPoint = UserStatus.stamina_point;
        EventStatusResponse = api->Get<Api::UserEventStatus>();
        Timestamp = api->Timestamp();
        // No mission waits: the request still counts as succeeded, and Mission stays empty.
        if (progress.mission_cd.empty())
            co_return;
        missionCode = progress.mission_cd;
    }
    VoiceMst = api->Get<Api::VoiceMst>();
    ShopItemMst = api->Get<Api::ShopItem>(Api::MasterApi::ShopItem);
    ItemMst = api->Get<Api::ItemMst>();
    const Api::MissionMst missions = api->Get<Api::MissionMst>();
    const auto found = std::ranges::find(missions.all, missionCode, &Vestra::Missions::IMissionInfo::mission_cd);
    if (found != missions.all.end())
        Mission = *found;
}

}
