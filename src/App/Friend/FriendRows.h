#pragma once

#include "App/Common/Api/Response/Friend.h"
#include "App/Common/Api/Response/Title.h"
#include "App/CommonUI/FriendList/FriendListCellItem.h"
#include "App/CommonUI/FriendList/FriendListSort.h"

#include <functional>

namespace App::Friend
{

/// The row of a player list as the follow, follower, recommended and block lists make it alike: set up from the
/// server's record, the avatar opening the player's profile and the leader card its detail. Each list wires its own
/// buttons on the row it gets back.
struct FriendRows
{
    using LeaderCardAction = std::function<void(const Common::Api::OtherUserStatus::CardInfo&)>;

    /// A row from `base` under `parent`, shown and added to `rows`; none when the server lists the player twice.
    static Ref<FriendListCellItem> Add(FriendCellItemList& rows, const Ref<FriendListCellItem>& base,
                                       const Ref<SceneObject>& parent, const Common::Api::OtherUserStatus& info,
                                       FriendListCellItem::Type type, const Common::Api::TitleMst& titleMst,
                                       LeaderCardAction onLeaderCard);
};

}
