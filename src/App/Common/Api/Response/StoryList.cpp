/*
 * Answers questions about a story by matching the chapter master against the player's progress,
 * and describes the records' fields for the reader. The usual path starts from a chapter, or one
 * of its parts, in StoryListMst and looks up its code in the lists of UserStoryList. A part that
 * is not visible is treated as having no match, whatever code it carries. Lookups that return a
 * pointer point into the record's own list, so the result lasts only while that list is unchanged.
 */
#include "App/Common/Api/Response/StoryList.h"

#include "App/Common/Api/Response/Lookup.h"
#include "Engine/Data/RecordFields.h"

namespace App::Common::Api
{
namespace
{

// A common chapter may carry either an empty route type or "0"; both must be accepted, or
// GetBeforeChapterCd would miss it for players already on a route.
bool IsCommonRoute(std::string_view routeType)
{
    return routeType.empty() || routeType == "0";
}

}

int StoryListMst::Chapter::Route() const
{
    // The completed epilogue is tested first because it wins over the route: route_type "b" gives
    // 2, but with epilog_comp_flg at 1 it gives 3.
    return EpilogueCompFlg() ? 3 : ValueOf(route_type, {{"a", 1}, {"b", 2}}, 0);
}

int StoryListMst::GetMaxStoryNum() const
{
    int greatest = 0;
    // Both kinds of epilogue are skipped, so chapters 1, 2 and 3 followed by an epilogue numbered
    // 4 give 3.
    for (const Chapter& chapter : story_list_list)
        if (!chapter.EpilogueFlg() && !chapter.EpilogueCompFlg())
            greatest = std::max(greatest, chapter.story_num);
    return greatest;
}

// Moves only the position: route, mission and love values keep what they held before. Chapter and
// ticket codes are both strings, so swapped arguments would still compile.
void UserStoryList::Change(std::string chapterCode, std::string ticketCode, int ticketNo)
{
    chapter_cd = std::move(chapterCode);
    ticket_cd = std::move(ticketCode);
    ticket_no = ticketNo;
}

bool UserStoryList::IsPurchased(const StoryListMst::Chapter::Sub& sub) const
{
    // The visibility test keeps an empty chapter code from matching an empty entry in the purchase
    // list.
    return sub.IsVisible() && Contains(buy_chapter_cd_list, sub.chapter_cd);
}

bool UserStoryList::IsCurrentChapter(const StoryListMst::Chapter& chapter) const
{
    // Compares the main chapter code only; the code of the chapter's Sub is not considered.
    return chapter.main_chapter_cd == chapter_cd;
}

const UserStoryList::ClearMission* UserStoryList::FindClearMission(const StoryListMst::Chapter::Mission& mission) const
{
    return mission.Visible() ? FindBy(clear_mission_list, &ClearMission::mission_cd, mission.mission_cd) : nullptr;
}

bool UserStoryList::IsClearedRoute(std::string_view routeType) const
{
    // The list can hold clears of several characters, so the route must match together with this
    // story's own chara_cd.
    return AnyOf(clear_chara_list,
                 [&](const ClearChara& clear) { return clear.chara_cd == chara_cd && clear.route == routeType; });
}

const UserStoryList::CompleteTicketBonus* UserStoryList::FindBonus(const StoryListMst::Chapter::Bonus& bonus) const
{
    return bonus.Visible() ? FindBy(complete_ticket_bonus_list, &CompleteTicketBonus::mission_cd, bonus.mission_cd)
                           : nullptr;
}

std::string UserStoryList::GetBeforeChapterCd(const std::vector<StoryListMst::Chapter>& chapters) const
{
    // The current chapter is needed for its story_num, as the progress record stores only its
    // code.
    const auto* current = FindBy(chapters, &StoryListMst::Chapter::main_chapter_cd, chapter_cd);
    if (!current)
    {
        Log::Info("チャプターが正しく取得できませんでした");
        return "";
    }
    // Chapters of different routes can share a number, so the number alone does not settle it.
    // From chapter 5 on route "a", a chapter 4 of route "a" or a common one qualifies, while a
    // chapter 4 of route "b" does not.
    const auto* before = FindIf(chapters, [&](const StoryListMst::Chapter& chapter) {
        return chapter.story_num == current->story_num - 1 &&
               (IsCommonRoute(chapter.route_type) || chapter.route_type == route);
    });
    // The first chapter also ends here when nothing carries the number before it, so an empty
    // result is a normal answer that callers must handle.
    if (!before)
    {
        Log::Info("一つ前のチャプターが正しく取得できませんでした");
        return "";
    }
    return before->main_chapter_cd;
}

int UserStoryList::GetRereadAndserNoByTicketCd(std::string_view ticketCd) const
{
    // Matched by ticket alone; scene_cd plays no part in the choice.
    const RereadAnswer* answer = FindBy(reread_answer_list, &RereadAnswer::ticket_cd, ticketCd);
    return answer ? answer->answer_no : 0;
}

const StoryStatus::CharaInfo* StoryStatus::GetByCharaCd(std::string_view charaCd) const
{
    return FindBy(chara_list, &CharaInfo::chara_cd, charaCd);
}

int StoryStatus::GetClearCharaCount() const
{
    // Counts characters, not routes: flags (1,1), (1,0) and (0,0) for a and b give 2.
    return static_cast<int>(std::ranges::count_if(
        chara_list, [](const CharaInfo& chara) { return chara.ClearAFlg() || chara.ClearBFlg(); }));
}

// Boost.Describe needs these lines in the same namespace as the types they describe. A member
// added to a struct but not to its list here stays invisible to code that walks the description.
BOOST_DESCRIBE_STRUCT(StoryListMst::Chapter::Voice, (), (sheet, voice_cd))
BOOST_DESCRIBE_STRUCT(StoryListMst::Chapter::Mission, (), (visible, type, mission_cd))
BOOST_DESCRIBE_STRUCT(StoryListMst::Chapter::Letter, (), (visible, letter_cd, need_param))
BOOST_DESCRIBE_STRUCT(StoryListMst::Chapter::Card, (), (visible, card_cd, need_param))
BOOST_DESCRIBE_STRUCT(StoryListMst::Chapter::Bonus, (), (visible, mission_cd))
BOOST_DESCRIBE_STRUCT(StoryListMst::Chapter::PointOfView, (), (visible, need_count, open_ticket_num))
BOOST_DESCRIBE_STRUCT(StoryListMst::Chapter::Need::Ticket, (), (count, point))
BOOST_DESCRIBE_STRUCT(StoryListMst::Chapter::Need::Key, (), (count, point))
BOOST_DESCRIBE_STRUCT(StoryListMst::Chapter::Need, (), (ticket, key))
BOOST_DESCRIBE_STRUCT(StoryListMst::Chapter::Sub, (), (chapter_cd, ticket_cd))
BOOST_DESCRIBE_STRUCT(StoryListMst::Chapter::Ticket, (), (ticket_cd))
BOOST_DESCRIBE_STRUCT(StoryListMst::Chapter, (),
                      (story_num, main_chapter_cd, chara_cd, title, preview, route_type, epilog_flg, epilog_comp_flg,
                       voice, mission, letter, card, bonus, pov, need, sub, ticket_list))
BOOST_DESCRIBE_STRUCT(StoryListMst, (), (story_list_list))
BOOST_DESCRIBE_STRUCT(UserStoryList::ClearChara, (), (chara_cd, route))
BOOST_DESCRIBE_STRUCT(UserStoryList::ClearMission, (), (mission_cd, type, clear_type))
BOOST_DESCRIBE_STRUCT(UserStoryList::CompleteTicketBonus, (), (mission_cd, receive_flg))
BOOST_DESCRIBE_STRUCT(UserStoryList::RereadAnswer, (), (ticket_cd, scene_cd, answer_no))
BOOST_DESCRIBE_STRUCT(UserStoryList, (),
                      (chara_cd, ticket_no, chapter_cd, ticket_cd, mission_cd, love_p1, need_love_p1, love_p2,
                       need_love_p2, clear_count, route, selection_id, ticket_free, ticket_limited, ticket, point, key,
                       clear_chara_list, clear_mission_list, buy_chapter_cd_list, complete_ticket_bonus_list,
                       reread_answer_list))
BOOST_DESCRIBE_STRUCT(StoryInit, (), (initialized_flg))
BOOST_DESCRIBE_STRUCT(StoryStatus::HinstoryInfo, (), (route, chapter_no))
BOOST_DESCRIBE_STRUCT(StoryStatus::CurrentInfo, (), (route, chapter_no, clear_flg))
BOOST_DESCRIBE_STRUCT(StoryStatus::CharaInfo, (),
                      (chara_cd, select_flg, clear_a_flg, clear_b_flg, clear_a_max_flg, clear_b_max_flg, clear_count,
                       history, current, partner_card_present_cd))
BOOST_DESCRIBE_STRUCT(StoryStatus, (), (chara_list))

}

RECORD_READER(App::Common::Api::StoryListMst);
RECORD_READER(App::Common::Api::UserStoryList);
RECORD_READER(App::Common::Api::StoryInit);
RECORD_READER(App::Common::Api::StoryStatus);
