/*
 * Answers the questions that need a search, a format or several fields of an event record, and
 * lists the fields of each record for its reader. The user's status turns its story_status text
 * into a chapter, and that into a progress value; the story, bonus and epilogue records search
 * their own lists by code. Each type is first described inside the namespace and then given its
 * reader outside it.
 */
#include "App/Common/Api/Response/EventUser.h"

#include "App/Common/Api/Response/Lookup.h"
#include "App/Common/Api/Response/MinigameFields.h"
#include "Engine/Data/Numbers.h"
#include "Engine/Data/RecordFields.h"
#include "Vestra/CommonUI/Manager/LanguageManager.h"

namespace App::Common::Api
{
namespace
{

// In this chapter GetReadingProgress() gives the route instead of a number; a status outside 1 to
// 3 names no chapter.
constexpr int LastChapter = 3;

// Groups the digits by thousands, and the final 0 keeps at least one digit: 1234567 reads
// 1,234,567 and zero reads 0.
constexpr std::string_view Grouped = "#,0";

}

std::string EventUserStatus::DisplayEventParameter() const
{
    return FormatValue(event_p, Grouped);
}

std::string EventUserStatus::DisplayPartnerEventParameter() const
{
    return FormatValue(partner_event_p, Grouped);
}

// Gives one of three texts. The rank itself is shown only if it is at least 1 and rankin_flg is
// set. Otherwise ranking_tally_flg chooses between the label for a ranking without this user and
// the one for an uncounted ranking.
std::string EventUserStatus::DisplayRank() const
{
    auto& language = Vestra::CommonUI::LanguageManager::Instance();
    if (ranking >= 1 && RankinFlg())
        return language.Format("SCENARIO_EVENT_RANKING_RANK_LABEL", FormatValue(ranking, Grouped));
    return language.LocalizeText(RankingTallyFlg() ? "SCENARIO_EVENT_RANKING_NOT_CONTAINS_RANKING_LABEL"
                                                   : "SCENARIO_EVENT_RANKING_UNCOUNTED_LABEL");
}

// Compares text, so a status of "01" is not chapter 1. A status of "0" counts as chapter 1, while
// the range check keeps num 0 from matching it: IsReadingChapter(0) is false for any status.
bool EventUserStatus::IsReadingChapter(int num) const
{
    return (Between(num, 1, LastChapter) && story_status == std::to_string(num)) ||
           (num == 1 && story_status == StoryStatusNotStory);
}

// Ticket 1 moves on to the next chapter, other tickets stay. With status "1", ticket 1 gives 2 and
// ticket 2 gives 1. Status "3" gives 3 for any ticket, so the result stays within 1 to 3.
int EventUserStatus::GetReadingChapter(int ticketNo) const
{
    const int chapter = ParseInt(story_status).value_or(0);
    // Text that is no number became 0 above and ends here, as do "0" and numbers past 3. They give
    // chapter 1 even for ticket 1, with no step forward.
    if (!Between(chapter, 1, LastChapter))
        return 1;
    return ticketNo == 1 && chapter < LastChapter ? chapter + 1 : chapter;
}

// The ticket rule applies first, so the route can appear while story_status is still "2": ticket 1
// makes that chapter 3 and returns route_type, say "b", while ticket 2 returns "2".
std::string EventUserStatus::GetReadingProgress(int ticketNo) const
{
    const int chapter = GetReadingChapter(ticketNo);
    return chapter == LastChapter ? route_type : std::to_string(chapter);
}

// Adds the enum's number to 'a', so Route::C, which is 2, gives "c". The range is not checked.
std::string EventStoryList::RouteList(Route route)
{
    return std::string(1, static_cast<char>('a' + static_cast<int>(route)));
}

// Only b and c are listed, so "a", "0" and unknown text become Route::A. The result alone does not
// show that a route was chosen.
EventStoryList::Route EventStoryList::GetRouteKey(std::string_view routeType)
{
    return ValueOf(routeType, {{"b", Route::B}, {"c", Route::C}}, Route::A);
}

// One entry must match in both code and letter. The route is turned into text for this, because
// turning the entry's text into a Route would let unknown text pass as route A.
bool EventStoryList::IsRouteClear(Route route, std::string_view eventRouteCd) const
{
    return AnyOf(clear_chara_list, [&](const ClearChara& clear) {
        return clear.event_route_cd == eventRouteCd && clear.route == RouteList(route);
    });
}

bool EventStoryList::IsAnyRouteClear(std::string_view eventRouteCd) const
{
    return FindBy(clear_chara_list, &ClearChara::event_route_cd, eventRouteCd) != nullptr;
}

const EventStoryList::Favorability* EventStoryList::GetFavorability(std::string_view eventCharaCd) const
{
    return FindBy(favorability_list, &Favorability::event_chara_cd, eventCharaCd);
}

const EventStoryCompleteTicket::Favorability* EventStoryCompleteTicket::GetFavorability(
    std::string_view eventCharaCd) const
{
    return FindBy(favorability_list, &Favorability::event_chara_cd, eventCharaCd);
}

const EventBonusSpecialitem::Item* EventBonusSpecialitem::FindByBonusCode(std::string_view specialItemCd) const
{
    return FindBy(special_item_list, &Item::special_item_cd, specialItemCd);
}

const EventEpilogueGet::CharaInfo* EventEpilogueGet::GetByEpilogItemCd(std::string_view epilogItemCd) const
{
    return FindBy(chara_list, &CharaInfo::epilog_item_cd, epilogItemCd);
}

// Relies on the order of PurchaseStatusType: with one character at CanBuy and another at SoldOut
// the result is SoldOut. An empty code list, or codes without an entry, give CanNotBuy, the same
// as a character that cannot be bought.
EventEpilogueGet::PurchaseStatusType EventEpilogueGet::GetPurchaseStatuByEventCharaCdList(
    const std::vector<std::string>& eventCharaCds) const
{
    auto highest = PurchaseStatusType::CanNotBuy;
    for (const CharaInfo& chara : chara_list)
        if (Contains(eventCharaCds, chara.event_chara_cd))
            highest = std::max(highest, chara.purchase_status);
    return highest;
}

// Boost.Describe needs these in the namespace of the types, and knows only the fields named here,
// so a new field must be added to its list. entryIsImplied is not listed, as the code sets it. A
// derived record names its base, which brings in the inherited fields without repeating them.
BOOST_DESCRIBE_STRUCT(EventUserStatus::FriendInfo, (), (friend_search_code, active_skill_avatar_item_cd, friend_status))
BOOST_DESCRIBE_STRUCT(EventUserStatus, (),
                      (entry_flg, chara_cd, event_chara_cd, event_route_cd, user_status, fever_cd, fever_time,
                       fever_end_time, total_event_p, event_p, partner_event_p, ranking_tally_flg, ranking, rankin_flg,
                       friend_count, friend_count_max, clear_count, max_clear_count, route_type, stamina_point,
                       first_mission_clear_flg, story_status, friend_info))
BOOST_DESCRIBE_STRUCT(EventStoryList::ClearChara, (), (event_chara_cd, event_route_cd, route))
BOOST_DESCRIBE_STRUCT(EventStoryList::Favorability, (), (event_chara_cd, event_route_cd, total_favorability_p))
BOOST_DESCRIBE_STRUCT(EventStoryList, (),
                      (chara_cd, ticket_no, chapter_cd, ticket_cd, mission_cd, clear_chara_list, clear_mission_list,
                       clear_a1_flg, clear_b1_flg, clear_c1_flg, clear_flg, favorability_list))
BOOST_DESCRIBE_STRUCT(EventStoryCompleteTicket::Favorability, (),
                      (event_chara_cd, event_route_cd, add_favorability_p, total_favorability_p))
BOOST_DESCRIBE_STRUCT(EventStoryCompleteTicket, (),
                      (chapter_order_no, ticket_order_no, last_ticket_order_no, mission_cd, mission_group_cd,
                       next_ticket_cd, route_end, route_clear_bonus, favorability_bonus, first_chara_clear_flg,
                       favorability_list, commu_add_point_list))
BOOST_DESCRIBE_STRUCT(EventStoryCompleteMission, (), (commu_add_point_list))
BOOST_DESCRIBE_STRUCT(EventStoryNextTicket, (),
                      (ticket_cd, ticket_order_no, mission_cd, mission_group_cd, required_a_parameter,
                       required_b_parameter, next_chapter_cd, next_chapter_order_no))
BOOST_DESCRIBE_STRUCT(EventStoryValid, (), (readable_flg))
BOOST_DESCRIBE_STRUCT(EventBonusReceive, (), (bonus_list))
BOOST_DESCRIBE_STRUCT(EventCharaChange, (), (bonus_list))
BOOST_DESCRIBE_STRUCT(EventBonusSpecialitem::Item, (), (special_item_cd, get_flg, is_limit_flg, limit_time))
BOOST_DESCRIBE_STRUCT(EventBonusSpecialitem, (), (special_item_list))
BOOST_DESCRIBE_STRUCT(EventEpilogueGet::CharaInfo, (),
                      (epilog_item_cd, chara_cd, event_chara_cd, letter_limit_time, purchase_status))
BOOST_DESCRIBE_STRUCT(EventEpilogueGet, (), (avatar_max_flg, chara_list))
BOOST_DESCRIBE_STRUCT(EventFriendList::Friend::AvatarSkillInfo, (), (avatar_item_cd, change_value))
BOOST_DESCRIBE_STRUCT(EventFriendList::Friend, (),
                      (friend_search_code, last_login, nickname, friend_status, avatar_skill_info, add_event_parameter))
BOOST_DESCRIBE_STRUCT(EventFriendList, (), (friend_list))
BOOST_DESCRIBE_STRUCT(EventMinigameExec::FeverInfoData, (),
                      (is_active_fever_flg, fever_grant_gold, fever_grant_parameter))
BOOST_DESCRIBE_STRUCT(EventMinigameExec, (MinigameExec), (fever_info))
BOOST_DESCRIBE_STRUCT(EventMinigameStart, (MinigameStart), ())
BOOST_DESCRIBE_STRUCT(RookieUserStatus, (EventUserStatus),
                      (started_at, entry_at, entry_ended_at, ended_at, tutorial_ended_at))
BOOST_DESCRIBE_STRUCT(ArchiveUserStatus, (EventUserStatus), ())
BOOST_DESCRIBE_STRUCT(ArchiveEventList::Active, (), (event_cd, ended_at))
BOOST_DESCRIBE_STRUCT(ArchiveEventList::Event, (), (event_cd, favorite_flg))
BOOST_DESCRIBE_STRUCT(ArchiveEventList, (), (gold, item, active_event, event_list))
BOOST_DESCRIBE_STRUCT(RookieStoryList, (EventStoryList), ())
BOOST_DESCRIBE_STRUCT(RookieStoryCompleteTicket, (EventStoryCompleteTicket), ())
BOOST_DESCRIBE_STRUCT(RookieStoryNextTicket, (EventStoryNextTicket), ())
BOOST_DESCRIBE_STRUCT(RookieStoryValid, (EventStoryValid), ())
BOOST_DESCRIBE_STRUCT(RookieBonusReceive, (EventBonusReceive), ())
BOOST_DESCRIBE_STRUCT(RookieBonusSpecialitem, (EventBonusSpecialitem), ())
BOOST_DESCRIBE_STRUCT(RookieCharaChange, (EventCharaChange), ())
BOOST_DESCRIBE_STRUCT(RookieEpilogueGet, (EventEpilogueGet), ())
BOOST_DESCRIBE_STRUCT(RookieMinigameExec, (EventMinigameExec), ())
BOOST_DESCRIBE_STRUCT(RookieFriendList, (EventFriendList), ())
BOOST_DESCRIBE_STRUCT(RookieMinigameStart, (EventMinigameStart), ())
BOOST_DESCRIBE_STRUCT(ArchiveStoryList, (EventStoryList), ())
BOOST_DESCRIBE_STRUCT(ArchiveStoryCompleteTicket, (EventStoryCompleteTicket), ())
BOOST_DESCRIBE_STRUCT(ArchiveStoryCompleteMission, (EventStoryCompleteMission), ())
BOOST_DESCRIBE_STRUCT(ArchiveStoryNextTicket, (EventStoryNextTicket), ())
BOOST_DESCRIBE_STRUCT(ArchiveStoryValid, (EventStoryValid), ())
BOOST_DESCRIBE_STRUCT(ArchiveBonusReceive, (EventBonusReceive), ())
BOOST_DESCRIBE_STRUCT(ArchiveBonusSpecialitem, (EventBonusSpecialitem), ())
BOOST_DESCRIBE_STRUCT(ArchiveCharaChange, (EventCharaChange), ())
BOOST_DESCRIBE_STRUCT(ArchiveEpilogueGet, (EventEpilogueGet), ())
BOOST_DESCRIBE_STRUCT(ArchiveMinigameExec, (EventMinigameExec), ())

}

