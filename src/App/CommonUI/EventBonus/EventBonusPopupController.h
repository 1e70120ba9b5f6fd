#pragma once

#include "App/Common/Events/EventBonusPopupData.h"
#include "App/Common/Framework/Framework.h"
#include "Engine/Core/Component.h"

namespace App::Common::Animation
{
class AlphaAnimation;
}

namespace App::CommonUI::EventBonus
{

using Common::Events::EventBonusPopupData;

/// The view of one page.
class EventBonusPopupContentItem : public Component
{
public:
    static constexpr char AnimationName[] = "Default";

    void Setup(const EventBonusPopupData& page, Action onTap);
    void Play();
    void SetFadeActiveObject(bool isActive);

    Ref<CommonText> getBonusTitle;
    Ref<RawImage> itemImage;
    Ref<CommonText> itemName;
    Ref<CommonText> descriptionText;
    Ref<CommonText> collectBonusMessage;
    Ref<SceneObject> collectBonusMessageObject;
    /// Optional.
    Ref<SceneObject> storyIconObject;
    Ref<CommonButton> tapButton;
    /// Shown only while the page is fully open.
    std::vector<Ref<SceneObject>> fadeHideObjectList;
    Ref<Animator> simpleAnimation;
    Ref<Common::Animation::AlphaAnimation> alphaAnimation;
};

/// Shows the rewards of received bonuses, one page each, for every kind of event. A tap or the back key turns the page.
class EventBonusPopupController : public Component
{
public:
    static constexpr char GetSE[] = "2503";

    static Node Make();

    /// The callback runs once the last page has closed; without pages, at once.
    void Show(std::vector<EventBonusPopupData> pages, Action finishCallback);

    Ref<EventBonusPopupContentItem> baseContentObject;

private:
    struct Sequence
    {
        std::vector<EventBonusPopupData> pages;
        Action finishCallback;
    };

    void ShowPage(std::shared_ptr<const Sequence> sequence, std::size_t index);
    void OnPageOpened(Ref<EventBonusPopupContentItem> view);
    void ClosePage(Ref<EventBonusPopupContentItem> view, Action next);

    Inject<ICommonUIManager> commonUIManager;
    Inject<CommonPopupController> commonPopupController;
    Inject<SystemSoundManager> systemSoundManager;
};

}

namespace App
{
using CommonUI::EventBonus::EventBonusPopupController;
using ScenarioEventBonusPopupController = EventBonusPopupController;
using ScenarioEventBonusPopupContentItem = CommonUI::EventBonus::EventBonusPopupContentItem;
using CollectEventBonusPopupController = EventBonusPopupController;
using PartyEventBonusPopupController = EventBonusPopupController;
}
