#include "App/Common/Api/Response/UserAvatarItem.h"

namespace App::Common::Api
{

UserAvatarItem UserAvatarItem::Preview(const AvatarMst::Avatar& master)
{
    return {.avatarItemCd = master.avatar_item_cd, .mst = master};
}

UserAvatarItem UserAvatarItem::Owned(const AvatarList::AvatarInfo& info, const AvatarMst::Avatar* master)
{
    return {.userItemId = info.user_item_id,
            .avatarItemCd = info.avatar_item_cd,
            .createdAt = info.created_at,
            .equipFlg = info.EquipFlg(),
            .animationFlg = info.AnimationFlg(),
            .favoriteFlg = info.FavoriteFlg(),
            .newFlg = !info.ReadFlg(),
            .x = static_cast<float>(info.coordinate.x),
            .y = static_cast<float>(info.coordinate.y),
            .z = static_cast<float>(info.coordinate.z),
            .angle = static_cast<float>(info.coordinate.angle),
            .reverseFlg = info.coordinate.ReverseFlg(),
            .hideFlg = info.coordinate.HideFlg(),
            .mst = master ? std::optional(*master) : std::nullopt};
}

bool UserAvatarItem::ChangeEqualityCompare(const UserAvatarItem& a, const UserAvatarItem& b)
{
    const auto saved = [](const UserAvatarItem& item) {
        return std::tie(item.userItemId, item.avatarItemCd, item.equipFlg, item.x, item.y, item.z, item.angle,
                        item.reverseFlg, item.hideFlg);
    };
    return saved(a) == saved(b);
}

}
