/*
 * Filters, sorts and pages titles, and keeps the player's choices as a JSON record in
 * `UserConfig`. `TitleListFilterAndSort` narrows the master list by ownership, then by character,
 * and sorts what is left; `PagesOf` then cuts such a list into pages. The choices are plain
 * integers compared with enum values, so an unknown one is no error: it leaves the list unfiltered
 * or in the order it has.
 */
#include "App/CommonUI/TitleSelection/FilterAndSortTitleInfo.h"

#include "Engine/Data/RecordFields.h"
#include "Engine/Data/Unicode.h"
#include "Vestra/User/UserConfig.h"

#include <algorithm>

namespace App::CommonUI::TitleSelection
{

// Boost.Describe makes known only the members listed here, so a new field has to be added for code
// that walks the members to see it.
BOOST_DESCRIBE_STRUCT(FilterAndSortTitleInfo, (),
                      (owned_filter_select_index, chara_select_list, sort_select_index, asc_desc_select_index))

namespace
{

using Title = Common::Api::TitleMst::Title;
using Holding = Common::Api::TitleHolder::Title;

// The result follows the order of the selection first and that of `titles` second, and a title
// with several chosen characters appears once. With A of character 1, B of 2 and C of both, the
// selection {2, 1} gives B, C, A.
std::vector<Title> FilterByCharacters(const std::vector<Title>& titles, const std::vector<int>& charaSelectList)
{
    std::vector<Title> filtered;
    for (const int value : charaSelectList)
        for (const Title& title : titles)
            if (title.IsContainsCharaCd(std::to_string(value)) &&
                std::ranges::find(filtered, title.title_cd, &Title::title_cd) == filtered.end())
                filtered.push_back(title);
    return filtered;
}

/// Held titles first, by when they were earned; then the others as they were.
std::vector<Title> HeldFirst(std::vector<Title> titles, std::vector<Holding> holdings, bool isDescending)
{
    // Being stable, the sort leaves titles earned at the same moment in the order of `holdings`,
    // in both directions.
    std::ranges::stable_sort(holdings, [isDescending](const Holding& a, const Holding& b) {
        return isDescending ? a.opened_at > b.opened_at : a.opened_at < b.opened_at;
    });
    // With titles A, B, C, where A was earned at 9 and C at 5, descending gives A, C, B and
    // ascending C, A, B. A holding whose title was filtered out is passed over.
    std::vector<Title> sorted;
    for (const Holding& holding : holdings)
        if (const auto found = std::ranges::find(titles, holding.title_cd, &Title::title_cd); found != titles.end())
        {
            // The copy must come before `erase`, which invalidates `found`. Erasing also leaves
            // only the titles not held for the final `insert`.
            sorted.push_back(*found);
            titles.erase(found);
        }
    sorted.insert(sorted.end(), titles.begin(), titles.end());
    return sorted;
}

template <class Less>
void SortBy(std::vector<Title>& titles, bool isDescending, Less less)
{
    // Descending swaps the arguments instead of negating `less`: the comparison stays strict, as
    // the sort requires, and equal titles keep their order either way.
    std::ranges::stable_sort(titles,
                             [&](const Title& a, const Title& b) { return isDescending ? less(b, a) : less(a, b); });
}

}

FilterAndSortTitleInfo FilterAndSortTitleInfo::Load()
{
    const std::string stored = Vestra::User::UserConfig::GetFilterAndSortTitleInfo();
    if (stored.empty())
        return {.chara_select_list = {SelectedAll}};
    // A stored string that does not parse counts as none at all and gives the same default
    // selection.
    return ParseRecord<FilterAndSortTitleInfo>(stored).value_or(
        FilterAndSortTitleInfo{.chara_select_list = {SelectedAll}});
}

void FilterAndSortTitleInfo::Save() const
{
    Vestra::User::UserConfig::SetFilterAndSortTitleInfo(WriteJson(WriteRecord(*this)));
}

std::vector<Title> TitleListFilterAndSort(const Common::Api::TitleMst& titleMst,
                                          const Common::Api::TitleHolder& titleHolder,
                                          const FilterAndSortTitleInfo& info, std::int64_t now)
{
    std::vector<Title> all;
    std::vector<Title> owned;
    std::vector<Title> notOwned;
    std::vector<Holding> holdings;
    for (const Title& title : titleMst.title_mst_list)
    {
        const Holding* holding = titleHolder.GetByTitleCd(title.title_cd);
        // A title that is held is listed even when it is not enabled at `now`; one that is not
        // held must be enabled.
        if (!holding && !titleMst.IsEnableByTitleCd(title.title_cd, now))
            continue;
        all.push_back(title);
        if (holding)
        {
            owned.push_back(title);
            holdings.push_back(*holding);
        }
        else
            notOwned.push_back(title);
    }

    std::vector<Title> titles = info.owned_filter_select_index == static_cast<int>(OwnedFilterType::Owned) ? owned
                                : info.owned_filter_select_index == static_cast<int>(OwnedFilterType::NotOwned)
                                    ? notOwned
                                    : all;
    // The first entry alone decides whether characters are filtered: {0, 5} lets every title
    // through, while {5, 7} keeps the titles of either character.
    if (!info.chara_select_list.empty() && info.chara_select_list.front() > 0)
        titles = FilterByCharacters(titles, info.chara_select_list);

    const int order = info.asc_desc_select_index;
    // Without a valid direction nothing is sorted, whatever the sort type; the titles stay in
    // master order, or in that of `FilterByCharacters`.
    if (order != static_cast<int>(AscDescType::Asc) && order != static_cast<int>(AscDescType::Desc))
        return titles;
    const bool isDescending = order == static_cast<int>(AscDescType::Desc);
    switch (info.sort_select_index)
    {
    case static_cast<int>(SortType::ID):
        SortBy(titles, isDescending, [](const Title& a, const Title& b) { return a.order_no < b.order_no; });
        break;
    // `holdings` covers all held titles, even under the `NotOwned` filter. None of them matches
    // then, and the list keeps its order.
    case static_cast<int>(SortType::Get): titles = HeldFirst(std::move(titles), holdings, isDescending); break;
    case static_cast<int>(SortType::Name):
        SortBy(titles, isDescending,
               [](const Title& a, const Title& b) { return Unicode::Compare(a.title_name, b.title_name) < 0; });
        break;
    default: break;
    }
    return titles;
}

std::vector<PageData> PagesOf(const std::vector<Title>& titles, std::size_t maxCellCount)
{
    std::vector<PageData> pages;
    // Seven titles at three to a page start pages at 0, 3 and 6, and `min` ends the last at 7.
    // `maxCellCount` has to be above zero, since it is the step.
    for (std::size_t start = 0; start < titles.size(); start += maxCellCount)
        pages.push_back({std::vector<Title>(
            titles.begin() + static_cast<std::ptrdiff_t>(start),
            titles.begin() + static_cast<std::ptrdiff_t>(std::min(titles.size(), start + maxCellCount)))});
    // An empty list still gives one empty page, so callers can count on a first page.
    if (pages.empty())
        pages.emplace_back();
    return pages;
}

// Works on the same values as the sort in `TitleListFilterAndSort`; a new sort type needs a case
// in both.
std::string_view SortLabelKey(int sortSelect)
{
    switch (sortSelect)
    {
    case static_cast<int>(SortType::ID): return "MY_PROFILE_FILTER_AND_SORT_TITLE_MODAL_SORT_ID";
    case static_cast<int>(SortType::Get): return "MY_PROFILE_FILTER_AND_SORT_TITLE_MODAL_SORT_GET";
    case static_cast<int>(SortType::Name): return "MY_PROFILE_FILTER_AND_SORT_TITLE_MODAL_SORT_NAME";
    default: return "";
    }
}

}

RECORD_READER(App::CommonUI::TitleSelection::FilterAndSortTitleInfo);
RECORD_WRITER(App::CommonUI::TitleSelection::FilterAndSortTitleInfo);
