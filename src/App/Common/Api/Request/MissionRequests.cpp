/*
 * Loads mission data and handles panel missions, from their overview to receiving a panel's
 * present. The first two requests name master tables, while the remaining three consist of forced
 * calls only. The two that take a panel mission code also pass the code 1602.
 */
#include "App/Common/Api/Request/MissionRequests.h"

#include "App/Common/Api/Request/Shorthand.h"

namespace App::Common::Api
{

Routine MissionStatusRequest::Request(Callbacks callbacks)
{
    return Send({.master = {M::Mission, M::Voice, M::ShopItem, M::Chara, M::Item},
                 .user = {U::StoryList, U::UserStatus, U::UserEventStatus}},
                std::move(callbacks));
}

Routine PanelChallengeRequest::Request(Callbacks callbacks)
{
    // Makes a single forced call, UserAccess; the panel state itself comes through the separate
    // info and get requests.
    return Send({.master = {M::PanelMission, M::Item, M::Avatar, M::Card, M::StorySpecial, M::Present, M::CardSkill},
                 .forced = {U::UserAccess}},
                std::move(callbacks));
}

Routine PanelMissionInfoRequest::Request(Callbacks callbacks)
{
    return Send({.forced = {U::PanelMissionInfo}}, std::move(callbacks));
}

Routine PanelChallengeGetRequest::Request(const std::string& panelMissionCd, Callbacks callbacks)
{
    return Send(
        {.forced = {{U::PanelMissionGet, {{"panelmission_cd", panelMissionCd}}}, U::UserStatus}, .codes = {"1602"}},
        std::move(callbacks));
}

Routine PanelChallengeReceivePresentRequest::Request(const std::string& panelMissionPanelCd,
                                                     const std::string& panelMissionCd, Callbacks callbacks)
{
    // Each code goes to a different call: the panel code to the receive action, the mission code
    // to PanelMissionGet. The latter has the same form as in PanelChallengeGetRequest, so the
    // mission is requested again along with the present list.
    return Send({.forced = {{U::PanelMissionReceivePresent, {{"panelmission_panel_cd", panelMissionPanelCd}}},
                            U::UserStatus,
                            {U::PanelMissionGet, {{"panelmission_cd", panelMissionCd}}},
                            U::PresentList},
                 .codes = {"1602"}},
                std::move(callbacks));
}

}
