#include "sandbox/Handlers/Avatar.h"

#include "Engine/Data/Crypto.h"
#include "sandbox/Economy.h"
#include "sandbox/Handlers/Handlers.h"

namespace Sandbox
{
namespace
{

JsonObject Owned(const Avatar& avatar, const Masters& masters)
{
    return {{"user_item_id", avatar.id},
            {"avatar_item_cd", avatar.code},
            {"equip_flg", Flag(avatar.equipped)},
            {"animation_flg", masters.Avatar(avatar.code).Int("animation_flg")},
            {"favorite_flg", 0},
            {"read_flg", Flag(avatar.read)},
            {"created_at", avatar.at},
            {"coordinate", JsonObject{{"x", avatar.x},
                                      {"y", avatar.y},
                                      {"z", avatar.z},
                                      {"angle", avatar.angle},
                                      {"reverse_flg", Flag(avatar.reversed)},
                                      {"hide_flg", Flag(avatar.hidden)}}}};
}

JsonObject AvatarList(Call& call)
{
    const Player& player = call.player;
    JsonArray owned;
    for (const auto* list : {&player.initialOutfits, &player.avatars})
        for (const Avatar& avatar : *list)
            owned.push_back(Owned(avatar, call.masters));
    return {{"room_max", player.closetSize},
            {"selected_chara", player.avatarCharaCd},
            {"avatar_p", AvatarPoints(call)},
            {"skill_change_value", 0},
            {"have_avatar_list", owned}};
}

/// Each item the player has, whether in the closet or of the initial outfits.
template <class Visit>
void ForEachOwned(Player& player, Visit visit)
{
    for (auto* list : {&player.initialOutfits, &player.avatars})
        for (Avatar& avatar : *list)
            visit(avatar);
}

/// Wears exactly what is sent, where it is sent, and keeps the pictures that come with it.
JsonObject SaveAvatar(Call& call)
{
    Player& player = call.player;
    const auto sent = call.data.List("equip_avatars");
    for (const Row entry : sent)
    {
        bool isOwned = false;
        ForEachOwned(player,
                     [&](const Avatar& avatar) { isOwned = isOwned || avatar.id == entry.Int("user_item_id"); });
        Require(isOwned, "1002", "沒有這件服飾。");
    }
    ForEachOwned(player, [&](Avatar& avatar) {
        const auto worn =
            std::ranges::find_if(sent, [&](const Row entry) { return entry.Int("user_item_id") == avatar.id; });
        avatar.equipped = worn != sent.end();
        if (!avatar.equipped)
            return;
        const Row coordinate = (*worn)["coordinate"];
        avatar.x = coordinate.Int("x");
        avatar.y = coordinate.Int("y");
        avatar.z = coordinate.Int("z");
        avatar.angle = coordinate.Int("angle");
        avatar.reversed = coordinate.Int("reverse_flg") == 1;
        avatar.hidden = coordinate.Int("hide_flg") == 1;
    });
    if (const std::string charaCd = call.data.Text("chara_cd"); !charaCd.empty())
        player.avatarCharaCd = charaCd;
    if (const std::string large = call.data.Text("thumbnail_image"); !large.empty())
        player.avatarThumbnail = large;
    if (const std::string small = call.data.Text("thumbnail_image_s"); !small.empty())
    {
        player.avatarThumbnailSmall = small;
        call.store.Link(AvatarThumbnailKey(player.SearchCode()), player);
    }
    return {};
}

JsonObject ReadAvatars(Call& call)
{
    for (const Row entry : call.data.List("item_list"))
        ForEachOwned(call.player,
                     [&](Avatar& avatar) { avatar.read = avatar.read || avatar.code == entry.Text("item_cd"); });
    return {};
}

}

void GrantInitialOutfits(Call& call)
{
    // Until a partner is chosen for the avatar, the second character stands in.
    constexpr char StandIn[] = "2";
    // The two bodies stand side by side in the room.
    const std::map<std::string, std::array<int, 3>> places{{"mav_01", {85, 600, 0}}, {"pav_01", {-85, 600, 50}}};
    for (const Row master : call.masters.Table("avatar").List("avatar_mst_list"))
    {
        if (master.Int("init_equip_flg") != 1)
            continue;
        Avatar& avatar = call.player.initialOutfits.emplace_back(
            Avatar{.id = call.player.NewSerial(), .code = master.Text("avatar_item_cd"), .at = call.now, .read = true});
        const std::string charaCd = master.Text("chara_cd");
        avatar.equipped = charaCd.empty() || charaCd == StandIn;
        if (const auto place = places.find(master.Text("item_category_cd")); place != places.end())
            std::tie(avatar.x, avatar.y, avatar.z) = std::tuple(place->second[0], place->second[1], place->second[2]);
    }
}

std::string AvatarThumbnailKey(const std::string& searchCode)
{
    return "avatar-thumbnail/" + searchCode;
}

std::optional<std::string> SavedAvatarThumbnail(const Player& player)
{
    if (player.avatarThumbnailSmall.empty())
        return std::nullopt;
    return Engine::Crypto::FromBase64(player.avatarThumbnailSmall);
}

Handlers AvatarHandlers()
{
    return {{"avatar/list", AvatarList}, {"avatar/save", SaveAvatar}, {"avatar/read", ReadAvatars}};
}

}
