/*
 * Builds the server calls for listing, saving, deleting and marking avatar items and for the
 * player's avatar favourites, each as one `Send` of call lists plus the caller's callbacks. The
 * list requests name master tables next to the player's own data, while the writes put their
 * action first in `forced` and name after it the player data that goes with it. Item lists become
 * JSON through `Keyed` or, for worn items, through `EquippedItem`. Nothing is kept between calls,
 * and an empty list is sent like a full one.
 */
#include "App/Common/Api/Request/AvatarRequests.h"

#include "App/Common/Api/Request/Shorthand.h"
#include "App/Common/Api/Response/UserAvatarItem.h"

namespace App::Common::Api
{

namespace
{

// The position sits in its own nested object beside the item id, and the two flags go as 1 or 0,
// not as JSON booleans.
JsonObject EquippedItem(const UserAvatarItem& item)
{
    // The cast drops any fraction toward zero: an x of 12.9 would go as 12 and an angle of -0.5 as
    // 0.
    const JsonObject coordinate{{"x", static_cast<int>(item.x)},          {"y", static_cast<int>(item.y)},
                                {"z", static_cast<int>(item.z)},          {"angle", static_cast<int>(item.angle)},
                                {"reverse_flg", item.reverseFlg ? 1 : 0}, {"hide_flg", item.hideFlg ? 1 : 0}};
    return {{"user_item_id", item.userItemId}, {"coordinate", coordinate}};
}

}

Routine MyAvatarListRequest::Request(Callbacks callbacks)
{
    return RequestCommon(false, std::move(callbacks));
}

Routine MyAvatarListRequest::RequestForceUserStatus(Callbacks callbacks)
{
    return RequestCommon(true, std::move(callbacks));
}

// Both public entry points meet here, so they differ only in whether `UserStatus` is marked fresh.
// The limit item list is fresh either way, while the avatar and item lists may be answered from
// the cache.
Routine MyAvatarListRequest::RequestCommon(bool isUserStatusForce, Callbacks callbacks)
{
    return Send({.master = {M::Avatar, M::Voice, M::ShopItem, M::Item, M::Sns},
                 .user = {U::AvatarList, Fresh(U::UserStatus, isUserStatusForce), U::UserEventStatus,
                          Fresh(U::ShopGetLimitItem), U::ItemList}},
                std::move(callbacks));
}

Routine AvatarSaveRequest::Request(const std::string& charaCd, const std::string& captureTexture,
                                   const std::string& captureTextureSmall, const std::string& changeAvatarType,
                                   const std::vector<std::shared_ptr<UserAvatarItem>>& equipAvatarList,
                                   Callbacks callbacks)
{
    JsonArray equipped;
    // Entries must be non-null, because each is dereferenced here. The JSON keeps the order of the
    // list.
    for (const auto& item : equipAvatarList)
        equipped.push_back(EquippedItem(*item));
    return Send({.forced = {{U::AvatarSave,
                             {{"chara_cd", charaCd},
                              {"change_avatar_type", changeAvatarType},
                              {"equip_avatars", equipped},
                              {"thumbnail_image", captureTexture},
                              {"thumbnail_image_s", captureTextureSmall}}},
                            U::AvatarList,
                            U::UserStatus}},
                std::move(callbacks));
}

Routine AvatarReadRequest::Request(const std::vector<std::string>& itemCdList, Callbacks callbacks)
{
    return Send({.forced = {{U::AvatarRead, {{"item_list", Keyed("item_cd", itemCdList)}}}, U::AvatarList}},
                std::move(callbacks));
}

// The ids are those of owned items, not the item codes that `AvatarReadRequest` takes.
Routine AvatarDeleteRequest::Request(const std::vector<std::int64_t>& sellUserItemIdList, Callbacks callbacks)
{
    return Send({.forced = {{U::AvatarDelete, {{"user_item_ids", Keyed("user_item_id", sellUserItemIdList)}}},
                            U::AvatarList,
                            U::UserStatus}},
                std::move(callbacks));
}

Routine AvatarFavoriteListRequest::Request(Callbacks callbacks)
{
    return Send(
        {.master = {M::Avatar, M::ShopItem, M::Item},
         .user = {U::AvatarList, Fresh(U::AvatarFavoriteList), U::UserStatus, Fresh(U::ShopGetLimitItem), U::ItemList}},
        std::move(callbacks));
}

Routine AvatarFavoriteSaveRequest::Request(int favoriteNo, Callbacks callbacks)
{
    return Send(
        {.forced = {{U::AvatarFavoriteSave, {{"favorite_no", favoriteNo}}}, U::AvatarFavoriteList, U::AvatarList}},
        std::move(callbacks));
}

// Unlike saving or deleting a favourite, renaming leaves out `AvatarList` and hands `Send` a list
// of codes.
Routine AvatarFavoriteSavenameRequest::Request(int favoriteNo, const std::string& name, Callbacks callbacks)
{
    return Send(
        {.forced = {{U::AvatarFavoriteSavename, {{"favorite_no", favoriteNo}, {"name", name}}}, U::AvatarFavoriteList},
         .codes = {"1025", "0201", "0202", "0203", "0204", "0207", "0208"}},
        std::move(callbacks));
}

Routine AvatarFavoriteDeleteRequest::Request(const std::vector<int>& favoriteNos, Callbacks callbacks)
{
    return Send({.forced = {{U::AvatarFavoriteDelete, {{"favorite_no_list", Keyed("favorite_no", favoriteNos)}}},
                            U::AvatarFavoriteList,
                            U::AvatarList}},
                std::move(callbacks));
}

}
