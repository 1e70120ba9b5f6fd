/*
 * Holds the avatar catalogue, the player's owned items with their placement, the saved favourites
 * and the amounts reported with a delete. An owned item names its catalogue entry through
 * avatar_item_cd, which AvatarMst::GetByAvatarItemCd looks up, while user_item_id tells owned
 * items apart. Favourites reuse AvatarList::AvatarInfo for their equipped items, so a field added
 * there appears in both.
 */
#pragma once

#include "App/Common/Api/Response/Voice.h"
#include "Engine/Data/Record.h"

#include <cstdint>
#include <string>
#include <vector>

namespace App::Common::Api
{

struct AvatarMst
{
    // The prefixes from which CategoryName builds its result, as in mav_03.
    struct Type
    {
        static constexpr const char* MyAvatar = "mav";
        static constexpr const char* PartnerAvatar = "pav";
        static constexpr const char* RoomAvatar = "rav";
    };

    // Counting starts at -1, so Other is 0 and Sale is 1. show_flg starts as Other, so an item
    // that states nothing is neither Sale nor NotSale.
    enum class SaleType
    {
        NotSale = -1,
        Other,
        Sale
    };

    // CategoryName does arithmetic on these values, so each run must stay unbroken and in order.
    // rav_07 stands at the end, outside the room run, and has its own case there; a further value
    // placed after it would pass the pav range test and be named as a pav category unless it gets
    // a case too.
    enum class Category
    {
        None,
        rav_01,
        rav_02,
        rav_03,
        rav_04,
        rav_05,
        rav_06,
        mav_00,
        mav_01,
        mav_02,
        mav_03,
        mav_04,
        mav_05,
        mav_06,
        mav_07,
        mav_08,
        mav_09,
        mav_10,
        pav_00,
        pav_01,
        pav_02,
        pav_03,
        pav_04,
        pav_05,
        pav_06,
        pav_07,
        pav_08,
        pav_09,
        rav_07
    };

    struct Voice
    {
        std::string avatar_voice_cd;
        std::string voice_sheet;
        std::string voice_cd;
        std::string message_text;
        std::string message_text_over;
        int order_no = 0;
        int start = 0;
        int end = 0;

        /// Such a voice sorts after all of the item's own.
        static Voice From(const VoiceMst::Voice& voice);
        std::string SoundName() const;
    };

    struct Avatar
    {
        std::string item_cd;
        std::string item_name;
        int rarity = 0;
        int charm_value = 0;
        std::string description;
        std::string get_situation;
        std::string avatar_type;
        std::string avatar_item_cd;
        std::string item_category_cd;
        std::string item_category_name;
        std::string chara_cd;
        int notcount_flg = 0;
        int init_equip_flg = 0;
        int start = 0;
        int end = 0;
        std::string shop_item_cd;
        int gold_price = 0;
        int point_price = 0;
        std::string shop_description;
        int shop_start = 0;
        int shop_end = 0;
        SaleType show_flg = SaleType::Other;
        int animation_flg = 0;
        std::vector<Voice> voice_list;

        // Flags are kept as integers, and only exactly 1 counts as set; the other flag helpers
        // here follow the same rule.
        bool InitEquipFlg() const { return init_equip_flg == 1; }
        bool AnimationFlg() const { return animation_flg == 1; }
    };

    std::vector<Avatar> avatar_mst_list;

    // The two lookups take different codes, avatar_item_cd here and item_cd in the next. Both are
    // plain strings, so passing the wrong one still compiles.
    const Avatar* GetByAvatarItemCd(std::string_view avatarItemCd) const [[clang::lifetimebound]];
    const Avatar* GetByItemCd(std::string_view itemCd) const [[clang::lifetimebound]];
    /// The category as `item_category_cd` spells it.
    static std::string CategoryName(Category category);
};

struct AvatarList
{
    struct CoordinateInfo
    {
        std::int64_t x = 0;
        std::int64_t y = 0;
        std::int64_t z = 0;
        std::int64_t angle = 0;
        int reverse_flg = 0;
        int hide_flg = 0;

        bool ReverseFlg() const { return reverse_flg == 1; }
        bool HideFlg() const { return hide_flg == 1; }
    };

    struct AvatarInfo
    {
        std::int64_t user_item_id = 0;
        std::string avatar_item_cd;
        int equip_flg = 0;
        int animation_flg = 0;
        int favorite_flg = 0;
        std::int64_t created_at = 0;
        Nested<CoordinateInfo> coordinate;
        int read_flg = 0;

        bool EquipFlg() const { return equip_flg == 1; }
        bool AnimationFlg() const { return animation_flg == 1; }
        bool FavoriteFlg() const { return favorite_flg == 1; }
        bool ReadFlg() const { return read_flg == 1; }
    };

    int room_max = 0;
    std::string selected_chara;
    std::int64_t avatar_p = 0;
    int skill_change_value = 0;
    std::vector<AvatarInfo> have_avatar_list;

    // Searches by the id of the owned item, not by avatar_item_cd, and points into
    // have_avatar_list.
    const AvatarInfo* Find(std::int64_t userItemId) const [[clang::lifetimebound]];
};

struct AvatarFavoriteList
{
    struct FavoriteNameInfo
    {
        int favorite_no = 0;
        std::string favorite_name;
    };

    struct FavoriteInfo
    {
        // Not the number to search by: GetFavoriteAvatar matches favorite_no, which
        // FavoriteNameInfo carries too.
        int user_avatar_favorite_id = 0;
        int favorite_no = 0;
        std::string selected_chara;
        std::vector<AvatarList::AvatarInfo> equip_avatar_list;
    };

    int room_coordinate_max = 0;
    int limit_coordinate_max = 0;
    std::vector<FavoriteNameInfo> favorite_name_list;
    std::vector<FavoriteInfo> favorite_avatar_list;

    const FavoriteInfo* GetFavoriteAvatar(int favoriteNo) const [[clang::lifetimebound]];
};

struct AvatarDelete
{
    std::string selected_chara;
    std::int64_t avatar_p = 0;
    std::int64_t gold = 0;
};

}
