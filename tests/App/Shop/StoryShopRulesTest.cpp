/*
 * Checks how the story shop picks the stories to list and how many pages their banners need.
 * FilterStories is given a small master list and has to apply category, sale period and character
 * filter together, and LastPage is plain arithmetic on a count.
 */
#include "App/Shop/StoryShop/StoryShopSceneController.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using App::Shop::StoryShop::StoryShopSceneController;
using ShopStory = App::Common::Api::ShopStory;

namespace
{

ShopStory::Story Story(std::string code, std::string category, std::vector<std::string> charas, std::int64_t start = 0,
                       std::int64_t end = 0)
{
    ShopStory::Story story{
        .story_shop_cd = std::move(code), .category = std::move(category), .start = start, .end = end};
    for (std::string& chara : charas)
        story.chara_list.push_back({std::move(chara)});
    return story;
}

std::vector<std::string> Codes(const std::vector<ShopStory::Story>& stories)
{
    std::vector<std::string> codes;
    for (const auto& story : stories)
        codes.push_back(story.story_shop_cd);
    return codes;
}

TEST(StoryShopRules, AStoryIsListedInItsCategoryWhileOnSaleAndForTheCharactersOfTheFilter)
{
    constexpr std::int64_t now = 1000;
    // The sale period includes its last second, so ends_now is still listed at 1000, while later
    // starts at 1001 and is not.
    const ShopStory master{{Story("a", "voice", {"1"}), Story("b", "voice", {"2", "3"}),
                            Story("ends_now", "voice", {"1"}, 0, now), Story("later", "voice", {"1"}, now + 1),
                            Story("nobody", "voice", {}), Story("other", "episode", {"1"})}};
    // The character code 0 lets everyone through, even a story with no characters.
    EXPECT_THAT(Codes(StoryShopSceneController::FilterStories(master, "voice", {"0"}, now)),
                testing::ElementsAre("a", "b", "ends_now", "nobody"));
    // One shared character is enough: b has 2 and 3 and matches through 3. The result keeps the
    // master's order, not that of the filter.
    EXPECT_THAT(Codes(StoryShopSceneController::FilterStories(master, "voice", {"3", "1"}, now)),
                testing::ElementsAre("a", "b", "ends_now"));
    EXPECT_THAT(Codes(StoryShopSceneController::FilterStories(master, "voice", {"2"}, now)), testing::ElementsAre("b"));
}

TEST(StoryShopRules, TenBannersMakeAPage)
{
    // Pages count from 0, so ten banners still end on page 0 and the eleventh opens page 1. No
    // banners give 0, not -1.
    EXPECT_EQ(StoryShopSceneController::LastPage(0), 0);
    EXPECT_EQ(StoryShopSceneController::LastPage(10), 0);
    EXPECT_EQ(StoryShopSceneController::LastPage(11), 1);
    EXPECT_EQ(StoryShopSceneController::LastPage(21), 2);
}

}
