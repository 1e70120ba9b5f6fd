/*
 * Drives the pickup panel's transitions and the fading of the draw menu. On the card page
 * PlayPickupCardAnimation picks a clip from the display types of the current and next pickup; on
 * the avatar page a routine plays one after each wait. The clips call back into ChangeCardImage at
 * their middle, which is where the pickup changes. _isCard tells which page is in charge and
 * decides what a click does. Separately, GachaScrollController fades the menu out while a page
 * view scrolls and back in afterwards.
 */
#include "App/GachaTop/GachaPickupCardController.h"

#include "App/Common/Api/Response/Gacha.h"
#include "App/Common/UI/UI.h"
#include "App/GachaTop/GachaTopController.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Core/Ambient.h"
#include "Engine/Core/Clock.h"
#include "Engine/Core/Stream.h"
#include "Engine/Render/CanvasGroup.h"
#include "Vestra/CommonUI/Views/PageScrollViewController.h"

namespace App::GachaTop
{

using Self = GachaPickupCardController;
using DisplayType = Api::GachaList::CardDisplayType;

namespace
{

// Types for which the panel is opaque, as against Bg, for which its alpha is 0.
bool IsShownOnCard(std::string_view type)
{
    return type == DisplayType::Bgp || type == DisplayType::Non;
}

}

std::vector<Clip> Self::TransitionClips()
{
    constexpr float Length = 0.6f;
    constexpr float Middle = Length / 2;
    // The alpha is 0 at 0.3 of 0.6, just when the event swaps the pickup, so the swap is not seen.
    // Fade-in stays at 0 for the first half, and fade-out stays there for the second.
    const auto clip = [&](const char* name, float from, float to) {
        return Clip(name, Length)
            .Track("", Property::Alpha, {{0, from}, {Middle, 0}, {Length, to}})
            .Event(Middle, &Self::ChangeCardImage);
    };
    return {clip(DefaultAnimationName, 1, 1), clip(FadeinAnimationName, 0, 1), clip(FadeoutAnimationName, 1, 0)};
}

// Ends the avatar page's loop before the card page takes over. Without a current pickup the panel
// starts opaque.
void Self::InitPickupCardAnimation(Ref<ImageSlideShowView> imageSlideShowView)
{
    StopPickupAvatarAnimation();
    _imageSlideShowView = std::move(imageSlideShowView);
    const Api::GachaList::PortalListInfo* current = _gachaTopController->GetCurrentPickupInfo();
    _myCanvasGroup->SetAlpha(current && current->card_disp_type == DisplayType::Bg ? 0.0f : 1.0f);
    _isCard = true;
}

void Self::PlayPickupCardAnimation()
{
    if (!_isCard)
        return;
    const Api::GachaList::PortalListInfo* current = _gachaTopController->GetCurrentPickupInfo();
    const Api::GachaList::PortalListInfo* next = _gachaTopController->GetNextPickupInfo();
    if (!current || !next)
        return;
    const std::string& from = current->card_disp_type;
    const std::string& to = next->card_disp_type;
    // Between two Bg pickups the panel stays transparent, so no clip is needed and the pickup
    // changes directly.
    if (from == DisplayType::Bg && to == DisplayType::Bg)
        _gachaTopController->ChangePickupImage();
    else if (from == DisplayType::Bg && IsShownOnCard(to))
        _animation->Play(FadeinAnimationName);
    else if (IsShownOnCard(from) && to == DisplayType::Bg)
        _animation->Play(FadeoutAnimationName);
    else if (IsShownOnCard(from) && IsShownOnCard(to))
        _animation->Play(DefaultAnimationName);
}

// Clearing _isCard makes PlayPickupCardAnimation do nothing, so the loop alone moves the pickups.
// A loop already running is stopped first, or two would advance them.
void Self::StartPickupAvatarAnimation()
{
    _myCanvasGroup->SetAlpha(1);
    _isCard = false;
    StopPickupAvatarAnimation();
    avatarLoop = StartRoutine(AvatarLoop());
}

void Self::StopPickupAvatarAnimation()
{
    avatarLoop.Stop();
}

Routine Self::AvatarLoop()
{
    // Runs for as long as the page shows, as a slide show does.
    const AmbientScope ambient;
    while (true)
    {
        float elapsed = 0;
        while (elapsed < _pickupAvatarDrawTime)
        {
            // Reads and clears the flag in one step, so one click cuts short one wait only.
            if (std::exchange(_isSkip, false))
                break;
            elapsed += Time::Delta();
            co_await NextFrame();
        }
        _animation->Play(DefaultAnimationName);
        // Waits for the clip to end before timing the next pickup; a missing animator ends the
        // wait too.
        co_await While([animation = _animation] { return animation && animation->IsPlaying(); });
    }
}

void Self::ChangeCardImage()
{
    if (_gachaTopController)
        _gachaTopController->ChangePickupImage();
}

// On the card page the slide show does the skipping. On the avatar page a click only raises a
// flag, which AvatarLoop picks up on a later frame.
void Self::OnPointerClick(const PointerEvent&)
{
    if (_isCard)
    {
        if (_imageSlideShowView)
            _imageSlideShowView->SkipButtonForSync();
    }
    else if (_skipMode && !_isSkip)
        _isSkip = true;
}

void GachaScrollController::OnStart()
{
    // Skip(1) drops the first value of each view, so fading starts only with a later one.
    for (const Ref<PageScrollViewController>& view : pageViews)
        Watch([view] { return view && view->ViewIsScroll(); }).Skip(1).Subscribe(this, [this](bool isScrolling) {
            // A new fade stops the one under way, which would otherwise pull the same alpha the other way for ever.
            fade.Stop();
            fade = StartRoutine(Fade(isScrolling));
        });
}

Routine GachaScrollController::Fade(bool isScrolling)
{
    _commonUIManager->InputNG();
    // Gives input back however the routine ends, also when a newer fade stops it midway.
    const ScopeExit release([ui = _commonUIManager] { ui->InputOK(); });
    const float target = isScrolling ? 0.0f : 1.0f;
    // The exact comparison can end because the clamp lands on 0 or 1 precisely. At 10 per second a
    // full fade takes about 0.1 seconds.
    while (_gachaMenuCanvasGroup->Alpha() != target)
    {
        const float step = 10 * Time::Delta() * (isScrolling ? -1.0f : 1.0f);
        _gachaMenuCanvasGroup->SetAlpha(std::clamp(_gachaMenuCanvasGroup->Alpha() + step, 0.0f, 1.0f));
        co_await NextFrame();
    }
    // Reached only by a fade that ran to its end; a stopped one leaves the buttons as they were.
    for (const Ref<CommonButton>& button : menuButtons)
        if (button)
            button->SetInteractable(!isScrolling);
}

}
