/*
 * Declares the card menu, whose layout fills the buttons and animators and whose status lets only
 * one click change the scene.
 */
#pragma once

#include "App/Common/Chrome/FooterController.h"
#include "App/Common/Chrome/HeaderController.h"

namespace App::Card
{

/// The way into the card screens: decks, the card list and levelling up.
class CardTopSceneController : public Component
{
public:
    enum class Status
    {
        None,
        Initalize,
        Select,
        End
    };

    // The layout adds each clip under this name and `PlayButtonAnimations` plays it by the same
    // name, so both must use this constant.
    static constexpr char ButtonAnimationFade[] = "Fade";
    static constexpr char TitleKey[] = "CARD_TOP_TITLE";

    void OnClickDeckButton();
    void OnClickCardListButton();
    void OnClickCardUpgrade();

    Status CurrentStatus() const { return currentStatus; }

    Ref<CommonButton> deckButton, cardListButton, cardUpgradeButton;
    Ref<Animator> deckButtonAnimation, cardListButtonAnimation, cardUpgradeAnimation;

protected:
    void OnStart() override { StartRoutine(Initialize()); }

private:
    Routine Initialize();
    void PlayButtonAnimations();
    /// False when the menu is not ready or already left.
    bool Leave();

    Inject<AppSceneManager> sceneManager;
    Inject<SystemSoundManager> sound;
    Inject<LanguageManager> language;
    Inject<ICommonUIManager> ui;
    Inject<HeaderController> header;
    Inject<FooterController> footer;
    // Moves from `None` through `Initalize` and `Select` to `End`; `Leave` succeeds only in
    // `Select`.
    Status currentStatus = Status::None;
};

Node CardTopLayout(CardTopSceneController& c);

}
