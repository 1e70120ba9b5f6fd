/*
 * Holds the badge counts of the player and, in a second record, those of each character. The
 * counts are summed into one number or into a yes or no, while a flag is on only at exactly 1.
 */
#pragma once

#include "Engine/Data/Record.h"

#include <cstdint>
#include <string>
#include <vector>

namespace App::Common::Api
{

struct UserBadge
{
    std::int64_t present = 0;
    std::int64_t story_ticket = 0;
    std::int64_t minigame = 0;
    // `friend` is a C++ keyword, hence the underscore.
    std::int64_t friend_ = 0;
    std::int64_t panelmission_present = 0;
    std::int64_t friend_count = 0;
    std::int64_t not_read_message_count = 0;
    int event_flg = 0;
    std::int64_t collection = 0;
    int gacha_flg = 0;
    int shop_flg = 0;
    std::int64_t like_count = 0;
    std::int64_t commu_bonus = 0;

    bool EventFlg() const { return event_flg == 1; }
    bool GachaFlg() const { return gacha_flg == 1; }
    bool ShopFlg() const { return shop_flg == 1; }
    /// The menu's badge, in wrapping 32-bit arithmetic.
    int Total() const;
};

struct UserCollectionBadge
{
    struct BadgeInfo
    {
        std::string chara_cd;
        std::string type;
        int mail = 0;
        int card = 0;
        int still = 0;
        int story = 0;
        int special = 0;
        int commu = 0;
        int title = 0;
    };

    std::vector<BadgeInfo> chara_list;

    // Can be null, which `IsBadge` takes as no badge. The pointer must not outlive this record.
    const BadgeInfo* GetByCharaCd(std::string_view charaCd) const [[clang::lifetimebound]];
    bool IsBadge(std::string_view charaCd) const;
};

}
