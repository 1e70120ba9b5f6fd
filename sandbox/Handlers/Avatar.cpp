#include "sandbox/Handlers/Avatar.h"

#include "Engine/Data/Crypto.h"
#include "Engine/Data/Unicode.h"
#include "sandbox/Economy.h"
#include "sandbox/Handlers/Friends.h"
#include "sandbox/Handlers/Handlers.h"

namespace Sandbox
{
namespace
{

/// Every item of initial equipment, worn but for other partners' own; without ids.
std::vector<Avatar> InitialOutfits(const Call& call, std::string_view wornCharaCd)
{
    // The two bodies stand side by side in the room.
    const std::map<std::string, std::array<int, 3>> places{{"mav_01", {85, 600, 0}}, {"pav_01", {-85, 600, 50}}};
    std::vector<Avatar> outfits;
    for (const Row master : call.masters.Table("avatar").List("avatar_mst_list"))
    {
        if (master.Int("init_equip_flg") != 1)
            continue;
        Avatar& avatar =
            outfits.emplace_back(Avatar{.code = master.Text("avatar_item_cd"), .at = call.now, .read = true});
        const std::string charaCd = master.Text("chara_cd");
        avatar.equipped = charaCd.empty() || charaCd == wornCharaCd;
        if (const auto place = places.find(master.Text("item_category_cd")); place != places.end())
            std::tie(avatar.x, avatar.y, avatar.z) = std::tuple(place->second[0], place->second[1], place->second[2]);
    }
    return outfits;
}

/// Whether a saved outfit holds the item, which then cannot be sold.
bool IsKept(const Player& player, std::int64_t id)
{
    return std::ranges::any_of(player.outfits, [id](const Outfit& outfit) {
        return std::ranges::any_of(outfit.items, [id](const Avatar& item) { return item.id == id; });
    });
}

JsonObject Owned(const Avatar& avatar, const Player& player, const Masters& masters)
{
    return {{"user_item_id", avatar.id},
            {"avatar_item_cd", avatar.code},
            {"equip_flg", Flag(avatar.equipped)},
            {"animation_flg", masters.Avatar(avatar.code).Int("animation_flg")},
            {"favorite_flg", Flag(IsKept(player, avatar.id))},
            {"read_flg", Flag(avatar.read)},
            {"created_at", avatar.at},
            {"coordinate", JsonObject{{"x", avatar.x},
                                      {"y", avatar.y},
                                      {"z", avatar.z},
                                      {"angle", avatar.angle},
                                      {"reverse_flg", Flag(avatar.reversed)},
                                      {"hide_flg", Flag(avatar.hidden)}}}};
}

/// A neighbour wears the initial outfits with their partner.
JsonObject NeighbourAvatars(Call& call, const Neighbour& neighbour)
{
    JsonArray worn;
    std::int64_t serial = 0;
    for (const Avatar& avatar : InitialOutfits(call, neighbour.charaCd))
    {
        if (!avatar.equipped)
            continue;
        JsonObject owned = Owned(avatar, call.player, call.masters);
        owned["user_item_id"] = ++serial;
        owned["favorite_flg"] = 0;
        worn.push_back(owned);
    }
    return {{"room_max", 20},
            {"selected_chara", neighbour.charaCd},
            {"avatar_p", 1200},
            {"skill_change_value", 0},
            {"have_avatar_list", worn}};
}

JsonObject AvatarList(Call& call)
{
    if (const Neighbour* neighbour = FindNeighbour(call.data.Text("friend_search_code")))
        return NeighbourAvatars(call, *neighbour);
    const Player& player = call.player;
    JsonArray owned;
    for (const auto* list : {&player.initialOutfits, &player.avatars})
        for (const Avatar& avatar : *list)
            owned.push_back(Owned(avatar, player, call.masters));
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

/// Sells what is neither worn, placed, kept in an outfit nor of the initial outfits, for its charm in gold.
JsonObject DeleteAvatars(Call& call)
{
    Player& player = call.player;
    const auto sold = call.data.List("user_item_ids");
    Require(!sold.empty());
    for (const Row entry : sold)
    {
        const std::int64_t id = entry.Int("user_item_id");
        const auto avatar = std::ranges::find(player.avatars, id, &Avatar::id);
        Require(avatar != player.avatars.end(), "1002", "沒有這件服飾。");
        Require(!avatar->equipped && !IsKept(player, id), "1003", "穿著中或收在搭配裡的服飾不能出售。");
        player.gold += call.masters.Avatar(avatar->code).Int("charm_value");
        player.avatars.erase(avatar);
    }
    return {{"selected_chara", player.avatarCharaCd}, {"avatar_p", AvatarPoints(call)}, {"gold", player.gold}};
}

// Saved outfits

constexpr int MostOutfitSlots = 10;
constexpr std::size_t MostNameLength = 10;

Outfit& SlotOf(Player& player, int no)
{
    Require(no >= 1 && no <= player.outfitSlots, "1025", "沒有這個搭配欄位。");
    const auto slot = std::ranges::find(player.outfits, no, &Outfit::no);
    if (slot != player.outfits.end())
        return *slot;
    return player.outfits.emplace_back(Outfit{.no = no});
}

JsonObject FavoriteList(Call& call)
{
    const Player& player = call.player;
    JsonArray names;
    JsonArray saved;
    for (int no = 1; no <= player.outfitSlots; ++no)
    {
        const auto slot = std::ranges::find(player.outfits, no, &Outfit::no);
        const bool isNamed = slot != player.outfits.end() && !slot->name.empty();
        names.push_back(
            JsonObject{{"favorite_no", no}, {"favorite_name", isNamed ? slot->name : fmt::format("搭配 {}", no)}});
        if (slot == player.outfits.end() || slot->items.empty())
            continue;
        JsonArray items;
        for (const Avatar& item : slot->items)
            items.push_back(Owned(item, player, call.masters));
        saved.push_back(JsonObject{{"user_avatar_favorite_id", slot->id},
                                   {"favorite_no", no},
                                   {"selected_chara", slot->charaCd},
                                   {"equip_avatar_list", items}});
    }
    return {{"room_coordinate_max", player.outfitSlots},
            {"limit_coordinate_max", MostOutfitSlots},
            {"favorite_name_list", names},
            {"favorite_avatar_list", saved}};
}

/// Keeps what the room holds now, with both avatars, under a new id.
JsonObject SaveFavorite(Call& call)
{
    Player& player = call.player;
    Outfit& slot = SlotOf(player, call.data.Int<int>("favorite_no"));
    slot.id = player.NewSerial();
    slot.charaCd = player.avatarCharaCd;
    slot.items.clear();
    ForEachOwned(player, [&](const Avatar& avatar) {
        if (avatar.equipped)
            slot.items.push_back(avatar);
    });
    return {};
}

JsonObject SaveFavoriteName(Call& call)
{
    const std::string name = call.data.Text("name");
    Require(!name.empty(), "0201", "請輸入名稱。");
    Require(Engine::Unicode::ToUtf32(name).size() <= MostNameLength, "0202", "名稱最多十個字。");
    SlotOf(call.player, call.data.Int<int>("favorite_no")).name = name;
    return {};
}

JsonObject DeleteFavorites(Call& call)
{
    const auto slots = call.data.List("favorite_no_list");
    Require(!slots.empty());
    for (const Row entry : slots)
    {
        Outfit& slot = SlotOf(call.player, entry.Int<int>("favorite_no"));
        Require(!slot.items.empty(), "1026", "這個欄位沒有搭配。");
        slot.items.clear();
        slot.id = 0;
    }
    return {};
}

/// Tells of the likes since the last visit, each worth some gold.
JsonObject ReceiveLikes(Call& call)
{
    constexpr int GoldPerLike = 10;
    Player& player = call.player;
    const int fresh = player.newLikes;
    player.newLikes = 0;
    player.receivedLikes += fresh;
    player.gold += fresh * GoldPerLike;
    return {{"badge_count", 0},
            {"received_like_count", player.receivedLikes},
            {"get_gold", fresh * GoldPerLike},
            {"title", fresh > 0 ? "收到讚了" : ""},
            {"message", fresh > 0 ? fmt::format("有 {} 人按了讚，獲得 {} 金幣。", fresh, fresh * GoldPerLike) : ""}};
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
    call.player.initialOutfits = InitialOutfits(call, StandIn);
    for (Avatar& avatar : call.player.initialOutfits)
        avatar.id = call.player.NewSerial();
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
    return {{"avatar/list", AvatarList},
            {"avatar/save", SaveAvatar},
            {"avatar/read", ReadAvatars},
            {"avatar/delete", DeleteAvatars},
            {"avatar/favorite/list", FavoriteList},
            {"avatar/favorite/save", SaveFavorite},
            {"avatar/favorite/savename", SaveFavoriteName},
            {"avatar/favorite/delete", DeleteFavorites},
            {"friend/like/receive", ReceiveLikes}};
}

}
