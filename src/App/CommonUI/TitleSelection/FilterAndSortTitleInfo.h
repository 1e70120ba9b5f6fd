#pragma once

#include "App/Common/Api/Response/Title.h"

#include <cstdint>
#include <string>
#include <vector>

namespace App::CommonUI::TitleSelection
{

enum class OwnedFilterType
{
    All,
    Owned,
    NotOwned
};

enum class SortType
{
    ID,
    Get,
    Name
};

enum class AscDescType
{
    Asc,
    Desc
};

/// The filter and sort of title lists, remembered across runs. Its values stay integers: the stored record and the
/// screens that read it may hold any number.
struct FilterAndSortTitleInfo
{
    // The character filter's values.
    static constexpr int SelectedAll = 0;
    static constexpr int Unselected = -1;
    static constexpr int SelectedBaseChara = 1;

    int owned_filter_select_index = static_cast<int>(OwnedFilterType::All);
    std::vector<int> chara_select_list;
    int sort_select_index = static_cast<int>(SortType::ID);
    int asc_desc_select_index = static_cast<int>(AscDescType::Asc);

    /// What was stored, or all titles of every character by number, ascending.
    static FilterAndSortTitleInfo Load();
    void Save() const;
};

/// The titles that a list shows: those held or begun, filtered and sorted.
std::vector<Common::Api::TitleMst::Title> TitleListFilterAndSort(const Common::Api::TitleMst& titleMst,
                                                                 const Common::Api::TitleHolder& titleHolder,
                                                                 const FilterAndSortTitleInfo& info, std::int64_t now);

/// One page of a title list.
struct PageData
{
    std::vector<Common::Api::TitleMst::Title> DisplayTitleList;
};

/// The list cut into pages; with none, one empty page.
std::vector<PageData> PagesOf(const std::vector<Common::Api::TitleMst::Title>& titles, std::size_t maxCellCount);

/// The key of a sort's label; empty for an unknown sort.
std::string_view SortLabelKey(int sortSelect);

}
