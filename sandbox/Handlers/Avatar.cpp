#include "sandbox/Handlers/Avatar.h"

#include "Engine/Data/Crypto.h"
#include "sandbox/Economy.h"
#include "sandbox/Handlers/Friends.h"
#include "sandbox/Handlers/Handlers.h"

namespace Sandbox
{
namespace
{

// Until a partner is chosen for the avatar, the second character stands in.
constexpr char StandIn[] = "2";

std::string_view PartnerOrStandIn(std::string_view charaCd)
{
    return charaCd.empty() || charaCd == "0" ? StandIn : charaCd;
}

/// The avatar's pictures as the client takes them, 300 by 600 and half that, are PNG files in Base64. Each is bounded
/// by its pixels in four bytes each, uncompressed and in Base64, with room for the PNG's own bytes: 960,000 bytes and
/// 240,000.
constexpr std::size_t MostThumbnailBytes = 1 << 20;
constexpr std::size_t MostSmallThumbnailBytes = 256 << 10;

/// The categories that stand in the room, where they start: the two bodies, side by side. The rest of a figure
/// stands where its body does.
const std::map<std::string, std::array<int, 3>, std::less<>>& RoomPlaces()
{
    static const std::map<std::string, std::array<int, 3>, std::less<>> places{{"mav_01", {85, 600, 0}},
                                                                               {"pav_01", {-85, 600, 50}}};
    return places;
}

/// Whether a new player with that partner wears the item: the initial equipment that is everyone's or his own.
bool IsWornAtStart(const Row master, std::string_view charaCd)
{
    const std::string own = master.Text("chara_cd");
    return master.Int("init_equip_flg") == 1 && (own.empty() || own == charaCd);
}

/// Every item of initial equipment, worn but for other partners' own; without ids.
std::vector<Avatar> InitialOutfits(const Call& call, std::string_view wornCharaCd)
{
    std::vector<Avatar> outfits;
    for (const Row master : call.masters.Table("avatar").List("avatar_mst_list"))
    {
        if (master.Int("init_equip_flg") != 1)
            continue;
        Avatar& avatar = outfits.emplace_back(Avatar{.code = master.Text("avatar_item_cd"),
                                                     .at = call.now,
                                                     .equipped = IsWornAtStart(master, wornCharaCd),
                                                     .read = true});
        if (const auto place = RoomPlaces().find(master.Text("item_category_cd")); place != RoomPlaces().end())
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
    {
        Require(charaCd == "0" || call.masters.Chara(charaCd), Status::BadParameter, "沒有這位角色。");
        player.avatarCharaCd = charaCd;
    }
    const std::string large = call.data.Text("thumbnail_image");
    const std::string small = call.data.Text("thumbnail_image_s");
    Require(large.size() <= MostThumbnailBytes && small.size() <= MostSmallThumbnailBytes, Status::TooLarge,
            "服飾的圖片太大了。");
    if (!large.empty())
        player.avatarThumbnail = large;
    if (!small.empty())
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
constexpr int MostNameLength = 10;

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
    Require(Fits(name, {MostNameLength, Measure::CodePoints}), "0202", "名稱最多十個字。");
    Require(IsPlainText(name), "0203", "名稱裡有無法使用的字。");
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

// A catalogue that changed under a stored player

/// How many leading characters two codes share: an item and the one of its kind that replaces it share a stem.
std::size_t SharedStem(std::string_view one, std::string_view other)
{
    return static_cast<std::size_t>(std::ranges::mismatch(one, other).in1 - one.begin());
}

void TakePlace(Avatar& heir, const Avatar& from)
{
    std::tie(heir.x, heir.y, heir.z, heir.angle, heir.reversed, heir.hidden) =
        std::tie(from.x, from.y, from.z, from.angle, from.reversed, from.hidden);
}

/// Takes what the catalogue no longer has out of what is worn, and gives it back.
std::vector<Avatar> TakeOutGone(std::vector<Avatar>& worn, const Masters& masters)
{
    const auto gone = std::ranges::stable_partition(
        worn, [&](const Avatar& avatar) { return static_cast<bool>(masters.Avatar(avatar.code)); });
    std::vector<Avatar> taken(gone.begin(), gone.end());
    worn.erase(gone.begin(), gone.end());
    return taken;
}

/// Wears the partner's starting item in each slot where nothing is worn. A body stands where the gone item nearest
/// to it in name stood, so that a figure whose body was replaced keeps its place in the room.
void FillBareSlots(std::vector<Avatar>& worn, std::vector<Avatar> gone, std::string_view charaCd,
                   const std::vector<Avatar>& starting, const Masters& masters)
{
    const auto slotOf = [&](const Avatar& avatar) { return masters.Avatar(avatar.code).Text("item_category_cd"); };
    for (const Avatar& item : starting)
    {
        const std::string slot = slotOf(item);
        const bool isBare = std::ranges::none_of(worn, [&](const Avatar& avatar) { return slotOf(avatar) == slot; });
        if (!isBare || !IsWornAtStart(masters.Avatar(item.code), charaCd))
            continue;
        Avatar& heir = worn.emplace_back(item);
        heir.equipped = true;
        const auto stem = [&](const Avatar& avatar) { return SharedStem(avatar.code, heir.code); };
        const auto nearest = std::ranges::max_element(gone, {}, stem);
        if (RoomPlaces().contains(slot) && nearest != gone.end() && stem(*nearest) > 0)
        {
            TakePlace(heir, *nearest);
            gone.erase(nearest);
        }
    }
}

/// Gives the player each item of initial equipment not yet owned, not worn; false when all were.
bool GrantLackingInitialOutfits(Call& call)
{
    Player& player = call.player;
    bool isGranted = false;
    for (Avatar& item : InitialOutfits(call, StandIn))
    {
        if (std::ranges::find(player.initialOutfits, item.code, &Avatar::code) != player.initialOutfits.end())
            continue;
        item.id = player.NewSerial();
        item.equipped = false;
        player.initialOutfits.push_back(item);
        isGranted = true;
    }
    return isGranted;
}

}

void FitAvatarsToCatalogue(Call& call)
{
    Player& player = call.player;
    const Masters& masters = call.masters;
    std::vector<Avatar> worn;
    ForEachOwned(player, [&](const Avatar& avatar) {
        if (avatar.equipped)
            worn.push_back(avatar);
    });
    std::erase_if(player.initialOutfits, [&](const Avatar& avatar) { return !masters.Avatar(avatar.code); });
    const bool isGranted = GrantLackingInitialOutfits(call);
    if (std::vector<Avatar> gone = TakeOutGone(worn, masters); isGranted || !gone.empty())
    {
        FillBareSlots(worn, std::move(gone), PartnerOrStandIn(player.avatarCharaCd), player.initialOutfits, masters);
        ForEachOwned(player, [&](Avatar& avatar) {
            const auto kept = std::ranges::find(worn, avatar.id, &Avatar::id);
            avatar.equipped = kept != worn.end();
            if (avatar.equipped)
                TakePlace(avatar, *kept);
        });
    }
    for (Outfit& outfit : player.outfits)
    {
        std::vector<Avatar> gone = TakeOutGone(outfit.items, masters);
        if (gone.empty())
            continue;
        FillBareSlots(outfit.items, std::move(gone), PartnerOrStandIn(outfit.charaCd), player.initialOutfits, masters);
        // Under a new id the client takes the outfit's picture afresh.
        outfit.id = player.NewSerial();
    }
}

void GrantInitialOutfits(Call& call)
{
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
