/*
 * Declares the records for login rewards: bonuses by login count, birthday bonuses, stamp sheets,
 * a monthly check and the subscription's sheets. They hold data as it was read, with rewards named
 * by item code. Only SubscriptionStatus derives something from several fields, the sheet to show.
 */
#pragma once

#include "Engine/Data/Record.h"

#include <cstdint>
#include <string>
#include <vector>

namespace App::Common::Api
{

struct TotalLoginBonus
{
    struct Bonus
    {
        std::string present_item_cd;
        int login_count = 0;
    };

    std::vector<Bonus> bonus_list;
};

struct BirthdayBonus
{
    struct Bonus
    {
        std::string present_item_cd;
    };

    std::vector<Bonus> bonus_list;
};

struct LoginStampGet
{
    struct LoginStamp
    {
        struct PanelsInfo
        {
            // Texts for the kind of a panel's reward. SpecialStory is spelled "story", so the
            // constant's name can't stand in for its text.
            struct TypeCode
            {
                static constexpr const char* Item = "item";
                static constexpr const char* Letter = "letter";
                static constexpr const char* Still = "still";
                static constexpr const char* SpecialStory = "story";
            };

            int no = 0;
            std::string present_item_cd;
            std::string chara_cd;
            std::string chara_file_name;
            // A single text, unlike SubscriptionStatus::Daily::sheet, which is a list of sheets.
            std::string sheet;
            std::string voice_cd;
            std::string item_type;
            std::string still_cd;
            std::string letter_cd;
            std::string special_story_cd;
        };

        std::string cd;
        std::int64_t login_count = 0;
        int is_enable_login = 0;
        int loop_flg = 0;
        std::string type;
        std::vector<PanelsInfo> panels;

        // Only 1 enables; 0 and any other number do not. LoopFlg follows the same rule.
        bool IsEnableLogin() const { return is_enable_login == 1; }
        bool LoopFlg() const { return loop_flg == 1; }
    };

    std::vector<LoginStamp> loginstamp_mst_list;
};

struct MonthlySpecialDailyCheck
{
    std::string promote_package_cd;
    std::string present_get;
    int remaining_date = 0;
    std::string msg;
    int updated_at = 0;
    // A real bool, whereas the flags of LoginStamp are ints read through their methods.
    bool expired_flg = false;
};

struct SubscriptionStatus
{
    struct Daily
    {
        struct Sheet
        {
            struct Panel
            {
                int no = 0;
                std::string present_item_cd;
            };

            // GetCurrentSheetNo counts sheets by position from 1 and does not read this field, so
            // its result matches sheet_no only if the sheets are numbered 1, 2, 3 in list order.
            int sheet_no = 0;
            std::vector<Panel> panels;
        };

        struct PresentHistory
        {
            std::string present_item_cd;
            int user_present_id = 0;
            int add_present_time = 0;
            int get_present_time = 0;
            int accept_limit = 0;
        };

        std::string cd;
        int bonus_count = 0;   ///< Bonuses paid so far.
        int loop_sheet_no = 0; ///< The sheet to show once all are used up.
        std::vector<Sheet> sheet;
        std::vector<PresentHistory> present_history_list;
    };

    /// The same sheets; its history has no `get_present_time`.
    using Subscription = Daily;

    Nested<Daily> daily;
    // The same type as daily, but GetCurrentSheetNo does not look at it.
    Nested<Subscription> subscription;

    /// The number of the daily sheet to show; 1 when there are no panels.
    int GetCurrentSheetNo() const;
};

}
