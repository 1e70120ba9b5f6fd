/*
 * Answers questions about scenario events from data already loaded: which are open, which
 * character, story, mission or reward a code names, and which enum value a type text stands for.
 * Lookups that return pointers lead into the record's own vectors and give null for an unknown
 * code, while those that return vectors hand out copies. Time checks take `now` from the caller.
 * The descriptions at the end name the members of each record, and OnAfterDeserialize fills in the
 * one Fever field that they leave out.
 */
#include "App/Common/Api/Response/EventMst.h"

#include "App/Common/Api/Response/EventRewardFields.h"
#include "App/Common/Api/Response/Lookup.h"
#include "Engine/Data/RecordFields.h"

namespace App::Common::Api
{

// Timing and speaker must both match, but an empty charaCd drops the speaker test. The empty code
// that GetGroupCharaCd gives for a single character can therefore be passed on as it is.
const EventMst::ScenarioEvent::EventChara::Voice* EventMst::ScenarioEvent::EventChara::FindVoiceForTiming(
    std::string_view timing, std::string_view charaCd) const
{
    return FindIf(voice_list, [&](const Voice& voice) {
        return voice.voice_timing == timing && (charaCd.empty() || voice.chara_cd == charaCd);
    });
}

const EventMst::ScenarioEvent::EventChara::Voice* EventMst::ScenarioEvent::EventChara::FindVoiceForChapterNo(
    int chapterNo) const
{
    // Chapter 2 gives chp_2, the text of Timing::Chapter2. Outside 1 to 3 the timing is empty,
    // which matches only a voice whose own timing is empty.
    return FindVoiceForTiming(Between(chapterNo, 1, 3) ? fmt::format("chp_{}", chapterNo) : "");
}

std::string EventMst::ScenarioEvent::EventChara::GetGroupCharaCd() const
{
    // Each call draws anew, so a caller that needs the same speaker twice has to keep the result.
    const EventGroupCharaCd* member = PickRandom(event_group_chara_cd_list);
    return member ? member->chara_cd : "";
}

// Empty means that the chapter has no mission of this type or that the mission's code is blank.
std::string EventMst::ScenarioEvent::Story::Chapter::GetRouteSelectMissionCd() const
{
    const Mission* select = FindBy(mission, &Mission::mission_type, Mission::MissionTypeRouteSelectMission);
    return select ? select->mission_cd : "";
}

std::string EventMst::ScenarioEvent::Story::GetRouteSelectMissionCd() const
{
    // Stops at the first code that isn't empty, in list order, so a second route-select mission in
    // a later chapter isn't reported.
    for (const Chapter& chapter : chapter_list)
        if (std::string missionCd = chapter.GetRouteSelectMissionCd(); !missionCd.empty())
            return missionCd;
    return "";
}

EventMst::ScenarioEvent::Fever::FeverType EventMst::ScenarioEvent::Fever::Type() const
{
    using enum FeverType;
    // A text outside this table, an empty one included, becomes None, and that makes IsActive
    // false for it.
    return ValueOf(fever_type, {{"all", All}, {"acs", Acs}, {"item", Item}, {"emp", Emp}}, None);
}

bool EventMst::ScenarioEvent::Fever::IsActive(std::int64_t now) const
{
    // Acs, Item and Emp fevers answer false even inside their own time window.
    return Type() == FeverType::All && Between(now, fever_started_at, fever_ended_at);
}

// Picks one reward to stand for the bonus: the first entry of the first list that has one. Two
// letters and a title give the first letter; five empty lists give null.
const EventMst::ScenarioEvent::ItemBase* EventMst::ScenarioEvent::Bonus::GetChangePartnerViewItemBase() const
{
    // The order of these addresses is the order of priority, so moving one changes which reward is
    // shown for a bonus with several kinds.
    for (const auto* list : {&present_list, &letter_list, &special_story_list, &still_list, &title_list})
        if (!list->empty())
            return &list->front();
    return nullptr;
}

const EventMst::ScenarioEvent::EventEpilogInfo::Epilog* EventMst::ScenarioEvent::EventEpilogInfo::
    FindEventEpilogForEpilogueCd(std::string_view epilogItemCd) const
{
    return FindBy(chara_list, &Epilog::epilog_item_cd, epilogItemCd);
}

const EventMst::ScenarioEvent::EventEpilogInfo::Epilog* EventMst::ScenarioEvent::EventEpilogInfo::
    FindEventEpilogForEventCharaCd(std::string_view eventCharaCd) const
{
    return FindBy(chara_list, &Epilog::event_chara_cd, eventCharaCd);
}

const EventMst::ScenarioEvent::EventEpilogInfo::Epilog* EventMst::ScenarioEvent::EventEpilogInfo::
    FindEventEpilogForEventRouteCd(std::string_view eventRouteCd) const
{
    return FindBy(chara_list, &Epilog::event_route_cd, eventRouteCd);
}

std::vector<EventMst::ScenarioEvent::EventEpilogInfo::Epilog> EventMst::ScenarioEvent::EventEpilogInfo::
    GetDuplicatedEventRouteCdEpilogList() const
{
    // Keeps an epilogue only if the lookup for its route leads back to that same element, which
    // drops the later ones of the route. With routes A, A, B the first and third stay. The address
    // test relies on the predicate being given the elements of chara_list themselves, not copies.
    return Filter(chara_list, [this](const Epilog& epilog) {
        return FindEventEpilogForEventRouteCd(epilog.event_route_cd) == &epilog;
    });
}

// Codes come in list order with repeats kept, and an unknown route gives an empty list.
std::vector<std::string> EventMst::ScenarioEvent::EventEpilogInfo::GetEventCharaCdListByEventRouteCd(
    std::string_view eventRouteCd) const
{
    std::vector<std::string> codes;
    for (const Epilog& epilog : chara_list)
        if (epilog.event_route_cd == eventRouteCd)
            codes.push_back(epilog.event_chara_cd);
    return codes;
}

// A text outside the table counts as Normal, so a new event type needs a row here as well as an
// enum value.
EventMst::ScenarioEvent::EventType EventMst::ScenarioEvent::EventTypeCd() const
{
    using enum EventType;
    return ValueOf(event_type, {{"birthday", Birthday}, {"versus", Versus}, {"group", Group}, {"partner", Partner}},
                   Normal);
}

bool EventMst::ScenarioEvent::IsActive(std::int64_t now) const
{
    return Between(now, started_at, ended_at);
}

// Begins with the event but ends at ranking_ended_at, so it can stay true after IsActive has
// turned false.
bool EventMst::ScenarioEvent::IsRankingActive(std::int64_t now) const
{
    return Between(now, started_at, ranking_ended_at);
}

bool EventMst::ScenarioEvent::IsRankingCountingActive(std::int64_t now) const
{
    return Between(now, ranking_count_started_at, ranking_count_ended_at);
}

// An event character has three codes, each with a lookup of its own: this one goes by chara_cd,
// the ones below by event_route_cd and event_chara_cd. They are all plain text, so the compiler
// won't notice when one is passed for another.
const EventMst::ScenarioEvent::EventChara* EventMst::ScenarioEvent::FindEventChara(std::string_view charaCd) const
{
    return FindBy(event_chara, &EventChara::chara_cd, charaCd);
}

bool EventMst::ScenarioEvent::IsValidCharaCd(std::string_view charaCd) const
{
    return FindBy(event_chara, &EventChara::chara_cd, charaCd) != nullptr;
}

const EventMst::ScenarioEvent::EventChara* EventMst::ScenarioEvent::FindEventCharaByRouteCode(
    std::string_view eventRouteCd) const
{
    return FindBy(event_chara, &EventChara::event_route_cd, eventRouteCd);
}

const EventMst::ScenarioEvent::EventChara* EventMst::ScenarioEvent::FindEventCharaByEventCharaCd(
    std::string_view eventCharaCd) const
{
    return FindBy(event_chara, &EventChara::event_chara_cd, eventCharaCd);
}

const EventMst::ScenarioEvent::Story* EventMst::ScenarioEvent::FindStoryByRouteCode(std::string_view eventRouteCd) const
{
    return FindBy(story_list, &Story::event_route_cd, eventRouteCd);
}

const EventMst::ScenarioEvent::SceneSettingInfo* EventMst::ScenarioEvent::FindSceneSettingByEventCharaCode(
    std::string_view eventCharaCd) const
{
    return FindBy(scene_setting_list, &SceneSettingInfo::event_chara_cd, eventCharaCd);
}

const EventMst::ScenarioEvent::Bonus* EventMst::ScenarioEvent::FindBonusByEventBonusCode(
    std::string_view eventBonusCd) const
{
    return FindBy(bonus_list, &Bonus::event_bonus_cd, eventBonusCd);
}

std::vector<EventMst::ScenarioEvent::Bonus> EventMst::ScenarioEvent::FindBonusesByEventBonusCodes(
    const std::vector<std::string>& eventBonusCds) const
{
    std::vector<Bonus> bonuses;
    // A code given twice yields its bonus twice. The elements are copies and stay valid after the
    // event is gone.
    for (const std::string& code : eventBonusCds)
        if (const Bonus* bonus = FindBonusByEventBonusCode(code))
            bonuses.push_back(*bonus);
    return bonuses;
}

const EventMst::ScenarioEvent::ParameterMission* EventMst::ScenarioEvent::FindParameterMissionMst(
    std::string_view missionCd) const
{
    return FindBy(event_parameter_mission, &ParameterMission::mission_cd, missionCd);
}

const EventMst::ScenarioEvent::RouteMission* EventMst::ScenarioEvent::FindRouteMissionMst(
    std::string_view missionCd) const
{
    return FindBy(event_route_mission, &RouteMission::mission_cd, missionCd);
}

const EventMst::ScenarioEvent::Routename* EventMst::ScenarioEvent::FindRoutenameMst(std::string_view eventRouteCd) const
{
    return FindBy(route_name_list, &Routename::event_route_cd, eventRouteCd);
}

const EventMst::ScenarioEvent::Bgm* EventMst::ScenarioEvent::FindBgm(std::string_view scene) const
{
    return FindBy(bgm_list, &Bgm::scene, scene);
}

// Finds only fevers of type All, as Fever::IsActive is false for the other types.
const EventMst::ScenarioEvent::Fever* EventMst::ScenarioEvent::FindActiveAnyFever(std::int64_t now) const
{
    return FindIf(fever_list, [&](const Fever& fever) { return fever.IsActive(now); });
}

bool EventMst::ScenarioEvent::IsAnyFever(std::int64_t now) const
{
    return FindActiveAnyFever(now) != nullptr;
}

// Looks for a row with exactly this count and doesn't fall back to a lower one. With rows for 1
// and 2, a count of 3 gives 1, not the rate of the second row.
float EventMst::ScenarioEvent::GetRate(int clearCharaCount) const
{
    const MinigameRateInfo* info = FindBy(minigame_rate_list, &MinigameRateInfo::clear_chara_count, clearCharaCount);
    return info ? info->rate : 1;
}

// The copies don't follow a later change of event_cd, and a fever added to the list afterwards
// keeps an empty eventCd.
void EventMst::ScenarioEvent::OnAfterDeserialize()
{
    for (Fever& fever : fever_list)
        fever.eventCd = event_cd;
}

const EventMst::ScenarioEvent* EventMst::GetScenarioEventByEventCd(std::string_view eventCd) const
{
    return FindBy(event_mst_list, &ScenarioEvent::event_cd, eventCd);
}

// Copies whole events with all their lists, so keep the result for as long as pointers into it are
// in use. For a single event, GetScenarioEventByEventCd does without the copy.
std::vector<EventMst::ScenarioEvent> EventMst::GetActiveEventList(std::int64_t now) const
{
    return Filter(event_mst_list, [&](const ScenarioEvent& event) { return event.IsActive(now); });
}

std::vector<EventMst::ScenarioEvent> EventMst::GetActiveEventRankingList(std::int64_t now) const
{
    return Filter(event_mst_list, [&](const ScenarioEvent& event) { return event.IsRankingActive(now); });
}

// Searches the list declared in RookieMst, whose elements carry entry_ended_at and order_no. It
// hides the base's method and isn't virtual, so a call through an EventMst reference searches the
// base's list instead.
const RookieMst::ScenarioEvent* RookieMst::GetScenarioEventByEventCd(std::string_view eventCd) const
{
    return FindBy(event_mst_list, &ScenarioEvent::event_cd, eventCd);
}

const ArchiveMst::ArchiveEvent::Entry* ArchiveMst::ArchiveEvent::GetEntryByTimeStamp(std::int64_t now) const
{
    return FindIf(entry_list,
                  [&](const Entry& entry) { return InWindow(now, entry.entry_started_at, entry.entry_ended_at); });
}

const ArchiveMst::ArchiveEvent* ArchiveMst::GetArchiveEventByEventCd(std::string_view eventCd) const
{
    return FindBy(event_mst_list, &ArchiveEvent::event_cd, eventCd);
}

// The middle argument names the bases, and the last one the struct's own members. Nested types are
// described one by one, since the entry of an outer struct covers only its direct members.
BOOST_DESCRIBE_STRUCT(EventMst::ScenarioEvent::EventChara::Voice, (),
                      (voice_cd, sheet, voice_timing, message_text, chara_cd))
BOOST_DESCRIBE_STRUCT(EventMst::ScenarioEvent::EventChara::RouteSelect, (), (chara_image_cd, position, route_type))
BOOST_DESCRIBE_STRUCT(EventMst::ScenarioEvent::EventChara::EventGroupCharaCd, (), (chara_cd))
BOOST_DESCRIBE_STRUCT(EventMst::ScenarioEvent::EventChara, (),
                      (chara_cd, chara_image_cd, event_chara_cd, event_route_cd, route_title, preview,
                       prologue_ticket_cd, voice_list, event_group_chara_cd_list, select_route))
BOOST_DESCRIBE_STRUCT(EventMst::ScenarioEvent::Story::Chapter::Mission, (), (mission_type, mission_cd, order_no))
BOOST_DESCRIBE_STRUCT(EventMst::ScenarioEvent::Story::Chapter, (),
                      (story_num, chapter_cd_main, chara_cd, title, preview, route_type, require_point, story_ticket_cd,
                       special_story_cd, get_situation, mission))
BOOST_DESCRIBE_STRUCT(EventMst::ScenarioEvent::Story, (), (event_chara_cd, event_route_cd, chapter_list))
BOOST_DESCRIBE_STRUCT(EventMst::ScenarioEvent::Fever, (),
                      (fever_type, event_fever_cd, fever_grant_gold, fever_grant_parameter, chara_select_fever_time,
                       required_event_minigame_p, order_no, fever_text, fever_started_at, fever_ended_at))
BOOST_DESCRIBE_STRUCT(EventMst::ScenarioEvent::Bonus, (EventRewardLists),
                      (event_bonus_cd, bonus_name, bonus_type, detail_word, order_no, event_chara_cd, from, to,
                       img_disp_flg, event_point))
BOOST_DESCRIBE_STRUCT(EventMst::ScenarioEvent::EventEpilogInfo::Epilog::CharaGroup, (), (chara_cd, chara_image_cd))
BOOST_DESCRIBE_STRUCT(EventMst::ScenarioEvent::EventEpilogInfo::Epilog, (),
                      (epilog_item_cd, chara_cd, event_chara_cd, event_route_cd, digest_ticket_cd, digest_chapter_cd,
                       present_item_cd, avatar_item_cd, shop_item_cd, point_price, special_story_cd, ticket_cd,
                       chapter_cd, digest_preview, preview, letter_cd, still_cd, title_cd, started_at, ended_at,
                       chara_image_cd, bg_cd, chara_group))
BOOST_DESCRIBE_STRUCT(EventMst::ScenarioEvent::EventEpilogInfo, (), (started_at, ended_at, chara_list))
BOOST_DESCRIBE_STRUCT(EventMst::ScenarioEvent::Routename, (), (event_route_cd, route_name))
BOOST_DESCRIBE_STRUCT(EventMst::ScenarioEvent::Endname, (), (event_chara_cd, event_route_cd, route_type, end_name))
BOOST_DESCRIBE_STRUCT(EventMst::ScenarioEvent::ParameterMission, (), (mission_cd, portrait_event_chara_cd))
BOOST_DESCRIBE_STRUCT(EventMst::ScenarioEvent::RouteMission, (),
                      (mission_cd, clear_required_route_a, clear_required_route_b, clear_required_route_c))
BOOST_DESCRIBE_STRUCT(EventMst::ScenarioEvent::MinigameRateInfo, (), (clear_chara_count, rate))
BOOST_DESCRIBE_STRUCT(EventMst::ScenarioEvent::SceneSettingInfo, (),
                      (event_chara_cd, event_route_cd, chara_cd, progress, voice_cd, chara_image_cd, bg_cd,
                       message_text, sheet))
BOOST_DESCRIBE_STRUCT(EventMst::ScenarioEvent, (),
                      (event_cd, title, event_type, user_ranking_type, started_at, ended_at, combinedsale_cd,
                       exchange_cd, minigame_reset_at, ranking_started_at, ranking_ended_at, ranking_count_started_at,
                       ranking_count_ended_at, epilog_flg, max_favorability_p, event_prologue_ticket_cd, event_chara,
                       story_list, fever_list, bonus_list, event_epilog, route_name_list, end_name_list,
                       event_parameter_mission, event_route_mission, minigame_rate_list, bgm_list, scene_setting_list))
BOOST_DESCRIBE_STRUCT(EventMst, (), (event_mst_list))
BOOST_DESCRIBE_STRUCT(RookieMst::ScenarioEvent, (EventMst::ScenarioEvent), (entry_ended_at, order_no))
BOOST_DESCRIBE_STRUCT(RookieMst, (EventMst), (event_mst_list))
BOOST_DESCRIBE_STRUCT(ArchiveMst::EntryCostData, (), (gold, item))
BOOST_DESCRIBE_STRUCT(ArchiveMst::ArchiveEvent::Entry, (),
                      (entry_type, entry_started_at, entry_ended_at, appeal_message))
BOOST_DESCRIBE_STRUCT(ArchiveMst::ArchiveEvent, (EventMst::ScenarioEvent), (entry_list))
BOOST_DESCRIBE_STRUCT(ArchiveMst, (EventMst), (entry_cost, active_time, event_mst_list))

}

RECORD_READER(App::Common::Api::EventMst);
RECORD_READER(App::Common::Api::RookieMst);
RECORD_READER(App::Common::Api::ArchiveMst);
