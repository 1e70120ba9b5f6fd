/*
 * Defines two records about stills: StillMst holds the details of each still, and StillList holds
 * a read flag for each code. An entry of StillList has no name or text, so a screen passes its
 * still_cd to StillMst::GetByStillCd to get them.
 */
#pragma once

#include "Engine/Data/Record.h"

#include <cstdint>
#include <string>
#include <vector>

namespace App::Common::Api
{

struct StillMst
{
    struct VoiceInfo
    {
        std::string voice_cd;
    };

    struct Still
    {
        std::string still_cd;
        std::string chara_cd;
        std::string card_cd;
        std::string still_name;
        std::string get_situation;
        std::string description;
        int event_flg = 0;
        std::int64_t started_at = 0;
        std::int64_t ended_at = 0;
        std::int64_t deadline_at = 0;
        int order_no = 0;
        std::vector<VoiceInfo> voice_list;

        bool EventFlag() const { return event_flg == 1; }
    };

    std::vector<Still> still_mst_list;

    /* Test the result for null before use, since a code from StillList may have no entry here. */
    const Still* GetByStillCd(std::string_view stillCd) const [[clang::lifetimebound]];
};

struct StillList
{
    struct StillInfo
    {
        std::string still_cd;
        int read_flg = 0;

        /* An entry whose flag was never set counts as unread, because just the value 1 gives true. */
        bool ReadFlg() const { return read_flg == 1; }
    };

    std::vector<StillInfo> still_list;
};

}
