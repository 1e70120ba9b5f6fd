#include "App/Friend/FriendRows.h"

#include "App/Common/UI/UI.h"
#include "App/Navigation/Friend.h"

namespace App::Friend
{

Ref<FriendListCellItem> FriendRows::Add(FriendCellItemList& rows, const Ref<FriendListCellItem>& base,
                                        const Ref<SceneObject>& parent, const Common::Api::OtherUserStatus& info,
                                        FriendListCellItem::Type type, const Common::Api::TitleMst& titleMst,
                                        LeaderCardAction onLeaderCard)
{
    // A player whom the server lists twice gets one row.
    if (rows.Contains(info.friend_search_code))
        return {};
    const Ref<FriendListCellItem> cell = Instantiate(base, parent);
    cell->Owner()->SetActive(true);
    cell->Setup(info, type, &titleMst);
    cell->avatarImageButton->onClick.Add(
        [code = info.friend_search_code] { Navigation::FriendProfile::ChangeScene(code); });
    cell->leaderCardThumbnailButton->onClick.Add(
        [onLeaderCard = std::move(onLeaderCard), leader = info.leader_card_info] { onLeaderCard(leader); });
    rows.Add(info.friend_search_code, cell);
    return cell;
}

}
