#include "App/Common/UI/FrameController.h"

#include "App/CommonUI/Theme/Style.h"
#include "Engine/Render/Canvas.h"
#include "Engine/Render/CanvasGroup.h"
#include "Engine/Scene/Scenes.h"
#include "Vestra/AppManager/VestraAppManager.h"
#include "Vestra/CommonUI/ICommonUIManager.h"
#include "Vestra/Utilities/CanvasGroupExtention.h"
#include "Vestra/Utilities/SceneObjectExtension.h"

namespace App::Common::UI
{

namespace Fades = Vestra::Utilities::CanvasGroupExtention;
using Vestra::Utilities::SceneObjectExtension::DestroyAllChildren;

void FrameController::OnCreated()
{
    baseY = baseTransform->AnchoredPosition().y;
}

void FrameController::OnStart()
{
    if (!IsOpen())
        SetActive(false);
}

void FrameController::OnFrame()
{
    if (status != Status::Main || !screen.IsExpired())
        return;
    // The saved handler belongs to the screen that is gone.
    backupBackKeyCallback.reset();
    Hide();
}

void FrameController::SetupFrame(Action closeAction, Action openEndAction, Action closeEndAction, int order)
{
    orderInLayer = order;
    SetBackKey(std::move(closeAction));
    // Off until the frame has opened; one that is open already would never turn it on again.
    if (status != Status::Main && !keyHolderInFront)
        vestraAppManager->UnavailableBackKey();
    openEndCallback = std::move(openEndAction);
    closeEndCallback = std::move(closeEndAction);
    viewCanvas->SetSortingOrder(IsOpen() ? Service<OpenFrames>().Open(*this, order) : SortOrder::OfFrame(order));
}

void FrameController::SetBackKey(Action action)
{
    // A frame in front keeps the key, even when this one opens after it: this one takes its turn beneath it.
    keyHolderInFront = KeyHolderInFront();
    std::optional<Action>& above = keyHolderInFront ? keyHolderInFront->backupBackKeyCallback : backupBackKeyCallback;
    if (!backupBackKeyCallback)
        backupBackKeyCallback = keyHolderInFront ? *above : vestraAppManager->GetBackKeyEvent();
    Action key = [self = Ref<FrameController>(this), since = closes, action = OrClose(std::move(action)),
                  before = *backupBackKeyCallback] {
        if (self && self->closes == since)
            action();
        else
            Invoke(before);
    };
    if (keyHolderInFront)
        above = std::move(key);
    else
        vestraAppManager->SetBackKeyEvent(std::move(key));
}

Ref<FrameController> FrameController::KeyHolderInFront() const
{
    Ref<FrameController> holder;
    for (const Ref<FrameController>& frame : Service<OpenFrames>().All())
    {
        const bool isInFront =
            frame.Get() != this && frame->orderInLayer > orderInLayer && frame->status != Status::FadeOut;
        if (isInFront && frame->backupBackKeyCallback && (!holder || frame->orderInLayer < holder->orderInLayer))
            holder = frame;
    }
    return holder;
}

Action FrameController::OrClose(Action action)
{
    return action ? action : Bind(this, &FrameController::CloseAction, Action(), FadeTime);
}

Ref<SceneObject> FrameController::SetupContent(Ref<SceneObject> viewContent)
{
    contentTemplate = viewContent ? viewContent : contentObject;
    const SceneObjectPtr copy = contentTemplate->Clone();
    DestroyAllChildren(viewContentParentTransform);
    content = viewContentParentTransform->AddChild(copy);
    content->SetActive(true);
    if (const auto group = content->GetComponent<CanvasGroup>())
        group->SetAlpha(1);
    content->SetLayer(Owner()->Layer(), true);
    return content;
}

Ref<SceneObject> FrameController::ScreenShownOver() const
{
    const Scenes& scenes = Service<Scenes>();
    return closesWithScreen ? scenes.Find(scenes.ActiveName()) : nullptr;
}

void FrameController::KeepShowing()
{
    // A set-up from the screen that took over while the frame opened over the last one must not go with that one.
    screen = ScreenShownOver();
    if (status == Status::Main && releasesInput)
        commonUIManager->InputOK();
}

void FrameController::ShowAction()
{
    fade.Stop();
    slide.Kill();
    screen = ScreenShownOver();
    viewCanvas->SetSortingOrder(Service<OpenFrames>().Open(*this, orderInLayer));
    status = Status::FadeIn;
    if (!viewCanvasGroup)
    {
        SetActive(true);
        FinishShow();
        return;
    }

    commonUIManager->InputNG();
    if (!isFadeWithNoAction)
    {
        baseTransform->SetAnchoredPosition({baseTransform->AnchoredPosition().x, baseY + FadeActionMoveValue});
        slide = Tweens::MoveAnchoredY(baseTransform, baseY, FadeTime).SetEase(Ease::OutQuad);
    }
    viewCanvasGroup->SetAlpha(0);
    SetActive(true);
    fade = Fades::FadeIn(viewCanvasGroup, FadeTime, this, Bind(this, &FrameController::FinishShow));
}

void FrameController::FinishShow()
{
    SetEnabled(true);
    status = Status::Main;
    vestraAppManager->AvailableBackKey();
    if (releasesInput)
        commonUIManager->InputOK();
    Invoke(openEndCallback);
}

void FrameController::CloseAction(Action action, float fadeSeconds)
{
    // A tap that closes the frame while it closes already ends with that close, as it would have before it.
    if (status == Status::FadeOut)
    {
        if (action)
            closeEndCallback = std::move(action);
        return;
    }
    if (status != Status::Main)
        return;
    ++closes;
    // Beneath a frame that is still in front, the key stays with that frame, and what it hands back on this one's
    // behalf goes on to what this one took it from.
    const bool isBeneath =
        keyHolderInFront && keyHolderInFront->IsOpen() && keyHolderInFront->status != Status::FadeOut;
    if (!isBeneath)
        vestraAppManager->UnavailableBackKey();
    // Nothing is saved when the frame was shown again without a new set-up.
    if (auto saved = std::exchange(backupBackKeyCallback, std::nullopt); saved && !isBeneath)
        vestraAppManager->SetBackKeyEvent(std::move(*saved));
    keyHolderInFront = nullptr;
    if (action)
        closeEndCallback = std::move(action);
    status = Status::FadeOut;
    onDismiss.Raise();
    if (status != Status::FadeOut)
        return;
    if (viewCanvasGroup)
        fade = Fades::FadeOut(viewCanvasGroup, fadeSeconds, this, Bind(this, &FrameController::FinishClose));
    else
        FinishClose();
}

void FrameController::FinishClose()
{
    Hide();
    vestraAppManager->AvailableBackKey();
    Invoke(closeEndCallback);
}

void FrameController::Hide()
{
    ++closes;
    SetActive(false);
    DestroyAllChildren(viewContentParentTransform);
    status = Status::End;
    OnHidden();
}

std::vector<Ref<FrameController>> OpenFrames::All() const
{
    auto open = frames;
    std::erase_if(open, [](const auto& frame) { return !frame || frame->GetStatus() == FrameController::Status::End; });
    return open;
}

int OpenFrames::Open(FrameController& frame, int orderInLayer)
{
    frames = All();
    std::erase(frames, Ref(&frame));
    const int lowest = SortOrder::OfFrame(orderInLayer);
    const int highest = SortOrder::OfFrame(orderInLayer + 1) - 1;
    int order = lowest;
    for (const auto& other : frames)
    {
        if (const int taken = other->viewCanvas->SortingOrder(); taken >= order && taken <= highest)
            order = std::min(taken + 1, highest);
    }
    frames.push_back(&frame);
    return order;
}

}
