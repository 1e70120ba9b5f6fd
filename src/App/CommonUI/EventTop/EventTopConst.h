#pragma once

#include <boost/describe/enum.hpp>

#include <string_view>

namespace App::CommonUI::EventTop
{

// The server's category codes are these names.
BOOST_DEFINE_ENUM_CLASS(Category, None, chara_release, important, scenario_event, collect_event, party_event, gacha,
                        scenario_sale, combinedsale, archive_event, event_ranking, collect_ranking, party_ranking,
                        loginstamp, tavrell, other, rookie_event, collaboration)

namespace EventTopConst
{

/// Whatever its case; `None` for a code that names no category.
Category GetCategory(std::string_view code);
/// Empty for `None`.
std::string_view GetCategoryCsvKey(Category category);

}

}
