/*
 * Builds the requests of the party event: status, event page, bonuses, item use, mini-game result
 * and ranking. Nearly all carry the event code, which is copied into every party call of the plan.
 * Three of them make the PartyBonusReceive call and are told apart by its action_type, which is a
 * constant for the event page and the mini-game result and chosen by the caller in the third.
 */
#include "App/Common/Api/Request/PartyEventRequests.h"

#include "App/Common/Api/Request/Shorthand.h"
#include "App/Common/Api/Response/Party.h"

namespace App::Common::Api
{

Routine PartyEventStatusRequest::Request(const std::string& eventCd, Callbacks callbacks)
{
    // Only the party call takes the event code; UserStatus has no parameters.
    return Send({.master = {M::Party}, .user = {U::UserStatus, {U::PartyUserStatus, {{"event_cd", eventCd}}}}},
                std::move(callbacks));
}

Routine PartyEventMypageRequest::Request(const std::string& eventCd, Callbacks callbacks)
{
    // Opening the event page also makes the bonus call, with the Mypage action type, so this
    // request does more than read data. Its user calls are all forced.
    return Send({.master = {M::Chara, M::Item, M::Avatar, M::Card, M::StorySpecial, M::Letter, M::Present, M::Voice,
                            M::CardSkill, M::Party, M::Still, M::Title},
                 .forced = {U::BannerList,
                            U::UserEventStatus,
                            {U::PartyUserMypage, {{"event_cd", eventCd}}},
                            {U::PartyBonusReceive, {{"event_cd", eventCd}, {"action_type", PartyBonusReceive::Mypage}}},
                            {U::PartyBonusEarlylist, {{"event_cd", eventCd}}}}},
                std::move(callbacks));
}

Routine PartyEventBonusListRequest::Request(const std::string& eventCd, Callbacks callbacks)
{
    // Uses the same early list call as the event page, but as a user call instead of a forced one.
    return Send({.master = {M::Item, M::Avatar, M::Card, M::StorySpecial, M::Letter, M::Present, M::Still, M::Title},
                 .user = {U::StoryListSpecial, U::LetterList, {U::PartyBonusEarlylist, {{"event_cd", eventCd}}}}},
                std::move(callbacks));
}

Routine PartyEventItemUseRequest::Request(Callbacks callbacks)
{
    // Takes no event code and makes no party call; it asks for the items and both user statuses.
    // Using an item is the job of ItemUseRequest.
    return Send({.master = {M::Item}, .forced = {U::UserStatus, U::UserEventStatus, U::ItemList}},
                std::move(callbacks));
}

Routine PartyEventMinigameResultRequest::Request(const std::string& eventCd, Callbacks callbacks)
{
    // Combines the data for the result screen with the bonus call for the Minigame action type, so
    // no separate bonus request is needed after a game.
    return Send(
        {.master = {M::Chara, M::Item, M::Avatar, M::Card, M::StorySpecial, M::Letter, M::Present, M::Commu, M::Still,
                    M::Title},
         .user = {U::CardList,
                  U::UserStatus,
                  {U::PartyBonusReceive, {{"event_cd", eventCd}, {"action_type", PartyBonusReceive::Minigame}}}}},
        std::move(callbacks));
}

Routine PartyEventRankingRequest::Request(const std::string& eventCd, int dataCount, Callbacks callbacks)
{
    // dataCount becomes the limit of the ranking call, unchecked: 50 gives limit 50. The status
    // call gets the event code alone.
    return Send({.master = {M::Card, M::Title},
                 .user = {{U::PartyUserStatus, {{"event_cd", eventCd}}},
                          {U::PartyRankingList, {{"event_cd", eventCd}, {"limit", dataCount}}}}},
                std::move(callbacks));
}

Routine PartyEventBonusReceiveRequest::Request(const std::string& eventCd, const std::string& partyBonusReceive,
                                               Callbacks callbacks)
{
    // The action type is passed on as given, so it should be one of the PartyBonusReceive values.
    // Unlike the two requests with a fixed type, this one also lists the code 3914.
    return Send({.user = {{U::PartyBonusReceive, {{"event_cd", eventCd}, {"action_type", partyBonusReceive}}}},
                 .codes = {"3914"}},
                std::move(callbacks));
}

Routine PartyEventUserMypageRequest::Request(const std::string& eventCd, Callbacks callbacks)
{
    // Repeats just the PartyUserMypage call of the event page, without its master tables or the
    // bonus call.
    return Send({.user = {{U::PartyUserMypage, {{"event_cd", eventCd}}}}}, std::move(callbacks));
}

}
