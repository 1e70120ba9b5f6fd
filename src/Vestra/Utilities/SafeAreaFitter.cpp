/*
 * Measures the parts of the screen taken by notches and system bars and moves the owner's
 * rectangle clear of them. On creation a saved layout is applied first, then `fitType` chooses
 * between clamping the anchors and resizing at one end. The measures are in pixels: `FitAnchors`
 * turns them into fractions of the screen, whereas `Resize` gets them multiplied by the canvas
 * scale.
 */
#include "Vestra/Utilities/SafeAreaFitter.h"

#include "Engine/Core/SceneObject.h"
#include "Engine/Scene/Screen.h"
#include "Platform/Activity.h"
#include "Platform/Device.h"
#include "Vestra/Utilities/ScreenManager.h"

namespace Vestra::Utilities
{

Rect SafeAreaFitter::GetSafeArea()
{
    return Service<Screen>().SafeArea();
}

float SafeAreaFitter::GetAndroidBottomWindowInset()
{
    constexpr int FirstApiLevelWithInsetTypes = 30;
    try
    {
        const auto& activity = Resolve<Platform::IActivity>();
        // Level 30 asks for the system bars' inset, level 29 still for the stable one.
        return Resolve<Platform::IDevice>().ApiLevel() >= FirstApiLevelWithInsetTypes ? activity.SystemBarsBottomInset()
                                                                                      : activity.StableBottomInset();
    }
    catch (const std::exception& error)
    {
        Log::Warning("GetAndroidBottomWindowInset failed: {}", error.what());
        return 0;
    }
}

float SafeAreaFitter::GetBottomSafeAreaHeight() const
{
    // The largest counts, not the sum: a minimum of 20, a safe area starting at 48 and an inset of
    // 63 give 63.
    return std::max({androidMinFooterBottomInset, GetSafeArea().y, 0.0f, GetAndroidBottomWindowInset()});
}

SafeAreaFitter::Anchor SafeAreaFitter::GetAnchor() const
{
    const Vec2 min = Owner()->AnchorMin();
    const Vec2 max = Owner()->AnchorMax();
    const auto fills = [&](int axis) { return min[axis] <= 0 && max[axis] >= 1; };
    const auto isCentred = [&](int axis) { return min[axis] == 0.5f && max[axis] == 0.5f; };

    // Full stretch is tested first; anchors from (0.5, 0) to (0.5, 1) then give `VF`.
    if (fills(0) && fills(1))
        return Anchor::FS;
    if (isCentred(0) && fills(1))
        return Anchor::VF;
    return fills(0) && isCentred(1) ? Anchor::HF : Anchor::OTHER;
}

void SafeAreaFitter::OnCreated()
{
    // Has to come first, because the fitting starts from the anchors, offsets and size it finds.
    // `Resize` adds to them, so a second run would widen the margin again.
    if (savedLayout)
        ApplySavedLayout();

    const float scale = ScreenManager::GetCanvasScale();
    switch (fitType)
    {
    case FitType::MainContent: return FitAnchors();
    // With a screen 2400 high, a safe area ending at 2280 and a scale of 0.5, the header gets 60
    // units.
    case FitType::Header: return Resize(std::max(Service<Screen>().Size().y - GetSafeArea().Max().y, 0.0f) * scale, 0);
    case FitType::Footer: return Resize(0, GetBottomSafeAreaHeight() * scale);
    }
}

void SafeAreaFitter::ApplySavedLayout()
{
    SceneObject& target = *Owner();
    target.SetLocalPosition(savedLayout->localPosition);
    target.SetAnchors(savedLayout->anchorMin, savedLayout->anchorMax);
    target.SetAnchoredPosition(savedLayout->anchorPosition);
    target.SetOffsets(savedLayout->offsetMin, savedLayout->offsetMax);
    target.SetSizeDelta(savedLayout->sizeDelta);
}

void SafeAreaFitter::FitAnchors()
{
    const Vec2 screen = Service<Screen>().Size();
    // With 120 of 2400 pixels to keep clear, `low.y` is 0.05: a lower anchor of 0 moves up to it,
    // one at 0.5 stays.
    const Vec2 low = Vec2(GetSafeArea().x, GetBottomSafeAreaHeight()) / screen;
    const Vec2 high = GetSafeArea().Max() / screen;
    SceneObject& target = *Owner();
    target.SetAnchors(glm::clamp(target.AnchorMin(), low, high), glm::clamp(target.AnchorMax(), low, high));
}

void SafeAreaFitter::Resize(float top, float bottom)
{
    SceneObject& target = *Owner();
    if (const Anchor anchor = GetAnchor(); anchor == Anchor::VF || anchor == Anchor::FS)
        target.SetOffsets(target.OffsetMin() + Vec2(0, bottom), target.OffsetMax() - Vec2(0, top));
    else
        target.SetSizeDelta(target.SizeDelta() + Vec2(0, top + bottom));
}

}
