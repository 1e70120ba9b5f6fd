#include "App/Common/Api/Request/AdvertRequests.h"

#include "App/Common/Api/Request/Shorthand.h"

namespace App::Common::Api
{

Routine AdListRequest::Request(const std::string& /*adId*/, const std::string& /*lsiv*/,
                               const std::string& partyEventCd, Callbacks callbacks)
{
    return Send({.master = {M::AdNetworkAppLovin, M::Present, M::Item, M::Card, M::Avatar, M::AdNetworkTips},
                 .forced = {U::AdNetworkList, U::UserStatus,
                            When(!partyEventCd.empty(), {U::PartyUserStatus, {{"event_cd", partyEventCd}}})}},
                std::move(callbacks));
}

Routine AdListSaveRequest::Request(const std::string& adNetworkCd, const std::string& adInfo,
                                   const std::string& partyEventCd, Callbacks callbacks)
{
    return Send({.forced = {{U::AdNetworkSave, {{"adnetwork_cd", adNetworkCd}, {"adInfo", adInfo}}},
                            U::AdNetworkList,
                            U::UserStatus,
                            When(!partyEventCd.empty(), {U::PartyUserStatus, {{"event_cd", partyEventCd}}})},
                 .codes = {"0809", "3916"}},
                std::move(callbacks));
}

Routine AdNetworkGetRequest::Request(const std::string& type, Callbacks callbacks)
{
    return Send({.forced = {{U::AdNetworkGet, {{"type", type}}}}}, std::move(callbacks));
}

Routine AdNetworkSaveRequest::Request(const std::string& adNetworkCd, const std::string& type,
                                      const std::string& adInfo, Callbacks callbacks)
{
    return Send({.forced = {{U::AdNetworkSave, {{"adnetwork_cd", adNetworkCd}, {"adInfo", adInfo}}},
                            U::UserStatus,
                            When(type == "story", U::StoryList)},
                 .codes = {Statuses::AdNetworkError, Statuses::AdNetworkRewardError, Statuses::AdNetworkLimitCountError,
                           Statuses::AdNetworkConditionError}},
                std::move(callbacks));
}

}
