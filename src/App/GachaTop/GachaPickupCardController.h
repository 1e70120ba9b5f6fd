#pragma once

#include "App/Common/Framework/Framework.h"
#include "App/CommonUI/SlideShow/ImageSlideShowView.h"
#include "Engine/Animation/Clip.h"
#include "Engine/UI/PointerHandlers.h"

namespace App::GachaTop
{

class GachaTopController;

/// Moves the pickup panel from one pickup to the next: with the card art's slide show on the card page, on a timer of
/// its own on the avatar page.
class GachaPickupCardController : public Component, public IPointerClickHandler
{
public:
    static constexpr char DefaultAnimationName[] = "Pickup_transition";
    static constexpr char FadeinAnimationName[] = "Pickup_transition_fadein";
    static constexpr char FadeoutAnimationName[] = "Pickup_transition_fadeout";

    /// The three transition clips, each of which changes the pickup at its middle.
    static std::vector<Clip> TransitionClips();

    void InitPickupCardAnimation(Ref<ImageSlideShowView> imageSlideShowView);
    void PlayPickupCardAnimation();
    void StartPickupAvatarAnimation();
    void StopPickupAvatarAnimation();
    /// The transition clips call it.
    void ChangeCardImage();
    void OnPointerClick(const PointerEvent& eventData) override;

    Ref<GachaTopController> _gachaTopController;
    Ref<CanvasGroup> _myCanvasGroup;
    Ref<Animator> _animation;
    float _pickupAvatarDrawTime = 3;
    bool _skipMode = true;

private:
    Routine AvatarLoop();

    RoutineHandle avatarLoop;
    Ref<ImageSlideShowView> _imageSlideShowView;
    bool _isSkip = false;
    bool _isCard = false;
};

/// Hides the draw menu while a page of gachas is being swiped.
class GachaScrollController : public Component
{
public:
    void InitCheck() {}

    std::vector<Ref<PageScrollViewController>> pageViews;
    Ref<CanvasGroup> _gachaMenuCanvasGroup;
    std::vector<Ref<CommonButton>> menuButtons;

protected:
    void OnStart() override;

private:
    Routine Fade(bool isScrolling);

    Inject<ICommonUIManager> _commonUIManager;
    RoutineHandle fade;
};

}
