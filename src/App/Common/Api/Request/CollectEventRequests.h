/*
 * Declares the collect event requests, none of which holds state, so event code and type are given
 * anew with each call. `PlayEventType` is an alias for an enum nested in `CollectMst`, and a
 * nested type cannot be forward declared from outside, which is why that response header is
 * included here.
 */
#pragma once

#include "App/Common/Api/AbstractApiRequestBase.h"
#include "App/Common/Api/Response/CollectMst.h"

namespace App::Common::Api
{

using PlayEventType = CollectMst::CollectEvent::PlayEventType;

struct CollectEventStatusRequest : AbstractApiRequestBase
{
    Routine Request(const std::string& eventCd, Callbacks callbacks = {});
};

struct CollectEventMypageRequest : AbstractApiRequestBase
{
    // Pass the event's own type, because it decides whether the vote status is asked for.
    Routine Request(const std::string& eventCd, PlayEventType eventType, Callbacks callbacks = {});
    /// The reward tables that a bonus effect needs.
    Routine RequestMst(Callbacks callbacks = {});
};

struct CollectEventBonusListRequest : AbstractApiRequestBase
{
    Routine Request(const std::string& eventCd, PlayEventType eventType, Callbacks callbacks = {});
};

struct CollectEventRankingRequest : AbstractApiRequestBase
{
    // `dataCount` is sent as the `limit` of the ranking; `eventType` affects only the vote status.
    Routine Request(const std::string& eventCd, PlayEventType eventType, int dataCount, Callbacks callbacks = {});
};

/// Meant for events with votes; for any other kind the server's refusal raises the common notice.
struct CollectEventRankingCharaDetailRequest : AbstractApiRequestBase
{
    // `eventType` has no effect on what is sent, so keeping to events with votes is up to the
    // caller.
    Routine Request(const std::string& eventCd, const std::string& collectVoteCharaCd, PlayEventType eventType,
                    int dataCount, Callbacks callbacks = {});
};

struct CollectEventVoteRankingRequest : AbstractApiRequestBase
{
    Routine Request(const std::string& eventCd, Callbacks callbacks = {});
};

struct CollectEventTouchGameRequest : AbstractApiRequestBase
{
    // Loads master tables only, and so takes no event code.
    Routine Request(Callbacks callbacks = {});
};

struct CollectEventChangePartnerRequest : AbstractApiRequestBase
{
    Routine Request(const std::string& eventCd, Callbacks callbacks = {});
};

struct CollectItemInfoRequest : AbstractApiRequestBase
{
    /// The occasions on which the event item is gained.
    struct Type
    {
        static constexpr const char* Get = "get";
        static constexpr const char* Minigame = "minigame";
        static constexpr const char* EventMinigame = "event_minigame";
        static constexpr const char* Story = "story";
        static constexpr const char* AvatarMission = "avatar_mission";
        static constexpr const char* ParameterMission = "parameter_mission";
        // Name and value differ here: `Like` is sent as `friend_like`.
        static constexpr const char* Like = "friend_like";
    };

    // Takes plain text, so a value outside `Type` compiles and is sent as it stands.
    Routine Request(const std::string& type, Callbacks callbacks = {});
};

struct CollectItemUseRequest : AbstractApiRequestBase
{
    // Leave `collectVoteCharaCd` as `nullopt` when the items carry no vote; an empty string would
    // be sent as one.
    Routine Request(const std::string& eventCd, int itemCount, const std::optional<std::string>& collectVoteCharaCd,
                    Callbacks callbacks = {});
};

struct CollectMypageSelectRequest : AbstractApiRequestBase
{
    // Unlike the item use request, this has no way to leave the character out.
    Routine Request(const std::string& eventCd, const std::string& collectVoteCharaCd, Callbacks callbacks = {});
};

struct CollectTouchSelectRequest : AbstractApiRequestBase
{
    Routine Request(const std::string& eventCd, const std::string& routeCd, Callbacks callbacks = {});
};

struct CollectUserEntryRequest : AbstractApiRequestBase
{
    Routine Request(const std::string& eventCd, Callbacks callbacks = {});
};

struct CollectUserStatusRequest : AbstractApiRequestBase
{
    Routine Request(const std::string& eventCd, Callbacks callbacks = {});
};

struct CollectEventHistoryRequest : AbstractApiRequestBase
{
    Routine Request(const std::string& eventCd, Callbacks callbacks = {});
};

}
