#include "App/CommonUI/FriendList/FriendListSort.h"

#include "App/CommonUI/FriendList/FriendListCellItem.h"
#include "Engine/Core/SceneObject.h"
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
    return {&Status::last_login, true};
}

/// A row without a list record sorts as an empty one.
const Status& InfoOf(const FriendListCellItem& cell)
{
    static const Status none;
    return cell.FriendInfo() ? *cell.FriendInfo() : none;
}

void ScrollToTop(const Ref<ScrollRect>& scrollRect)
{
    if (scrollRect)
        scrollRect->SetVerticalNormalizedPosition(1);
}

}

bool FriendCellItemList::Add(const std::string& friendSearchCode, Ref<FriendListCellItem> cell)
{
    if (Contains(friendSearchCode))
        return false;
    entries.push_back({friendSearchCode, std::move(cell)});
    return true;
}

bool FriendCellItemList::Contains(const std::string& friendSearchCode) const
{
    return std::ranges::find(entries, friendSearchCode, &Entry::friendSearchCode) != entries.end();
}

Ref<FriendListCellItem> FriendCellItemList::Find(const std::string& friendSearchCode) const
{
    const auto found = std::ranges::find(entries, friendSearchCode, &Entry::friendSearchCode);
    return found == entries.end() ? Ref<FriendListCellItem>() : found->cell;
}

void FriendCellItemList::Remove(const std::string& friendSearchCode)
{
    std::erase_if(entries, [&](const Entry& entry) { return entry.friendSearchCode == friendSearchCode; });
}

std::vector<Ref<FriendListCellItem>> FriendListSort::Sorted(SortType type, const FriendCellItemList& cellItemList)
{
    std::vector<Ref<FriendListCellItem>> cells;
    for (const auto& entry : cellItemList)
        if (entry.cell)
            cells.push_back(entry.cell);
    const auto [key, isDescending] = KeyOf(type);
    std::ranges::stable_sort(cells, [&](const Ref<FriendListCellItem>& a, const Ref<FriendListCellItem>& b) {
        const std::int64_t left = key(InfoOf(*a)), right = key(InfoOf(*b));
        return isDescending ? left > right : left < right;
    });
    return cells;
}

bool FriendListSort::IsShown(FilterType type, const FriendListCellItem& cell)
{
    return type == FilterType::All || (InfoOf(cell).FollowFlg() && InfoOf(cell).FollowerFlg());
}

void FriendListSort::ExecSort(SortType type, SortType& currentType, const FriendCellItemList& cellItemList,
                              const Ref<ScrollRect>& scrollRect, bool isForce)
{
    if (type == currentType && !isForce)
        return;
    currentType = type;
    int position = 0;
    for (const Ref<FriendListCellItem>& cell : Sorted(type, cellItemList))
        cell->Owner()->SetSiblingIndex(position++);
    ScrollToTop(scrollRect);
}

void FriendListSort::ExecFilter(FilterType type, FilterType& currentType, const FriendCellItemList& cellItemList,
                                const Ref<ScrollRect>& scrollRect, bool isForce)
{
    if (type == currentType && !isForce)
        return;
    currentType = type;
    for (const auto& entry : cellItemList)
        if (entry.cell)
            entry.cell->Owner()->SetActive(IsShown(type, *entry.cell));
    ScrollToTop(scrollRect);
}

}
