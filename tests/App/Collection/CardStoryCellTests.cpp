#include "App/Collection/CardStoryCellItem.h"
#include "App/Common/UI/UI.h"
#include "Support/ThemeTest.h"

using namespace App;
using namespace App::Collection;
using testing::ElementsAre;

namespace
{

struct CardStoryCell : ThemeTest
{
    CardStoryCell()
    {
        cell = Show(CardStoryCellItem::Make())->GetComponentInChildren<CardStoryCellItem>();
        card.card_cd = "card_1_5";
        card.name = "［只為妳亮的光］予澄";
        // Listed out of order: the cell sorts them by the experience that opens them.
        for (const auto& [code, experience] : {std::pair{"s_far", 900}, {"s_near", 100}, {"s_mid", 400}})
            card.card_story_list.push_back({.unlock_experience_point = experience, .special_story_cd = code});
        owned.card_cd = card.card_cd;
        owned.opened_at = 10;
        owned.experience_point = 500;
    }

    void Fill(const Api::CardList::UserCard* userCard)
    {
        cell->Setup(nullptr, userCard, card, {}, userStories,
                    [this](const std::string& code, const CardStoryCellItem::StoryButton&) { played.push_back(code); });
        Step();
    }

    const CardStoryCellItem::StoryButton& Button(std::size_t index) const { return cell->storyButtonList.at(index); }

    Ref<CardStoryCellItem> cell;
    Api::CardMst::Card card;
    Api::CardList::UserCard owned;
    std::vector<Api::StoryListSpecial::SpecialInfo> userStories{
        {.special_story_cd = "s_near", .read_flg = 1, .opened_at = 300},
        {.special_story_cd = "s_mid", .read_flg = 0, .opened_at = 700}};
    std::vector<std::string> played;
};

TEST_F(CardStoryCell, StoriesOpenByTheCardsExperienceAndTheUnreadOneIsMarked)
{
    Fill(&owned);
    std::vector<std::string> order;
    for (const auto& story : cell->Stories())
        order.push_back(story.special_story_cd);
    EXPECT_THAT(order, ElementsAre("s_near", "s_mid", "s_far"));
    EXPECT_TRUE(Button(0).button->Owner()->IsActive());
    EXPECT_FALSE(Button(0).newIcon->IsActive());
    EXPECT_TRUE(Button(1).newIcon->IsActive());
    EXPECT_TRUE(Button(2).grayButton->Owner()->IsActive());
    EXPECT_FALSE(Button(2).button->Owner()->IsActive());
    EXPECT_TRUE(cell->IsRead);
    EXPECT_EQ(cell->OpenedAt, 700);

    Tap(Button(1).button->Owner());
    EXPECT_THAT(played, ElementsAre("s_mid"));
}

TEST_F(CardStoryCell, ALockedStoryTellsItsConditionInABalloonThatATapTogglesAlone)
{
    owned.experience_point = 0;
    Fill(&owned);
    EXPECT_FALSE(cell->IsRead);
    Tap(Button(2).grayButton->Owner());
    EXPECT_TRUE(Button(2).balloon->IsActive());
    EXPECT_EQ(Button(2).balloonText->GetText(), "卡片經驗值達到 900 後開啟");
    Tap(Button(0).grayButton->Owner());
    EXPECT_TRUE(Button(0).balloon->IsActive());
    EXPECT_FALSE(Button(2).balloon->IsActive());
    Step(40); // A button lets one tap through in each second.
    Tap(Button(0).grayButton->Owner());
    EXPECT_FALSE(Button(0).balloon->IsActive());
    EXPECT_TRUE(played.empty());
}

TEST_F(CardStoryCell, ACardThatIsNotHeldHasNoExperience)
{
    owned.opened_at = 0;
    Fill(&owned);
    EXPECT_TRUE(Button(0).grayButton->Owner()->IsActive());
    Fill(nullptr);
    EXPECT_TRUE(Button(0).grayButton->Owner()->IsActive());
    EXPECT_FALSE(cell->IsRead);
}

}
