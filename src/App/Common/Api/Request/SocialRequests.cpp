/*
 * Builds the batches for following, blacklisting, messaging, likes, profiles and rankings between
 * players. A request method fills a plan with master tables, user calls, forced calls and result
 * codes, then hands it with the callbacks to Send and returns the resulting Routine. The overloads
 * for a single player wrap the code in a list and call the list overload, except for likes, where
 * the two paths reread different things. In a batch that changes a relation, the change comes
 * first and the calls that reread what it touched follow.
 */
#include "App/Common/Api/Request/SocialRequests.h"

#include "App/Common/Api/Request/Shorthand.h"

namespace App::Common::Api
{

namespace
{

// Gives each code an object of its own, in input order and with duplicates kept: A and B become
// friend_list: [{friend_search_code: A}, {friend_search_code: B}]. An empty vector still yields
// the key, with an empty array.
JsonObject FriendList(const std::vector<std::string>& searchCodes)
{
    return {{"friend_list", Keyed("friend_search_code", searchCodes)}};
}

// The type goes out as its enum number, so the default None is sent as 0 and Search as 1. The key
// is present in both cases.
UserCall StatusOf(const std::string& searchCode,
                  FriendStatusRequest::StatusType type = FriendStatusRequest::StatusType::None)
{
    return {U::FriendStatus, {{"friend_search_code", searchCode}, {"user_status_type", static_cast<int>(type)}}};
}

// Shared by the two LikeSendRequest overloads that reach Send, so a like from a profile and one
// from a list name the same codes.
std::vector<std::string> LikeCodes()
{
    return {"0115", "0301", "0321", "0324", "0325"};
}

}

Routine FriendFollowListRequest::Request(Callbacks callbacks)
{
    return Send({.master = {M::Card, M::Title}, .user = {U::FriendFollowList, U::UserStatus}}, std::move(callbacks));
}

// Both user calls are forced here, while the follow list above asks for its own through user.
Routine FriendFollowerListRequest::Request(Callbacks callbacks)
{
    return Send({.master = {M::Card, M::Title}, .forced = {U::FriendFollowerList, U::UserStatus}},
                std::move(callbacks));
}

// Only the recommendations are wrapped in Fresh. FriendRecommendListRequest gets the same list
// through forced and adds the follower list.
Routine FriendSearchListRequest::Request(Callbacks callbacks)
{
    return Send({.master = {M::Card, M::Sns, M::Title}, .user = {Fresh(U::FriendRecommendList), U::UserStatus}},
                std::move(callbacks));
}

// Asks for no master tables, so a caller that needs cards or titles has to get them through
// another request.
Routine FriendRecommendListRequest::Request(Callbacks callbacks)
{
    return Send({.forced = {U::FriendRecommendList, U::FriendFollowerList, U::UserStatus}}, std::move(callbacks));
}

Routine FriendBlacklistRequest::Request(Callbacks callbacks)
{
    return Send({.master = {M::Card, M::Chara, M::Title}, .user = {U::BlackListList}}, std::move(callbacks));
}

Routine FriendMessageListRequest::Request(MessageType type, Callbacks callbacks)
{
    // The enum number is the wire value: My is sent as 0 and All as 1.
    return Send({.user = {{U::FriendMessageList, {{"message_key", static_cast<int>(type)}}}}}, std::move(callbacks));
}

Routine FriendProfileRequest::Request(const std::string& searchCode, Callbacks callbacks)
{
    // The search code goes into three calls: the status, the avatar list and the story status. The
    // last two must stay in forced, because cacheForced applies to that group and they carry
    // another player's data.
    return Send(
        {.master = {M::Card, M::Avatar, M::Chara, M::Title},
         .user = {U::BlackListList, U::UserStatus, StatusOf(searchCode, FriendStatusRequest::StatusType::Search)},
         .forced = {{U::AvatarList, {{"friend_search_code", searchCode}}},
                    {U::StoryStatus, {{"friend_search_code", searchCode}}}},
         .codes = {Statuses::UserFriendDataError},
         .cacheForced = UserCache::No},
        std::move(callbacks));
}

Routine MyProfileRequest::Request(Callbacks callbacks)
{
    // No search code is sent, so AvatarList and StoryStatus concern the player's own data here,
    // unlike the same actions in FriendProfileRequest.
    return Send({.master = {M::Card, M::Avatar, M::Item, M::Present, M::Chara, M::Sns, M::Title},
                 .user = {U::UserStatus, U::CardList, U::DeckGet, U::AvatarList, Fresh(U::StoryStatus),
                          Fresh(U::SubscriptionStatus), U::TitleHolder}},
                std::move(callbacks));
}

Routine LikeListRequest::Request(Callbacks callbacks)
{
    return Send({.master = {M::Card, M::Title}, .forced = {U::LikeList, U::UserStatus, U::LikeRead}},
                std::move(callbacks));
}

Routine LoadRankingRequest::RankingRequest(const std::string& friendSearchCode, Callbacks callbacks)
{
    // The search code reaches only the status call, with type 0; the ranking call gets
    // std::nullopt in place of parameters.
    return Send({.master = {M::Card, M::Title}, .forced = {{U::RankingList, std::nullopt}, StatusOf(friendSearchCode)}},
                std::move(callbacks));
}

Routine FriendFollowRequest::Request(const std::string& searchCode, Callbacks callbacks)
{
    // The braces make a vector of one string, which selects the list overload. Passing searchCode
    // itself would choose this overload again and recurse without end.
    return Request(std::vector{searchCode}, std::move(callbacks));
}

Routine FriendFollowRequest::Request(const std::vector<std::string>& searchCodeList, Callbacks callbacks)
{
    // All the codes travel in one FriendFollow call. An empty list still sends that call, with an
    // empty friend_list.
    return Send({.forced = {{U::FriendFollow, FriendList(searchCodeList)}, U::FriendFollowList, U::UserStatus},
                 .codes = {"0115", "0326", "0327", "0321", "0632", "0329", "0330"}},
                std::move(callbacks));
}

Routine FriendCancelRequest::Request(const std::string& searchCode, Callbacks callbacks)
{
    return Request(std::vector{searchCode}, std::move(callbacks));
}

Routine FriendCancelRequest::Request(const std::vector<std::string>& searchCodeList, Callbacks callbacks)
{
    // Touches the same side as FriendFollowRequest, so it rereads the follow list too.
    return Send({.forced = {{U::FriendCancel, FriendList(searchCodeList)}, U::FriendFollowList, U::UserStatus},
                 .codes = {"0115"}},
                std::move(callbacks));
}

Routine FriendDeleteRequest::Request(const std::string& searchCode, Callbacks callbacks)
{
    return Request(std::vector{searchCode}, std::move(callbacks));
}

Routine FriendDeleteRequest::Request(const std::vector<std::string>& searchCodeList, Callbacks callbacks)
{
    // Rereads the follower list, not the follow list: this is the other side of the relation from
    // FriendCancelRequest.
    return Send({.forced = {{U::FriendDelete, FriendList(searchCodeList)}, U::FriendFollowerList, U::UserStatus},
                 .codes = {"0115"}},
                std::move(callbacks));
}

Routine FriendStatusRequest::Request(const std::string& searchCode, StatusType userStatusType, Callbacks callbacks)
{
    return Send({.forced = {StatusOf(searchCode, userStatusType)}, .codes = {"0321"}}, std::move(callbacks));
}

Routine BlacklistAddRequest::Request(const std::string& searchCode, Callbacks callbacks)
{
    // Blocking rereads both follow lists and the status of the blocked player as well as the
    // blacklist. BlacklistDeleteRequest rereads the blacklist alone, so a screen that also shows
    // follows must ask for them itself after an unblock.
    return Send({.forced = {{U::BlackListAdd, FriendList({searchCode})},
                            U::BlackListList,
                            U::UserStatus,
                            StatusOf(searchCode),
                            U::FriendFollowList,
                            U::FriendFollowerList},
                 .codes = {"0301", "0303"}},
                std::move(callbacks));
}

Routine BlacklistDeleteRequest::Request(const std::string& searchCode, Callbacks callbacks)
{
    return Send(
        {.forced = {{U::BlackListDelete, FriendList({searchCode})}, U::BlackListList}, .codes = {"0115", "0302"}},
        std::move(callbacks));
}

Routine FriendMessageSendRequest::Request(const std::string& searchCode, const std::string& message,
                                          Callbacks callbacks)
{
    // Nothing is reread after sending; a caller that shows the messages has to request the list
    // again.
    return Send({.user = {{U::FriendMessageSend, {{"friend_search_code", searchCode}, {"message", message}}}},
                 .codes = {"0301", "0321", "0632", "0115", "0106", "0328", "0201", "0202", "0203", "0204", "0207",
                           "0208", "0205"}},
                std::move(callbacks));
}

Routine FriendMessageDeleteRequest::Request(const std::vector<std::int64_t>& userSocialIdList, Callbacks callbacks)
{
    // Ids stay numbers on the wire: 7 and 9 become message_list: [{user_social_id: 7},
    // {user_social_id: 9}].
    return Send({.user = {{U::FriendMessageDelete, {{"message_list", Keyed("user_social_id", userSocialIdList)}}}},
                 .codes = {"0106"}},
                std::move(callbacks));
}

Routine LikeReceiveRequest::Request(Callbacks callbacks)
{
    return Send({.forced = {U::LikeReceive}}, std::move(callbacks));
}

Routine LikeSendRequest::Request(const std::string& friendSearchCd, Callbacks callbacks)
{
    // No list_type is sent on this path, and the like list is not reread.
    return Send({.forced = {{U::LikeSend, FriendList({friendSearchCd})}, U::UserStatus, StatusOf(friendSearchCd)},
                 .codes = LikeCodes()},
                std::move(callbacks));
}

Routine LikeSendRequest::Request(const std::vector<std::string>& friendSearchCdList, ListType listType,
                                 Callbacks callbacks)
{
    // Only picks the batch; the overload below attaches the parameters to LikeSend.
    return Request({U::LikeSend, U::LikeList, U::UserStatus}, friendSearchCdList, listType, std::move(callbacks));
}

// Keeps the caller's order of actions. With LikeSend and LikeList, code A and Mutual, LikeSend
// carries friend_list with A and list_type "mutual", and LikeList goes out bare. If the actions
// lack LikeSend, neither the codes nor the list type are sent.
Routine LikeSendRequest::Request(const std::vector<UserApi>& actions,
                                 const std::vector<std::string>& friendSearchCdList, ListType listType,
                                 Callbacks callbacks)
{
    // Indexed by the ListType number, so the names must follow the enum order: Receive is 2 and
    // picks "receive". A new enumerator needs an entry here, or the index runs past the end.
    constexpr const char* ListTypeNames[] = {"none", "send", "receive", "mutual"};
    JsonObject parameters = FriendList(friendSearchCdList);
    // None leaves the key out; the "none" entry just keeps the other names at their index.
    if (listType != ListType::None)
        parameters["list_type"] = ListTypeNames[static_cast<int>(listType)];

    std::vector<UserCall> calls;
    for (const UserApi action : actions)
        calls.push_back(action == U::LikeSend ? UserCall(action, parameters) : UserCall(action));
    return Send({.forced = std::move(calls), .codes = LikeCodes()}, std::move(callbacks));
}

}
