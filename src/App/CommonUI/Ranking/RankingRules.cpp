/*
 * Does the arithmetic of the paged rankings and looks up what sets one ranking family apart from
 * another. Pages count from 1 and cells from 0, and both page functions must agree on the same
 * page size. Each result depends only on the arguments.
 */
#include "App/CommonUI/Ranking/RankingRules.h"

#include <algorithm>
#include <array>

namespace App::CommonUI::Ranking
{

int PageCount(std::size_t rowCount)
{
    // The count is unsigned, so taking 1 from 0 below would wrap round to a huge number.
    if (rowCount == 0)
        return 1;
    // 100 rows give 99 / 100 + 1 = 1 page, 101 give 2, and 501 give 6, cut to 5.
    return std::min(MaxRankingPageNum, static_cast<int>((rowCount - 1) / MaxRankingCellNum) + 1);
}

std::size_t RowIndex(int page, int cellIndex)
{
    // Cell 5 of page 2 is row 105. A page below 1 would wrap to a huge index.
    return static_cast<std::size_t>((page - 1) * MaxRankingCellNum + cellIndex);
}

RankMark RankMarkOf(int rank)
{
    switch (rank)
    {
    case 1: return RankMark::First;
    case 2: return RankMark::Second;
    case 3: return RankMark::Third;
    default: return rank > 3 ? RankMark::Other : RankMark::None;
    }
}

std::int64_t ShownCount(std::int64_t count, int unit)
{
    return unit == 0 ? 0 : count / unit;
}

RankingRowData RowOf(const Common::Api::RankingRow& row, std::int64_t value)
{
    // The introduction is not filled here and stays empty.
    return {.rank = row.rank,
            .nickname = row.nickname,
            .friendSearchCode = row.friend_search_code,
            .clearCharaCount = row.clear_chara_count,
            .leaderCard = row.leader_card_info,
            .titles = row.set_title_info,
            .value = value};
}

const RankingFamilyInfo& RankingFamilyOf(RankingFamily family)
{
    using Vestra::CommonUI::ModalSize;
    static const std::array<RankingFamilyInfo, 4> families{{
        {RankingFamily::ScenarioEvent, "SCENARIO_EVENT_RANKING_PAGE_TEXT", "SCENARIO_EVENT_RANKING_BORDER_MODAL_TITLE",
         ModalSize::Large, false, false},
        {RankingFamily::CollectEvent, "COLLECT_EVENT_RANKING_PAGE_TEXT", "COLLECT_EVENT_RANKING_BORDER_MODAL_TITLE",
         ModalSize::Middle, false, true},
        {RankingFamily::CollectEventVote, "COLLECT_EVENT_RANKING_PAGE_TEXT",
         "COLLECT_EVENT_RANKING_CHARA_DETAIL_BORDER_MODAL_TITLE", ModalSize::Middle, false, true},
        {RankingFamily::PartyEvent, "PARTY_EVENT_RANKING_PAGE_TEXT", "PARTY_EVENT_RANKING_BORDER_MODAL_TITLE",
         ModalSize::Large, true, false},
    }};
    const auto found = std::ranges::find(families, family, &RankingFamilyInfo::family);
    // A family without an entry gets that of the scenario event. The table is static, so the
    // reference stays valid.
    return found == families.end() ? families.front() : *found;
}

}
