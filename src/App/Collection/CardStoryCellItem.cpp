/*
 * Fills and builds the gallery cell that lists a card's special stories. Make creates a fixed set
 * of story buttons with their parts hidden, and Setup then matches the card's stories to those
 * buttons by index, showing either the open or the locked button of each. Setup also derives
 * IsRead and OpenedAt from the open stories. ToggleBalloon serves the locked buttons and relies on
 * the same indices.
 */
#include "App/Collection/CardStoryCellItem.h"

#include "App/Common/UI/UI.h"

namespace App::Collection
{

using namespace Theme;

void CardStoryCellItem::Setup(TexturePtr thumbnailTexture, const Api::CardList::UserCard* userCard,
                              const Api::CardMst::Card& card, const SpecialStoryMasters& specialStories,
                              const std::vector<Api::StoryListSpecial::SpecialInfo>& userStories, PlayAction play)
{
    // A copy, so that sorting leaves the card's own list as it was. The sort is stable: stories
    // with the same threshold keep the order in which the card lists them.
    stories = card.card_story_list;
    std::ranges::stable_sort(stories, {}, &Api::CardMst::CardStoryListInfo::unlock_experience_point);
    thumbnail->SetTexture(std::move(thumbnailTexture));
    nameText->SetText(card.name);
    // Everything is hidden first because the loop below only turns parts on. Without this, a cell
    // set up again for a card with fewer stories would keep buttons of the card before.
    for (const StoryButton& storyButton : storyButtonList)
        for (const Ref<SceneObject>& part :
             {storyButton.balloon, storyButton.button->Owner(), storyButton.grayButton->Owner(), storyButton.newIcon})
            part->SetActive(false);
    // Both are built up in the loop below, so they have to start afresh with each card.
    IsRead = false;
    OpenedAt = 0;
    if (stories.size() > storyButtonList.size())
        Log::Warning("The card {} has {} stories, more than the {} that its cell shows", card.card_cd, stories.size(),
                     storyButtonList.size());

    // A card that is not held, or has no opening time, counts as 0 experience whatever its record
    // says. The null test comes first, so the record is read only when there is one.
    const std::int64_t experience = userCard && userCard->opened_at > 0 ? userCard->experience_point : 0;
    // The smaller of the two sizes bounds the index for both lists: with 5 stories and 3 buttons,
    // the 3 stories with the lowest thresholds are shown.
    for (std::size_t i = 0; i < std::min(stories.size(), storyButtonList.size()); ++i)
    {
        const Api::CardMst::CardStoryListInfo& story = stories[i];
        const StoryButton& storyButton = storyButtonList[i];
        storyButton.balloonText->SetText(language->Format(OpenConditionKey, story.unlock_experience_point));
        // Both buttons get the title, since which of them shows is decided further down. A story
        // without a master keeps the label that the button was built with.
        if (const auto master = specialStories.find(story.special_story_cd); master != specialStories.end())
            for (const Ref<CommonButton>& button : {storyButton.button, storyButton.grayButton})
                if (const auto label = button->Owner()->GetComponentInChildren<CommonText>())
                    label->SetText(master->second.title);
        // With 150 experience and thresholds of 50, 150 and 300, the first two stories open, as
        // reaching the threshold is enough, and the third gets the locked button. The `continue`
        // keeps locked stories out of IsRead and OpenedAt.
        if (experience < story.unlock_experience_point)
        {
            storyButton.grayButton->Owner()->SetActive(true);
            storyButton.grayButton->onClick.Set(Guard(this, [this, i] { ToggleBalloon(i); }));
            continue;
        }
        storyButton.button->Owner()->SetActive(true);
        // The code and the button's Refs are captured by value, because `story` points into a list
        // that the next Setup replaces.
        storyButton.button->onClick.Set(
            Guard(this, [play, code = story.special_story_cd, storyButton] { Invoke(play, code, storyButton); }));
        // An open story may have no record of the player's yet. It then shows no new mark and adds
        // nothing to OpenedAt, but still counts for IsRead.
        const auto owned = std::ranges::find(userStories, story.special_story_cd,
                                             &Api::StoryListSpecial::SpecialInfo::special_story_cd);
        if (owned != userStories.end())
        {
            storyButton.newIcon->SetActive(!owned->ReadFlg());
            OpenedAt = std::max(OpenedAt, owned->opened_at);
        }
        IsRead = true;
    }
}

// At most one balloon stays open. A tap on a story whose balloon is hidden opens it and closes the
// others; a second tap finds it active and closes it too. With balloon 0 open, index 1 leaves just
// balloon 1, and index 1 again leaves none.
void CardStoryCellItem::ToggleBalloon(std::size_t index)
{
    for (std::size_t i = 0; i < storyButtonList.size(); ++i)
    {
        const Ref<SceneObject>& balloon = storyButtonList[i].balloon;
        balloon->SetActive(i == index && !balloon->IsActive());
    }
}

Node CardStoryCellItem::Make()
{
    return Build<CardStoryCellItem>([](CardStoryCellItem& c) {
        const Node buttons = Column({.spacing = Space::S});
        // The list gets its full size before the loop, because members of its elements are handed
        // to Into; growing the vector later could move those elements.
        c.storyButtonList.resize(StoryButtonCount);
        for (StoryButton& story : c.storyButtonList)
        {
            // Each story has a balloon of its own, placed below its button, so opening one needs
            // no repositioning.
            const Node balloon = Panel(PanelKind::Balloon, Caption().Into(story.balloonText))
                                     .Anchor(Corner::Bottom, {0, -64})
                                     .Overlay()
                                     .Hidden()
                                     .Into(story.balloon);
            // As wide as its button, so that the new mark hangs on the button's corner.
            const Node face =
                Stack(SmallButton("COLLECTION_STORY_SAVED_CARD_END_TITLE", ButtonKind::Sub)
                          .Name("CardStory")
                          .Hidden()
                          .Into(story.button),
                      Button("COLLECTION_STORY_SAVED_CARD_END_TITLE",
                             {.kind = ButtonKind::Negative, .size = ButtonSize::Small, .icon = "glyph_lock"})
                          .Name("CardStoryLocked")
                          .Hidden()
                          .Into(story.grayButton),
                      Tag("COLLECTION_STORY_SAVED_CARD_NEW", Palette::Rose)
                          .Anchor(Corner::TopLeft, {-8, 12})
                          .Overlay()
                          .Hidden()
                          .Into(story.newIcon),
                      balloon);
            buttons.Add(Row({.justify = Justify::Center}, face));
        }
        return Panel(PanelKind::Cell,
                     Row({.spacing = Space::M, .padding = Space::S}, Theme::Thumbnail(140).Into(c.thumbnail),
                         Column({.spacing = Space::S}, Heading({}, {.size = TypeSize::Body}).Into(c.nameText), buttons)
                             .Grow()))
            .Name("CardStoryCell");
    });
}

}
