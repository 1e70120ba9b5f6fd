/*
 * Builds avatar items from master and player data, compares and sorts them, and cuts their sprites
 * out of a texture atlas. Owned and Preview create the items; an owned item may lack a master, so
 * the category and voice questions answer false without one. CreateAvatarSprites parses the atlas
 * text, and CreateSprite turns each frame into a sprite with its centre on the canvas. One
 * unusable frame discards the whole set, so an item never shows up with parts missing. Clones
 * share their sprite list with the item they came from.
 */
#include "App/Common/Api/Response/UserAvatarItem.h"

#include "Engine/Core/SceneObject.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace App::Common::Api
{

namespace
{

double Number(const JsonObject& object, std::string_view key)
{
    const auto* value = object.if_contains(key);
    if (!value)
        return 0;
    // The parser keeps whole numbers and fractions as different kinds: 12 is stored as an integer
    // and 12.5 as a double. Each kind has to be asked for by its own accessor. A missing key or a
    // value that is no number reads as 0.
    if (value->is_int64())
        return static_cast<double>(value->as_int64());
    if (value->is_uint64())
        return static_cast<double>(value->as_uint64());
    return value->is_double() ? value->as_double() : 0;
}

/// A frame's numbers are pixels of a picture. Past this a float no longer tells one pixel from the next, and the
/// arithmetic on them could overflow.
constexpr double PixelLimit = 1 << 24;

/// The eight numbers of a frame: its place on the picture, and its place on the whole canvas.
std::optional<std::array<double, 8>> FrameNumbers(const JsonObject& rect, const JsonObject& source)
{
    std::array<double, 8> numbers{};
    std::size_t next = 0;
    for (const JsonObject* object : {&rect, &source})
    {
        // This order, first for rect and then for source, must match the names that CreateSprite
        // unpacks the array into.
        for (const char* key : {"x", "y", "w", "h"})
        {
            numbers[next] = Number(*object, key);
            // Written as a negated <= so that a NaN fails too, since every comparison with NaN is
            // false. The index moves on within the same test.
            if (!(std::abs(numbers[next++]) <= PixelLimit))
                return std::nullopt;
        }
    }
    return numbers;
}

const JsonObject* ObjectAt(const JsonObject& object, std::string_view key)
{
    // Gives null both for a missing key and for a value of another kind, so callers have one case
    // to handle.
    const auto* value = object.if_contains(key);
    return value && value->is_object() ? &value->as_object() : nullptr;
}

/// Newest first, the later id first among equals.
bool NewerFirst(const UserAvatarItemPtr& a, const UserAvatarItemPtr& b)
{
    return std::tie(a->createdAt, a->userItemId) > std::tie(b->createdAt, b->userItemId);
}

template <class Key>
auto GroupedFirst(Key key)
{
    // The key is captured by value because the comparator is used after this function has
    // returned.
    return [key](const UserAvatarItemPtr& a, const UserAvatarItemPtr& b) {
        // When the keys differ, the item whose key is true goes first; within a group NewerFirst
        // decides.
        if (key(*a) != key(*b))
            return key(*a);
        return NewerFirst(a, b);
    };
}

}

UserAvatarItemPtr UserAvatarItem::Preview(const AvatarMst::Avatar& master)
{
    // Sets only the code and the master; everything else, the owner's item id included, keeps its
    // default.
    return std::make_shared<UserAvatarItem>(UserAvatarItem{.avatarItemCd = master.avatar_item_cd, .mst = master});
}

UserAvatarItemPtr UserAvatarItem::Owned(const AvatarList::AvatarInfo& info, const AvatarMst::Avatar* master)
{
    // Designated initialisers must follow the order in which the members are declared, so moving a
    // field in the struct means moving it here. The master is copied, so the item does not depend
    // on the life of the pointer, and a null one leaves mst empty.
    return std::make_shared<UserAvatarItem>(UserAvatarItem{.userItemId = info.user_item_id,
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
                                                           .mst = master ? std::optional(*master) : std::nullopt});
}

UserAvatarItemPtr UserAvatarItem::Clone() const
{
    auto clone = std::make_shared<UserAvatarItem>(*this);
    // The names describe the scene objects made for the original, so the copy starts without any.
    // The sprite list is a shared pointer and stays common to both.
    clone->objectList.reset();
    return clone;
}

bool UserAvatarItem::ChangeEqualityCompare(const UserAvatarItem& a, const UserAvatarItem& b)
{
    const auto saved = [](const UserAvatarItem& item) {
        // Lists just what counts as a change: item, equipment and placement. Favourite, new and
        // animation flags are left out, so altering them alone still compares equal. The tuple
        // holds references, which is why the lambda takes its item by reference. Positions are
        // compared exactly, without a tolerance.
        return std::tie(item.userItemId, item.avatarItemCd, item.equipFlg, item.x, item.y, item.z, item.angle,
                        item.reverseFlg, item.hideFlg);
    };
    return saved(a) == saved(b);
}

bool UserAvatarItem::ChangeEqualityCompare(const UserAvatarItemPtr& a, const UserAvatarItemPtr& b)
{
    // Covers the same object and two nulls; a single null is caught below and counts as different.
    if (a == b)
        return true;
    return a && b && ChangeEqualityCompare(*a, *b);
}

bool UserAvatarItem::IsCategory(AvatarMst::Category category) const
{
    return mst && mst->item_category_cd == AvatarMst::CategoryName(category);
}

bool UserAvatarItem::HasVoice() const
{
    // An entry with an empty code does not count as a voice.
    return mst && std::ranges::any_of(mst->voice_list,
                                      [](const AvatarMst::Voice& voice) { return !voice.avatar_voice_cd.empty(); });
}

UserAvatarItemList UserAvatarItem::SortAvatarItem(UserAvatarItemList list, int sortType)
{
    const auto sortBy = [&](auto less) {
        std::ranges::stable_sort(list, less);
        return list;
    };
    switch (sortType)
    {
    case 0: return sortBy(NewerFirst);
    // Swapping the arguments reverses the whole order, ties included: oldest first, and the lower
    // id first among equal times.
    case 1: return sortBy([](const UserAvatarItemPtr& a, const UserAvatarItemPtr& b) { return NewerFirst(b, a); });
    case 2:
        return sortBy([](const UserAvatarItemPtr& a, const UserAvatarItemPtr& b) {
            // Highest charm first; between two items of charm 30, the one with the greater id
            // leads.
            return std::tuple(a->Charm(), a->userItemId) > std::tuple(b->Charm(), b->userItemId);
        });
    case 3:
        // The id still descends among equal charms.
        return sortBy([](const UserAvatarItemPtr& a, const UserAvatarItemPtr& b) {
            if (a->Charm() != b->Charm())
                return a->Charm() < b->Charm();
            return a->userItemId > b->userItemId;
        });
    // Types 4, 5 and 6 put one group in front, namely equipped, not equipped and voiced items,
    // each group newest first.
    case 4: return sortBy(GroupedFirst([](const UserAvatarItem& item) { return item.equipFlg; }));
    case 5: return sortBy(GroupedFirst([](const UserAvatarItem& item) { return !item.equipFlg; }));
    case 6: return sortBy(GroupedFirst([](const UserAvatarItem& item) { return item.HasVoice(); }));
    default: return list;
    }
}

UserAvatarItemList UserAvatarItem::SortShopAvatarItem(UserAvatarItemList list, int sortType, int filterType)
{
    const auto key = [sortType](const UserAvatarItemPtr& item) -> long long {
        const auto& m = *item->mst;
        switch (sortType)
        {
        // Negating the key turns the ascending sort into a descending one: charms 30 and 10 become
        // -30 and -10, so 30 comes first. The value is widened before it is negated.
        case 0: return -static_cast<long long>(m.shop_start);
        case 1: return m.shop_start;
        case 2: return -static_cast<long long>(m.charm_value);
        default: return m.charm_value;
        }
    };
    // Other sort types leave the list in its given order. Within the range, items with equal keys
    // keep their relative order because the sort is stable.
    if (sortType >= 0 && sortType <= 3)
        std::ranges::stable_sort(list, [&](const auto& a, const auto& b) { return key(a) < key(b); });
    // Keeps only items with a gold price of at least 1 and drops those without a master. Other
    // filter types remove nothing.
    if (filterType == 1)
        std::erase_if(list, [](const UserAvatarItemPtr& item) { return !item->mst || item->mst->gold_price < 1; });
    return list;
}

void UserAvatarItem::CreateAvatarObjects(const Engine::SceneObject& instance)
{
    // Starts a fresh list, so repeated calls do not pile up names. An instance without children
    // gives an empty list, which differs from no list at all. Only direct children are recorded.
    objectList.emplace();
    for (const Ref<Engine::SceneObject>& child : instance.Children())
        objectList->push_back(child->Name());
}

void UserAvatarItem::CreateAvatarSprites(const TexturePtr& texture, const std::string& json)
{
    // Without input the earlier sprites stay in place. Text that is present but unusable replaces
    // them with an empty list instead.
    if (!texture || json.empty())
        return;
    spriteList = std::make_shared<std::vector<AvatarSprite>>(CreateSprites(texture, json));
}

std::vector<AvatarSprite> UserAvatarItem::CreateSprites(const TexturePtr& texture, const std::string& json)
{
    const std::optional<Json> parsed = ParseJson(json);
    const JsonObject* frames = parsed && parsed->is_object() ? ObjectAt(parsed->as_object(), "frames") : nullptr;
    if (!frames)
        return {};
    std::vector<AvatarSprite> sprites;
    for (const auto& [key, value] : *frames)
    {
        std::optional<AvatarSprite> sprite;
        if (value.is_object())
        {
            const std::string name(key);
            // The sprite is named after the key up to its first dot: "body.png" gives "body", and
            // a key without a dot is used whole.
            sprite = CreateSprite(name.substr(0, name.find('.')), value.as_object(), texture);
        }
        if (!sprite)
            return {};
        sprites.push_back(std::move(*sprite));
    }
    return sprites;
}

std::optional<AvatarSprite> UserAvatarItem::CreateSprite(const std::string& name, const JsonObject& frame,
                                                         const TexturePtr& texture)
{
    const JsonObject* rect = ObjectAt(frame, "frame");
    const JsonObject* source = ObjectAt(frame, "spriteSourceSize");
    const auto numbers = rect && source ? FrameNumbers(*rect, *source) : std::nullopt;
    if (!numbers)
        return std::nullopt;
    const auto [x, y, w, h, sourceX, sourceY, sourceW, sourceH] = *numbers;
    // Fractions are cut off, so 12.7 becomes 12. The limit checked in FrameNumbers keeps the value
    // within the range of int.
    const auto pixel = [](double value) { return static_cast<int>(value); };
    auto sprite = std::make_shared<Sprite>();
    sprite->name = name;
    sprite->texture = texture;
    // The atlas counts y from the top, as does the region.
    sprite->uv = texture->UvOf({pixel(x), pixel(y), pixel(w), pixel(h)});
    sprite->unitsPerPixel = {1, 1};
    // The offsets are the centre of the part on the canvas: sourceX = 10 with sourceW = 20 gives
    // transX = 20. They use the numbers before any cutting to whole pixels.
    return AvatarSprite{.spriteName = name,
                        .sprite = std::move(sprite),
                        .transX = static_cast<float>(sourceX + sourceW * 0.5),
                        .transY = static_cast<float>(sourceY + sourceH * 0.5)};
}

void UserAvatarItem::DisposeSprite()
{
    if (!spriteList)
        return;
    // Releases the sprites but keeps the entries with their names and offsets, so users of the
    // list must expect a null sprite. Clones that share the list lose their sprites as well.
    for (AvatarSprite& part : *spriteList)
        part.sprite.reset();
}

}
