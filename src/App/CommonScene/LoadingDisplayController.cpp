/*
 * Fades a cover over the screen and, once it is opaque, fades in a clock or a tip on top. Show and
 * Close both go through RequestFade, which sets the target and queues the callback. A single Fade
 * routine steps towards the current target and runs the queued callbacks at the end. RevealClock
 * runs beside it and stops when the cover begins to clear. A press while the clock group is fully
 * visible draws another tip.
 */
#include "App/CommonScene/LoadingDisplayController.h"

#include "App/Common/Api/ApiRequestManager.h"
#include "Engine/Core/Clock.h"
#include "Engine/Core/Random.h"
#include "Engine/Render/CanvasGroup.h"
#include "Engine/Scene/Input.h"
#include "Engine/UI/Text.h"
#include "Vestra/CommonUI/AtlasImage.h"

namespace App::CommonScene
{

namespace
{

// Alpha per second.
constexpr float CoverSpeed = 2;
constexpr float ClockInSpeed = 2;
constexpr float ClockOutSpeed = 3;

constexpr float AlphaTolerance = 0.0001f;
constexpr int MaxTipDraws = 10;

}

void LoadingTipsView::SetImage(std::string_view imageCd)
{
    tipsCharaImage->SetSpriteName(imageCd);
    // A code without a sprite in the atlas hides the picture, and the tip shows its text alone.
    tipsCharaImage->SetActive(tipsCharaImage->GetSpriteAtlas().GetSprite(imageCd) != nullptr);
}

void LoadingTipsView::SetText(const std::string& text)
{
    tipsText->SetText(text);
}

void LoadingDisplayController::OnCreated()
{
    ShowTipPanel(false);
    Close({}, false);
    Service<Input>().pressed.Add(this, [this] { WakeFrameHook(); });
}

void LoadingDisplayController::OnFrame()
{
    // The hook goes back to rest on every run and is woken by the next press, so an idle cover
    // costs no frame work.
    RestFrameHook();
    if (loadingCanvasGroup->Alpha() >= 1 && Service<Input>().WasPointerPressed())
        ShowLoadingTips();
}

void LoadingDisplayController::Show(Action cb, bool showLoading, bool withoutFade)
{
    if (withoutFade)
    {
        // A step of 1 spans the whole alpha range, so the clamp puts the cover at full from any
        // value.
        StepCover(1);
        StepClock(1);
    }
    if (!IsShowing() && loadingCanvasGroup->Alpha() == 0)
        ShowLoadingTips();
    isClockAllowed = showLoading;
    // An unwanted clock must not flash up until the next step.
    StepClock(0);
    RequestFade(FadeStatus::FadeOut, FadeStatus::FadeOutEnded, std::move(cb));
}

void LoadingDisplayController::Close(Action cb, bool withoutFade)
{
    if (withoutFade)
    {
        StepCover(-1);
        StepClock(-1);
    }
    SetFadeHideObjectsActive(false);
    RequestFade(FadeStatus::FadeIn, FadeStatus::FadeInEnded, std::move(cb));
}

void LoadingDisplayController::RequestFade(FadeStatus target, FadeStatus ended, Action cb)
{
    // The ended state lasts from the last step to the end of that frame. A request for the same
    // direction in that time is already met, so its callback runs at once.
    if (currentFadeStatus == ended)
    {
        Invoke(cb);
        return;
    }
    SetCoverActive(true);
    callbacks.push_back(std::move(cb));
    // A routine starts only from idle. Otherwise the running one picks up the new target, so a
    // Close during a fade-out turns it round, and the callbacks of both run when the cover has
    // cleared.
    if (std::exchange(currentFadeStatus, target) == FadeStatus::None)
        StartRoutine(Fade());
}

Routine LoadingDisplayController::Fade()
{
    while (currentFadeStatus == FadeStatus::FadeOut || currentFadeStatus == FadeStatus::FadeIn)
    {
        if (currentFadeStatus == FadeStatus::FadeOut)
            StepFadeOut();
        else
            StepFadeIn();
        co_await EndOfFrame();
    }

    // Idle before the callbacks run, so that one of them may ask for the next fade.
    currentFadeStatus = FadeStatus::None;
    for (const Action& callback : std::exchange(callbacks, {}))
        CatchAndLog("fade callback", [&] { Invoke(callback); });
}

void LoadingDisplayController::StepFadeOut()
{
    StepCover(Time::Delta() * CoverSpeed);
    // At 2 per second a full fade takes half a second. The tolerance accepts a sum that rounding
    // leaves just below 1, and the next step then sets it to exactly 1, which RevealClock tests
    // for.
    if (CoverAlpha() <= 1 - AlphaTolerance)
        return;
    StepCover(1);
    // A second routine beside the first would raise the clock at double speed.
    if (!clockRoutine.IsRunning())
        clockRoutine = StartRoutine(RevealClock());
    SetFadeHideObjectsActive(true);
    currentFadeStatus = FadeStatus::FadeOutEnded;
}

void LoadingDisplayController::StepFadeIn()
{
    // The clock fades at 3 per second against the cover's 2, so it is gone before the cover is.
    StepClock(-Time::Delta() * ClockOutSpeed);
    StepCover(-Time::Delta() * CoverSpeed);
    if (CoverAlpha() >= AlphaTolerance)
        return;
    SetCoverActive(false);
    StepCover(-1);
    StepClock(-1);
    currentFadeStatus = FadeStatus::FadeInEnded;
}

// With the clock not allowed its alpha stays 0, so the loop waits until the cover clears or a
// later Show allows the clock.
Routine LoadingDisplayController::RevealClock()
{
    do
    {
        co_await NextFrame();
        if (CoverAlpha() < 1)
            co_return;
        StepClock(Time::Delta() * ClockInSpeed);
    } while (loadingCanvasGroup->Alpha() < 1);
}

float LoadingDisplayController::CoverAlpha() const
{
    return fadeImg->Alpha();
}

void LoadingDisplayController::StepCover(float amount)
{
    fadeImg->SetAlpha(std::clamp(CoverAlpha() + amount, 0.0f, 1.0f));
}

void LoadingDisplayController::StepClock(float amount)
{
    loadingCanvasGroup->SetAlpha(isClockAllowed ? loadingCanvasGroup->Alpha() + amount : 0);
}

void LoadingDisplayController::SetCoverActive(bool isActive)
{
    fadeImg->SetActive(isActive);
    loadingCanvasGroup->SetActive(isActive);
}

void LoadingDisplayController::SetFadeHideObjectsActive(bool isActive)
{
    for (const auto& object : fadeHideObjectList)
        object->SetActive(isActive);
}

void LoadingDisplayController::ShowLoadingTips()
{
    const auto* tips = loadingTipsMst.GetLoadingTips(Common::Api::ApiRequestManager::InstallBindings().Timestamp());
    const bool hasTip = tips && !tips->tips_detail_list.empty();
    ShowTipPanel(hasTip);
    if (!hasTip)
        return;

    loadingTipsMstIdx = DrawTipIndex(static_cast<int>(tips->tips_detail_list.size()));
    const auto& detail = tips->tips_detail_list[loadingTipsMstIdx];
    loadingTipsView->SetImage(detail.image_cd);
    loadingTipsView->SetText(detail.text);
}

void LoadingDisplayController::ShowTipPanel(bool isShown)
{
    loadingAnimationObject->SetActive(!isShown);
    loadingTipsView->SetActive(isShown);
}

int LoadingDisplayController::DrawTipIndex(int count) const
{
    // Starting from the old index forces at least one draw, so an index of 7 from a longer list
    // cannot survive into a list of 3. The limit on draws ends the loop when the list has a single
    // tip, which can only repeat.
    int index = loadingTipsMstIdx;
    for (int draws = 0; draws < MaxTipDraws && index == loadingTipsMstIdx; ++draws)
        index = Random::Range(0, count);
    return index;
}

}
