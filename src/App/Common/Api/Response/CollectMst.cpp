/*
 * Answers questions about collect events from their master data: which events and fevers are
 * running, and which routes, stages, patterns and voices apply. Type codes stay text in the
 * records and are turned into enums when asked for. Single lookups return pointers into the nested
 * lists, null when nothing matches, while filtered lists are copies. OnAfterDeserialize has to run
 * after the fields are filled, because it passes the event's code on to its fevers.
 */
#include "App/Common/Api/Response/CollectMst.h"

#include "App/Common/Api/Response/EventRewardFields.h"
#include "App/Common/Api/Response/Lookup.h"
#include "Engine/Data/RecordFields.h"

namespace App::Common::Api
{

CollectMst::CollectEvent::Fever::FeverType CollectMst::CollectEvent::Fever::Type() const
{
    using enum FeverType;
    // The text "both" stands for the story and the minigame together. None is the fallback for a
    // text outside the table.
    return ValueOf(type, {{"story", Story}, {"minigame", Minigame}, {"both", MinigameAndStory}, {"item", Item}}, None);
}

bool CollectMst::CollectEvent::Fever::IsActive(std::int64_t now) const
{
    return Between(now, started_at, ended_at);
}

CollectMst::CollectEvent::BonusList::BonusGroupType CollectMst::CollectEvent::BonusList::Bonus::GetBonusGroupType(
    std::string_view text)
{
    using enum BonusGroupType;
    // A bonus group that is not in this table becomes Unknown, so a new group needs a row here as
    // well as an enumerator.
    return ValueOf(text,
                   {{"early_silver", EarlySilver},
                    {"early_gold", EarlyGold},
                    {"collection", Collection},
                    {"last_ranking", LastRanking},
                    {"touch_chara_clear", TouchCharaClear},
                    {"touch_all_chara_clear", TouchAllCharaClear},
                    {"vote_chara", VoteChara},
                    {"early_chara", EarlyChara}},
                   Unknown);
}

// Several rows may carry the same code, so all matches are returned. An unknown code gives an
// empty list.
std::vector<CollectMst::CollectEvent::BonusList::CollectionBonus> CollectMst::CollectEvent::BonusList::
    FindAllCollectBonusItems(std::string_view code) const
{
    return Filter(collection_bonus, [&](const CollectionBonus& row) { return row.collect_bonus_cd == code; });
}

std::vector<CollectMst::CollectEvent::BonusList::Bonus> CollectMst::CollectEvent::BonusList::FindAllBonusItems(
    std::string_view code) const
{
    return Filter(bonus, [&](const Bonus& row) { return row.bonus_cd == code; });
}

std::string CollectMst::CollectEvent::MypageChara::Voice::SoundName() const
{
    return SoundPath(voice_sheet, voice_cd);
}

std::string CollectMst::CollectEvent::Route::Stage::TouchBase::GetSoundName(std::string_view sheet,
                                                                            std::string_view cue)
{
    // Either part may be missing for a touch, and a path built from half of the pair would name no
    // sound. The empty result tells the caller that there is nothing to play.
    return sheet.empty() || cue.empty() ? "" : SoundPath(sheet, cue);
}

std::string CollectMst::CollectEvent::Route::Stage::BgmSoundName() const
{
    // Background music comes from one fixed sheet, so a stage stores only the cue.
    return SoundPath("BUILDIN_BGM", bgm_cd);
}

const CollectMst::CollectEvent::Route::Stage::Pattern* CollectMst::CollectEvent::Route::Stage::GetPatternByRemainCount(
    int remainTouchCount) const
{
    // Turns the touches still to do into the touches done, which is what touch_count holds: with
    // 10 required and 7 remaining it looks for 3. The match is exact, so a pattern for 3 is not
    // found at 4 touches.
    return FindBy(pattern_list, &Pattern::touch_count, NumRequiredTouches() - remainTouchCount);
}

CollectMst::CollectEvent::Route::Stage::CharaBase CollectMst::CollectEvent::Route::Stage::GetCharaPatternByRemainCount(
    int remainTouchCount) const
{
    // Takes only base_no and position from the pattern; its effects, text and voice have to be
    // read from the pattern itself.
    if (const Pattern* pattern = GetPatternByRemainCount(remainTouchCount))
        return {.base_no = pattern->base_no, .position = pattern->position};
    // Between two patterns the character goes back to the stage's own base and does not keep the
    // previous pattern. With patterns at 3 and 6 touches, 4 touches give chara_base.
    return chara_base;
}

const CollectMst::CollectEvent::Route::Stage* CollectMst::CollectEvent::Route::FindStageByStageNo(int stageNo) const
{
    return FindBy(stage_list, &Stage::stage_no, stageNo);
}

bool CollectMst::CollectEvent::Route::IsLastStage(int stageNo) const
{
    // Compares with the highest stage_no and not with the final element, so the list need not be
    // sorted: for stages 1, 3, 2 the last stage is 3. The empty test must come first, because
    // max_element then returns end(), which must not be dereferenced.
    return !stage_list.empty() && std::ranges::max_element(stage_list, {}, &Stage::stage_no)->stage_no == stageNo;
}

CollectMst::CollectEvent::PlayEventType CollectMst::CollectEvent::EventType() const
{
    using enum PlayEventType;
    // None is the fallback for an event type outside the table, so code that switches on the
    // result has to handle it.
    return ValueOf(
        event_type,
        {{"normal", Normal}, {"touch", Touch}, {"election", Election}, {"vote", Vote}, {"contribute", Contribute}},
        None);
}

CollectMst::CollectEvent::RankingType CollectMst::CollectEvent::UserRankingType() const
{
    using enum RankingType;
    return ValueOf(user_ranking_type,
                   {{"normal_only", NormalOnly}, {"vote_only", VoteOnly}, {"normal_vote", NormalVote}}, None);
}

bool CollectMst::CollectEvent::IsActive(std::int64_t now) const
{
    return Between(now, started_at, ended_at);
}

// Shares its start with IsActive but runs to ranking_ended_at, so the ranking can stay on view
// after the event has closed.
bool CollectMst::CollectEvent::IsRankingActive(std::int64_t now) const
{
    return Between(now, started_at, ranking_ended_at);
}

// Uses a window of its own, independent of both the event's and the ranking's, so counting may be
// off while the ranking is still shown.
bool CollectMst::CollectEvent::IsRankingCountingActive(std::int64_t now) const
{
    return Between(now, ranking_count_started_at, ranking_count_ended_at);
}

const CollectMst::CollectEvent::Bgm* CollectMst::CollectEvent::FindBgm(std::string_view scene) const
{
    return FindBy(bgm_list, &Bgm::scene, scene);
}

const CollectMst::CollectEvent::Route* CollectMst::CollectEvent::FindRouteByRouteCode(std::string_view routeCd) const
{
    return FindBy(route_list, &Route::route_cd, routeCd);
}

const CollectMst::CollectEvent::VoteChara* CollectMst::CollectEvent::FindVoteCharaByCharaCode(
    std::string_view charaCd) const
{
    // Searches by chara_cd; collect_vote_chara_cd is a separate code and does not match here.
    return FindBy(vote_chara_list, &VoteChara::chara_cd, charaCd);
}

const CollectMst::CollectEvent::Fever* CollectMst::CollectEvent::FindActiveAnyFever(std::int64_t now) const
{
    // Item fevers are left out, so while only one of those runs the result is null. A fever whose
    // type is None still counts.
    return FindIf(fever_list,
                  [&](const Fever& fever) { return fever.Type() != Fever::FeverType::Item && fever.IsActive(now); });
}

// Shares the rule of FindActiveAnyFever, so it is false while only an item fever is running.
bool CollectMst::CollectEvent::IsAnyFever(std::int64_t now) const
{
    return FindActiveAnyFever(now) != nullptr;
}

// Tells two empty cases apart: nullopt means the character is not among the event's home page
// characters, while an empty list means that none of its voices fits the count.
std::optional<std::vector<CollectMst::CollectEvent::MypageChara::Voice>> CollectMst::CollectEvent::GetVoiceList(
    std::string_view charaCd, int collectCount) const
{
    const MypageChara* chara = FindBy(mypage_chara_list, &MypageChara::chara_cd, charaCd);
    if (!chara)
        return std::nullopt;
    return Filter(chara->voice_list, [&](const MypageChara::Voice& voice) {
        // General voices are kept whatever the count. For the others from and to bound the
        // collected amount, not a time: a voice from 10 to 20 is kept at 15 and dropped at 25.
        return voice.type == MypageChara::Voice::TypeCd::General || InWindow(collectCount, voice.from, voice.to);
    });
}

const CollectMst::CollectEvent::MypageChara* CollectMst::CollectEvent::GetRandomMypage() const
{
    // The pointer refers into mypage_chara_list, so it is valid only as long as this event is.
    // Each call picks anew, so keep the result if the same character is needed twice.
    return PickRandom(mypage_chara_list);
}

const CollectMst::CollectEvent::VoteChara* CollectMst::CollectEvent::GetRandomVoteChara() const
{
    return PickRandom(vote_chara_list);
}

// A fever does not read its event's code from the data: eventCd is missing from its field list
// below. It is copied from the parent here, which works only once event_cd and fever_list are both
// filled. Skipping this step would leave eventCd unset.
void CollectMst::CollectEvent::OnAfterDeserialize()
{
    for (Fever& fever : fever_list)
        fever.eventCd = event_cd;
}

const CollectMst::CollectEvent* CollectMst::GetCollectEventByEventCd(std::string_view eventCd) const
{
    return FindBy(collect_mst_list, &CollectEvent::event_cd, eventCd);
}

// Includes events that are over but whose ranking is still on view. For an event from 100 to 200
// with a ranking until 300, time 250 puts it in this list but not in OpenEventList.
std::vector<CollectMst::CollectEvent> CollectMst::ActiveEventList(std::int64_t now) const
{
    return Filter(collect_mst_list, [&](const CollectEvent& event) { return event.IsRankingActive(now); });
}

// Returns copies of whole events with all their nested lists. Pointers obtained from an element,
// for instance through FindBgm, are valid only while the returned vector lives.
std::vector<CollectMst::CollectEvent> CollectMst::OpenEventList(std::int64_t now) const
{
    return Filter(collect_mst_list, [&](const CollectEvent& event) { return event.IsActive(now); });
}

// Lists what is read from the data; eventCd is left out because OnAfterDeserialize sets it. Where
// a record has a base, as the bonuses and touch patterns do, the base is named in the second
// argument and its fields are not repeated.
BOOST_DESCRIBE_STRUCT(CollectMst::CollectEvent::Fever, (),
                      (type, fever_cd, fever_text, coefficient_minigame, coefficient_story, started_at, ended_at,
                       fever_type))
BOOST_DESCRIBE_STRUCT(CollectMst::CollectEvent::GetCollectItemConf, (),
                      (first_bonus, login, story, mission, end, minigame, friend_like_item, required_friend_like_count,
                       panelmission))
BOOST_DESCRIBE_STRUCT(CollectMst::CollectEvent::BonusList::CollectionBonus, (EventRewardLists),
                      (collect_bonus_cd, collect_item_count, over_flow_flg, banner_cd))
BOOST_DESCRIBE_STRUCT(CollectMst::CollectEvent::BonusList::Bonus, (EventRewardLists),
                      (bonus_cd, bonus_group_type, collect_item_count, title, order_no, description, touch_route_cd,
                       collect_vote_chara_cd, img_disp_flg))
BOOST_DESCRIBE_STRUCT(CollectMst::CollectEvent::BonusList::RankingBonus, (EventRewardLists),
                      (title, description, from, to, collect_vote_chara_cd))
BOOST_DESCRIBE_STRUCT(CollectMst::CollectEvent::BonusList, (), (collection_bonus, bonus, ranking_bonus))
BOOST_DESCRIBE_STRUCT(CollectMst::CollectEvent::MypageChara::Voice, (), (voice_sheet, voice_cd, type, from, to))
BOOST_DESCRIBE_STRUCT(CollectMst::CollectEvent::MypageChara, (), (chara_cd, chara_image_cd, voice_list))
BOOST_DESCRIBE_STRUCT(CollectMst::CollectEvent::Route::Stage::CharaBase, (), (base_no, position))
BOOST_DESCRIBE_STRUCT(CollectMst::CollectEvent::Route::Stage::TouchBase,
                      (CollectMst::CollectEvent::Route::Stage::CharaBase),
                      (effect_cd, effect_se_sheet, effect_se_cd, message_text, voice_sheet, voice_cd))
BOOST_DESCRIBE_STRUCT(CollectMst::CollectEvent::Route::Stage::Pattern,
                      (CollectMst::CollectEvent::Route::Stage::TouchBase), (touch_count))
BOOST_DESCRIBE_STRUCT(CollectMst::CollectEvent::Route::Stage::Marker, (), (x, y, rotation))
BOOST_DESCRIBE_STRUCT(CollectMst::CollectEvent::Route::Stage, (),
                      (stage_no, stage_name, bg_img_hash, bgm_cd, chara_base, bulk_touch, pattern_list, marker_list,
                       voice_sheet, voice_cd, voice_text))
BOOST_DESCRIBE_STRUCT(CollectMst::CollectEvent::Route, (),
                      (route_cd, route_name, chara_cd, chara_image_cd, bg_cd, stage_list))
BOOST_DESCRIBE_STRUCT(CollectMst::CollectEvent::SkillBonusList::Combination, (),
                      (name, chara_cd_list, combination_text, value))
BOOST_DESCRIBE_STRUCT(CollectMst::CollectEvent::SkillBonusList, (), (combination_list))
BOOST_DESCRIBE_STRUCT(CollectMst::CollectEvent::SupportBonusList, (), (from, to, value))
BOOST_DESCRIBE_STRUCT(CollectMst::CollectEvent::VoteChara, (),
                      (collect_vote_chara_cd, chara_cd, bg_cd, voice_cd, voice_sheet, message_text))
BOOST_DESCRIBE_STRUCT(CollectMst::CollectEvent, (),
                      (event_cd, title, event_type, started_at, ended_at, ranking_started_at, ranking_ended_at,
                       ranking_count_started_at, ranking_count_ended_at, item_cd, collect_item_name, unit,
                       collect_item_coefficient, max_use_count, use_unit_count, collect_item_overflow_count,
                       combinedsale_cd, exchange_cd, panelmission_cd, combinationskill_flg, election_flg, support_flg,
                       user_ranking_type, collect_prologue_ticket_cd, fever_list, get_collect_item_conf, bonus_list,
                       mypage_chara_list, route_list, bgm_list, skill_bonus_list, support_bonus_list,
                       vote_lp_midterm_report_at, vote_lp_final_report_at, vote_chara_list))
BOOST_DESCRIBE_STRUCT(CollectMst, (), (collect_mst_list))

}

// Only the outermost record is named here; the nested ones are reached through its field list.
RECORD_READER(App::Common::Api::CollectMst);
