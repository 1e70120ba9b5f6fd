/*
 * Answers lookups over the character master data and the per-character status records, and
 * describes their fields for the record readers. Master lookups go by code, by the level range
 * that holds a level, or by start time; a lookup without a `now` argument ignores started_at.
 * Returned pointers lead into the record's own vectors, so they last only while the record lives
 * and those vectors stay unchanged, whereas CharaListInStartTime hands back copies.
 */
#include "App/Common/Api/Response/Commu.h"

#include "App/Common/Api/Response/Lookup.h"
#include "Engine/Data/RecordFields.h"

namespace App::Common::Api
{
namespace
{

// Shared by the lists whose records have lower_level and upper_level: limit breaks, voice
// patterns, portraits and mental messages. It yields a single element, so where two ranges hold
// the same level the caller sees just one of them.
template <class T>
const T* AtLevel(const std::vector<T>& ranges, int level)
{
    return FindIf(ranges, [&](const T& range) { return Between(level, range.lower_level, range.upper_level); });
}

}

const CommuMst::LimitBreak* CommuMst::Chara::GetLimitbreakByLimitbreakCd(std::string_view commuCharaLimitBreakCd) const
{
    return FindBy(limit_break_list, &LimitBreak::commu_chara_limit_break_cd, commuCharaLimitBreakCd);
}

const CommuMst::Bonus* CommuMst::Chara::GetBonusByBonusCd(std::string_view bonusItemCd) const
{
    return FindBy(bonus_list, &Bonus::bonus_item_cd, bonusItemCd);
}

const CommuMst::VoicePattern* CommuMst::Chara::GetVoiceByLevel(int level) const
{
    return AtLevel(voice_pattern_list, level);
}

const CommuMst::Portrait* CommuMst::Chara::GetPortraitByLevel(int level) const
{
    return AtLevel(portrait_list, level);
}

// Matches the limit break whose range starts one above `level`, so the price shows only at the
// last level before it. With a single started limit break of 21 to 30, level 20 gets its list,
// while 19 and 21 get null. A non-null result can still be an empty list.
const std::vector<CommuMst::RequiredItem>* CommuMst::Chara::GetRequiredItemListByLevel(int level,
                                                                                       std::int64_t now) const
{
    const LimitBreak* next = FindIf(limit_break_list, [&](const LimitBreak& limitBreak) {
        return limitBreak.lower_level == level + 1 && limitBreak.started_at <= now;
    });
    return next ? &next->required_item_list : nullptr;
}

// Asks whether the level lies in the range of a started limit break, not whether the next one can
// be bought. With a range of 21 to 30, level 20 gives false, and 25 gives true once started_at has
// come.
bool CommuMst::Chara::IsLimitbreakByLevel(int level, std::int64_t now) const
{
    const LimitBreak* limitBreak = AtLevel(limit_break_list, level);
    return limitBreak && limitBreak->started_at <= now;
}

const CommuMst::Chara* CommuMst::GetCharaByCharaCd(std::string_view charaCd) const
{
    return FindBy(chara_list, &Chara::chara_cd, charaCd);
}

std::vector<CommuMst::Chara> CommuMst::CharaListInStartTime(std::int64_t now) const
{
    return Filter(chara_list, [&](const Chara& chara) { return chara.started_at <= now; });
}

const CommuMst::CharaMental* CommuMst::GetMentalByLevel(int level) const
{
    return AtLevel(chara_mental_list, level);
}

// Null stands both for an unknown pattern and for a level without a row; the caller can't tell the
// two apart.
const CommuMst::Level* CommuMst::GetRequiredCommuPoint(std::string_view levelPatternCd, int level) const
{
    const LevelPattern* pattern = FindBy(level_pattern_list, &LevelPattern::level_pattern_cd, levelPatternCd);
    return pattern ? FindBy(pattern->level_list, &Level::level, level) : nullptr;
}

int CommuMst::GetLevelByCommuPoint(std::string_view levelPatternCd, int commuPoint) const
{
    const LevelPattern* pattern = FindBy(level_pattern_list, &LevelPattern::level_pattern_cd, levelPatternCd);
    const Level* reached =
        pattern ? FindReached(pattern->level_list, &Level::required_commu_point, commuPoint) : nullptr;
    // An unknown pattern, or points that reach no row, count as level 1.
    return reached ? reached->level : 1;
}

// The limit break sets the cap only when its code is known and it has started. With a default of
// 20 and an upper_level of 30, the answer is 30 from started_at on and 20 before. The character's
// own started_at isn't checked.
int CommuMst::GetMaxLevel(std::string_view charaCd, std::string_view limitBreakCd, std::int64_t now) const
{
    const Chara* chara = GetCharaByCharaCd(charaCd);
    if (!chara)
        return 0;
    // An empty code means no limit break; skipping the lookup keeps it from matching an entry
    // whose code is blank.
    const LimitBreak* limitBreak = limitBreakCd.empty() ? nullptr : chara->GetLimitbreakByLimitbreakCd(limitBreakCd);
    return limitBreak && limitBreak->started_at <= now ? limitBreak->upper_level : chara->default_max_level;
}

const CommuCharaList::CommuChara* CommuCharaList::GetCommuCharaByCharaCd(std::string_view charaCd) const
{
    return FindBy(chara_list, &CommuChara::chara_cd, charaCd);
}

const CommuCharaStatus::Bonus* CommuCharaStatus::GetBonusByBonusCd(std::string_view commuCharaBonusCd) const
{
    return FindBy(bonus_list, &Bonus::commu_chara_bonus_cd, commuCharaBonusCd);
}

// Boost.Describe reports members under the names given here, and a member left out isn't described
// at all, so a new or renamed field has to be carried over to its list.
BOOST_DESCRIBE_STRUCT(CommuMst::Level, (), (level, required_commu_point))
BOOST_DESCRIBE_STRUCT(CommuMst::LevelPattern, (), (level_pattern_cd, level_list))
BOOST_DESCRIBE_STRUCT(CommuMst::CharaMental, (), (lower_level, upper_level, message))
BOOST_DESCRIBE_STRUCT(CommuMst::RequiredItem, (), (item_cd, count))
BOOST_DESCRIBE_STRUCT(CommuMst::LimitBreak, (),
                      (commu_chara_limit_break_cd, lower_level, upper_level, started_at, required_item_list))
BOOST_DESCRIBE_STRUCT(CommuMst::VoicePattern::Voice, (), (voice_cd))
BOOST_DESCRIBE_STRUCT(CommuMst::VoicePattern, (), (lower_level, upper_level, voice_list))
BOOST_DESCRIBE_STRUCT(CommuMst::Portrait, (), (chara_image_cd, bg_cd, lower_level, upper_level))
BOOST_DESCRIBE_STRUCT(CommuMst::Bonus, (),
                      (bonus_item_cd, level, title_text, present_item_cd, letter_cd, still_cd, special_story_cd,
                       title_cd))
BOOST_DESCRIBE_STRUCT(CommuMst::Chara, (),
                      (chara_cd, level_pattern_cd, limit_break_list, voice_pattern_list, portrait_list, bonus_list,
                       default_max_level, started_at))
BOOST_DESCRIBE_STRUCT(CommuMst, (), (level_pattern_list, chara_mental_list, chara_list))
BOOST_DESCRIBE_STRUCT(CommuCharaList::CommuChara, (), (chara_cd, level, level_up_disp_flg))
BOOST_DESCRIBE_STRUCT(CommuCharaList, (), (chara_list))
BOOST_DESCRIBE_STRUCT(CommuCharaStatus::Bonus, (), (commu_level, commu_chara_bonus_cd, receive_flg))
BOOST_DESCRIBE_STRUCT(CommuCharaStatus, (),
                      (chara_cd, commu_chara_limit_break_cd, total_commu_point, commu_level, level_up_disp_flg,
                       story_ticket_cd, bonus_list))
BOOST_DESCRIBE_STRUCT(CommuCharaLimitbreak, (), (story_ticket_cd))
BOOST_DESCRIBE_STRUCT(CommuBonusTitleList, (), (title_list))

}

RECORD_READER(App::Common::Api::CommuMst);
RECORD_READER(App::Common::Api::CommuCharaList);
RECORD_READER(App::Common::Api::CommuCharaStatus);
RECORD_READER(App::Common::Api::CommuCharaLimitbreak);
RECORD_READER(App::Common::Api::CommuBonusTitleList);
