/*
 * Looks up a character's image, expression and vertical offset in a fixed table, with the default
 * character's row standing in for an unknown code.
 */
#include "App/CommonUI/CharacterView/CharaImageName.h"

#include <algorithm>

namespace App::CommonUI::CharaImageName
{

namespace
{

struct Entry
{
    std::string_view charaCd;
    struct
    {
        const char *imageName, *expression;
        float offsetY;
    } info;
};

// Rows 114 to 116 repeat rows 14 to 16, so a change to one of a pair does not reach the other.
constexpr Entry Table[]{
    {"1", {"1_1_1", "fsm", -123}},   {"2", {"2_1_2", "no", -123}},    {"3", {"3_1_2", "no", -33}},
    {"4", {"4_1_1", "fsm", -83}},    {"5", {"5_1_2", "no", -93}},     {"6", {"6_1_2", "no", -113}},
    {"7", {"7_1_2", "fsm", -153}},   {"8", {"8_1_2", "fsm", -193}},   {"9", {"9_1_1", "fsm", -113}},
    {"10", {"10_1_1", "fsm", -73}},  {"11", {"11_1_2", "no", -123}},  {"12", {"12_1_2", "fsm", -123}},
    {"13", {"13_1_1", "fsm", -123}}, {"14", {"14_1_1", "fsm", -123}}, {"15", {"15_1_2", "no", -158}},
    {"16", {"16_1_2", "no", -123}},  {"101", {"1_7_1", "sm", -123}},  {"102", {"2_7_2", "sm", -123}},
    {"103", {"3_7_1", "fsm", -33}},  {"104", {"4_7_2", "sm", -83}},   {"105", {"5_7_1", "se", -93}},
    {"106", {"6_7_1", "sm", -113}},  {"107", {"7_7_1", "sm", -153}},  {"108", {"8_7_1", "sm", -193}},
    {"109", {"9_7_2", "sm", -113}},  {"110", {"10_7_1", "sm", -73}},  {"111", {"11_7_1", "sm", -123}},
    {"112", {"12_7_1", "sm", -123}}, {"113", {"13_7_2", "sm", -123}}, {"114", {"14_1_1", "fsm", -123}},
    {"115", {"15_1_2", "no", -158}}, {"116", {"16_1_2", "no", -123}}, {"1001", {"1001_1_1", "sm", 105}},
};

}

CharaImageInfo GetInfo(std::string_view charaCd)
{
    // Codes are compared as text, so "01" does not find "1". If a code stood twice, the first row
    // would win.
    const auto entry = std::ranges::find(Table, charaCd, &Entry::charaCd);
    if (entry == std::end(Table))
        return GetInfo(DefaultCharaCode);
    return {entry->info.imageName, entry->info.expression, entry->info.offsetY};
}

}
