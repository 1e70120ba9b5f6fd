/*
 * Builds and sends the requests around a mini-game: its top screen, card rental, history, play,
 * result and stamina recovery. Where the kind matters for the top screen and history, ActionsOf
 * maps it to the matching user calls. Plays work in two steps: CreateRequestData stores a plan
 * made by PlayPlan, and the shared Request of the base class sends it. The other requests build
 * their plan and send it in a single call.
 */
#include "App/Common/Api/Request/MinigameRequests.h"

#include "App/Common/Api/Request/Shorthand.h"

namespace App::Common::Api
{

namespace
{

// The pair of user calls that belong to one kind of mini-game, and whether they take an event
// code.
struct MinigameActions
{
    UserApi top;
    UserApi history;
    // Defaults to true so that the event kinds in ActionsOf can list just their two calls; only
    // the fallback sets it to false.
    bool namesEvent = true;
};

// A new event kind needs its own case here, or it gets the plain calls and its event code is left
// out.
MinigameActions ActionsOf(MinigameType type)
{
    switch (type)
    {
    case MinigameType::ScenarioEvent: return {U::EventMinigameTop, U::EventMinigameHistory};
    case MinigameType::RookieEvent: return {U::RookieMinigameTop, U::RookieMinigameHistory};
    case MinigameType::PartyEvent: return {U::PartyMinigameTop, U::PartyMinigameHistory};
    case MinigameType::ArchiveEvent: return {U::ArchiveMinigameTop, U::ArchiveMinigameHistory};
    // Catches the normal kind and also values outside the enum, so the function returns a usable
    // pair for any input.
    default: return {U::MinigameTop, U::MinigameHistory, false};
    }
}

// Builds the plan shared by all play kinds. The caller passes the parameters special to its kind
// in play, and the common ones are added here, replacing any entry with the same key.
RequestPlan PlayPlan(UserApi action, JsonObject play, int deckNo, const std::string& friendSearchCode, int summaryFlg,
                     std::vector<std::string> codes)
{
    play["deck_no"] = deckNo;
    // Written even when empty, unlike in MinigameTopRequest, which leaves the key out in that
    // case.
    play["friend_search_code"] = friendSearchCode;
    play["summary_flg"] = summaryFlg;
    // The deck number is used twice: with deckNo 3, both the play action and DeckSetMain carry
    // deck_no 3. Moving play is fine because nothing reads it afterwards.
    return {.master = {M::Item, M::Avatar, M::Present},
            .forced = {{action, std::move(play)}, U::UserStatus, U::ItemList, {U::DeckSetMain, {{"deck_no", deckNo}}}},
            .codes = std::move(codes)};
}

}

Routine MinigameTopRequest::Request(MinigameType minigameType, const std::string& friendSearchCode,
                                    const std::string& eventCode, bool isPartner, Callbacks callbacks)
{
    const MinigameActions actions = ActionsOf(minigameType);
    // Relies on the enum order, with Normal first and ArchiveEvent last. A kind added after
    // ArchiveEvent would count as unknown, and the condition on the top call below would be false.
    const bool isKnownKind = minigameType >= MinigameType::Normal && minigameType <= MinigameType::ArchiveEvent;
    JsonObject top;
    if (actions.namesEvent)
        top["event_cd"] = eventCode;
    // The key is present only when there is a code to send. For a normal game without a friend
    // code, top therefore stays an empty object.
    if (!friendSearchCode.empty())
        top["friend_search_code"] = friendSearchCode;
    // The story list is tied to both conditions: a scenario event with isPartner true. For a
    // rookie event, isPartner has no effect.
    return Send({.master = {M::Card, M::CardSkill, M::Chara, M::Item, M::PanelMission, M::ShopItem},
                 .forced = {U::UserStatus, U::CardList, U::UserEventStatus, When(isKnownKind, {actions.top, top}),
                            When(minigameType == MinigameType::ScenarioEvent && isPartner,
                                 {U::EventStoryList, {{"event_cd", eventCode}}})}},
                std::move(callbacks));
}

Routine MinigameCardRentalRequest::Request(MinigameType minigameType, const std::string& eventCode, Callbacks callbacks)
{
    // Only the party kind uses its own rental call with the event code; for the others eventCode
    // is ignored. Both branches spell out UserCall because a braced list cannot be an operand of
    // the conditional operator.
    const UserCall rental = minigameType == MinigameType::PartyEvent
                                ? UserCall(U::PartyDeckRental, {{"event_cd", eventCode}})
                                : UserCall(U::DeckRental, std::nullopt);
    // The only plan in this file that sets succeedOnce.
    return Send(
        {.master = {M::Card, M::Chara}, .forced = {U::UserStatus, U::FriendFollowList, rental}, .succeedOnce = true},
        std::move(callbacks));
}

Routine MinigameHistoryRequest::Request(MinigameType type, const std::string& eventCd, Callbacks callbacks)
{
    const MinigameActions actions = ActionsOf(type);
    // Passes nullopt rather than an empty event code when the kind does not name an event.
    const UserCall history = actions.namesEvent ? UserCall(actions.history, {{"event_cd", eventCd}})
                                                : UserCall(actions.history, std::nullopt);
    return Send({.master = {M::Item, M::Card, M::Present, M::Chara}, .forced = {history}}, std::move(callbacks));
}

Routine MinigameResultRequest::Request(Callbacks callbacks)
{
    return Send({.master = {M::Item, M::Avatar, M::Card, M::Chara, M::Mission, M::Present, M::Commu},
                 .user = {U::CardList, U::UserStatus}},
                std::move(callbacks));
}

// Differs from the party version in its ad type, "minigame", and in having no event-specific
// status call.
Routine StaminaRecoverRequest::Request(Callbacks callbacks)
{
    return Send({.master = {M::Item, M::ShopItem, M::AdNetworkAppLovin},
                 .forced = {U::UserStatus,
                            U::UserEventStatus,
                            U::ItemList,
                            U::ShopGetLimitItem,
                            {U::AdNetworkGet, {{"type", "minigame"}}}}},
                std::move(callbacks));
}

// Adds the party status for the given event and asks for ads of type "party_minigame"; the rest of
// the plan equals StaminaRecoverRequest.
Routine PartyStaminaRecoverRequest::Request(const std::string& eventCd, Callbacks callbacks)
{
    return Send({.master = {M::Item, M::ShopItem, M::AdNetworkAppLovin},
                 .forced = {U::UserStatus,
                            U::UserEventStatus,
                            U::ItemList,
                            U::ShopGetLimitItem,
                            {U::PartyUserStatus, {{"event_cd", eventCd}}},
                            {U::AdNetworkGet, {{"type", "party_minigame"}}}}},
                std::move(callbacks));
}

Routine IMinigameExecRequest::Request(Callbacks callbacks)
{
    // Sends whatever CreateRequestData stored last; without that step the plan is still empty. It
    // is passed without std::move, so play keeps its contents and a second call sends the same
    // plan.
    return Send(play, std::move(callbacks));
}

void MinigameExecRequest::CreateRequestData(int deckNo, const std::string& friendSearchCode, int summaryFlg)
{
    // Passes no parameters of its own, so this is the one play without event_cd.
    play = PlayPlan(U::MinigameExec, {}, deckNo, friendSearchCode, summaryFlg, {"1114"});
}

void EventMinigameExecRequest::CreateRequestData(const std::string& eventCd, int deckNo,
                                                 const std::string& friendSearchCode, int summaryFlg)
{
    // Lists 3013 besides 1114, as the rookie and party plays do.
    play =
        PlayPlan(U::EventMinigameExec, {{"event_cd", eventCd}}, deckNo, friendSearchCode, summaryFlg, {"1114", "3013"});
}

void RookieMinigameExecRequest::CreateRequestData(const std::string& eventCd, int deckNo,
                                                  const std::string& friendSearchCode, int summaryFlg)
{
    play = PlayPlan(U::RookieMinigameExec, {{"event_cd", eventCd}}, deckNo, friendSearchCode, summaryFlg,
                    {"1114", "3013"});
}

void PartyMinigameExecRequest::CreateRequestData(const std::string& eventCd, int deckNo,
                                                 const std::string& friendSearchCode, int summaryFlg)
{
    play =
        PlayPlan(U::PartyMinigameExec, {{"event_cd", eventCd}}, deckNo, friendSearchCode, summaryFlg, {"1114", "3013"});
}

void ArchiveMinigameExecRequest::CreateRequestData(const std::string& eventCd, int deckNo,
                                                   const std::string& friendSearchCode, int summaryFlg)
{
    // Takes an event code like the other event plays, but lists only 1114, as the plain play does.
    play = PlayPlan(U::ArchiveMinigameExec, {{"event_cd", eventCd}}, deckNo, friendSearchCode, summaryFlg, {"1114"});
}

}
