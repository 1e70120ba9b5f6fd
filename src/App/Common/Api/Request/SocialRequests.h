/*
 * Declares the request types for the social screens, each returning a Routine from its request
 * methods. Callbacks come last and default to empty, so a caller that needs only the Routine can
 * leave them out. The order of the enumerators matters throughout, since their numbers are either
 * sent as they are or used as an index.
 */
#pragma once

#include "App/Common/Api/AbstractApiRequestBase.h"

namespace App::Common::Api
{

struct FriendFollowListRequest : AbstractApiRequestBase
{
    Routine Request(Callbacks callbacks = {});
};

struct FriendFollowerListRequest : AbstractApiRequestBase
{
    Routine Request(Callbacks callbacks = {});
};

struct FriendSearchListRequest : AbstractApiRequestBase
{
    Routine Request(Callbacks callbacks = {});
};

struct FriendRecommendListRequest : AbstractApiRequestBase
{
    Routine Request(Callbacks callbacks = {});
};

struct FriendBlacklistRequest : AbstractApiRequestBase
{
    Routine Request(Callbacks callbacks = {});
};

struct FriendMessageListRequest : AbstractApiRequestBase
{
    // Sent as a number in message_key, so reordering these changes what the server is asked for.
    enum class MessageType
    {
        My,
        All
    };

    Routine Request(MessageType type, Callbacks callbacks = {});
};

/// The other player's avatar list and story status bypass the cache: read them with `UserCache::No`.
struct FriendProfileRequest : AbstractApiRequestBase
{
    Routine Request(const std::string& searchCode, Callbacks callbacks = {});
};

struct MyProfileRequest : AbstractApiRequestBase
{
    Routine Request(Callbacks callbacks = {});
};

struct LikeListRequest : AbstractApiRequestBase
{
    Routine Request(Callbacks callbacks = {});
};

struct LoadRankingRequest : AbstractApiRequestBase
{
    // The code selects the player whose status is fetched along with the ranking; it does not
    // narrow the ranking.
    Routine RankingRequest(const std::string& friendSearchCode, Callbacks callbacks = {});
};

struct FriendFollowRequest : AbstractApiRequestBase
{
    Routine Request(const std::string& searchCode, Callbacks callbacks = {});
    /// One player per code; the screens name one.
    Routine Request(const std::vector<std::string>& searchCodeList, Callbacks callbacks = {});
};

struct FriendCancelRequest : AbstractApiRequestBase
{
    Routine Request(const std::string& searchCode, Callbacks callbacks = {});
    /// One player per code; the screens name one.
    Routine Request(const std::vector<std::string>& searchCodeList, Callbacks callbacks = {});
};

// Works on the follower list, where FriendCancelRequest works on the follow list.
struct FriendDeleteRequest : AbstractApiRequestBase
{
    Routine Request(const std::string& searchCode, Callbacks callbacks = {});
    /// One player per code; the screens name one.
    Routine Request(const std::vector<std::string>& searchCodeList, Callbacks callbacks = {});
};

struct FriendStatusRequest : AbstractApiRequestBase
{
    // Sent as a number. Profiles use Search, which is 1; the blacklist, like and ranking batches
    // send None, which is 0.
    enum class StatusType
    {
        None,
        Search
    };

    Routine Request(const std::string& searchCode, StatusType userStatusType, Callbacks callbacks = {});
};

struct BlacklistAddRequest : AbstractApiRequestBase
{
    Routine Request(const std::string& searchCode, Callbacks callbacks = {});
};

// Rereads only the blacklist, so follow lists need a request of their own afterwards.
struct BlacklistDeleteRequest : AbstractApiRequestBase
{
    Routine Request(const std::string& searchCode, Callbacks callbacks = {});
};

struct FriendMessageSendRequest : AbstractApiRequestBase
{
    Routine Request(const std::string& searchCode, const std::string& message, Callbacks callbacks = {});
};

struct FriendMessageDeleteRequest : AbstractApiRequestBase
{
    // Takes the ids of messages, not player search codes, and does not reread the message list.
    Routine Request(const std::vector<std::int64_t>& userSocialIdList, Callbacks callbacks = {});
};

struct LikeReceiveRequest : AbstractApiRequestBase
{
    Routine Request(Callbacks callbacks = {});
};

struct LikeSendRequest : AbstractApiRequestBase
{
    // Indexes the table of wire names in the implementation, so both must change together. None
    // sends no list type at all.
    enum class ListType
    {
        None,
        Send,
        Receive,
        Mutual
    };

    /// From a profile: refreshes that player's status.
    Routine Request(const std::string& friendSearchCd, Callbacks callbacks = {});
    /// From the like list: refreshes the list.
    Routine Request(const std::vector<std::string>& friendSearchCdList, ListType listType, Callbacks callbacks = {});
    // For callers that need a different batch. The actions must include LikeSend themselves, since
    // the codes and the list type are attached to that action alone.
    Routine Request(const std::vector<UserApi>& actions, const std::vector<std::string>& friendSearchCdList,
                    ListType listType, Callbacks callbacks = {});
};

}
