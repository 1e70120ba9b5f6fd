/*
 * Looks up avatar items, owned items and saved favourites, converts ordinary voices to the avatar
 * form, and spells category names. The describe lists and the reader lines after them let these
 * records be filled from server data. Each lookup returns a pointer into its object's own list, so
 * a result must not be used once that list is gone or changed.
 */
#include "App/Common/Api/Response/Avatar.h"

#include "App/Common/Api/Response/Lookup.h"
#include "Engine/Data/RecordFields.h"

namespace App::Common::Api
{

AvatarMst::Voice AvatarMst::Voice::From(const VoiceMst::Voice& voice)
{
    // Fields not named here keep their defaults: avatar_voice_cd and message_text_over are empty,
    // start and end are 0. The largest int as order_no puts the voice last in ascending order;
    // several voices made this way tie.
    return {.voice_sheet = voice.sheet,
            .voice_cd = voice.voice_cd,
            .message_text = voice.message_text,
            .order_no = std::numeric_limits<int>::max()};
}

std::string AvatarMst::Voice::SoundName() const
{
    return SoundPath(voice_sheet, voice_cd);
}

const AvatarMst::Avatar* AvatarMst::GetByAvatarItemCd(std::string_view avatarItemCd) const
{
    return FindBy(avatar_mst_list, &Avatar::avatar_item_cd, avatarItemCd);
}

const AvatarMst::Avatar* AvatarMst::GetByItemCd(std::string_view itemCd) const
{
    return FindBy(avatar_mst_list, &Avatar::item_cd, itemCd);
}

std::string AvatarMst::CategoryName(Category category)
{
    // Numbers a category by its distance from the first of its run: mav_10 is 17 and mav_00 is 7,
    // so 17 - 7 + 0 gives mav_10. The room run begins at 01, hence a first number of 1: rav_03 is
    // 3, and 3 - 1 + 1 gives rav_03.
    const auto numbered = [&](std::string_view type, Category first, int firstNumber) {
        return fmt::format("{}_{:02}", type, static_cast<int>(category) - static_cast<int>(first) + firstNumber);
    };
    // Without this case None would fall through to the last line and come out as rav_00.
    if (category == Category::None)
        return "None";
    // Sits after the pav run in the enum, at 28, so it must be caught before the range tests;
    // otherwise 28 - 18 would give pav_10.
    if (category == Category::rav_07)
        return "rav_07";
    // The higher run is tested first, because a pav value also passes the mav test: pav_02 is 20
    // and would come out as mav_13.
    if (category >= Category::pav_00)
        return numbered(Type::PartnerAvatar, Category::pav_00, 0);
    if (category >= Category::mav_00)
        return numbered(Type::MyAvatar, Category::mav_00, 0);
    return numbered(Type::RoomAvatar, Category::rav_01, 1);
}

const AvatarList::AvatarInfo* AvatarList::Find(std::int64_t userItemId) const
{
    return FindBy(have_avatar_list, &AvatarInfo::user_item_id, userItemId);
}

const AvatarFavoriteList::FavoriteInfo* AvatarFavoriteList::GetFavoriteAvatar(int favoriteNo) const
{
    return FindBy(favorite_avatar_list, &FavoriteInfo::favorite_no, favoriteNo);
}

BOOST_DESCRIBE_STRUCT(AvatarMst::Voice, (),
                      (avatar_voice_cd, voice_sheet, voice_cd, message_text, message_text_over, order_no, start, end))
BOOST_DESCRIBE_STRUCT(AvatarMst::Avatar, (),
                      (item_cd, item_name, rarity, charm_value, description, get_situation, avatar_type, avatar_item_cd,
                       item_category_cd, item_category_name, chara_cd, notcount_flg, init_equip_flg, start, end,
                       shop_item_cd, gold_price, point_price, shop_description, shop_start, shop_end, show_flg,
                       animation_flg, voice_list))
BOOST_DESCRIBE_STRUCT(AvatarMst, (), (avatar_mst_list))
BOOST_DESCRIBE_STRUCT(AvatarList::CoordinateInfo, (), (x, y, z, angle, reverse_flg, hide_flg))
BOOST_DESCRIBE_STRUCT(AvatarList::AvatarInfo, (),
                      (user_item_id, avatar_item_cd, equip_flg, animation_flg, favorite_flg, created_at, coordinate,
                       read_flg))
BOOST_DESCRIBE_STRUCT(AvatarList, (), (room_max, selected_chara, avatar_p, skill_change_value, have_avatar_list))
BOOST_DESCRIBE_STRUCT(AvatarFavoriteList::FavoriteNameInfo, (), (favorite_no, favorite_name))
BOOST_DESCRIBE_STRUCT(AvatarFavoriteList::FavoriteInfo, (),
                      (user_avatar_favorite_id, favorite_no, selected_chara, equip_avatar_list))
BOOST_DESCRIBE_STRUCT(AvatarFavoriteList, (),
                      (room_coordinate_max, limit_coordinate_max, favorite_name_list, favorite_avatar_list))
BOOST_DESCRIBE_STRUCT(AvatarDelete, (), (selected_chara, avatar_p, gold))

}

RECORD_READER(App::Common::Api::AvatarMst);
RECORD_READER(App::Common::Api::AvatarList);
RECORD_READER(App::Common::Api::AvatarFavoriteList);
RECORD_READER(App::Common::Api::AvatarDelete);
