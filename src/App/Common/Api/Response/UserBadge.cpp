/*
 * Adds up the badge counts, tells whether a character has a badge, and describes the fields of
 * both records for their readers.
 */
#include "App/Common/Api/Response/UserBadge.h"

#include "App/Common/Api/Response/Lookup.h"
#include "Engine/Data/RecordFields.h"

namespace App::Common::Api
{

int UserBadge::Total() const
{
    // Unsigned, because signed overflow is undefined: 2147483647 and 1 wrap to -2147483648. The
    // tickets, the minigame count and the three flags stay out of the sum.
    std::uint32_t sum = 0;
    for (const std::int64_t count : {present, friend_, panelmission_present, friend_count, not_read_message_count,
                                     collection, like_count, commu_bonus})
        sum += static_cast<std::uint32_t>(count);
    return static_cast<int>(sum);
}

const UserCollectionBadge::BadgeInfo* UserCollectionBadge::GetByCharaCd(std::string_view charaCd) const
{
    return FindBy(chara_list, &BadgeInfo::chara_cd, charaCd);
}

bool UserCollectionBadge::IsBadge(std::string_view charaCd) const
{
    const BadgeInfo* info = GetByCharaCd(charaCd);
    // An unknown character has no badge. The seven counts are judged by their sum, so 1 and -1
    // would cancel out; `type` is text and does not count.
    return info && info->mail + info->card + info->still + info->story + info->special + info->commu + info->title > 0;
}

BOOST_DESCRIBE_STRUCT(UserBadge, (),
                      (present, story_ticket, minigame, friend_, panelmission_present, friend_count,
                       not_read_message_count, event_flg, collection, gacha_flg, shop_flg, like_count, commu_bonus))
BOOST_DESCRIBE_STRUCT(UserCollectionBadge::BadgeInfo, (),
                      (chara_cd, type, mail, card, still, story, special, commu, title))
BOOST_DESCRIBE_STRUCT(UserCollectionBadge, (), (chara_list))

}

RECORD_READER(App::Common::Api::UserBadge);
RECORD_READER(App::Common::Api::UserCollectionBadge);
