/*
 * Picks the phrase to share for a situation at a given time and describes the phrase records for
 * reading. Both lookups filter sns_mst_list by text and time window, then settle between several
 * matches by order_no.
 */
#include "App/Common/Api/Response/Sns.h"

#include "App/Common/Api/Response/Lookup.h"
#include "Engine/Data/RecordFields.h"

namespace App::Common::Api
{

// The least order_no wins: of two running matches with 5 and 2, the one with 2 is taken. event_cd
// is not tested, so a phrase tied to an event can be chosen too.
const SnsMst::SnsInfo* SnsMst::GetBySituationAndTimestamp(std::string_view situation, std::int64_t now) const
{
    return FindLeast(sns_mst_list, &SnsInfo::order_no, [&](const SnsInfo& info) {
        return info.situation == situation && InWindow(now, info.start, info.end);
    });
}

const SnsMst::SnsInfo* SnsMst::GetByEventCodeAndSituationAndTimestamp(std::string_view eventCd,
                                                                      std::string_view situation,
                                                                      std::int64_t now) const
{
    return FindLeast(sns_mst_list, &SnsInfo::order_no, [&](const SnsInfo& info) {
        return info.event_cd == eventCd && info.situation == situation && InWindow(now, info.start, info.end);
    });
}

BOOST_DESCRIBE_STRUCT(SnsMst::SnsInfo, (), (sns_phrase_cd, platform, event_cd, situation, phrase, start, end, order_no))
BOOST_DESCRIBE_STRUCT(SnsMst, (), (sns_mst_list))

}

RECORD_READER(App::Common::Api::SnsMst);
