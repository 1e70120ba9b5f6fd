#pragma once

#include "App/Common/Api/Response/Avatar.h"
#include "App/Common/Api/Response/Card.h"
#include "App/Common/Api/Response/EventUser.h"
#include "App/Common/Api/Response/Item.h"
#include "App/Common/Api/Response/Minigame.h"
#include "App/Common/Api/Response/Party.h"
#include "App/Common/Api/Response/Present.h"
#include "App/Common/Framework/Framework.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Render/Texture.h"

namespace App::CommonUI
{
class CharacterViewController;
}

namespace App::Minigame
{

/// What a play's animation is given: the server's outcome of any kind, the deck, and the tables to picture them.
struct AnimationSceneParam
{
    Api::MinigameExec minigameExec;
    /// Of the story events' plays.
    std::optional<Api::EventMinigameExec::FeverInfoData> eventFever;
    /// Of the party's plays.
    std::optional<Api::PartyMinigameExec> partyExec;
    Api::MinigameTop::Deck deck;
    Api::ItemMst itemMst;
    Api::CardMst cardMst;
    Api::AvatarMst avatarMst;
    Api::PresentMst presentMst;
    Api::MinigameType minigameType = Api::MinigameType::Normal;
    std::string partyCharaCd;
    Api::CardList cardList;
};

/// One of the three boxes.
class MinigameBonusBox : public Component
{
public:
    enum class BoxImageType
    {
        PresentBox1,
        PresentBox2,
        PresentBox3
    };

    void ShowLook(int look);
    int Look() const { return look; }

    std::vector<Ref<SceneObject>> BoxImageList;

private:
    int look = 0;
};

/// What a box opens on.
class MinigameBonusItem : public Component
{
public:
    Ref<Animator> hitAnimation;
    Ref<Animator> missAnimation;
    /// The opened box keeps the look that its closed box had.
    Ref<MinigameBonusBox> hitBoxImage;
    Ref<MinigameBonusBox> missBoxImage;
    Ref<RawImage> hitItemImage;
    Ref<CommonText> hitCountText;
    Ref<RawImage> missItemImage;
    Ref<CommonText> missCountText;
};

/// Plays the outcome that the server has resolved: the garden, each card with its voice, the rented card last, and
/// the three boxes when the play won a bonus. Then the result.
class MinigameAnimationSceneController : public Component
{
public:
    enum class PlayStatus
    {
        StartWait,
        Garden,
        Card,
        CardWait,
        Present,
        PresentSelectWait,
        PresentOpening,
        PresentOpened,
        Finish
    };

    enum class AnimationMode
    {
        Normal,
        Bonus
    };

    enum class PresentButtonType
    {
        Left,
        Center,
        Right
    };

    static constexpr float AnimtionEndFrame = 1;
    /// The background whose picture is also shown behind the cards.
    static constexpr int NormalCardEffectBgIndex = 4;
    static constexpr int PartyCardEffectBgIndex = 4;
    static constexpr int BackgroundCount = 5;

    static void ChangeScene(std::shared_ptr<AnimationSceneParam> param);

    void OnTap();
    void OnSkip();
    void PresentOpen(int position);
    void PlayMinigameSE(std::string cueName);
    void PlayPresentVoice();

    PlayStatus Status() const { return playIndex; }
    AnimationMode Mode() const { return mode; }
    /// The bonus list's entry that each box shows, after a box was picked.
    const std::array<std::optional<std::size_t>, 3>& Boxes() const { return boxes; }

    bool IsSkip = false;

    Ref<SceneObject> gardenRoot;
    Ref<Animator> gardenAnimation;
    Ref<SceneObject> partyGardenRoot;
    Ref<Animator> partyGardenAnimation;
    Ref<SceneObject> cardRoot;
    Ref<Animator> cardAnimation;
    Ref<RawImage> cardImage;
    Ref<Animator> finalCardAnimation;
    Ref<RawImage> finalCardImage;
    std::vector<Ref<RawImage>> cardEffectBackgrounds;
    Ref<Animator> cardEffectBackgroundAnimation;
    Ref<SceneObject> presentRoot;
    Ref<Animator> presentAnimation;
    Ref<Animator> presentTapDeleteAnimation;
    std::vector<Ref<CommonButton>> presentButtons;
    std::vector<Ref<MinigameBonusBox>> bonusBoxes;
    std::vector<Ref<MinigameBonusItem>> bonusItems;
    Ref<SceneObject> tapArea;
    Ref<CommonButton> allTapButton;
    Ref<CommonButton> skipButton;
    std::vector<Ref<RawImage>> normalBackgrounds;
    std::vector<Ref<RawImage>> partyBackgrounds;
    Ref<CommonUI::CharacterViewController> characterView;

protected:
    void OnStart() override { StartRoutine(Initialize()); }
    void OnDestroyed() override;

private:
    Routine Initialize();
    Routine LoadImages();
    Routine LoadBackgrounds();
    void SetupPlay();
    void StartGarden();
    void StartCards();
    void ShowCard();
    void FinalCard();
    void StartPresents();
    void SkipPresentsIn();
    void SkipPresentsOpening();
    void FinishOpening();
    void GoToResult();
    void PlayCardVoice();
    /// Waits until the clip plays, then until it stops.
    void WaitClip(const Ref<Animator>& clip, Action onEnd, Action onStart = {});
    void ShowTapArea(bool isShown);
    std::string GetCharaCode(const Api::DeckGet::Deck::Card& card) const;

    Inject<AppSceneManager> sceneManager;
    Inject<ICommonUIManager> commonUIManager;
    Inject<PackageDataManager> packageDataManager;
    Inject<SystemSoundManager> systemSoundManager;
    Inject<LanguageManager> languageManager;
    Inject<VestraAppManager> appManager;

    std::shared_ptr<AnimationSceneParam> param;
    AnimationMode mode = AnimationMode::Normal;
    PlayStatus playIndex = PlayStatus::StartWait;
    std::vector<TexturePtr> cardTextureList;
    std::vector<Api::DeckGet::Deck::Card> deckCardAnimationList;
    std::size_t cardAnimationIndex = 0;
    /// One picture and count per entry of the bonus list, in its order.
    std::vector<TexturePtr> bonusTextures;
    std::vector<int> bonusCounts;
    std::array<std::optional<std::size_t>, 3> boxes;
    Subscription disposableList;
    Action previousBackKey;
};

Node MinigameAnimationLayout(MinigameAnimationSceneController& c);

}
