/*
 * Picks the loading tips for a given time and lists the record's fields for its reader.
 */
#include "App/Common/Api/Response/LoadingTips.h"

#include "App/Common/Api/Response/Lookup.h"
#include "Engine/Data/RecordFields.h"

namespace App::Common::Api
{

const LoadingTipsMst::LoadingTips* LoadingTipsMst::GetLoadingTips(std::int64_t now) const
{
    // Among entries whose period includes now, the lowest order_no wins; on a tie the earlier in
    // the list. None gives null.
    return FindLeast(loading_tips_list, &LoadingTips::order_no,
                     [&](const LoadingTips& tips) { return InWindow(now, tips.started_at, tips.ended_at); });
}

BOOST_DESCRIBE_STRUCT(LoadingTipsMst::LoadingTips::TipsDetail, (), (image_cd, text))
BOOST_DESCRIBE_STRUCT(LoadingTipsMst::LoadingTips, (), (order_no, started_at, ended_at, tips_detail_list))
BOOST_DESCRIBE_STRUCT(LoadingTipsMst, (), (loading_tips_list))

}

RECORD_READER(App::Common::Api::LoadingTipsMst);
