#pragma once

#include "App/CommonUI/FriendList/FriendConst.h"
#include "Engine/Core/Ref.h"

#include <string>
#include <vector>

namespace Engine
{
class ScrollRect;
}

namespace App::CommonUI::FriendList
{

class FriendListCellItem;

/// A list scene's rows by friend search code, in the order of the server's list. A code comes once: a repeat is
/// refused, so that the scene makes no second row for it.
class FriendCellItemList
{
public:
    struct Entry
    {
        std::string friendSearchCode;
        Ref<FriendListCellItem> cell;
    };

    bool Add(const std::string& friendSearchCode, Ref<FriendListCellItem> cell);
    bool Contains(const std::string& friendSearchCode) const;
    Ref<FriendListCellItem> Find(const std::string& friendSearchCode) const;
    void Remove(const std::string& friendSearchCode);
    void Clear() { entries.clear(); }

    std::size_t size() const { return entries.size(); }
    bool empty() const { return entries.empty(); }
    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }

private:
    std::vector<Entry> entries;
};

/// The sort and the mutual filter over the rows of one list scene. Both leave the list in the server's order and
/// only move and show the rows.
struct FriendListSort
{
    using SortType = FriendConst::SortType;
    using FilterType = FriendConst::FilterType;

    static void ExecSort(SortType type, SortType& currentType, const FriendCellItemList& cellItemList,
                         const Ref<ScrollRect>& scrollRect, bool isForce);
    static void ExecFilter(FilterType type, FilterType& currentType, const FriendCellItemList& cellItemList,
                           const Ref<ScrollRect>& scrollRect, bool isForce);

    /// The rows in their display order under that sort: a stable order over the server's.
    static std::vector<Ref<FriendListCellItem>> Sorted(SortType type, const FriendCellItemList& cellItemList);
    /// Whether a row passes the filter.
    static bool IsShown(FilterType type, const FriendListCellItem& cell);
};

}

namespace App
{
using CommonUI::FriendList::FriendCellItemList;
using CommonUI::FriendList::FriendListSort;
}
