/*
 * Answers lookups on card master data, on the cards a user holds and on card skills, and lists the
 * fields their readers fill. Skill checks build on each other: CardMst asks its cards, a card
 * filters its skill_list, and each skill tests its own time window. Lookups by code return
 * pointers into the record, null when nothing matches, while skill lists are returned as copies.
 * Nothing here changes a record.
 */
#include "App/Common/Api/Response/Card.h"

#include "App/Common/Api/Response/CardFields.h"
#include "App/Common/Api/Response/Lookup.h"

namespace App::Common::Api
{

// All three conditions must hold, so a skill for the right event code but of the other event type
// is refused, as is one outside its window.
bool CardMst::SkillListInfo::IsAvailable(SkillEventType eventType, std::string_view eventCode, std::int64_t now) const
{
    return event_type == eventType && event_cd == eventCode && IsInAvailableTerm(now);
}

bool CardMst::SkillListInfo::IsInAvailableTerm(std::int64_t now) const
{
    return InWindow(now, start, end);
}

CardMst::SkillEventType CardMst::SkillListInfo::GetEventType(std::string_view type)
{
    using enum SkillEventType;
    // Undefined is the fallback for a text that is not in the table. A new kind of event needs
    // both an enumerator and a row here.
    return ValueOf(type, {{"event", ScenarioEvent}, {"collect", CollectEvent}}, Undefined);
}

// The type is not stored but derived from which code is filled, and the order of the tests sets
// the priority: present, special story, letter, voice. A bonus with both letter_cd and voice_cd
// filled is therefore a LetterType.
CardMst::CardSynthesisBonus::BonusTypeEnum CardMst::CardSynthesisBonus::BonusType() const
{
    if (!present_item_cd.empty())
        return BonusTypeEnum::PresentType;
    if (!special_story_cd.empty())
        return BonusTypeEnum::SpecialStoryType;
    if (!letter_cd.empty())
        return BonusTypeEnum::LetterType;
    // With no code filled the answer is PresentType too, so that result does not prove that
    // present_item_cd holds anything.
    return voice_cd.empty() ? BonusTypeEnum::PresentType : BonusTypeEnum::VoiceType;
}

std::vector<CardMst::SkillListInfo> CardMst::Card::FindAllAvailableSkills(std::int64_t now) const
{
    return Filter(skill_list, [&](const SkillListInfo& skill) { return skill.IsInAvailableTerm(now); });
}

std::vector<CardMst::SkillListInfo> CardMst::Card::FindAllAvailableSkills(SkillEventType eventType,
                                                                          std::string_view eventCode,
                                                                          std::int64_t now) const
{
    return Filter(skill_list, [&](const SkillListInfo& skill) { return skill.IsAvailable(eventType, eventCode, now); });
}

// Ignores event type and code: one skill inside its time window is enough, whichever event it
// belongs to.
bool CardMst::Card::IsAvailableSkill(std::int64_t now) const
{
    return !FindAllAvailableSkills(now).empty();
}

std::vector<int> CardMst::CardSynthesis::ParamList() const
{
    // Works on a copy, so param_list keeps its own numbering. The leading 0 stands for a card
    // without any synthesis: a param_list of 10, 20 becomes 0, 10, 20, and index 1 then gives 10,
    // the value after the first synthesis.
    std::vector<int> parameters = param_list;
    parameters.insert(parameters.begin(), 0);
    return parameters;
}

// Returns a reference into this list, so it must not outlive the CardSynthesisList.
const CardMst::CardSynthesis& CardMst::CardSynthesisList::GetRarityPtn(int rarity) const
{
    switch (rarity)
    {
    case 3: return ptn_3;
    case 4: return ptn_4;
    case 5: return ptn_5;
    // Serves rarity 2 and also each value without its own case, so 1 or 6 gets ptn_2 as well and
    // the caller always receives a usable pattern.
    default: return ptn_2;
    }
}

const CardMst::Card* CardMst::GetByCardCd(std::string_view cardCd) const
{
    return FindBy(card_mst_list, &Card::card_cd, cardCd);
}

const CardMst::Card* CardMst::GetByItemCd(std::string_view itemCd) const
{
    return FindBy(card_mst_list, &Card::item_cd, itemCd);
}

bool CardMst::IsAvailableSkill(std::int64_t now) const
{
    return AnyOf(card_mst_list, [&](const Card& card) { return card.IsAvailableSkill(now); });
}

int CardSkill::GetChangeValue(std::string_view cardSkillCd) const
{
    int value = 0;
    // The loop runs to the end so that a later match overwrites an earlier one. A match without
    // parameters is skipped and leaves the value found before. For three skills with the same code
    // and change values 5, then 8 and 9, then none, the result is 8: only the first parameter of a
    // skill is read.
    for (const CardSkillInfo& skill : card_skill_list)
        if (skill.card_skill_cd == cardSkillCd && !skill.skill_parameter_info.empty())
            value = skill.skill_parameter_info.front().change_value;
    return value;
}

const CardList::UserCard* CardList::GetByCardCd(std::string_view cardCd) const
{
    return FindBy(cards, &UserCard::card_cd, cardCd);
}

bool CardStatus::IsReceived(int bonusLevel) const
{
    return Contains(received_level_list, bonusLevel);
}

// Each nested record has its own description here. A member left out of its list is unknown to
// code that walks the description, so a new field has to be added to the struct and to its list.
BOOST_DESCRIBE_STRUCT(CardMst::MessagesInfo, (),
                      (card_message_cd, voice_cd, voice_sheet, message_text, message_text_over, situation_type,
                       birthday_chara_cd))
BOOST_DESCRIBE_STRUCT(CardMst::CardStoryListInfo, (),
                      (order_no, unlock_experience_point, special_story_cd, present_item_cd, letter_cd))
BOOST_DESCRIBE_STRUCT(CardMst::SkillListInfo, (), (event_cd, event_type, card_skill_cd, start, end))
BOOST_DESCRIBE_STRUCT(CardMst::CardSynthesisBonus, (), (level, present_item_cd, special_story_cd, letter_cd, voice_cd))
BOOST_DESCRIBE_STRUCT(CardMst::Card, (),
                      (card_cd, item_cd, still_cd, name, get_situation, filter_type, animation_flg, rarity, chara_cd,
                       start, end, deadline_at, order_no, slim_offset_x, slim_offset_y, slim_scaling, messages,
                       synthesis_count_max, parameter, card_story_list, skill_list, illust_change_flg,
                       illust_change_count, voice_unlock_count, parameter_pattern_cd, synthesis_bonus))
BOOST_DESCRIBE_STRUCT(CardMst::CardSynthesis, (), (param_list, item_consume_count))
BOOST_DESCRIBE_STRUCT(CardMst::CardSynthesisList, (), (ptn_2, ptn_3, ptn_4, ptn_5))
BOOST_DESCRIBE_STRUCT(CardMst, (), (card_mst_list, card_synthesis_param_list))
BOOST_DESCRIBE_STRUCT(CardSkill::SkillParamInfo, (), (change_value, type))
BOOST_DESCRIBE_STRUCT(CardSkill::CardSkillInfo, (), (card_skill_cd, skill_parameter_info))
BOOST_DESCRIBE_STRUCT(CardSkill, (), (card_skill_list))
BOOST_DESCRIBE_STRUCT(CardList::UserCard, (),
                      (card_cd, count, opened_at, read_flg, synthesis_count, experience_point, parameter,
                       unlock_voice_flg, change_illust_flg, level_bonus_flg))
BOOST_DESCRIBE_STRUCT(CardList, (), (cards))
BOOST_DESCRIBE_STRUCT(CardStatus, (), (card_cd, level, parameter, unlock_voice_flg, received_level_list))
BOOST_DESCRIBE_STRUCT(CardUpgrade, (), (card_cd, unlock_level_list, level, parameter))
BOOST_DESCRIBE_STRUCT(CardSynthesisbonusReceive, (), (status_code))

}

RECORD_READER(App::Common::Api::CardMst);
RECORD_READER(App::Common::Api::CardSkill);
RECORD_READER(App::Common::Api::CardList);
RECORD_READER(App::Common::Api::CardStatus);
RECORD_READER(App::Common::Api::CardUpgrade);
RECORD_READER(App::Common::Api::CardSynthesisbonusReceive);
// The field lists of SynthesisCard and ConvertGoldCard come from CardFields.h and are not repeated
// above.
RECORD_READER(App::Common::Api::SynthesisCard);
RECORD_READER(App::Common::Api::ConvertGoldCard);
