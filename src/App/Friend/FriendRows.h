#pragma once

#include "App/Common/Api/Response/Title.h"
#include "App/CommonUI/FriendList/FriendListCellItem.h"
#include "App/CommonUI/FriendList/FriendListSort.h"
#include "App/CommonUI/Theme/Lists.h"

#include <functional>
#include <map>

namespace App::Friend
{

/// The rows of a follow, follower, recommended or block list, of which only those in view are made. Each is bound to
/// its player's entry as it comes into view, and loads that player's pictures then, so that a list of thousands costs
/// little more than its records.
class FriendRowList : public DataListView<FriendEntry*>
{
public:
    using Action = std::function<void(const std::string& friendSearchCode)>;

    /// What a row's buttons do for the player that it shows.
    struct Actions
    {
        Action follow;
        Action unfollow;
        Action removeFollower;
        Action unblock;
        Action leaderCard;
        /// The avatar's; without one it opens the player's profile.
        Action profile;
    };

    /// A list of rows of that type.
    static Node Make(FriendListCellItem::Type type);

    /// The players to show, in their order; the rows in view show them at once, the follow flags of their entries too.
    /// Rows are as tall as their introductions and buttons make them.
    void SetEntries(std::vector<FriendEntry*> entries);
    /// The row that shows that player, if one does.
    Ref<FriendListCellItem> RowOf(const std::string& friendSearchCode) const;

    FriendListCellItem::Type type = FriendListCellItem::Type::List;
    const Common::Api::TitleMst* titleMst = nullptr;
    Actions actions;

protected:
    float CellHeightAtIndex(int index) override { return heights.at(static_cast<std::size_t>(index)); }

private:
    /// `suffix` ends an introduction cut short.
    float HeightOf(const FriendEntry& entry, const std::string& suffix);
    bool ShowsRemoval(const FriendEntry& entry) const;

    std::vector<float> heights;
    /// The template's height by the height of its introduction and whether it offers the removal.
    std::map<std::pair<float, bool>, float> heightFor;
    std::unordered_map<std::string, float> introductionHeights;

    friend class FriendRowCell;
};

class FriendRowCell : public ListViewCell<FriendEntry*>
{
public:
    void UpdateContent(FriendEntry* const& entry) override;

    const std::string& FriendSearchCode() const { return friendSearchCode; }

    Ref<FriendListCellItem> row;

private:
    void Wire();
    void WireButton(const Ref<CommonButton>& button, FriendRowList::Action FriendRowList::Actions::* action);

    std::string friendSearchCode;
    /// A copy of the template is wired once, at its first player.
    bool isWired = false;
};

}
