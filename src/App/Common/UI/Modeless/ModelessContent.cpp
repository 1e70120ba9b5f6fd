/*
 * Runs one toast from slide-in to slide-out and decides what a tap on it does. Show stores the
 * data, moves the toast clear of open dialogs, starts the tween sequence and lets the subclass
 * fill its widgets through Init. The sequence raises the data's events along the way and ends in
 * OnFinish, which drops the data and clears isShow, the sign that the toast is over. A tap either
 * just closes the toast or also closes open dialogs and raises onClick.
 */
#include "App/Common/UI/Modeless/ModelessContent.h"

#include "App/Common/Manager/CollectEventToasts.h"
#include "App/Common/UI/Modal/CommonModalController.h"
#include "App/Common/UI/Popup/CommonPopupController.h"
#include "App/CommonUI/Theme/Style.h"
#include "App/Navigation/CollectEvent.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Render/CanvasGroup.h"
#include "Engine/UI/RawImage.h"
#include "Engine/UI/Text.h"
#include "Vestra/CommonUI/CommonButton.h"
#include "Vestra/CommonUI/ICommonUIManager.h"
#include "Vestra/CommonUI/Manager/LanguageManager.h"
#include "Vestra/QVWebView/QVWebViewObject.h"

namespace App::Common::UI
{

namespace
{

bool IsWebViewShown()
{
    // Not only in the active scene: a screen may show its page in a resident frame.
    return !Runtime::Current().Root().GetComponentsInChildren<Vestra::QVWebView::QVWebViewObject>(false).empty();
}

/// What the open dialogs show, in world units whose y points up: their frames, and the lowest edge of their titles
/// and close buttons.
struct DialogPlaces
{
    std::vector<Rect> frames;
    std::optional<float> lowestTop;
};

DialogPlaces OpenDialogPlaces()
{
    DialogPlaces places;
    // Keeps the smaller lower edge: a title at 900 and a close button at 880 give 880. Missing or
    // inactive objects do not count.
    const auto lower = [&](const Ref<SceneObject>& object) {
        if (object && object->IsActiveInHierarchy())
            places.lowestTop = std::min(places.lowestTop.value_or(object->WorldBounds().y), object->WorldBounds().y);
    };
    for (const Ref<FrameController>& frame : Service<OpenFrames>().All())
    {
        if (const auto modal = frame.As<CommonModalController>())
        {
            lower(modal->titleText ? modal->titleText->Owner() : nullptr);
            lower(modal->closeButton ? modal->closeButton->Owner() : nullptr);
            for (const Ref<Image>& base : {modal->baseImage, modal->fullBaseImage})
                if (base && base->IsEnabled() && base->Owner()->IsActiveInHierarchy())
                    places.frames.push_back(base->Owner()->WorldBounds());
        }
    }
    return places;
}

}

void AbstructModelessContent::KeepClearOfDialogs(float slideLeft)
{
    const DialogPlaces dialogs = OpenDialogPlaces();
    if (dialogs.frames.empty() || !Owner()->Parent())
        return;
    const Rect layer = Owner()->Parent()->WorldBounds();
    const float height = Owner()->WorldBounds().height;
    // Where the top edge will be after the slide: with the layer's top at 1000, a position of 100
    // and 150 left to slide, it is 950.
    const float restingTop = layer.Max().y + Owner()->AnchoredPosition().y - slideLeft;
    // Looks at vertical overlap only; edges that just touch do not count.
    const auto coversADialog = [&](float top) {
        return std::ranges::any_of(dialogs.frames,
                                   [&](const Rect& frame) { return top > frame.y && top - height < frame.Max().y; });
    };
    if (!coversADialog(restingTop))
        return;
    float top = std::ranges::min(dialogs.frames, {}, &Rect::y).y - ClearanceBelowDialogTop;
    // Below the lowest frame the toast would reach into the footer, so it goes under the titles
    // and close buttons instead, over a dialog's body, but never higher than where it was heading.
    // The same dialogs give the same place again, so the second call after the slide moves it no
    // further.
    if (top - height < layer.y + Metrics::Footer && dialogs.lowestTop)
        top = std::min(restingTop, *dialogs.lowestTop - ClearanceBelowDialogTop);
    Owner()->SetAnchoredPosition(Owner()->AnchoredPosition() - Vec2(0, restingTop - top));
}

Tween AbstructModelessContent::SlideBy(float distance, Ease ease)
{
    // The start is read when the tween starts, not when it is built, so the slide-out begins where
    // KeepClearOfDialogs left the toast. From 100 with a distance of -150, halfway is 25.
    const auto from = std::make_shared<float>();
    return Tweens::Progress(
               this, moveDuration,
               [this, from, distance](float t) {
                   Owner()->SetAnchoredPosition({Owner()->AnchoredPosition().x, *from + distance * t});
               },
               [this, from] { *from = Owner()->AnchoredPosition().y; })
        .SetEase(ease);
}

void AbstructModelessContent::OnCreated()
{
    // The banner handlers read modelessParam, which is held only while a toast shows.
    frameButton->onClick.Add(Guard(this, [this] {
        if (isShow)
            OnBannerTapped();
    }));
    if (closeButton)
        closeButton->onClick.Add(Bind(this, &AbstructModelessContent::OnCloseButtonPressed));
}

void AbstructModelessContent::Show(std::shared_ptr<AbstructModelessParam> param)
{
    if (isShow)
        return;
    modelessParam = std::move(param);
    isShow = true;
    SetActive(true);
    // Has to precede AnimationInit, which takes the length of the pause from this field.
    modelessParam->showTimeSec = showTimeSec;
    KeepClearOfDialogs(moveDistance);
    // Started first, so that a toast which fails to fill still ends and lets the next one come.
    AnimationInit();
    Init();
}

void AbstructModelessContent::AnimationInit()
{
    // The callbacks hold the data themselves, so an event can be raised whatever becomes of
    // modelessParam meanwhile.
    const auto raise = [param = modelessParam](Event<> AbstructModelessParam::* event) {
        return [param, event] { (*param.*event).Raise(); };
    };
    canvasGroup->SetAlpha(0);
    sequence = Tweens::Sequence(this)
                   .OnStart(raise(&AbstructModelessParam::onShowStart))
                   .Append(SlideBy(-moveDistance, Ease::OutSine))
                   .Join(Tweens::Fade(canvasGroup, 1, moveDuration).SetEase(Ease::OutSine))
                   // A dialog that was still opening as the toast came is where it stays only now.
                   .AppendCallback([this] { KeepClearOfDialogs(0); })
                   .AppendCallback(raise(&AbstructModelessParam::onShowEnd))
                   .AppendInterval(modelessParam->showTimeSec)
                   .AppendCallback(raise(&AbstructModelessParam::onHideStart))
                   // It leaves the way it came, from where it rests.
                   .Append(SlideBy(moveDistance, Ease::InSine))
                   .Join(Tweens::Fade(canvasGroup, 0, moveDuration).SetEase(Ease::InSine))
                   .OnComplete(Bind(this, &AbstructModelessContent::OnFinish));
}

void AbstructModelessContent::OnFinish()
{
    // modelessParam is cleared first, and the temporary keeps the data alive through the event.
    // isShow is still true for its handlers, so a Show called from one is ignored.
    std::exchange(modelessParam, nullptr)->onHideEnd.Raise();
    SetActive(false);
    isShow = false;
    sequence = {};
}

void AbstructModelessContent::Hide()
{
    // Completes through a copy of the handle, as OnFinish resets sequence while the completion is
    // still running.
    Tween(sequence).Complete();
}

void AbstructModelessContent::OnCloseButtonPressed()
{
    if (const auto param = modelessParam)
        param->onClickClose.Raise();
    Hide();
}

void AbstructModelessContent::OnFrameButtonPressed()
{
    // With a web page open this returns early: the toast stays, the dialogs are not closed and
    // onClick is not raised.
    if (IsWebViewShown())
    {
        Log::Info("Cancel Modeless Event");
        return;
    }
    // Held here because closing the dialogs or a handler may end the toast and clear
    // modelessParam.
    const auto param = modelessParam;
    commonPopupController->Close();
    commonModalController->Close();
    param->onClick.Raise();
    Hide();
}

void CommonModelessContent::Init()
{
    const auto& param = ParamAs<NoticeModelessParam>();
    if (thumbnailImage)
        thumbnailImage->SetTexture(param.thumbnail);
    titleText->SetText(param.title);
    titleText->SetActive(!param.title.empty());
    messageText->SetText(param.message);
}

void CollectEventModelessContent::Init()
{
    CommonModelessContent::Init();
    const auto& param = ParamAs<CollectEventModelessParam>();
    // Replaces the message that the base Init has just set, so the base must run first. An empty
    // title keeps the plain message.
    if (!param.title.empty())
        messageText->SetText(languageManager->Format("COLLECT_EVENT_MODELESS_MESSAGE", param.title, param.message));
    getIcon->SetActive(param.getFlag);
}

void CollectEventModelessContent::OnBannerTapped()
{
    const auto* page = TryResolve<Manager::ICollectEventPage>();
    const std::optional<std::string> eventCd = page ? page->LinkedEventCd() : std::nullopt;
    // Checked before OnFrameButtonPressed, whose Hide lets go of the data. Without the flag, the
    // page or a linked event, the tap only closes the toast.
    if (!ParamAs<CollectEventModelessParam>().getFlag || !eventCd)
    {
        OnCloseButtonPressed();
        return;
    }
    OnFrameButtonPressed();
    commonUIManager->InputNG();
    Navigation::CollectEventMypage::ChangeScene(*eventCd);
}

void PanelChallengeModelessContent::Init()
{
    const auto& param = ParamAs<PanelChallengeModelessParam>();
    messageText->SetText(param.message);
    countText->SetText(languageManager->Format("NUM_SEPARATOR", param.currentCount, param.clearCount));
    countText->SetActive(!IsCleared());
    clearIconObject->SetActive(IsCleared());
}

// Only a cleared challenge raises onClick; before that the tap counts as closing and raises
// onClickClose.
void PanelChallengeModelessContent::OnBannerTapped()
{
    if (IsCleared())
        OnFrameButtonPressed();
    else
        OnCloseButtonPressed();
}

// Reaching the goal is enough: 3 of 5 shows the count, 5 of 5 or 6 of 5 the clear icon.
bool PanelChallengeModelessContent::IsCleared() const
{
    const auto& param = ParamAs<PanelChallengeModelessParam>();
    return param.currentCount >= param.clearCount;
}

}
