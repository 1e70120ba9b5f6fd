#pragma once

#include "App/Common/Api/AbstractApiRequestBase.h"

/// The requests that the scenario, rookie and archive events have in common. Each kind sends the same batches with
/// its own actions and result codes.
namespace App::Common::Api::StoryEventPlans
{

struct EventKind
{
    UserApi storyList, storyNextTicket, epilogueGet, bonusReceive, bonusSpecialitem, storyValid, storyCompleteTicket,
        storyCompleteMission, charaChange;
    /// The event is over.
    std::string outOfPeriodCode;
    std::vector<std::string> charaChangeCodes;
    std::vector<MasterCall> mypageMasters, epilogueShopMasters, storyCompleteMasters;
};

extern const EventKind Scenario, Rookie, Archive;

/// The wire keys of a cleared story mission, the same for every kind.
struct CompleteMissionKey
{
    static constexpr const char* EventCd = "event_cd";
    static constexpr const char* MissionCd = "mission_cd";
    static constexpr const char* RouteType = "route_type";
};

// Calls that one kind adds come last, in `extra`.

RequestPlan Mypage(const EventKind& kind, const std::string& eventCd, const std::string& eventRouteCd,
                   std::vector<UserCall> extra = {});
RequestPlan StoryList(const EventKind& kind, const std::string& eventCd, const std::string& eventRouteCd,
                      bool withEpilogue = true);
RequestPlan Mission(const EventKind& kind, const std::string& eventCd, const std::string& eventRouteCd);
RequestPlan BonusList(const EventKind& kind, const std::string& eventCd, std::vector<UserCall> extra = {});
RequestPlan EpilogueShop(const EventKind& kind, const std::string& eventCd);
RequestPlan MinigameResult(const EventKind& kind, const std::string& eventCd);
RequestPlan StoryComplete(const EventKind& kind);
RequestPlan StoryValid(const EventKind& kind, const std::string& eventCd, const std::string& ticketCd);
RequestPlan StoryNextTicket(const EventKind& kind, const std::string& eventCd);
RequestPlan StoryCompleteTicket(const EventKind& kind, const std::string& eventCd, const std::string& ticketCd);
/// A route selection names its route.
RequestPlan StoryCompleteMission(const EventKind& kind, const std::string& eventCd, const std::string& missionCd,
                                 const std::optional<std::string>& routeType = std::nullopt);
RequestPlan CharaChange(const EventKind& kind, const std::string& eventCd, const std::string& eventRouteCd);
RequestPlan ChangePartner(const EventKind& kind, const std::string& eventCd, const std::string& eventRouteCd,
                          std::vector<UserCall> extra = {});

}
