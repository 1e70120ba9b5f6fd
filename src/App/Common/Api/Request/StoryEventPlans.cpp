/*
 * Builds the plans that the three event kinds share, without sending them. An EventKind supplies
 * the actions, result codes and master tables that differ, and each function combines them with
 * the event, route, ticket or mission code it is given. A caller passes the kind that matches its
 * event and sends the returned plan itself. Because the functions branch on no kind, a difference
 * between kinds belongs in the tables below or in the extra calls.
 */
#include "App/Common/Api/Request/StoryEventPlans.h"

#include "App/Common/Api/Request/Shorthand.h"

namespace App::Common::Api::StoryEventPlans
{

// The header declares these objects extern, which gives them external linkage despite const. They
// hold strings and vectors, so static initialisers in other source files must not rely on them
// being ready. Designated initialisers have to follow the member order of EventKind.
const EventKind Scenario{
    .storyList = U::EventStoryList,
    .storyNextTicket = U::EventStoryNextTicket,
    .epilogueGet = U::EventEpilogueGet,
    .bonusReceive = U::EventBonusReceive,
    .bonusSpecialitem = U::EventBonusSpecialitem,
    .storyValid = U::EventStoryValid,
    .storyCompleteTicket = U::EventStoryCompleteTicket,
    .storyCompleteMission = U::EventStoryCompleteMission,
    .charaChange = U::EventCharaChange,
    .outOfPeriodCode = Statuses::NotPeriodScenarioEventError,
    .charaChangeCodes = {"3001", "3004", "3005"},
    .mypageMasters = {M::Chara, M::Item, M::Avatar, M::Card, M::StorySpecial, M::Letter, M::Still, M::Title, M::Present,
                      M::Voice, M::CardSkill, M::Still},
    .epilogueShopMasters = {M::Chara, M::Item, M::Avatar, M::Card, M::StorySpecial, M::Letter, M::Still, M::Title,
                            M::Present, M::Still},
    .storyCompleteMasters = {M::Chara, M::Item, M::Avatar, M::Card, M::StorySpecial, M::Letter, M::Present, M::Voice,
                             M::Commu, M::Still, M::Title},
};

// Shares the out-of-period code with Scenario but has its own codes for a character change, and
// its story completion loads no M::Commu.
const EventKind Rookie{
    .storyList = U::RookieStoryList,
    .storyNextTicket = U::RookieStoryNextTicket,
    .epilogueGet = U::RookieEpilogueGet,
    .bonusReceive = U::RookieBonusReceive,
    .bonusSpecialitem = U::RookieBonusSpecialitem,
    .storyValid = U::RookieStoryValid,
    .storyCompleteTicket = U::RookieStoryCompleteTicket,
    .storyCompleteMission = U::RookieStoryCompleteMission,
    .charaChange = U::RookieCharaChange,
    .outOfPeriodCode = Statuses::NotPeriodScenarioEventError,
    .charaChangeCodes = {"3501", "3503", "3504"},
    .mypageMasters = {M::Chara, M::Item, M::Avatar, M::Card, M::StorySpecial, M::Letter, M::Still, M::Title, M::Present,
                      M::Voice, M::CardSkill, M::Still},
    .epilogueShopMasters = {M::Chara, M::Item, M::Avatar, M::Card, M::StorySpecial, M::Letter, M::Still, M::Title,
                            M::Present, M::Still},
    .storyCompleteMasters = {M::Chara, M::Item, M::Avatar, M::Card, M::StorySpecial, M::Letter, M::Present, M::Voice,
                             M::Still, M::Title},
};

// Has an out-of-period code of its own, so plans must take that code from the kind and not from
// Statuses directly.
const EventKind Archive{
    .storyList = U::ArchiveStoryList,
    .storyNextTicket = U::ArchiveStoryNextTicket,
    .epilogueGet = U::ArchiveEpilogueGet,
    .bonusReceive = U::ArchiveBonusReceive,
    .bonusSpecialitem = U::ArchiveBonusSpecialitem,
    .storyValid = U::ArchiveStoryValid,
    .storyCompleteTicket = U::ArchiveStoryCompleteTicket,
    .storyCompleteMission = U::ArchiveStoryCompleteMission,
    .charaChange = U::ArchiveCharaChange,
    .outOfPeriodCode = Statuses::NotPeriodArchiveEventError,
    .charaChangeCodes = {"4001", "4007", "4008"},
    .mypageMasters = {M::Chara, M::Item, M::Avatar, M::Card, M::StorySpecial, M::Letter, M::Present, M::Voice,
                      M::CardSkill, M::Still, M::Title},
    .epilogueShopMasters = {M::Chara, M::Item, M::Avatar, M::Card, M::StorySpecial, M::Letter, M::Present, M::Still,
                            M::Title},
    .storyCompleteMasters = {M::Chara, M::Item, M::Avatar, M::Card, M::StorySpecial, M::Letter, M::Present, M::Voice,
                             M::Commu, M::Still, M::Title},
};

namespace
{

// For actions that concern the event as a whole. The overload below adds the route for those that
// depend on it, such as the story list.
JsonObject Of(const std::string& eventCd)
{
    return {{"event_cd", eventCd}};
}

JsonObject Of(const std::string& eventCd, const std::string& eventRouteCd)
{
    return {{"event_cd", eventCd}, {"event_route_cd", eventRouteCd}};
}

// Both vectors are taken by value, so the elements of extra can be moved out. The order within
// each is kept: A and B followed by C gives A, B, C, and an empty extra leaves the calls as they
// were.
std::vector<UserCall> Followed(std::vector<UserCall> calls, std::vector<UserCall> extra)
{
    std::ranges::move(extra, std::back_inserter(calls));
    return calls;
}

}

RequestPlan Mypage(const EventKind& kind, const std::string& eventCd, const std::string& eventRouteCd,
                   std::vector<UserCall> extra)
{
    // The scene_type tells the server where the bonus is being received: "mypage" here, "result"
    // in MinigameResult. All calls are forced, those in extra included, and the plan names no
    // result codes, not even the out-of-period one.
    return {.master = kind.mypageMasters,
            .forced = Followed({{kind.storyList, Of(eventCd, eventRouteCd)},
                                {kind.bonusReceive, {{"event_cd", eventCd}, {"scene_type", "mypage"}}},
                                {kind.bonusSpecialitem, Of(eventCd)},
                                U::BannerList,
                                U::UserEventStatus},
                               std::move(extra))};
}

RequestPlan StoryList(const EventKind& kind, const std::string& eventCd, const std::string& eventRouteCd,
                      bool withEpilogue)
{
    // The epilogue call is subject to withEpilogue; the story list and the next ticket are
    // requested either way. Only the story list takes the route.
    return {.master = {M::Event, M::Voice, M::Chara, M::StorySpecial},
            .user = {{kind.storyList, Of(eventCd, eventRouteCd)},
                     {kind.storyNextTicket, Of(eventCd)},
                     When(withEpilogue, {kind.epilogueGet, Of(eventCd)})},
            .codes = {kind.outOfPeriodCode},
            .succeedOnce = true};
}

RequestPlan Mission(const EventKind& kind, const std::string& eventCd, const std::string& eventRouteCd)
{
    // The same story list and ticket calls as StoryList, but with fewer tables, no epilogue and
    // without succeedOnce.
    return {.master = {M::Event, M::Voice},
            .user = {{kind.storyList, Of(eventCd, eventRouteCd)}, {kind.storyNextTicket, Of(eventCd)}},
            .codes = {kind.outOfPeriodCode}};
}

RequestPlan BonusList(const EventKind& kind, const std::string& eventCd, std::vector<UserCall> extra)
{
    // Of the three fixed calls only the special item bonus depends on the kind; the special
    // stories and letters come from the general lists.
    return {
        .master = {M::Chara, M::Item, M::Avatar, M::Card, M::StorySpecial, M::Letter, M::Present, M::Still, M::Title},
        .user = Followed({U::StoryListSpecial, U::LetterList, {kind.bonusSpecialitem, Of(eventCd)}}, std::move(extra))};
}

RequestPlan EpilogueShop(const EventKind& kind, const std::string& eventCd)
{
    return {
        .master = kind.epilogueShopMasters, .user = {{kind.epilogueGet, Of(eventCd)}}, .codes = {kind.outOfPeriodCode}};
}

RequestPlan MinigameResult(const EventKind& kind, const std::string& eventCd)
{
    // Unlike Mypage, the calls go in user and the bonus is claimed for the "result" scene. The
    // next ticket is listed after the bonus.
    return {.master = {M::Chara, M::Item, M::Avatar, M::Card, M::StorySpecial, M::Letter, M::Present, M::Commu,
                       M::Still, M::Title},
            .user = {U::CardList,
                     U::UserStatus,
                     {kind.bonusReceive, {{"event_cd", eventCd}, {"scene_type", "result"}}},
                     {kind.storyNextTicket, Of(eventCd)}}};
}

RequestPlan StoryComplete(const EventKind& kind)
{
    // Loads tables only. The completion itself is sent by StoryCompleteTicket or
    // StoryCompleteMission.
    return {.master = kind.storyCompleteMasters};
}

RequestPlan StoryValid(const EventKind& kind, const std::string& eventCd, const std::string& ticketCd)
{
    // Names no result codes, whereas StoryCompleteTicket, which sends the same two parameters,
    // names the out-of-period code.
    return {.user = {{kind.storyValid, {{"event_cd", eventCd}, {"ticket_cd", ticketCd}}}}};
}

RequestPlan StoryNextTicket(const EventKind& kind, const std::string& eventCd)
{
    return {.user = {{kind.storyNextTicket, Of(eventCd)}}};
}

RequestPlan StoryCompleteTicket(const EventKind& kind, const std::string& eventCd, const std::string& ticketCd)
{
    return {.user = {{kind.storyCompleteTicket, {{"event_cd", eventCd}, {"ticket_cd", ticketCd}}}},
            .codes = {kind.outOfPeriodCode}};
}

RequestPlan StoryCompleteMission(const EventKind& kind, const std::string& eventCd, const std::string& missionCd,
                                 const std::optional<std::string>& routeType)
{
    using Key = CompleteMissionKey;
    JsonObject parameters{{Key::EventCd, eventCd}, {Key::MissionCd, missionCd}};
    // Without a route the key is absent, not null or empty: event E and mission M give just
    // event_cd and mission_cd. A route that is set is sent even if its text is empty, because the
    // test is on the optional and not on the string.
    if (routeType)
        parameters.emplace(Key::RouteType, *routeType);
    return {.user = {{kind.storyCompleteMission, std::move(parameters)}}, .codes = {kind.outOfPeriodCode}};
}

RequestPlan CharaChange(const EventKind& kind, const std::string& eventCd, const std::string& eventRouteCd)
{
    // Uses the kind's own list of codes, which replaces the out-of-period code that the completion
    // plans name.
    return {.user = {{kind.charaChange, Of(eventCd, eventRouteCd)}}, .codes = kind.charaChangeCodes};
}

RequestPlan ChangePartner(const EventKind& kind, const std::string& eventCd, const std::string& eventRouteCd,
                          std::vector<UserCall> extra)
{
    // Does not send the change itself; that is CharaChange. This one reads the story list for the
    // given route, with the tables to go with it, and the caller's extra calls come after that.
    return {.master = {M::Item, M::Avatar, M::Card, M::CardSkill, M::Chara},
            .user = Followed({{kind.storyList, Of(eventCd, eventRouteCd)}}, std::move(extra)),
            .succeedOnce = true};
}

}
