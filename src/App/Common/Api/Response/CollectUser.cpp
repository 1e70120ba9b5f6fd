/*
 * Answers questions about a player's routes and early bonuses by searching the lists in the record
 * by code, then describes the fields of each response type for the record reader. The lookups go
 * through FindBy and hand out pointers into those lists. The Boost descriptions come first, with
 * nested types ahead of their owners, and the reader lines for the outer types close the file.
 */
#include "App/Common/Api/Response/CollectUser.h"

#include "App/Common/Api/Response/Lookup.h"
#include "Engine/Data/RecordFields.h"

namespace App::Common::Api
{

bool CollectUserStatus::IsAllRouteCleared() const
{
    // all_of is true for an empty range, so a player without any routes counts as having cleared
    // them all. Check touch_route_list as well where that matters.
    return std::ranges::all_of(touch_route_list, &TouchRoute::ClearFlg);
}

const CollectUserStatus::TouchRoute* CollectUserStatus::GetCurrentRoute() const
{
    // The selection is stored as a code, not an index, so reordering the list does no harm. The
    // result is null when no route carries that code.
    return FindBy(touch_route_list, &TouchRoute::touch_route_cd, touch_select_route_cd);
}

bool CollectUserStatus::IsRouteCleared(std::string_view routeCode) const
{
    const TouchRoute* route = FindBy(touch_route_list, &TouchRoute::touch_route_cd, routeCode);
    // The pointer is tested first because the code may match no route; an unknown route is
    // reported as not cleared.
    return route && route->ClearFlg();
}

const CollectBonusEarlyList::EarlyBonus* CollectBonusEarlyList::FindByBonusCode(std::string_view bonusCd) const
{
    return FindBy(early_bonus_list, &EarlyBonus::bonus_cd, bonusCd);
}

// Boost.Describe knows only the members listed here; the empty parentheses mean no base classes. A
// field added to the header must be added to its list too, or code that walks the description will
// not see it.
BOOST_DESCRIBE_STRUCT(CollectUserStatus::TouchRoute, (), (touch_route_cd, chara_cd, stage_no, touch_count, clear_flg))
BOOST_DESCRIBE_STRUCT(CollectUserStatus::FeverInfoData, (),
                      (fever_cd, fever_time, fever_end_time, minigame_active_flg, story_active_flg))
BOOST_DESCRIBE_STRUCT(CollectUserStatus, (),
                      (tutorial_end_flg, entry_at, fever_info, total_get_collect_count, total_collect_count,
                       ranking_collect_count, next_collect_count, ranking, ranking_tally_flg, rankin_flg,
                       collect_bonus_cd, voice_cd, message_text, touch_select_route_cd, touch_remain_count,
                       touch_route_list, mypage_select_chara_cd, mypage_disp_chara_cd))
BOOST_DESCRIBE_STRUCT(CollectBonusEarlyList::EarlyBonus, (), (status, limit, bonus_cd))
BOOST_DESCRIBE_STRUCT(CollectBonusEarlyList, (), (early_bonus_list))
BOOST_DESCRIBE_STRUCT(CollectItemHistory::HistoryInfo, (),
                      (history_type, history_text, history_date, history_count, history_from, history_to,
                       total_count_before, total_count_after))
BOOST_DESCRIBE_STRUCT(CollectItemHistory, (), (history_count, history))
BOOST_DESCRIBE_STRUCT(CollectItemInfo::Acquisition, (), (title, acquisition_text, get_flg))
BOOST_DESCRIBE_STRUCT(CollectItemInfo, (), (item_cd, event_cd, acquisition_list))
BOOST_DESCRIBE_STRUCT(CollectItemUse::CollectModal::CollectionBonus, (), (collect_bonus_cd))
BOOST_DESCRIBE_STRUCT(CollectItemUse::CollectModal::Bonus, (), (bonus_cd))
BOOST_DESCRIBE_STRUCT(CollectItemUse::CollectModal, (), (collection_bonus_list, bonus_list, touch_bonus, vote_bonus))
BOOST_DESCRIBE_STRUCT(CollectItemUse, (), (collect_modal))
BOOST_DESCRIBE_STRUCT(CollectTouchSelect, (), (route_cd, voice_cd, sheet, message_text))
BOOST_DESCRIBE_STRUCT(CollectMypageSelect, (), (collect_vote_chara_cd, voice_cd, sheet, message_text))

}

// Only the outer response types are named here; their nested types are reached through the
// described fields.
RECORD_READER(App::Common::Api::CollectUserStatus);
RECORD_READER(App::Common::Api::CollectBonusEarlyList);
RECORD_READER(App::Common::Api::CollectItemHistory);
RECORD_READER(App::Common::Api::CollectItemInfo);
RECORD_READER(App::Common::Api::CollectItemUse);
RECORD_READER(App::Common::Api::CollectTouchSelect);
RECORD_READER(App::Common::Api::CollectMypageSelect);
