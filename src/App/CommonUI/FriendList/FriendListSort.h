#pragma once

#include "App/Common/Api/Response/Friend.h"
#include "App/CommonUI/FriendList/FriendConst.h"
#include "Engine/Core/Ref.h"

#include <list>
#include <string>
#include <unordered_map>
#include <vector>

namespace Engine
{
class ScrollRect;
}

namespace App::CommonUI::FriendList
{

/// One player of a list scene. Its record's follow flags are the list's own: the scene sets them after each follow,
/// stop or removal, and a row shows them whenever it is bound to the player.
struct FriendEntry
{
    Common::Api::OtherUserStatus info;
    /// Whether the last filter let the player show.
    bool isShown = true;
    /// A follower whom the player has removed, whose row no longer offers the removal.
    bool isFollowerRemoved = false;
};

/// A list scene's players by friend search code, in the order of the server's list and in that of the last sort. A
/// code comes once: a repeat is refused, so that the scene shows no second row for it.
class FriendEntryList
{
public:
    bool Add(Common::Api::OtherUserStatus info);
    FriendEntry* Find(const std::string& friendSearchCode) const;
    void Remove(const std::string& friendSearchCode);
    void Clear();

    std::size_t size() const { return entries.size(); }
    bool empty() const { return entries.empty(); }
    /// In the server's order.
    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }
    auto begin() { return entries.begin(); }
    auto end() { return entries.end(); }

    /// Every player in the order of the last sort, shown or not; the server's order until the first.
    const std::vector<FriendEntry*>& Sorted() const { return sorted; }
    void SetSorted(std::vector<FriendEntry*> order) { sorted = std::move(order); }
    /// The players whom the last filter let show, in the order of the last sort.
    std::vector<FriendEntry*> Shown() const;

private:
    /// A list, so that a removal moves no other player.
    std::list<FriendEntry> entries;
    std::vector<FriendEntry*> sorted;
    std::unordered_map<std::string, FriendEntry*> byCode;
};

/// The sort and the mutual filter over the players of one list scene. Both leave the list in the server's order: the
/// sort orders the players anew from it, and the filter marks which of them show.
struct FriendListSort
{
    using SortType = FriendConst::SortType;
    using FilterType = FriendConst::FilterType;

    static void ExecSort(SortType type, SortType& currentType, FriendEntryList& entries,
                         const Ref<ScrollRect>& scrollRect, bool isForce);
    static void ExecFilter(FilterType type, FilterType& currentType, FriendEntryList& entries,
                           const Ref<ScrollRect>& scrollRect, bool isForce);

    /// The players in their display order under that sort: a stable order over the server's.
    static std::vector<FriendEntry*> Sorted(SortType type, FriendEntryList& entries);
    /// Whether a player passes the filter.
    static bool IsShown(FilterType type, const Common::Api::OtherUserStatus& info);
};

}

namespace App
{
using CommonUI::FriendList::FriendEntry;
using CommonUI::FriendList::FriendEntryList;
using CommonUI::FriendList::FriendListSort;
}
