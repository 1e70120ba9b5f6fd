#include "App/CommonUI/EventTop/EventTopConst.h"

#include <gtest/gtest.h>

using namespace App::CommonUI::EventTop;

TEST(EventTopConst, ACategoryIsNamedInAnyCaseAndAnUnknownOneHasNoLabel)
{
    const struct
    {
        const char* code;
        const char* key;
    } cases[] = {
        {"gacha", "EVENT_TOP_CATEGORY_GACHA"},
        {"GACHA", "EVENT_TOP_CATEGORY_GACHA"},
        {"Rookie_Event", "EVENT_TOP_CATEGORY_ROOKIE_EVENT"},
        {"collaboration", "EVENT_TOP_CATEGORY_COLLABORATION"},
        {"campaign", ""},
        {"", ""},
    };
    for (const auto& [code, key] : cases)
        EXPECT_EQ(EventTopConst::GetCategoryCsvKey(EventTopConst::GetCategory(code)), key) << code;
}
