/*
 * Declares what fills the frame when a single card is shown in detail: its picture, its values and
 * the buttons for its story, illustration, award and spar. The controller hands everything over in
 * one `Setup` call and runs `OnShowEnd` once the frame is open. Clicks that lead out of the popup
 * go back through `Actions`, while zooming, changing the illustration and playing the story have
 * methods of their own here.
 */
#pragma once

#include "App/Common/Api/Response/StorySpecial.h"
#include "App/CommonUI/CardPopups/CardPopupBase.h"
#include "Engine/Core/Tween.h"
#include "Engine/Render/Material.h"

namespace App::Common::StoryPlayer
{
class CommonStoryPlayerController;
}

namespace App::Common::UI
{
class PanelChallengeModelessController;
}

namespace App::CommonUI
{
class SwitchToggle;
}

namespace App::CommonUI::Cards
{
class RarityFrame;
class SynthesisCount;
}

namespace App::CommonUI::CardPopups
{

/// By their codes.
using SpecialStories = std::map<std::string, Api::StorySpecialMst::SpecialStory>;

class CardDetailPopupContentItem : public CardPopupContent
{
public:
    struct IllustChangeButton
    {
        Ref<SceneObject> object;
        Ref<CommonButton> button;
        Ref<SceneObject> balloon;
        Ref<Text> balloonText;
    };

    // The controller fills either the textures or `animCard`, not both: an animation for a card
    // with the animation flag, illustrations for the others. All three stay empty if the package
    // is not found.
    struct Pictures
    {
        TexturePtr cardTexture1;
        /// The changed illustration.
        TexturePtr cardTexture2;
        // Belongs to the controller, which destroys it in `ReleasePictures` when the popup closes.
        Ref<SceneObject> animCard;
    };

    struct Actions
    {
        // The bool asks for an immediate close. A host's own closing action replaces the default
        // one and does not see it.
        CloseRequest onClose;
        Action onStartOfPlayStory;
        Action onEndOfPlayStory;
        Action onCardAwardClick;
        Action onUseSparClick;
    };

    /// The scale at which the illustration is as tall as the screen.
    static float CalcAspectRatioHeightScale();

    /// `disableObject` is hidden while the card's story plays.
    void Setup(const OptionalUserCard& userCard, const Api::CardMst::Card& mstCard,
               const SpecialStories& specialStoryMstList, const Pictures& pictures, const Actions& actions,
               Ref<SceneObject> disableObject);
    // Follows `Setup` in a showing. If the frame was already open, `CompleteSetup` triggers it
    // directly, before it calls `Show`.
    void OnShowEnd();

    void OnClickZoomCard();
    void OnClickCardImage();
    void ChangeCardIllust();
    void PlayStory(const std::string& ticketCd, Ref<SceneObject> disableObject);
    void GoToFinishReading(std::string ticketCd, Action callback);

    Ref<Text> titleText;
    Ref<RawImage> cardImage;
    /// At rest its scale is below 1.
    Ref<SceneObject> tweenRect;
    Ref<CommonButton> zoomCardButton;
    Ref<CommonButton> cardButton;
    std::vector<Ref<SceneObject>> scalingHideObjectList;
    /// Only for a card that the player owns.
    std::vector<Ref<SceneObject>> inactiveHideObjectList;
    Ref<Cards::RarityFrame> rarityFrame;
    Ref<SwitchToggle> rarityMarkToggle;
    Ref<SceneObject> skillIconObject;
    Ref<SceneObject> cardAnimationIconObject;
    Ref<Text> getSituation;
    Ref<Text> charmParameter;
    Ref<Cards::SynthesisCount> synthesisCount;
    Ref<CommonText> levelCountText;
    Ref<Common::StoryPlayer::CommonStoryPlayerController> commonStoryPlayer;
    Ref<CommonButton> storyButton;
    IllustChangeButton illustChangeButton;
    Ref<CommonButton> cardAwardButton;
    Ref<Badge> cardAwardBadge;
    Ref<CommonButton> cardUseSparButton;
    MaterialPtr unacquiredMaterial;

private:
    void SetupPicture(const Pictures& pictures, bool isOwned);
    // For a card that is not owned, `standing` holds level 0 and the charm from the master record.
    void SetupValues(const Api::CardMst::Card& mstCard, const CardStanding& standing);
    void SetupStoryButton(const Api::CardMst::Card& mstCard, const SpecialStories& stories, bool isOwned,
                          Ref<SceneObject> disableObject);
    void SetupIllustChange(const Api::CardMst::Card& mstCard, const CardStanding& standing, bool isUnlocked);
    void SetupAwardButton(const Api::CardMst::Card& mstCard, bool isAwardWaiting, Action onClick);
    void SetupUseSparButton(const Api::CardMst::Card& mstCard, int level, Action onClick);
    void EnableButton(CommonButton& button, std::string_view key, Action onClick);
    void DisableButton(CommonButton& button, std::string_view key);

    void CardImageScaling(float globalY, float scale, float duration, Action onComplete = {});
    void ShowDetails(bool isShown);
    void ShowIllust(bool isChanged);
    void OnReturnFromStory();
    // Takes the code by value, because a coroutine's reference parameter could dangle once the
    // caller has returned.
    Routine FinishReadingCoroutine(std::string ticketCd, Action callback);

    Inject<SystemSoundManager> systemSoundManager;
    Inject<Common::UI::PanelChallengeModelessController> panelChallengeModelessController;
    Tween tweenSequence;
    float defaultCardImagePositionY = 0;
    float defaultCardImageScaleY = 0;
    bool canScale = false;
    Action onStartOfPlayStory;
    Action onEndOfPlayStory;
    TexturePtr cardTexture1;
    TexturePtr cardTexture2;
    bool isDispCardChanged = false;
};

}
