/*
 * Searches the advert tables for the tips in force, the offer of a given type or anything savable,
 * and describes the records so that they can be read. The two lookups return pointers into the
 * object's own list, so a result is good only while that list lives and is not changed.
 */
#include "App/Common/Api/Response/AdNetwork.h"

#include "App/Common/Api/Response/Lookup.h"
#include "Engine/Data/RecordFields.h"

namespace App::Common::Api
{

const AdNetworkTipsMst::AdNetworkTips* AdNetworkTipsMst::GetAdTips(std::int64_t now) const
{
    // `now` is passed in, so the caller's clock decides which tips apply; it must count in the
    // same unit as started_at and ended_at.
    return FindIf(adnetwork_tips_list,
                  [&](const AdNetworkTips& tips) { return InWindow(now, tips.started_at, tips.ended_at); });
}

const AdNetworkList::AdNetwork* AdNetworkList::GetAdNetworkByType(std::string_view type) const
{
    return FindBy(adnetwork_list, &AdNetwork::type, type);
}

bool AdNetworkList::IsSavableFlg() const
{
    // Both tests are needed: an offer with savable_flg 1 and savable_count 0 does not count, nor
    // does one with a count of 3 and the flag at 0. One offer that passes both is enough.
    return AnyOf(adnetwork_list, [](const AdNetwork& offer) { return offer.SavableFlg() && offer.savable_count >= 1; });
}

BOOST_DESCRIBE_STRUCT(AdNetworkAppLovinMst::AdNetwork, (), (type, debug_adunit_id, release_adunit_id))
BOOST_DESCRIBE_STRUCT(AdNetworkAppLovinMst, (), (adnetwork_applovin_mst_list))
BOOST_DESCRIBE_STRUCT(AdNetworkTipsMst::AdNetworkTips::AdNetworkTipsDetail, (), (image_cd, text))
BOOST_DESCRIBE_STRUCT(AdNetworkTipsMst::AdNetworkTips, (), (started_at, ended_at, tips_detail_list))
BOOST_DESCRIBE_STRUCT(AdNetworkTipsMst, (), (adnetwork_tips_list))
BOOST_DESCRIBE_STRUCT(AdNetworkGet, (),
                      (adnetwork_cd, add_tickets, add_stamina_p, add_party_stamina_p, present_item_cd, add_speedup,
                       limit_count, used_count))
BOOST_DESCRIBE_STRUCT(AdNetworkList::AdNetwork, (),
                      (type, adnetwork_cd, add_tickets, add_stamina_p, add_party_stamina_p, present_item_cd,
                       savable_count, savable_flg))
BOOST_DESCRIBE_STRUCT(AdNetworkList, (), (adnetwork_list))
BOOST_DESCRIBE_STRUCT(AdNetworkSave, (),
                      (add_tickets, remain_tickets, add_stamina_p, stamina_p, add_party_stamina_p, party_stamina_p,
                       present_item_cd, add_speedup))
BOOST_DESCRIBE_STRUCT(AnalyticsLog::Analytics, (), (event_name, adjust_token))
BOOST_DESCRIBE_STRUCT(AnalyticsLog, (), (analytics_log_list))

}

RECORD_READER(App::Common::Api::AdNetworkAppLovinMst);
RECORD_READER(App::Common::Api::AdNetworkTipsMst);
RECORD_READER(App::Common::Api::AdNetworkGet);
RECORD_READER(App::Common::Api::AdNetworkList);
RECORD_READER(App::Common::Api::AdNetworkSave);
RECORD_READER(App::Common::Api::AnalyticsLog);
