/*
 * Builds the server calls for collect events: status, bonuses, rankings, item use and votes.
 * Nothing is remembered between requests, so the caller passes the event code each time one needs
 * it. The my-page, bonus list and ranking requests also take the event type and let `HasVotes`
 * decide, through `When`, whether the vote status joins the call list.
 */
#include "App/Common/Api/Request/CollectEventRequests.h"

#include "App/Common/Api/Request/Shorthand.h"

namespace App::Common::Api
{

namespace
{

// The one place that says which kinds of event have votes. A new kind with votes must be added
// here for the my-page, bonus list and ranking requests to ask for its vote status; any value not
// named gives false.
bool HasVotes(PlayEventType type)
{
    return type == PlayEventType::Vote || type == PlayEventType::Contribute;
}

}

Routine CollectEventStatusRequest::Request(const std::string& eventCd, Callbacks callbacks)
{
    return Send(
        {.master = {M::Collect, M::Item}, .user = {U::UserStatus, {U::CollectUserStatus, {{"event_cd", eventCd}}}}},
        std::move(callbacks));
}

Routine CollectEventMypageRequest::Request(const std::string& eventCd, PlayEventType eventType, Callbacks callbacks)
{
    // A Vote event asks for banners, early bonuses and vote status; a kind that `HasVotes` rejects
    // asks for the first two only.
    return Send({.master = {M::Chara, M::Item, M::Avatar, M::Card, M::Voice, M::CardSkill},
                 .forced = {U::BannerList,
                            {U::CollectBonusEarlylist, {{"event_cd", eventCd}}},
                            When(HasVotes(eventType), {U::CollectRankingVoteStatus, {{"event_cd", eventCd}}})}},
                std::move(callbacks));
}

// Names master tables alone, so it needs no event code and asks for no player data.
Routine CollectEventMypageRequest::RequestMst(Callbacks callbacks)
{
    return Send({.master = {M::StorySpecial, M::Letter, M::Still, M::Title, M::Present}}, std::move(callbacks));
}

Routine CollectEventBonusListRequest::Request(const std::string& eventCd, PlayEventType eventType, Callbacks callbacks)
{
    // The early bonuses and the vote status are plain user calls here, so the cache may answer
    // them; `CollectEventMypageRequest` lists the same two as forced.
    return Send({.master = {M::Item, M::Avatar, M::Card, M::StorySpecial, M::Letter, M::Present, M::Still, M::Title},
                 .user = {U::StoryListSpecial,
                          U::LetterList,
                          {U::CollectBonusEarlylist, {{"event_cd", eventCd}}},
                          When(HasVotes(eventType), {U::CollectRankingVoteStatus, {{"event_cd", eventCd}}})}},
                std::move(callbacks));
}

Routine CollectEventRankingRequest::Request(const std::string& eventCd, PlayEventType eventType, int dataCount,
                                            Callbacks callbacks)
{
    // `dataCount` becomes the `limit` of the ranking list as it stands, without clamping.
    return Send({.master = {M::Card, M::Title},
                 .user = {{U::CollectUserStatus, {{"event_cd", eventCd}}},
                          {U::CollectRankingList, {{"event_cd", eventCd}, {"limit", dataCount}}},
                          When(HasVotes(eventType), {U::CollectRankingVoteStatus, {{"event_cd", eventCd}}})}},
                std::move(callbacks));
}

// The event type is accepted but not read: the vote list and the vote status are asked for
// whatever the kind, with no `HasVotes` test.
Routine CollectEventRankingCharaDetailRequest::Request(const std::string& eventCd,
                                                       const std::string& collectVoteCharaCd,
                                                       PlayEventType /*eventType*/, int dataCount, Callbacks callbacks)
{
    return Send(
        {.master = {M::Card, M::Chara, M::Title},
         .user = {{U::CollectRankingVoteList,
                   {{"event_cd", eventCd}, {"limit", dataCount}, {"collect_vote_chara_cd", collectVoteCharaCd}}},
                  {U::CollectRankingVoteStatus, {{"event_cd", eventCd}}}}},
        std::move(callbacks));
}

Routine CollectEventVoteRankingRequest::Request(const std::string& eventCd, Callbacks callbacks)
{
    return Send({.master = {M::Chara, M::Collect}, .user = {{U::CollectRankingVoteChara, {{"event_cd", eventCd}}}}},
                std::move(callbacks));
}

Routine CollectEventTouchGameRequest::Request(Callbacks callbacks)
{
    return Send(
        {.master = {M::Voice, M::Item, M::Avatar, M::Card, M::StorySpecial, M::Letter, M::Still, M::Title, M::Present}},
        std::move(callbacks));
}

// Names `UserStatusMin`, a different action from the `UserStatus` of `CollectEventStatusRequest`.
Routine CollectEventChangePartnerRequest::Request(const std::string& eventCd, Callbacks callbacks)
{
    return Send({.master = {M::Chara}, .user = {U::UserStatusMin, {U::CollectUserStatus, {{"event_cd", eventCd}}}}},
                std::move(callbacks));
}

Routine CollectItemInfoRequest::Request(const std::string& type, Callbacks callbacks)
{
    return Send({.user = {{U::CollectItemInfo, {{"type", type}}}}}, std::move(callbacks));
}

Routine CollectItemUseRequest::Request(const std::string& eventCd, int itemCount,
                                       const std::optional<std::string>& collectVoteCharaCd, Callbacks callbacks)
{
    JsonObject use{{"event_cd", eventCd}, {"item_count", itemCount}};
    // Without a character the key is left out and not sent as null: 5 items and no vote give a
    // body of `event_cd` and `item_count` only, and a vote adds the third key.
    if (collectVoteCharaCd)
        use["collect_vote_chara_cd"] = *collectVoteCharaCd;
    // The vote status hangs on the same test as the key above, so the two go together. An optional
    // that holds an empty string counts as present for both.
    return Send(
        {.forced = {{U::CollectItemUse, use},
                    U::UserEventStatus,
                    When(collectVoteCharaCd.has_value(), {U::CollectRankingVoteStatus, {{"event_cd", eventCd}}})},
         .codes = {"3101", "3114"}},
        std::move(callbacks));
}

// The character is required here, so its key is sent on every call, even for an empty string.
Routine CollectMypageSelectRequest::Request(const std::string& eventCd, const std::string& collectVoteCharaCd,
                                            Callbacks callbacks)
{
    return Send(
        {.user = {{U::CollectMypageSelect, {{"event_cd", eventCd}, {"collect_vote_chara_cd", collectVoteCharaCd}}}},
         .codes = {"3101", "3115"}},
        std::move(callbacks));
}

Routine CollectTouchSelectRequest::Request(const std::string& eventCd, const std::string& routeCd, Callbacks callbacks)
{
    return Send({.user = {{U::CollectTouchSelect, {{"event_cd", eventCd}, {"route_cd", routeCd}}}}},
                std::move(callbacks));
}

// Names `UserEventStatus` after the entry, so the player's event state is asked for in the same
// exchange.
Routine CollectUserEntryRequest::Request(const std::string& eventCd, Callbacks callbacks)
{
    return Send({.forced = {{U::CollectUserEntry, {{"event_cd", eventCd}}}, U::UserEventStatus}, .codes = {"3101"}},
                std::move(callbacks));
}

Routine CollectUserStatusRequest::Request(const std::string& eventCd, Callbacks callbacks)
{
    return Send({.user = {{U::CollectUserStatus, {{"event_cd", eventCd}}}}}, std::move(callbacks));
}

Routine CollectEventHistoryRequest::Request(const std::string& eventCd, Callbacks callbacks)
{
    return Send({.user = {{U::CollectItemHistory, {{"event_cd", eventCd}}}}}, std::move(callbacks));
}

}
