/*
 * Loads the present box and its history, and receives or deletes presents. Receiving and deleting
 * put their action at the head of a forced list and end it with PresentList, so the box is
 * requested again after a change. The ids of the chosen presents go through Keyed, which is given
 * the key name for them.
 */
#include "App/Common/Api/Request/PresentRequests.h"

#include "App/Common/Api/Request/Shorthand.h"

namespace App::Common::Api
{

Routine PresentLoadRequest::Request(Callbacks callbacks)
{
    // The box, the limited shop items and the combined sales are wrapped in Fresh; items and
    // status are not.
    return Send({.master = {M::Card, M::Present, M::Item, M::Avatar, M::ShopItem, M::ShopCombinedSale},
                 .user = {Fresh(U::PresentList), U::ItemList, U::UserStatus, Fresh(U::ShopGetLimitItem),
                          Fresh(U::ShopListCombinedSale)}},
                std::move(callbacks));
}

Routine PresentReceiveRequest::Request(const std::string& presentType, std::int64_t presentListResponseTimestamp,
                                       const std::vector<std::int64_t>& userPresentIds, const std::string& receiveType,
                                       Callbacks callbacks)
{
    // The timestamp belongs to the present list the player chose from and is sent as
    // present_list_acquired_at. Avatars, cards and items are requested too, since a received
    // present can change them.
    return Send({.forced = {{U::PresentReceive,
                             {{"present_type", presentType},
                              {"present_list_acquired_at", presentListResponseTimestamp},
                              {"present_list", Keyed(ParamUserPresentId, userPresentIds)},
                              {"receive_type", receiveType}}},
                            U::UserStatus,
                            U::AvatarList,
                            U::CardList,
                            U::UserEventStatus,
                            U::ItemList,
                            U::UserCollectionBadge,
                            U::PresentList}},
                std::move(callbacks));
}

Routine PresentDeleteRequest::Request(const std::vector<std::int64_t>& userPresentIds, Callbacks callbacks)
{
    // The key equals ParamUserPresentId, but that constant is a member of PresentReceiveRequest
    // and not visible here unqualified. A change to the name has to be made in both places.
    return Send({.forced = {{U::PresentDelete, {{"user_present_ids", Keyed("user_present_id", userPresentIds)}}},
                            U::UserStatus,
                            U::PresentList}},
                std::move(callbacks));
}

Routine PresentBoxHistoryRequest::Request(const std::optional<JsonObject>& param, Callbacks callbacks)
{
    // An absent param gives a call with nullopt; an object that is present but empty is still
    // passed on as an object.
    const UserCall history = param ? UserCall(U::PresentHistory, *param) : UserCall(U::PresentHistory, std::nullopt);
    return Send({.master = {M::Card, M::Present, M::Item, M::Avatar}, .user = {history}}, std::move(callbacks));
}

// The names of the first two parameters are commented out because the body reads neither, which
// avoids unused-parameter warnings.
Routine RewardReceiveRequest::Request(const std::vector<std::int64_t>& /*userRewardIds*/,
                                      const std::string& /*receiveType*/, Callbacks callbacks)
{
    return Send({.forced = {U::UserStatus}, .codes = {"3301"}}, std::move(callbacks));
}

}
