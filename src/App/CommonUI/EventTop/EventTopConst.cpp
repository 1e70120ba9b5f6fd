/*
 * Turns a server category code into a Category and a Category into the key of its heading.
 */
#include "App/CommonUI/EventTop/EventTopConst.h"

#include "Engine/Data/Strings.h"

#include <boost/describe/enum_from_string.hpp>

#include <array>

namespace App::CommonUI::EventTop::EventTopConst
{

Category GetCategory(std::string_view code)
{
    Category category = Category::None;
    // An unmatched code leaves `category` untouched, which is why it starts as None. Lowering the
    // case lets "GACHA" match `gacha`.
    boost::describe::enum_from_string(Strings::ToLower(code).c_str(), category);
    return category;
}

std::string_view GetCategoryCsvKey(Category category)
{
    // Indexed by the enumerator's position, so the order must follow Category: scenario_event is 3
    // and takes the fourth entry. A new category needs its key at the same place; `at` throws for
    // a value past the end.
    static constexpr std::array keys{
        "",
        "EVENT_TOP_CATEGORY_CHARA_RELEASE",
        "EVENT_TOP_CATEGORY_IMPORTANT",
        "EVENT_TOP_CATEGORY_SCENARIO_EVENT",
        "EVENT_TOP_CATEGORY_COLLECT_EVENT",
        "EVENT_TOP_CATEGORY_PARTY_EVENT",
        "EVENT_TOP_CATEGORY_GACHA",
        "EVENT_TOP_CATEGORY_SCENARIO_SALE",
        "EVENT_TOP_CATEGORY_COMBINEDSALE",
        "EVENT_TOP_CATEGORY_ARCHIVE_EVENT",
        "EVENT_TOP_CATEGORY_EVENT_RANKING",
        "EVENT_TOP_CATEGORY_COLLECT_RANKING",
        "EVENT_TOP_CATEGORY_PARTY_RANKING",
        "EVENT_TOP_CATEGORY_LOGINSTAMP",
        "EVENT_TOP_CATEGORY_TAVRELL",
        "EVENT_TOP_CATEGORY_OTHER",
        "EVENT_TOP_CATEGORY_ROOKIE_EVENT",
        "EVENT_TOP_CATEGORY_COLLABORATION",
    };
    return keys.at(static_cast<std::size_t>(category));
}

}
