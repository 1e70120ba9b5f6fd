/*
 * Declares the letter catalogue and the list of received letters. A LetterInfo has no text of its
 * own; its letter_cd leads to the Letter through LetterMst::GetByLetterCd.
 */
#pragma once

#include "Engine/Data/Record.h"

#include <cstdint>
#include <string>
#include <vector>

namespace App::Common::Api
{

struct LetterMst
{
    struct Letter
    {
        std::string cd;
        std::string chara_cd;
        std::string title;
        std::string text;
        std::string get_situation;
        int event_flg = 0;
        std::int64_t start = 0;
        std::int64_t end = 0;

        /* Just 1 counts as set; any other number reads as false. */
        bool EventFlag() const { return event_flg == 1; }
        /* With start and end both left at 0, any time from 0 on is active. */
        bool IsActive(std::int64_t now) const;
    };

    std::vector<Letter> letter_mst_list;

    const Letter* GetByLetterCd(std::string_view cd) const [[clang::lifetimebound]];
};

struct LetterList
{
    struct LetterInfo
    {
        std::int64_t user_letter_id = 0;
        std::string letter_cd;
        int read_flg = 0;
        std::int64_t receipt_date = 0;

        bool ReadFlg() const { return read_flg == 1; }
    };

    std::vector<LetterInfo> letter_list;

    const LetterInfo* GetLetterByLetterCd(std::string_view letterCd) const [[clang::lifetimebound]];
};

}
