#pragma once

#include "App/Common/Animation/TweenAnimations.h"
#include "App/Common/Framework/Framework.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Render/Texture.h"

// The confirmations before an advert and the rewards after it.
namespace App::AdList
{

class AdlistStoryConfirmModalContentItem : public Component
{
public:
    Ref<CommonText> messageText;
    Ref<CommonText> ticketCountText;
};

/// Asks before an advert for story tickets. Its answer leaves it open, so that the player can ask again.
class AdlistStoryConfirmModalController : public Component
{
public:
    static Node Make();

    void Show(const std::string& title, const std::string& message, int ticketCount, Action positiveAction);

    Ref<AdlistStoryConfirmModalContentItem> content;

private:
    Inject<CommonModalController> frame;
    Inject<ICommonUIManager> ui;
    Inject<LanguageManager> language;
};

/// A message and a value before and after: the mini-game stamina that an advert adds.
class AdlistMinigameConfirmModalContentItem : public Component
{
public:
    Ref<CommonText> messageText;
    Ref<UIChangeDataController> changeData;
};

class AdlistMinigameConfirmModalController : public Component
{
public:
    static Node Make();

    /// Its answer closes it, and then runs the action.
    void Show(const std::string& title, const std::string& message, const std::string& valueTitle, int before,
              int after, Action positiveAction);

    Ref<AdlistMinigameConfirmModalContentItem> content;

private:
    Inject<CommonModalController> frame;
    Inject<ICommonUIManager> ui;
    Inject<LanguageManager> language;
};

class AdlistMinigameRewardModalController : public Component
{
public:
    static Node Make();

    void Show(const std::string& title, const std::string& message, const std::string& valueTitle, int before,
              int after, Action onClosed);

    Ref<AdlistMinigameConfirmModalContentItem> content;

private:
    Inject<CommonModalController> frame;
    Inject<ICommonUIManager> ui;
};

class AdListRouletteRewardPopupContentItem : public Component
{
public:
    static constexpr char AnimationName[] = "Default";

    Ref<CommonText> getBonusTitle;
    Ref<RawImage> itemImage;
    Ref<CommonText> itemName;
    Ref<CommonText> descriptionText;
    Ref<CommonButton> tapButton;
    /// Shown only while the popup is open.
    std::vector<Ref<SceneObject>> fadeHideObjectList;
    Ref<SceneObject> storyIconObject;
    Ref<Animator> clipAnimation;
    Ref<Common::Animation::AlphaAnimation> alphaAnimation;
};

/// The prize of the gem roulette.
class AdListRouletteRewardPopupController : public Component
{
public:
    static Node Make();

    void Show(const std::string& title, const std::string& nameText, TexturePtr thumbnail, bool hasStoryIcon,
              Action finish);

    Ref<AdListRouletteRewardPopupContentItem> content;

private:
    void OnOpened(Ref<AdListRouletteRewardPopupContentItem> view);

    Inject<CommonPopupController> frame;
    Inject<ICommonUIManager> ui;
    Inject<LanguageManager> language;
    Inject<SystemSoundManager> sound;
};

}
