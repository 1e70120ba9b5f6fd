/*
 * Keeps a list scene's players and works out their display order and which of them show. `entries`
 * owns the players in the order they were added, while `sorted` and `byCode` only point into it,
 * so the three must change together. `ExecSort` replaces the pointer order and `ExecFilter` sets a
 * flag on each player; `Shown` combines the two results. The current sort and filter types belong
 * to the caller and are updated through references.
 */
#include "App/CommonUI/FriendList/FriendListSort.h"

#include "Engine/UI/ScrollRect.h"

#include <algorithm>
#include <functional>

namespace App::CommonUI::FriendList
{

namespace
{

using Status = Common::Api::OtherUserStatus;

std::int64_t Charm(const Status& info)
{
    // Widening the first operand makes the whole sum 64-bit: 2,000,000,000 + 1,000,000,000 gives
    // 3,000,000,000, which a 32-bit int could not hold.
    return std::int64_t{info.deck_p} + info.avatar_p;
}

/// The key of a sort type, and whether the larger key comes first.
std::pair<std::function<std::int64_t(const Status&)>, bool> KeyOf(FriendConst::SortType type)
{
    using enum FriendConst::SortType;
    switch (type)
    {
    case LastLoginDesc: return {&Status::last_login, true};
    case LastLoginAsc: return {&Status::last_login, false};
    case FirstLoginAsc: return {&Status::first_login, false};
    case FirstLoginDesc: return {&Status::first_login, true};
    case CharmDesc: return {Charm, true};
    case CharmAsc: return {Charm, false};
    }
    // A value outside the enum's listed cases sorts like `LastLoginDesc`.
    return {&Status::last_login, true};
}

void ScrollToTop(const Ref<ScrollRect>& scrollRect)
{
    // The scroll view is optional; position 1 is the top.
    if (scrollRect)
        scrollRect->SetVerticalNormalizedPosition(1);
}

}

bool FriendEntryList::Add(Status info)
{
    if (byCode.contains(info.friend_search_code))
        return false;
    FriendEntry& entry = entries.emplace_back(FriendEntry{.info = std::move(info)});
    // The key is read from the stored entry, since `info` has been moved from by now.
    byCode.emplace(entry.info.friend_search_code, &entry);
    // A new player goes last in the display order and starts out shown, whatever sort and filter
    // are current, until these are run again.
    sorted.push_back(&entry);
    return true;
}

// Gives null for an unknown code. The pointer holds until that player is removed or the list is
// cleared.
FriendEntry* FriendEntryList::Find(const std::string& friendSearchCode) const
{
    const auto found = byCode.find(friendSearchCode);
    return found == byCode.end() ? nullptr : found->second;
}

void FriendEntryList::Remove(const std::string& friendSearchCode)
{
    FriendEntry* entry = Find(friendSearchCode);
    if (!entry)
        return;
    // Both pointers go before the entry they point to. The code is also read for the last time
    // here, so a caller may pass the entry's own `friend_search_code`.
    byCode.erase(friendSearchCode);
    std::erase(sorted, entry);
    entries.remove_if([entry](const FriendEntry& each) { return &each == entry; });
}

void FriendEntryList::Clear()
{
    byCode.clear();
    sorted.clear();
    entries.clear();
}

std::vector<FriendEntry*> FriendEntryList::Shown() const
{
    std::vector<FriendEntry*> shown;
    std::ranges::copy_if(sorted, std::back_inserter(shown), &FriendEntry::isShown);
    return shown;
}

std::vector<FriendEntry*> FriendListSort::Sorted(SortType type, FriendEntryList& entries)
{
    std::vector<FriendEntry*> order;
    order.reserve(entries.size());
    for (FriendEntry& entry : entries)
        order.push_back(&entry);
    const auto [key, isDescending] = KeyOf(type);
    // Ties keep the server's order in both directions, which reversing an ascending result would
    // not do. With keys A 5, B 9, C 5, descending gives B, A, C and ascending gives A, C, B.
    std::ranges::stable_sort(order, [&](const FriendEntry* a, const FriendEntry* b) {
        const std::int64_t left = key(a->info), right = key(b->info);
        return isDescending ? left > right : left < right;
    });
    return order;
}

bool FriendListSort::IsShown(FilterType type, const Status& info)
{
    return type == FilterType::All || (info.FollowFlg() && info.FollowerFlg());
}

void FriendListSort::ExecSort(SortType type, SortType& currentType, FriendEntryList& entries,
                              const Ref<ScrollRect>& scrollRect, bool isForce)
{
    // Choosing the current type again does nothing, not even scroll. After players are added or
    // their records change, `isForce` is what makes the same sort run anew.
    if (type == currentType && !isForce)
        return;
    currentType = type;
    entries.SetSorted(Sorted(type, entries));
    ScrollToTop(scrollRect);
}

void FriendListSort::ExecFilter(FilterType type, FilterType& currentType, FriendEntryList& entries,
                                const Ref<ScrollRect>& scrollRect, bool isForce)
{
    if (type == currentType && !isForce)
        return;
    currentType = type;
    // The flag is a snapshot: a later change to a player's follow flags leaves `isShown` as it is
    // until the filter runs again.
    for (FriendEntry& entry : entries)
        entry.isShown = IsShown(type, entry.info);
    ScrollToTop(scrollRect);
}

}