// Outside the namespace, so the names are written in full. A nested type such as
// EventUserStatus::FriendInfo is described above but has no line of its own here.
RECORD_READER(App::Common::Api::EventUserStatus);
RECORD_READER(App::Common::Api::EventStoryList);
RECORD_READER(App::Common::Api::EventStoryCompleteTicket);
RECORD_READER(App::Common::Api::EventStoryCompleteMission);
RECORD_READER(App::Common::Api::EventStoryNextTicket);
RECORD_READER(App::Common::Api::EventStoryValid);
RECORD_READER(App::Common::Api::EventBonusReceive);
RECORD_READER(App::Common::Api::EventCharaChange);
RECORD_READER(App::Common::Api::EventBonusSpecialitem);
RECORD_READER(App::Common::Api::EventEpilogueGet);
RECORD_READER(App::Common::Api::EventFriendList);
RECORD_READER(App::Common::Api::EventMinigameExec);
RECORD_READER(App::Common::Api::EventMinigameStart);
RECORD_READER(App::Common::Api::RookieUserStatus);
RECORD_READER(App::Common::Api::ArchiveUserStatus);
RECORD_READER(App::Common::Api::ArchiveEventList);
RECORD_READER(App::Common::Api::RookieStoryList);
RECORD_READER(App::Common::Api::RookieStoryCompleteTicket);
RECORD_READER(App::Common::Api::RookieStoryNextTicket);
RECORD_READER(App::Common::Api::RookieStoryValid);
RECORD_READER(App::Common::Api::RookieBonusReceive);
RECORD_READER(App::Common::Api::RookieBonusSpecialitem);
RECORD_READER(App::Common::Api::RookieCharaChange);
RECORD_READER(App::Common::Api::RookieEpilogueGet);
RECORD_READER(App::Common::Api::RookieMinigameExec);
RECORD_READER(App::Common::Api::RookieFriendList);
RECORD_READER(App::Common::Api::RookieMinigameStart);
RECORD_READER(App::Common::Api::ArchiveStoryList);
RECORD_READER(App::Common::Api::ArchiveStoryCompleteTicket);
RECORD_READER(App::Common::Api::ArchiveStoryCompleteMission);
RECORD_READER(App::Common::Api::ArchiveStoryNextTicket);
RECORD_READER(App::Common::Api::ArchiveStoryValid);
RECORD_READER(App::Common::Api::ArchiveBonusReceive);
RECORD_READER(App::Common::Api::ArchiveBonusSpecialitem);
RECORD_READER(App::Common::Api::ArchiveCharaChange);
RECORD_READER(App::Common::Api::ArchiveEpilogueGet);
RECORD_READER(App::Common::Api::ArchiveMinigameExec);
// Ticket completion and its archive variant get a writer too; the other records here have only a
// reader.
RECORD_WRITER(App::Common::Api::EventStoryCompleteTicket);
RECORD_WRITER(App::Common::Api::ArchiveStoryCompleteTicket);
