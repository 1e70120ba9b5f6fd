/*
 * Defines the card records: the master data shared by all users, the cards one user holds, and the
 * results of upgrading, synthesis and bonus receipt. The records refer to each other by string
 * codes, not pointers: a UserCard leads to its master Card through card_cd, and a skill entry
 * leads to its values in CardSkill through card_skill_cd. Flags are stored as integers and read
 * through bool methods that accept only 1. Methods that depend on time take it as an argument.
 */
#pragma once

#include "Engine/Data/Record.h"

#include <cstdint>
#include <string>
#include <vector>

namespace App::Common::Api
{

struct CardMst
{
    enum class SkillEventType
    {
        // Comes first, so it is also the value 0 and the default of SkillListInfo::event_type.
        Undefined,
        ScenarioEvent,
        CollectEvent
    };

    struct MessagesInfo
    {
        std::string card_message_cd;
        std::string voice_cd;
        std::string voice_sheet;
        std::string message_text;
        std::string message_text_over;
        std::string situation_type;
        std::string birthday_chara_cd;
    };

    struct CardStoryListInfo
    {
        int order_no = 0;
        int unlock_experience_point = 0;
        std::string special_story_cd;
        std::string present_item_cd;
        std::string letter_cd;
    };

    // Ties a skill to one event and a time window. It holds only the skill's code; the numeric
    // effect is found by passing card_skill_cd to CardSkill::GetChangeValue.
    struct SkillListInfo
    {
        std::string event_cd;
        SkillEventType event_type = SkillEventType::Undefined;
        std::string card_skill_cd;
        std::int64_t start = 0;
        std::int64_t end = 0;

        bool IsAvailable(SkillEventType eventType, std::string_view eventCode, std::int64_t now) const;
        bool IsInAvailableTerm(std::int64_t now) const;
        static SkillEventType GetEventType(std::string_view type);
    };

    // Names what reaching a level gives. There is no type field: BonusType works it out from the
    // codes below, so filling more than one of them hides those with lower priority.
    struct CardSynthesisBonus
    {
        enum class BonusTypeEnum
        {
            PresentType,
            SpecialStoryType,
            LetterType,
            VoiceType
        };

        int level = 0;
        std::string present_item_cd;
        std::string special_story_cd;
        std::string letter_cd;
        std::string voice_cd;

        BonusTypeEnum BonusType() const;
    };

    struct Card
    {
        std::string card_cd;
        std::string item_cd;
        std::string still_cd;
        std::string name;
        std::string get_situation;
        std::string filter_type;
        int animation_flg = 0;
        int rarity = 0;
        std::string chara_cd;
        std::int64_t start = 0;
        std::int64_t end = 0;
        std::int64_t deadline_at = 0;
        int order_no = 0;
        int slim_offset_x = 0;
        int slim_offset_y = 0;
        int slim_scaling = 0;
        std::vector<MessagesInfo> messages;
        int synthesis_count_max = 0;
        int parameter = 0;
        std::vector<CardStoryListInfo> card_story_list;
        // May hold skills for several events and periods at once, which is why callers go through
        // FindAllAvailableSkills and do not take the first entry.
        std::vector<SkillListInfo> skill_list;
        int illust_change_flg = 0;
        int illust_change_count = 0;
        int voice_unlock_count = 0;
        std::string parameter_pattern_cd;
        std::vector<CardSynthesisBonus> synthesis_bonus;

        bool AnimationFlg() const { return animation_flg == 1; }
        bool IllustChangeFlg() const { return illust_change_flg == 1; }
        std::vector<SkillListInfo> FindAllAvailableSkills(std::int64_t now) const;
        // Narrows the time filter to one event; both the type and the code have to match.
        std::vector<SkillListInfo> FindAllAvailableSkills(SkillEventType eventType, std::string_view eventCode,
                                                          std::int64_t now) const;
        bool IsAvailableSkill(std::int64_t now) const;
        bool IsMessageUnlock(int synthesisCount) const
        {
            // A voice_unlock_count of 0 means the messages never unlock by synthesis; without the
            // first test, 0 >= 0 would unlock them at once. With a count of 3, two syntheses give
            // false and three give true.
            return voice_unlock_count > 0 && synthesisCount >= voice_unlock_count;
        }
    };

