#include "App/CommonUI/CollectEvent/CollectEventGuide.h"

#include <gtest/gtest.h>

using App::CommonUI::CollectEvent::CollectEventGuide;
using Engine::Json;
using Engine::ParseJson;

namespace
{

CollectEventGuide Read(std::string_view text)
{
    const std::optional<Json> json = ParseJson(text);
    return CollectEventGuide(json && json->is_object() ? std::optional(json->get_object()) : std::nullopt);
}

std::string Codes(const CollectEventGuide::MainInfo::GuideInfo& guide)
{
    std::string codes;
    for (const auto& page : guide.Images)
        codes += page.Id + (page.Common ? "*" : "") + (page.Text.empty() ? "" : "+") + " ";
    return codes;
}

TEST(CollectEventGuide, ReadsBothGuidesAndLeavesOutPagesItCannotPlace)
{
    const auto guide = Read(R"({"guides": {
        "change_partner": {"title": "Choose", "images": [
            {"id": "a", "common": false, "text": "first"}, {"id": "shared", "common": true},
            {"id": "no_place"}, {"id": "b", "common": "yes"}, {"id": "../up", "common": false}, 7, {"id": "c", "common": false}]},
        "touch_game": {"title": 3, "images": [{"id": "t", "common": false}]}}})");
    ASSERT_TRUE(guide.Guides);
    EXPECT_EQ(guide.Guides->ChangePartnerInfo.Title, "Choose");
    EXPECT_EQ(Codes(guide.Guides->ChangePartnerInfo), "a+ shared* c ");
    EXPECT_EQ(guide.Guides->TouchGameInfo.Title, "") << "A title that is no text reads as none.";
    EXPECT_EQ(Codes(guide.Guides->TouchGameInfo), "t ");
}

TEST(CollectEventGuide, OnlyAMissingDocumentMeansNoGuide)
{
    EXPECT_FALSE(CollectEventGuide().Guides);
    for (const char* text : {R"({})", R"({"guides": []})", R"({"guides": {"change_partner": {"images": {}}}})"})
    {
        const auto guide = Read(text);
        ASSERT_TRUE(guide.Guides) << text;
        EXPECT_TRUE(guide.Guides->ChangePartnerInfo.Images.empty()) << text;
        EXPECT_TRUE(guide.Guides->TouchGameInfo.Images.empty()) << text;
    }
}

}
