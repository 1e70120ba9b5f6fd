/*
 * Pages through character pictures by finger or arrow, in fixed steps per frame, so its speed
 * follows the frame rate. LoadGroupResource makes the panels and dots; after that OnFrame takes
 * the grip at a press, judges the drag at release and advances a slide, while OnDrag moves the
 * panel in between. As long as direction is not None, the slide owns the panel and drags are
 * ignored. A turn fades the old panel out while it slides away, and ShowPage then fades the next
 * one in.
 */
#include "App/Downloading/DownloadCarousel.h"

#include "App/Common/Manager/PackageDataManager.h"
#include "App/Common/ResourceDataRequest/TexturePackages.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Data/Format.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/CanvasGroup.h"
#include "Engine/Scene/Input.h"
#include "Engine/Scene/Screen.h"
#include "Engine/UI/RawImage.h"
#include "Vestra/Utilities/ScreenManager.h"

namespace App::Downloading
{

namespace
{

using FadeMode = DownloadPartnerImageController::FadeMode;

// A frame's share of a panel's fade.
constexpr float FadeInStep = 0.1f;
// Done on the seventh frame (7 x 0.15 = 1.05), before the ten or so frames of a slide are over, so
// the panel is already faded when Scroll puts it back at the centre.
constexpr float FadeOutStep = 0.15f;

float PointerX()
{
    return Camera::ScreenToWorld(Service<Input>().PointerPosition()).x;
}

/// An eighth of the screen's width, in canvas units.
float TurnThreshold()
{
    const Vec2 screen = Service<Screen>().Size();
    return Vestra::Utilities::ScreenManager::StandardScreenHeight * screen.x / (8 * screen.y);
}

}

void DownloadPartnerImageController::SetFadeMode(FadeMode mode)
{
    fadeMode = mode;
    alphaTime = 0;
}

void DownloadPartnerImageController::OnFrame()
{
    if (fadeMode == FadeMode::None)
        return;
    const bool fadesIn = fadeMode == FadeMode::FadeIn;
    alphaTime += fadesIn ? FadeInStep : FadeOutStep;
    groupCanvas->SetAlpha(fadesIn ? alphaTime : 1 - alphaTime);
    if (alphaTime >= 1)
        SetFadeMode(FadeMode::None);
}

void DownloadPageMakerController::SetIsActive(bool isActive)
{
    pageOnMaker->SetActive(isActive);
}

void DownloadArrowAnimationControl::OnStart()
{
    // The bob is measured from this resting place, not from the last frame's position, so it
    // cannot drift.
    initPos = Owner()->LocalPosition();
}

void DownloadArrowAnimationControl::OnFrame()
{
    flipTime += LoopTime;
    // Flipping at the far end causes no jump: flipTime 1 on the way out and flipTime 0 on the way
    // back both give reachPos.
    Owner()->SetLocalX(initPos.x + reachPos * (isFlipFlop ? 1 - flipTime : flipTime));
    if (flipTime >= 1)
    {
        flipTime = 0;
        isFlipFlop = !isFlipFlop;
    }
}

Routine DownloadCarousel::LoadGroupResource(std::vector<std::string> charaCodes)
{
    using Common::ResourceDataRequest::NotPackageTextureDownload;

    co_await packageDataManager->LoadPackageCoroutine({Package::NotPackageTextureDownload});
    const auto package = packageDataManager->FindPackage<NotPackageTextureDownload>();
    if (!package)
        co_return;

    for (const std::string& code : charaCodes)
    {
        const auto panel = Instantiate(downloadPartnerImage, downloadPartnerImage->Owner()->Parent());
        // The code is padded to two digits: "7" asks for /loading_group_introduce_07.jpg.
        co_await package->LoadTexture(panel->groupImage, Format(DownloadImageFileName, fmt::format("{:0>2}", code)));
        // The panels lie on top of one another, so all but the first start transparent.
        panel->groupCanvas->SetAlpha(scrollPanels.empty() ? 1 : 0);
        scrollPanels.push_back(panel);

        const auto marker = Instantiate(markerController, markerController->Owner()->Parent());
        marker->SetIsActive(markerControls.empty());
        markerControls.push_back(marker);
    }
    co_await packageDataManager->UnloadPackageCoroutine({Package::NotPackageTextureDownload});

    downloadPartnerImage->SetActive(false);
    markerController->SetActive(false);
    // The scene controller reads this state afterwards to decide whether its backdrop is needed.
    SetActive(!scrollPanels.empty());
}

void DownloadCarousel::OnFrame()
{
    const Input& input = Service<Input>();
    // Pressed at 200 with the panel at 0, the grip is 200, and a pointer at 260 then puts the
    // panel at 60. During a slide the grip is taken against 0, where the panel will come to rest.
    if (input.WasPointerPressed())
        diffPosX = PointerX() - (IsScroll() ? 0 : CurrentPanel()->LocalPosition().x);
    if (input.WasPointerReleased() && !IsScroll())
        EndDrag();
    if (IsScroll())
        Scroll();
}

void DownloadCarousel::OnDrag()
{
    // In the frame of the press, the grip has not been taken yet.
    if (!IsScroll() && !Service<Input>().WasPointerPressed())
        CurrentPanel()->SetLocalX(PointerX() - diffPosX);
}

void DownloadCarousel::EndDrag()
{
    const float offset = CurrentPanel()->LocalPosition().x;
    if (std::abs(offset) > TurnThreshold())
        TurnPage(offset);
    else if (offset != 0)
    {
        // reachPosition stays 0, so the panel slides back to the centre. A plain tap leaves the
        // offset at 0 and starts no slide.
        scrollStatus = {.panelPosition = offset};
        direction = ScrollDirection::RetuenPage;
    }
}

Routine DownloadCarousel::OnClickArrow(float side)
{
    // The release that made this click ends a drag first.
    co_await NextFrame();
    // If that drag already turned the page, the click must not turn it again; a slide back to the
    // centre is overridden.
    if (direction != ScrollDirection::NextPage)
        TurnPage(side);
}

void DownloadCarousel::TurnPage(float panelPosition)
{
    // Only the sign of the position sets the way out: -30 leaves to the left, 30 to the right. An
    // arrow passes 1 or -1 and so starts almost at the centre.
    scrollStatus = {.panelPosition = panelPosition,
                    .reachPosition = std::copysign(Service<Screen>().Size().x, panelPosition)};
    direction = ScrollDirection::NextPage;
    scrollPanels[page]->SetFadeMode(FadeMode::FadeOut);
}

void DownloadCarousel::Scroll()
{
    scrollStatus.leapTime += ScrollStatus::AddTime;
    if (scrollStatus.leapTime < 1)
    {
        CurrentPanel()->SetLocalX(
            std::lerp(scrollStatus.panelPosition, scrollStatus.reachPosition, scrollStatus.leapTime));
        return;
    }

    CurrentPanel()->SetLocalX(0);
    // The direction is cleared before the page changes, so the new panel can be dragged at once. A
    // panel that left to the right gives way to the previous page.
    if (std::exchange(direction, ScrollDirection::None) == ScrollDirection::NextPage)
        ShowPage(page + (scrollStatus.panelPosition > 0 ? -1 : 1));
}

void DownloadCarousel::ShowPage(int next)
{
    const int count = static_cast<int>(scrollPanels.size());
    markerControls[page]->SetIsActive(false);
    // Wraps at both ends, for steps of one: with 5 pages, -1 becomes 4 and 5 becomes 0.
    page = (next + count) % count;
    markerControls[page]->SetIsActive(true);
    scrollPanels[page]->SetFadeMode(FadeMode::FadeIn);
}

}
