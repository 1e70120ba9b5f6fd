/*
 * Holds character-level data as plain records: CommuMst is the rule book with level patterns,
 * limit breaks and rewards, while CommuCharaList and CommuCharaStatus carry the current state of
 * characters. The two sides share codes such as chara_cd and commu_chara_limit_break_cd, which
 * serve as keys for the master's lookups. Methods that depend on time take `now` as an argument,
 * so none of them reads a clock.
 */
#pragma once

#include "Engine/Data/Record.h"

#include <cstdint>
#include <string>
#include <vector>

namespace App::Common::Api
{

struct CommuMst
{
    struct Level
    {
        int level = 0;
        int required_commu_point = 0; ///< The total needed for this level.
    };

    // A points table that characters refer to by level_pattern_cd, so one table can serve several
    // of them.
    struct LevelPattern
    {
        std::string level_pattern_cd;
        std::vector<Level> level_list;
    };

    struct CharaMental
    {
        int lower_level = 0;
        int upper_level = 0;
        std::string message;
    };

    struct RequiredItem
    {
        std::string item_cd;
        int count = 0;
    };

    // The range covers the levels that this limit break opens: one of 21 to 30 is priced at level
    // 20 and raises the cap to 30. started_at defaults to 0, which counts as started at any
    // present-day time.
    struct LimitBreak
    {
        std::string commu_chara_limit_break_cd;
        int lower_level = 0;
        int upper_level = 0;
        std::int64_t started_at = 0;
        std::vector<RequiredItem> required_item_list;
    };

    struct VoicePattern
    {
        struct Voice
        {
            std::string voice_cd;
        };

        int lower_level = 0;
        int upper_level = 0;
        std::vector<Voice> voice_list;
    };

    struct Portrait
    {
        std::string chara_image_cd;
        std::string bg_cd;
        int lower_level = 0;
        int upper_level = 0;
    };

    struct Bonus
    {
        std::string bonus_item_cd;
        int level = 0;
        std::string title_text;
        std::string present_item_cd;
        std::string letter_cd;
        std::string still_cd;
        std::string special_story_cd;
        std::string title_cd;
    };

    struct Chara
    {
        std::string chara_cd;
        std::string level_pattern_cd;
        std::vector<LimitBreak> limit_break_list;
        std::vector<VoicePattern> voice_pattern_list;
        std::vector<Portrait> portrait_list;
        std::vector<Bonus> bonus_list;
        // The cap that GetMaxLevel falls back to while no started limit break applies.
        int default_max_level = 0;
        std::int64_t started_at = 0;

        // The start time isn't checked, so this can return a limit break that has yet to start;
        // GetMaxLevel makes that check itself.
        const LimitBreak* GetLimitbreakByLimitbreakCd(std::string_view commuCharaLimitBreakCd) const
            [[clang::lifetimebound]];
        const Bonus* GetBonusByBonusCd(std::string_view bonusItemCd) const [[clang::lifetimebound]];
        const VoicePattern* GetVoiceByLevel(int level) const [[clang::lifetimebound]];
        const Portrait* GetPortraitByLevel(int level) const [[clang::lifetimebound]];
        /// The price of the limit break that opens the levels right above this one; null when there is none.
        const std::vector<RequiredItem>* GetRequiredItemListByLevel(int level, std::int64_t now) const
            [[clang::lifetimebound]];
        bool IsLimitbreakByLevel(int level, std::int64_t now) const;
    };

    std::vector<LevelPattern> level_pattern_list;
    std::vector<CharaMental> chara_mental_list;
    std::vector<Chara> chara_list;

    const Chara* GetCharaByCharaCd(std::string_view charaCd) const [[clang::lifetimebound]];
    // Copies each matching character with its lists, so a pointer into the result dies with the
    // returned vector.
    std::vector<Chara> CharaListInStartTime(std::int64_t now) const;
    const CharaMental* GetMentalByLevel(int level) const [[clang::lifetimebound]];
    const Level* GetRequiredCommuPoint(std::string_view levelPatternCd, int level) const [[clang::lifetimebound]];
    int GetLevelByCommuPoint(std::string_view levelPatternCd, int commuPoint) const;
    /// 0 for an unknown character.
    int GetMaxLevel(std::string_view charaCd, std::string_view limitBreakCd, std::int64_t now) const;
};

struct CommuCharaList
{
    struct CommuChara
    {
        std::string chara_cd;
        int level = 0;
        int level_up_disp_flg = 0;

        // Only 1 counts as set; any other value, 0 and 2 alike, reads as false.
        bool LevelUpDispFlg() const { return level_up_disp_flg == 1; }
    };

    std::vector<CommuChara> chara_list;

    const CommuChara* GetCommuCharaByCharaCd(std::string_view charaCd) const [[clang::lifetimebound]];
};

struct CommuCharaStatus
{
    struct Bonus
    {
        int commu_level = 0;
        std::string commu_chara_bonus_cd;
        int receive_flg = 0;

        bool ReceiveFlg() const { return receive_flg == 1; }
    };

    std::string chara_cd;
    std::string commu_chara_limit_break_cd;
    int total_commu_point = 0;
    int commu_level = 0;
    int level_up_disp_flg = 0;
    std::string story_ticket_cd;
    std::vector<Bonus> bonus_list;

    bool LevelUpDispFlg() const { return level_up_disp_flg == 1; }
    // Searches commu_chara_bonus_cd, while the method of the same name in CommuMst::Chara searches
    // bonus_item_cd.
    const Bonus* GetBonusByBonusCd(std::string_view commuCharaBonusCd) const [[clang::lifetimebound]];
};

struct CommuCharaLimitbreak
{
    std::string story_ticket_cd;
};

struct CommuBonusTitleList
{
    std::vector<std::string> title_list;
};

}
