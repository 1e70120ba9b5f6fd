#pragma once

#include "App/Common/Api/Response/Avatar.h"
#include "Engine/Core/Ref.h"
#include "Engine/Data/Json.h"
#include "Engine/Render/Sprite.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine
{
class SceneObject;
}

namespace App::Common::Api
{

/// One part picture of an item, cut from its texture by its atlas.
struct AvatarSprite
{
    /// The slot that it fills.
    std::string spriteName;
    SpritePtr sprite;
    /// The part's centre within the item's whole canvas, in pixels from its top left corner, y downwards.
    float transX = 0;
    float transY = 0;
};

struct UserAvatarItem;
using UserAvatarItemPtr = std::shared_ptr<UserAvatarItem>;
using UserAvatarItemList = std::vector<UserAvatarItemPtr>;

/// An avatar item as the client edits and saves it: owned, or the preview of a catalogue item. Screens share items
/// by pointer, so that a flag set through one list shows in every view of that item.
struct UserAvatarItem
{
    static constexpr int PreviewId = -1;

    std::int64_t userItemId = PreviewId;
    std::string avatarItemCd;
    std::int64_t createdAt = 0;
    bool equipFlg = false;
    bool animationFlg = false;
    bool favoriteFlg = false;
    bool newFlg = false;
    float x = 0;
    float y = 0;
    float z = 0;
    float angle = 0; ///< Degrees, the negative of the view's turn about z.
    bool reverseFlg = false;
    bool hideFlg = false;
    std::optional<AvatarMst::Avatar> mst; ///< None for an owned code that the catalogue lacks.
    /// Null until first loaded; shared with the clones, so that their sprites go together.
    std::shared_ptr<std::vector<AvatarSprite>> spriteList;
    /// The slots that its animated parts fill; none until first loaded.
    std::optional<std::vector<std::string>> objectList;
    bool isSelectSell = false;

    /// An animated catalogue item stays without `animationFlg`: only owned records carry it.
    static UserAvatarItemPtr Preview(const AvatarMst::Avatar& master);
    static UserAvatarItemPtr Owned(const AvatarList::AvatarInfo& info, const AvatarMst::Avatar* master);
    /// Shares the sprites; starts without the animated slot names.
    UserAvatarItemPtr Clone() const;

    /// Whether the two would be saved alike.
    static bool ChangeEqualityCompare(const UserAvatarItem& a, const UserAvatarItem& b);
    static bool ChangeEqualityCompare(const UserAvatarItemPtr& a, const UserAvatarItemPtr& b);

    // Facts from the master record; an item without one has none of them.
    std::string AvatarType() const { return mst ? mst->avatar_type : std::string(); }
    std::string CategoryCd() const { return mst ? mst->item_category_cd : std::string(); }
    bool IsCategory(AvatarMst::Category category) const;
    bool IsInitEquip() const { return mst && mst->InitEquipFlg(); }
    int Charm() const { return mst ? mst->charm_value : 0; }
    bool HasVoice() const;

    /// A type outside the seven gives the list as it is.
    static UserAvatarItemList SortAvatarItem(UserAvatarItemList list, int sortType);
    /// Stable on one key; a type outside the four leaves the order. The gold filter then drops what gold cannot buy.
    static UserAvatarItemList SortShopAvatarItem(UserAvatarItemList list, int sortType, int filterType);

    /// Names of the direct children of an instance of the item's animated template.
    void CreateAvatarObjects(const Engine::SceneObject& instance);

    /// Keeps the sprites only when there is both a texture and an atlas.
    void CreateAvatarSprites(const TexturePtr& texture, const std::string& json);
    /// In the order of the atlas's frames; none without "frames", or for a frame without its two rectangles or with a
    /// number that no picture could hold.
    static std::vector<AvatarSprite> CreateSprites(const TexturePtr& texture, const std::string& json);
    static std::optional<AvatarSprite> CreateSprite(const std::string& name, const JsonObject& frame,
                                                    const TexturePtr& texture);
    /// Frees the pictures; the entries stay.
    void DisposeSprite();
};

}
