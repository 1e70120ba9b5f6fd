/*
 * Checks how guide pages are read from JSON: which sections are filled, what malformed input
 * yields, and which image ids are accepted. Each test parses a literal through Read and looks at
 * the resulting Guides.
 */
#include "App/ScenarioEvent/ScenarioEventGuide.h"

#include <gtest/gtest.h>

using App::ScenarioEvent::ScenarioEventGuide;
using Engine::Json;
using Engine::ParseJson;

namespace
{

// Text that does not parse, or whose root is not an object, becomes an empty optional, the same
// input as having no data.
ScenarioEventGuide Read(std::string_view text)
{
    const std::optional<Json> json = ParseJson(text);
    return ScenarioEventGuide(json && json->is_object() ? std::optional(json->get_object()) : std::nullopt);
}

TEST(ScenarioEventGuide, ReadsEachGuidesPagesInOrder)
{
    const auto guide = Read(R"({"guides": {"minigame": {"title": "T", "images": [
        {"id": "a", "common": true, "text": "one"}, {"id": "b", "common": false}, {"id": "c"}]}}})");
    ASSERT_TRUE(guide.Guides);
    const auto& pages = guide.Guides->MinigameInfo.Images;
    ASSERT_EQ(pages.size(), 3u);
    EXPECT_EQ(guide.Guides->MinigameInfo.Title, "T");
    EXPECT_EQ(pages[0].Text, "one");
    EXPECT_TRUE(pages[0].Common);
    EXPECT_FALSE(pages[2].Common) << "A missing \"common\" is false.";
    EXPECT_TRUE(guide.Guides->EventInfo.Images.empty());
}

TEST(ScenarioEventGuide, WithoutGuidesThereIsNone)
{
    EXPECT_FALSE(ScenarioEventGuide().Guides);
    EXPECT_FALSE(Read(R"({"other": {}})").Guides);
    // A "guides" value of the wrong type counts as absent, not as an empty guide.
    EXPECT_FALSE(Read(R"({"guides": 3})").Guides);
}

TEST(ScenarioEventGuide, PagesThatAreNotAllObjectsMakeNoPages)
{
    // One element that is no object empties the whole list, including the valid page before it,
    // yet the guide itself still exists.
    const auto guide = Read(R"({"guides": {"love_mission": {"images": [{"id": "a"}, 4]}}})");
    ASSERT_TRUE(guide.Guides);
    EXPECT_TRUE(guide.Guides->MissionInfo.Images.empty());
}

TEST(ScenarioEventGuide, APictureNeverLeavesItsFolder)
{
    for (const char* id : {"../secret", "a/b", "a\\b", "..", "c:x", ""})
        EXPECT_FALSE(ScenarioEventGuide::IsSafeImageId(id)) << id;
    EXPECT_TRUE(ScenarioEventGuide::IsSafeImageId("guide_1.v2"));
    // Unlike a malformed element, a page with a refused id is dropped alone and the pages after it
    // remain.
    const auto guide = Read(R"({"guides": {"minigame": {"images": [{"id": "../../x"}, {"id": "ok"}]}}})");
    ASSERT_EQ(guide.Guides->MinigameInfo.Images.size(), 1u);
    EXPECT_EQ(guide.Guides->MinigameInfo.Images[0].Id, "ok");
}

}
