/*
 * Looks up presents and rewards by code or id, decides whether the reward page may be offered, and
 * names the fields of these records for their readers. Presents and rewards each have a list of
 * open entries and a history, searched in the same way. The lookups return pointers into the
 * record they search, so the record must outlive them.
 */
#include "App/Common/Api/Response/Present.h"

#include "App/Common/Api/Response/CardFields.h"
#include "App/Common/Api/Response/Lookup.h"
#include "Engine/Data/RecordFields.h"

namespace App::Common::Api
{

const PresentMst::Present* PresentMst::GetByPresentItemCd(std::string_view presentCd) const
{
    // The one lookup here that goes through FindOrLog; the {} in the message is the place for the
    // code.
    return FindOrLog(present_mst_list, &Present::present_cd, presentCd, "PresentCd:{}に対応したMstデータがありません");
}

const PresentList::Present* PresentList::GetByPresentItemCd(std::string_view presentItemCd) const
{
    // Matches the item code, not user_present_id, so entries that share an item code can't be told
    // apart here.
    return FindBy(present_list, &Present::present_item_cd, presentItemCd);
}

const PresentHistory::Present* PresentHistory::GetByPresentItemCd(std::string_view presentItemCd) const
{
    return FindBy(present_history_list, &Present::present_item_cd, presentItemCd);
}

const RewardList::Reward* RewardList::GetByRewardId(std::int64_t userRewardId) const
{
    // Searches by the user's reward id, so two grants of the same item with different ids stay
    // distinct.
    return FindBy(reward_list, &Reward::user_reward_id, userRewardId);
}

const RewardHistory::Reward* RewardHistory::GetByRewardId(std::int64_t userRewardId) const
{
    return FindBy(reward_history_list, &Reward::user_reward_id, userRewardId);
}

bool RewardInfo::IsEnable(std::int64_t now) const
{
    // Needs both a code and a page address. A bound of 0 means open on that side, and both bounds
    // are included: with started_at 100 and ended_at 0, time 100 and any later time pass, while 99
    // fails.
    return !reward_cd.empty() && !webview_url.empty() && (started_at == 0 || started_at <= now) &&
           (ended_at == 0 || now <= ended_at);
}

// RewardHistory::Reward names RewardList::Reward as its base and adds only received_at, so a field
// added to the open reward's description is part of the history's too.
BOOST_DESCRIBE_STRUCT(PresentMst::Present, (),
                      (present_cd, item_cd, card_cd, avatar_item_cd, item_count, description, type, start, end))
BOOST_DESCRIBE_STRUCT(PresentMst, (), (present_mst_list))
BOOST_DESCRIBE_STRUCT(PresentList::Present, (), (present_item_cd, user_present_id, add_present_time, accept_limit))
BOOST_DESCRIBE_STRUCT(PresentList, (), (present_list))
BOOST_DESCRIBE_STRUCT(PresentHistory::Present, (),
                      (present_item_cd, user_present_id, add_present_time, get_present_time))
BOOST_DESCRIBE_STRUCT(PresentHistory, (), (present_history_list))
BOOST_DESCRIBE_STRUCT(PresentReceive::PresentReceiveCount, (), (item, point, gold, card, rav, mav, pav, closet))
BOOST_DESCRIBE_STRUCT(PresentReceive, (),
                      (status, error_cds, receive_count, synthesis_card_list, convert_gold_card_list))
BOOST_DESCRIBE_STRUCT(PresentDelete, (), (before_gold, after_gold))
BOOST_DESCRIBE_STRUCT(RewardList::Reward, (), (item_cd, item_count, user_reward_id, granted_at))
BOOST_DESCRIBE_STRUCT(RewardList, (), (reward_list))
BOOST_DESCRIBE_STRUCT(RewardHistory::Reward, (RewardList::Reward), (received_at))
BOOST_DESCRIBE_STRUCT(RewardHistory, (), (reward_history_list))
BOOST_DESCRIBE_STRUCT(RewardReceive::Reward, (), (user_reward_id))
BOOST_DESCRIBE_STRUCT(RewardReceive, (), (receive_result))
BOOST_DESCRIBE_STRUCT(RewardInfo, (), (reward_cd, started_at, ended_at, webview_url))

}

// The history records need readers of their own, even where their entries build on those of the
// open lists.
RECORD_READER(App::Common::Api::PresentMst);
RECORD_READER(App::Common::Api::PresentList);
RECORD_READER(App::Common::Api::PresentHistory);
RECORD_READER(App::Common::Api::PresentReceive);
RECORD_READER(App::Common::Api::PresentDelete);
RECORD_READER(App::Common::Api::RewardList);
RECORD_READER(App::Common::Api::RewardHistory);
RECORD_READER(App::Common::Api::RewardReceive);
RECORD_READER(App::Common::Api::RewardInfo);
