/*
 * Carries the player's state at game start: the tutorial id, the login flags, the next ticket, a
 * ban notice and a held gacha result.
 */
#pragma once

#include "App/Common/Api/Response/Gacha.h"
#include "Engine/Data/Record.h"

#include <string>
#include <vector>

namespace App::Common::Api
{

struct UserGameStart
{
    struct BannedInfo
    {
        std::string notice_title;
        std::string notice_message;
    };

    /// A gacha result that still waits for the player's decision.
    struct HoldGachaInfo
    {
        std::string gacha_cd;
        // Shares its element type with the gacha records, so a change there changes this list too.
        std::vector<GachaExec::PresentInfo> present_list;
        int draw_remaining_count = 0;
        bool period_flg = false;
        std::vector<GachaExec::ConvertGoldCardInfo> convert_gold_card_list;
        std::vector<SynthesisCard> synthesis_card_list;
    };

    int tutorial_id = 0;
    int first_login_flg = 0;
    // Kept as the raw number; `IsInitUserFlg` accepts only 1, so 0 and 2 both read as false.
    int init_user_flg = 0;
    std::string friend_search_code;
    std::string next_ticket_cd;
    std::string next_ticket_chapter_cd;
    Nested<BannedInfo> banned;
    Nested<HoldGachaInfo> hold_gacha_result;

    bool IsInitUserFlg() const { return init_user_flg == 1; }
};

}
