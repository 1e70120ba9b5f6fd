#pragma once

#include "App/Common/Api/Response/Card.h"
#include "App/Common/Api/Response/StorySpecial.h"
#include "App/Common/Framework/Framework.h"
#include "Engine/Core/Component.h"
#include "Engine/Render/Texture.h"

#include <functional>
#include <map>

namespace App::Collection
{

/// The special stories of one card: a button for each, greyed until the card has the experience that opens it, whose
/// tap then tells that condition in a balloon.
class CardStoryCellItem : public Component
{
public:
    static constexpr char OpenConditionKey[] = "COLLECTION_STORY_SAVED_CARD_OPEN_CONDITION";
    /// The most stories a card may have.
    static constexpr int StoryButtonCount = 3;

    struct StoryButton
    {
        Ref<CommonButton> button;
        Ref<CommonButton> grayButton;
        Ref<SceneObject> balloon;
        Ref<CommonText> balloonText;
        Ref<SceneObject> newIcon;
    };

    using PlayAction = std::function<void(const std::string& specialStoryCd, const StoryButton& storyButton)>;
    using SpecialStoryMasters = std::map<std::string, Api::StorySpecialMst::SpecialStory, std::less<>>;

    static Node Make();

    /// `userCard` is null for a card that the player does not hold.
    void Setup(TexturePtr thumbnailTexture, const Api::CardList::UserCard* userCard, const Api::CardMst::Card& card,
               const SpecialStoryMasters& specialStories,
               const std::vector<Api::StoryListSpecial::SpecialInfo>& userStories, PlayAction play);

    /// The stories in the order of their buttons.
    const std::vector<Api::CardMst::CardStoryListInfo>& Stories() const { return stories; }
    /// The latest time at which the player came by one of its stories.
    std::int64_t OpenedAt = 0;
    /// At least one story is open.
    bool IsRead = false;

    Ref<CommonText> nameText;
    Ref<RawImage> thumbnail;
    std::vector<StoryButton> storyButtonList;

private:
    void ToggleBalloon(std::size_t index);

    Inject<LanguageManager> language;
    std::vector<Api::CardMst::CardStoryListInfo> stories;
};

}
