/*
 * Measures and fills the rows of a player list that makes cells only for what is in view.
 * SetEntries works out a height for each entry on the template, then passes the entries on; a cell
 * coming into view is bound by UpdateContent. Its buttons are wired once and look up both the
 * player and the action at the moment of the tap, so reused cells need no new listeners.
 */
#include "App/Friend/FriendRows.h"

#include "App/Common/Const/Const.h"
#include "App/Common/UI/UI.h"
#include "App/CommonUI/Widgets/Switches.h"
#include "App/Navigation/Friend.h"
#include "Engine/Text/TextLayout.h"
#include "Engine/UI/Layout.h"

namespace App::Friend
{

using Type = FriendListCellItem::Type;

void FriendRowList::SetEntries(std::vector<FriendEntry*> entries)
{
    // Rows differ only by the lines of their introductions and by the removal, so the template is laid out once for
    // each such shape.
    Layout::Rebuild(cellBase);
    const std::string suffix = languageManager->LocalizeText(Common::Const::LocalizeKey::TextLimitSuffix);
    heights.clear();
    heights.reserve(entries.size());
    for (const FriendEntry* entry : entries)
        heights.push_back(HeightOf(*entry, suffix));
    // Must follow the loop: CellHeightAtIndex reads heights by entry index, and at() throws if one
    // is absent.
    SetData(std::move(entries));
}

// Decides both the measured height and the button's visibility, so the two agree.
bool FriendRowList::ShowsRemoval(const FriendEntry& entry) const
{
    return type == Type::FollowerList && !entry.isFollowerRemoved;
}

// Caches twice: text height by shortened introduction, row height by shape. Two players with
// 40-high texts and a removal button share {40, true}; once one is removed, {40, false} is laid
// out a single time. The list type is not in the key, so it must be set before the first
// measurement and then stay.
float FriendRowList::HeightOf(const FriendEntry& entry, const std::string& suffix)
{
    FriendListCellItem& row = *cellBase->GetComponent<FriendRowCell>()->row;
    const std::string introduction = FriendListCellItem::ShortIntroduction(entry.info.introduction, suffix);
    auto [lines, isNewText] = introductionHeights.try_emplace(introduction);
    if (isNewText && row.profileText)
        lines->second =
            TextLayout::PreferredHeight(introduction, row.profileText->Style(), row.profileText->Owner()->Size().x);
    const std::pair shape{lines->second, ShowsRemoval(entry)};
    auto [height, isNewShape] = heightFor.try_emplace(shape);
    if (isNewShape)
    {
        if (row.profileText)
            row.profileText->SetText(introduction);
        if (row.typeSwitchToggle)
            row.typeSwitchToggle->Select(type == Type::Blacklist ? row.blacklistButtonParentObject
                                                                 : row.listButtonParentObject);
        if (row.followerCancelButton)
            row.followerCancelButton->Owner()->SetActive(shape.second);
        // The size is only right after this rebuild, as the text and buttons have just changed.
        Layout::Rebuild(cellBase);
        height->second = cellBase->Size().y;
    }
    return height->second;
}

Ref<FriendListCellItem> FriendRowList::RowOf(const std::string& friendSearchCode) const
{
    // Inactive cells are skipped because they may still carry the code of the player they last
    // showed.
    for (const Ref<FriendRowCell>& cell : CellsAs<FriendRowCell>())
        if (cell->Owner()->IsActive() && cell->FriendSearchCode() == friendSearchCode)
            return cell->row;
    return {};
}

void FriendRowCell::UpdateContent(FriendEntry* const& entry)
{
    const Ref<FriendRowList> list = viewController.As<FriendRowList>();
    // Without this check each reuse would add the listeners again, and one tap would act several
    // times.
    if (!std::exchange(isWired, true))
        Wire();
    const Common::Api::OtherUserStatus& info = entry->info;
    const bool isSamePlayer = row->FriendInfo() && row->FriendSearchCode() == info.friend_search_code;
    if (!isSamePlayer)
        row->Setup(info, list->type, list->titleMst);
    else if (list->type != Type::Blacklist)
    {
        // The player shown already keeps the pictures; the follow flags may have changed since.
        row->ApplyFollowFlg(info.FollowFlg());
        row->ApplyFollowerFlg(info.FollowerFlg());
    }
    friendSearchCode = info.friend_search_code;
    // Set on both paths, since a reused row may have the button hidden from its previous player.
    if (row->followerCancelButton)
        row->followerCancelButton->Owner()->SetActive(list->ShowsRemoval(*entry));
}

void FriendRowCell::Wire()
{
    WireButton(row->requestButton, &FriendRowList::Actions::follow);
    WireButton(row->cancelButton, &FriendRowList::Actions::unfollow);
    WireButton(row->followerCancelButton, &FriendRowList::Actions::removeFollower);
    WireButton(row->blackListDeleteButton, &FriendRowList::Actions::unblock);
    WireButton(row->leaderCardThumbnailButton, &FriendRowList::Actions::leaderCard);
    WireButton(row->avatarImageButton, &FriendRowList::Actions::profile);
}

// Takes a pointer to the member rather than the action itself, so actions assigned to the list
// after wiring still take effect.
void FriendRowCell::WireButton(const Ref<CommonButton>& button, FriendRowList::Action FriendRowList::Actions::* action)
{
    // A rental row has no follow buttons.
    if (!button)
        return;
    button->onClick.Add(Guard(this, [this, action] {
        const Ref<FriendRowList> list = viewController.As<FriendRowList>();
        if (!list)
            return;
        if (const FriendRowList::Action& act = list->actions.*action)
            act(friendSearchCode);
        else if (action == &FriendRowList::Actions::profile)
            Navigation::FriendProfile::ChangeScene(friendSearchCode);
    }));
}

}
