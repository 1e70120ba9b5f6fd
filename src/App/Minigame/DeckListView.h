#pragma once

#include "App/Common/Api/Response/Card.h"
#include "App/Common/Api/Response/Minigame.h"
#include "App/Common/Framework/Framework.h"
#include "Engine/Core/Component.h"
#include "Engine/Render/Texture.h"

namespace Vestra::CommonUI
{
class PageScrollViewController;
}

namespace App::Minigame
{

class MinigameTopCommunicator;

/// One card of a deck page, or the rented card beside them.
class CardRectangleViewBase : public Component
{
public:
    enum class CardDisplayType
    {
        Normal,
        Empty,
        Lock
    };

    enum class CardIconType
    {
        None,
        Leader,
        Guest,
        Follow
    };

    static constexpr float DefaultScale = 10000;

    void Set(CardDisplayType displayType, TexturePtr picture, const Api::CardMst::Card* card, int synthesisCount,
             CardIconType iconType, bool hideSkillIcon, bool hideSkillActiveIcon, bool hideStoryIcon);
    void SetGrayOut(bool isGrayOut);
    void SetCellLongPress(std::function<void(const std::string& cardCd)> action);
    void Play();

    const std::string& CardCd() const { return cardCd; }
    CardDisplayType DisplayType() const { return displayType; }

    Ref<RawImage> picture;
    Ref<SceneObject> cardObject;
    Ref<SceneObject> emptyObject;
    Ref<SceneObject> lockObject;
    Ref<SceneObject> leaderIcon;
    Ref<SceneObject> guestIcon;
    Ref<SceneObject> followIcon;
    Ref<SceneObject> supportOutline;
    Ref<SceneObject> skillIcon;
    /// Fades in and out while the card's skill is in force.
    Ref<SceneObject> skillActiveIcon;
    Ref<Animator> skillActiveAnimation;
    Ref<SceneObject> storyIcon;
    Ref<SceneObject> synthesisObject;
    Ref<CommonText> synthesisCountText;
    Ref<CommonText> rarityText;
    Ref<CommonButton> button;

private:
    Inject<ApiRequestManager> apiRequestManager;
    std::string cardCd;
    CardDisplayType displayType = CardDisplayType::Empty;
    CardIconType iconType = CardIconType::None;
};

/// One deck as a page: its cards in position order, and the rented card.
class DeckView : public Component
{
public:
    Routine Setup(const Api::MinigameTop* top, Api::CardMst cardMst, Api::CardList userCards,
                  Api::MinigameTop::Deck deck, int deckCardMax, std::function<void(const std::string&)> onLongPress);

    int DeckNo = 0;
    std::string Name;
    std::int64_t Parameter = 0;
    bool IsReady = false;
    std::vector<Ref<CardRectangleViewBase>> cells;
    Ref<CardRectangleViewBase> supportCell;

private:
    Inject<PackageDataManager> packages;
};

/// The decks as pages, with the chosen deck's name, its expected gain and the player's totals below.
class DeckListView : public Component
{
public:
    static constexpr float DefaultSizeWidth = 750;

    struct LocalizeKey
    {
        static constexpr const char* ExpectGetPointName = "MINIGAME_TOP_GET_EXPECT_GET_POINT";
    };

    /// Where a kind's pages lie, and how wide they are, when a screen asks for it.
    struct DeckListAdjust
    {
        Api::MinigameType Type = Api::MinigameType::Normal;
        Vec2 Position{0};
        float SizeWidth = DefaultSizeWidth;
    };

    /// With `isAdjust` the kind's record of `deckListAdjusts`, when there is one, places and sizes the pages.
    Routine Setup(int initialDeckNo, Api::MinigameType type, bool isAdjust, int deckCardMax, int bonusRate,
                  bool isPartner, std::function<void(const std::string&)> onLongPress);
    void ChangeDeck(int pageIndex);
    void ChangeDeckCardFormation();
    void SetInformation(int deckNo);

    const std::vector<Ref<DeckView>>& Pages() const { return pages; }

    Ref<MinigameTopCommunicator> communicator;
    Ref<CommonButton> deckButton;
    std::vector<Ref<DeckView>> pages;
    Ref<Vestra::CommonUI::PageScrollViewController> pageScrollView;
    Ref<CommonText> deckNameText;
    Ref<CommonText> totalPointTitleText;
    Ref<CommonText> totalPointText;
    Ref<CommonText> totalAvatarCharmText;
    Ref<SceneObject> totalAvatarCharmView;
    Ref<CommonText> totalCardParameterText;
    Ref<CommonText> expectGetTitleText;
    Ref<CommonText> expectGetText;
    Ref<SceneObject> bonusRateObject;
    Ref<CommonText> bonusRateText;
    Ref<Animator> upCountAnimator;
    std::vector<DeckListAdjust> deckListAdjusts;

private:
    void ApplyAdjust(Api::MinigameType type);

    Inject<LanguageManager> languageManager;
    Api::MinigameType minigameType = Api::MinigameType::Normal;
    int currentDeckNo = 1;
};

}