    struct CardSynthesis
    {
        // Has no entry for zero syntheses, so index 0 is the value after the first one. Use
        // ParamList to index by the count itself.
        std::vector<int> param_list;
        int item_consume_count = 0;

        /// The parameters indexed by synthesis count, from 0.
        std::vector<int> ParamList() const;
    };

    // One growth pattern per rarity from 2 to 5. A further rarity needs a member here, a case in
    // GetRarityPtn and an entry in the field list, or it falls back to ptn_2.
    struct CardSynthesisList
    {
        Nested<CardSynthesis> ptn_2;
        Nested<CardSynthesis> ptn_3;
        Nested<CardSynthesis> ptn_4;
        Nested<CardSynthesis> ptn_5;

        const CardSynthesis& GetRarityPtn(int rarity) const [[clang::lifetimebound]];
    };

    std::vector<Card> card_mst_list;
    // A single record with the four patterns, not a vector, despite its name.
    Nested<CardSynthesisList> card_synthesis_param_list;

    const Card* GetByCardCd(std::string_view cardCd) const [[clang::lifetimebound]];
    // Searches by the item that stands for the card, a different code from card_cd. Null when no
    // card has that item.
    const Card* GetByItemCd(std::string_view itemCd) const [[clang::lifetimebound]];
    bool IsAvailableSkill(std::int64_t now) const;
};

struct CardSkill
{
    struct SkillParamInfo
    {
        int change_value = 0;
        std::string type;
    };

    struct CardSkillInfo
    {
        std::string card_skill_cd;
        // GetChangeValue reads only the first entry, and a skill with an empty list counts as not
        // found.
        std::vector<SkillParamInfo> skill_parameter_info;
    };

    std::vector<CardSkillInfo> card_skill_list;

    /// From the last skill with the code; 0 when there is none.
    int GetChangeValue(std::string_view cardSkillCd) const;
};

struct CardList
{
    // The user's own state of a card. Fixed properties such as name and rarity are not repeated
    // here and have to be looked up in CardMst by card_cd.
    struct UserCard
    {
        std::string card_cd;
        std::int64_t count = 0;
        std::int64_t opened_at = 0;
        int read_flg = 0;
        int synthesis_count = 0;
        std::int64_t experience_point = 0;
        std::int64_t parameter = 0;
        int unlock_voice_flg = 0;
        int change_illust_flg = 0;
        int level_bonus_flg = 0;

        bool ReadFlg() const { return read_flg == 1; }
        bool UnlockVoiceFlg() const { return unlock_voice_flg == 1; }
        bool ChangeIllustFlg() const { return change_illust_flg == 1; }
        bool LevelBonusFlg() const { return level_bonus_flg == 1; }
    };

    std::vector<UserCard> cards;

    // Null when the list has no such card, so callers have to test the result before reading its
    // counts or flags. The pointer stays valid only while cards is unchanged.
    const UserCard* GetByCardCd(std::string_view cardCd) const [[clang::lifetimebound]];
};

struct CardStatus
{
    std::string card_cd;
    int level = 0;
    int parameter = 0;
    int unlock_voice_flg = 0;
    // Holds the bonus levels already received. IsReceived looks for the exact level, so having 10
    // in the list says nothing about 5.
    std::vector<int> received_level_list;

    bool UnlockVoiceFlg() const { return unlock_voice_flg == 1; }
    bool IsReceived(int bonusLevel) const;
};

struct CardUpgrade
{
    std::string card_cd;
    std::vector<int> unlock_level_list;
    int level = 0;
    int parameter = 0;
};

struct CardSynthesisbonusReceive
{
    // The enumerators are numbered 0 to 3 by position, so inserting one in the middle changes the
    // numbers of those after it.
    enum class ReceiveStatus
    {
        BonusSendCompleted,
        BonusNotFound,
        BonusIsReceived,
        BonusLevelNotYet
    };

    // Starts as BonusSendCompleted, so a record that was never filled looks the same as a
    // completed receipt.
    ReceiveStatus status_code = ReceiveStatus::BonusSendCompleted;
};

/// A duplicate that was merged into the owned card.
struct SynthesisCard
{
    std::string card_cd;
    int before_count = 0;
    int after_count = 0;
    int before_parameter = 0;
    int after_parameter = 0;
    std::vector<int> unlock_level_list;
};

/// A duplicate that was paid out in gold.
struct ConvertGoldCard
{
    std::string card_cd;
    int gold = 0;
};

}
