/*
 * Builds the lookup tables of the avatar screens: the tab and the filter categories by avatar
 * type, and the name key by category. Each table is a function's local static, built at the first
 * call and constant from then on, so the returned references can be kept.
 */
#include "App/Common/Avatar/AvatarConst.h"

#include <fmt/format.h>

namespace App::Common::Avatar::AvatarConst
{

namespace
{

// Includes both ends. It steps through the underlying numbers, so the enumerators between them
// must follow one another without gaps; a `first` above `last` gives an empty list.
std::vector<Category> Range(Category first, Category last)
{
    std::vector<Category> categories;
    for (int value = static_cast<int>(first); value <= static_cast<int>(last); ++value)
        categories.push_back(static_cast<Category>(value));
    return categories;
}

}

const std::map<std::string, int>& AvatarTypeTabNumber()
{
    static const std::map<std::string, int> table{{"mav", 0}, {"pav", 1}, {"rav", 2}};
    return table;
}

const std::map<std::string, std::vector<Category>>& ClosetFilterCategory()
{
    static const std::map<std::string, std::vector<Category>> table = [] {
        auto room = Range(Category::rav_01, Category::rav_06);
        // Added by itself, so nothing here depends on `rav_07` being the number after `rav_06`.
        room.push_back(Category::rav_07);
        // `mav_01` and `pav_01` are not offered, though both have a name key below.
        return std::map<std::string, std::vector<Category>>{{"mav", Range(Category::mav_02, Category::mav_10)},
                                                            {"pav", Range(Category::pav_02, Category::pav_09)},
                                                            {"rav", room}};
    }();
    return table;
}

const std::map<Category, std::string>& CategoryCsvKeyTable()
{
    static const std::map<Category, std::string> table = [] {
        std::map<Category, std::string> keys{{Category::None, ""}};
        const auto add = [&](Category first, Category last, const char* format) {
            // `substr(4)` cuts off the type prefix: the name "rav_01" leaves "01", which makes
            // "AVATAR_ROOM_AVATAR_CATEGORY_RAV_01". The format is a run-time argument, hence
            // `fmt::runtime`.
            for (const Category category : Range(first, last))
                keys[category] = fmt::format(fmt::runtime(format), Api::AvatarMst::CategoryName(category).substr(4));
        };
        add(Category::rav_01, Category::rav_06, "AVATAR_ROOM_AVATAR_CATEGORY_RAV_{}");
        add(Category::rav_07, Category::rav_07, "AVATAR_ROOM_AVATAR_CATEGORY_RAV_{}");
        add(Category::mav_01, Category::mav_10, "AVATAR_MY_AVATAR_CATEGORY_MAV_{}");
        add(Category::pav_01, Category::pav_09, "AVATAR_PARTNER_AVATAR_CATEGORY_PAV_{}");
        return keys;
    }();
    return table;
}

std::string GetCategoryCsvKey(Category category)
{
    // A category outside the table gives an empty string, and so does `None`, so the result does
    // not tell the two apart.
    const auto found = CategoryCsvKeyTable().find(category);
    return found == CategoryCsvKeyTable().end() ? std::string() : found->second;
}

}
