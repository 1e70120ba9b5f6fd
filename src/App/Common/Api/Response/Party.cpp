/*
 * Answers questions about party events: which are running, which level a number of points gives,
 * which bonus comes next and which voices fit a level. The master data is a tree of events with
 * their fevers, levels and bonuses, and the queries search it afresh at each call without keeping
 * a cache. Single results are pointers into the tree, while lists are returned as copies. The
 * second half names the fields of the party records for their readers.
 */
#include "App/Common/Api/Response/Party.h"

#include "App/Common/Api/Response/DeckFields.h"
#include "App/Common/Api/Response/EventRewardFields.h"
#include "App/Common/Api/Response/Lookup.h"
#include "App/Common/Api/Response/MinigameFields.h"
#include "Engine/Data/RecordFields.h"

namespace App::Common::Api
{

std::vector<PartyMst::PartyEvent::MypageCharaData::Voice> PartyMst::PartyEvent::MypageCharaData::GetVoiceListCdByLevel(
    int level) const
{
    return Filter(voice_list, [&](const Voice& voice) {
        // The second test is needed because a level such as 5 lies outside a range of 0 to 0. At
        // level 5, voices with the ranges 1 to 10 and 0 to 0 are kept, and one with 11 to 20 is
        // dropped.
        return Between(level, voice.from, voice.to) || (voice.from == 0 && voice.to == 0);
    });
}

PartyMst::PartyEvent::Fever::FeverType PartyMst::PartyEvent::Fever::Type() const
{
    using enum FeverType;
    // The record keeps the kind as text, and it's translated at each call. None is passed as the
    // value to fall back on.
    return ValueOf(fever_type, {{"all", All}, {"level", Level}, {"item", Item}, {"join", Join}}, None);
}

const PartyMst::PartyEvent::BonusList::Bonus* PartyMst::PartyEvent::BonusList::GetBonusByBonsuCd(
    std::string_view partyBonusCd) const
{
    return FindBy(bonus, &Bonus::party_bonus_cd, partyBonusCd);
}

std::vector<PartyMst::PartyEvent::BonusList::Bonus> PartyMst::PartyEvent::BonusList::FindBonusesByBonusCodes(
    const std::vector<std::string>& partyBonusCds) const
{
    std::vector<Bonus> bonuses;
    // Walks the codes, not the bonuses, which is what keeps the order of the input. A code given
    // twice yields its bonus twice, and an empty list yields an empty result.
    for (const std::string& code : partyBonusCds)
        if (const Bonus* found = GetBonusByBonsuCd(code))
            bonuses.push_back(*found);
    return bonuses;
}

const PartyMst::PartyEvent::BonusList::Bonus* PartyMst::PartyEvent::BonusList::GetBonusByBonsuType(
    std::string_view bonusType) const
{
    // Compares with the short codes in Bonus::Type, such as "plb".
    return FindBy(bonus, &Bonus::bonus_type, bonusType);
}

std::vector<PartyMst::PartyEvent::BonusList::Bonus> PartyMst::PartyEvent::BonusList::FindAllBonusItems(
    std::string_view code) const
{
    // Keeps every row with the code, where GetBonusByBonsuCd yields a single one.
    return Filter(bonus, [&](const Bonus& row) { return row.party_bonus_cd == code; });
}

const PartyMst::PartyEvent::BonusList::Bonus* PartyMst::PartyEvent::BonusList::GetPartyPointBonus() const
{
    return GetBonusByBonsuType(Bonus::Type::PartyPointBonus);
}

const PartyMst::PartyEvent::BonusList::Bonus* PartyMst::PartyEvent::BonusList::GetNextPartyLevelBonusByLevel(
    int level) const
{
    // Takes the lowest level above the given one, so the rows needn't be sorted. With level
    // bonuses at 5, 10 and 20, level 5 gives the one at 10, because the comparison is strict, and
    // level 20 leaves no candidate.
    return FindLeast(bonus, &Bonus::party_level, [&](const Bonus& row) {
        return row.bonus_type == Bonus::Type::PartyLevelBonus && row.party_level > level;
    });
}

bool PartyMst::PartyEvent::IsActive(std::int64_t now) const
{
    // The time must be in the same unit as the event's started_at and ended_at.
    return Between(now, started_at, ended_at);
}

bool PartyMst::PartyEvent::IsRankingActive(std::int64_t now) const
{
    return Between(now, started_at, ranking_ended_at);
}

const PartyMst::PartyEvent::Level* PartyMst::PartyEvent::GetRequiredPoint(int partyLevel) const
{
    return FindBy(level_list, &Level::party_level, partyLevel);
}

int PartyMst::PartyEvent::GetLevelByPartyPoint(int partyPoint) const
{
    const Level* reached = FindReached(level_list, &Level::required_party_point, partyPoint);
    // Falls back to level 1 when no row is reached, which includes an empty level list.
    return reached ? reached->party_level : 1;
}

int PartyMst::PartyEvent::GetMaxLevel() const
{
    // The check for an empty list must come first, since std::ranges::max requires at least one
    // element. Levels 1, 3 and 2 give 3, so the order of the rows doesn't matter.
    return level_list.empty() ? 1 : std::ranges::max(level_list, {}, &Level::party_level).party_level;
}

void PartyMst::PartyEvent::OnAfterDeserialize()
{
    // A fever's own fields don't name its event, so the code is copied down here. Both event_cd
    // and fever_list must be filled by then; running it again just writes the same values.
    for (Fever& fever : fever_list)
        fever.eventCd = event_cd;
}

const PartyMst::PartyEvent* PartyMst::GetPartyEventByEventCd(std::string_view eventCd) const
{
    return FindBy(party_mst_list, &PartyEvent::event_cd, eventCd);
}

std::vector<PartyMst::PartyEvent> PartyMst::ActiveEventList(std::int64_t now) const
{
    // Returns whole events by value, with their fevers, levels and bonuses, so a caller that needs
    // one event is served more cheaply by GetPartyEventByEventCd.
    return Filter(party_mst_list, [&](const PartyEvent& event) { return event.IsActive(now); });
}

std::vector<PartyMst::PartyEvent> PartyMst::GetActiveEventRankingList(std::int64_t now) const
{
    return Filter(party_mst_list, [&](const PartyEvent& event) { return event.IsRankingActive(now); });
}

const PartyBonusEarlylist::EarlyBonus* PartyBonusEarlylist::FindByBonusCode(std::string_view partyBonusCd) const
{
    return FindBy(early_bonus_list, &EarlyBonus::party_bonus_cd, partyBonusCd);
}

const PartyBonusEarlylist::EarlyBonus* PartyBonusEarlylist::GetNotGetEaryBonus() const
{
    // Both conditions must hold: a bonus with get_flg 0 and limit_time 30 qualifies, while one
    // already received or with limit_time 0 is passed over.
    return FindIf(early_bonus_list, [](const EarlyBonus& bonus) { return !bonus.GetFlg() && bonus.limit_time > 0; });
}

// Types that inherit name their base in the second argument, so that the inherited fields are part
// of the description; PartyDeckRental adds none of its own. Fever::eventCd is missing from its
// list because OnAfterDeserialize fills it.
BOOST_DESCRIBE_STRUCT(PartyMst::PartyEvent::MypageCharaData::Voice, (), (voice_cd, voice_sheet, from, to))
BOOST_DESCRIBE_STRUCT(PartyMst::PartyEvent::MypageCharaData, (), (chara_image_cd, bg_cd, voice_list))
BOOST_DESCRIBE_STRUCT(PartyMst::PartyEvent::Fever, (),
                      (fever_cd, fever_type, required_party_level, coefficient_party_point, fever_text,
                       fever_started_at, fever_ended_at, fever_time))
BOOST_DESCRIBE_STRUCT(PartyMst::PartyEvent::Level, (), (party_level, required_party_point))
BOOST_DESCRIBE_STRUCT(PartyMst::PartyEvent::BonusList::Bonus, (EventRewardLists),
                      (party_bonus_cd, bonus_type, party_level, party_point, img_disp_flg, title, description))
BOOST_DESCRIBE_STRUCT(PartyMst::PartyEvent::BonusList::RankingBonus, (EventRewardLists),
                      (from, to, collect_vote_chara_cd))
BOOST_DESCRIBE_STRUCT(PartyMst::PartyEvent::BonusList, (), (bonus, ranking_bonus))
BOOST_DESCRIBE_STRUCT(PartyMst::PartyEvent, (),
                      (mypage_chara, event_cd, title, chara_cd, started_at, ended_at, ranking_started_at,
                       ranking_ended_at, combinedsale_cd, exchange_cd, prologue_ticket_cd, fever_list, level_list,
                       bonus_list))
BOOST_DESCRIBE_STRUCT(PartyMst, (), (party_mst_list))
BOOST_DESCRIBE_STRUCT(PartyUserStatus, (),
                      (joined_flg, joined_time, party_stamina_point, total_party_point, party_level, fever_cd,
                       fever_time, fever_end_time, ranking_tally_flg, ranking, rankin_flg))
BOOST_DESCRIBE_STRUCT(PartyBonusEarlylist::EarlyBonus, (), (party_bonus_cd, get_flg, limit_time))
BOOST_DESCRIBE_STRUCT(PartyBonusEarlylist, (), (early_bonus_list))
BOOST_DESCRIBE_STRUCT(PartyBonusReceive, (), (party_bonus_cds))
BOOST_DESCRIBE_STRUCT(PartyUserMypage, (), (party_bonus_cds))
BOOST_DESCRIBE_STRUCT(PartyMinigameExec::Fever, (), (is_active_fever_flg, coefficient_party_point))
BOOST_DESCRIBE_STRUCT(PartyMinigameExec, (MinigameExec),
                      (add_party_point, after_party_point, after_party_stamina_point, fever_info,
                       add_fever_party_point))
BOOST_DESCRIBE_STRUCT(PartyDeckRental, (DeckRental), ())

}

// Just the outer records get a reader; the types nested in them are only described above.
RECORD_READER(App::Common::Api::PartyMst);
RECORD_READER(App::Common::Api::PartyUserStatus);
RECORD_READER(App::Common::Api::PartyBonusEarlylist);
RECORD_READER(App::Common::Api::PartyBonusReceive);
RECORD_READER(App::Common::Api::PartyUserMypage);
RECORD_READER(App::Common::Api::PartyMinigameExec);
RECORD_READER(App::Common::Api::PartyDeckRental);
