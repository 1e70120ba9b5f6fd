#pragma once

#include "App/Common/Api/Response/Ranking.h"
#include "Vestra/CommonUI/Constants.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// What every ranking of the game shares: the figures of a page and a row, and the table of what the rankings do
/// differently.
namespace App::CommonUI::Ranking
{

inline constexpr int MaxRankingCellNum = 100;
inline constexpr int MaxRankingPageNum = 5;
/// The event rankings ask the server for this many rows.
inline constexpr int RankingRequestLimit = MaxRankingCellNum * MaxRankingPageNum;

/// The pages that `rowCount` rows fill, never more than five; a page when there are none.
int PageCount(std::size_t rowCount);
/// Of the row at `cellIndex` of page `page` (from 1).
std::size_t RowIndex(int page, int cellIndex);

/// How a row marks its rank.
enum class RankMark
{
    None, ///< Below 1.
    First,
    Second,
    Third,
    Other ///< With the number.
};

RankMark RankMarkOf(int rank);

/// A count as units of `unit` items, truncated toward zero; 0 when there is no unit.
std::int64_t ShownCount(std::int64_t count, int unit);

/// One row of any ranking, whatever its record.
struct RankingRowData
{
    int rank = 0;
    std::string nickname;
    std::string friendSearchCode;
    int clearCharaCount = 0;
    Common::Api::RankingRow::CardInfo leaderCard;
    std::vector<Common::Api::RankingRow::TitleInfo> titles;
    /// As the row shows it.
    std::int64_t value = 0;
    std::string introduction;
};

RankingRowData RowOf(const Common::Api::RankingRow& row, std::int64_t value);

template <class Record, class Value>
std::vector<RankingRowData> RowsOf(const std::vector<Record>& records, Value value)
{
    std::vector<RankingRowData> rows;
    rows.reserve(records.size());
    for (const Record& record : records)
        rows.push_back(RowOf(record, value(record)));
    return rows;
}

/// The members of the ranking family: what their lists, pagers and border dialogs do differently.
enum class RankingFamily
{
    ScenarioEvent,
    CollectEvent,
    /// The players who voted for one character of a collect event.
    CollectEventVote,
    PartyEvent
};

struct RankingFamilyInfo
{
    RankingFamily family;
    std::string_view pageTextKey;
    std::string_view borderTitleKey;
    Vestra::CommonUI::ModalSize borderSize;
    /// The border rows draw their leader cards.
    bool borderShowsCards;
    /// The pager is wired only once every row's avatar has come.
    bool waitsForAvatars;
};

const RankingFamilyInfo& RankingFamilyOf(RankingFamily family);

}
