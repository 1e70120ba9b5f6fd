#pragma once

#include "App/Common/Framework/Framework.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Tween.h"

namespace Engine
{
class Canvas;
class CanvasGroup;
}

namespace App::Common::UI
{

/// What the dialog frame and the popup frame share: the slide and fade, the input lock and the turn at the back key.
class FrameController : public Component
{
public:
    enum class Status
    {
        Init,
        FadeIn,
        Main,
        FadeOut,
        End
    };

    static constexpr float FadeTime = 0.4f;
    static constexpr float FadeActionMoveValue = 30;

    Status GetStatus() const { return status; }
    /// The copy of the content template that the frame holds now.
    Ref<SceneObject> Content() const { return content; }
    /// What that copy was made of.
    Ref<SceneObject> ContentTemplate() const { return contentTemplate; }
    void SetOpenEndCallback(Action action) { openEndCallback = std::move(action); }

    /// Raised when a close begins.
    Event<> onDismiss;

    /// Without one the frame shows and closes at once.
    Ref<CanvasGroup> viewCanvasGroup;
    Ref<Canvas> viewCanvas;
    Ref<SceneObject> baseTransform;
    /// The content of a set-up that gives none.
    Ref<SceneObject> contentObject;
    Ref<SceneObject> viewContentParentTransform;
    /// Fades in without the slide.
    bool isFadeWithNoAction = false;
    /// Goes away with the screen that it was opened over, even when the frame itself belongs to a resident scene.
    bool closesWithScreen = true;
    /// Off, the owner releases input in its open-end action.
    bool releasesInput = true;

protected:
    void OnCreated() override;
    void OnStart() override;
    void OnFrame() override;

    bool IsOpen() const { return status != Status::Init && status != Status::End; }
    /// A closing frame is taken over by the next show: were it dropped, the close would empty the content just set up
    /// and its screen would wait for it for good.
    bool TakesShow(bool reShow) const { return reShow || !IsOpen() || status == Status::FadeOut; }
    /// A show that the frame does not take leaves it as it is, content and all, but now over the screen that asked,
    /// which may be a new one. Fully open, it releases input as its open did: the set-up over it may have blocked
    /// input since.
    void KeepShowing();
    void SetupFrame(Action closeAction, Action openEndAction, Action closeEndAction, int order);
    /// Takes the back key; an empty action closes the frame. Once the frame has closed, the key goes on to what it
    /// took it from, since frames that close out of order may hand each other's stale keys back.
    void SetBackKey(Action action);
    /// The open frame above this one, nearest to it, that has the key; none when the key is this frame's to take.
    Ref<FrameController> KeyHolderInFront() const;
    Action OrClose(Action action);
    Ref<SceneObject> SetupContent(Ref<SceneObject> viewContent);
    void ShowAction();
    void CloseAction(Action action, float fadeSeconds = FadeTime);
    /// The frame has just been hidden and emptied.
    virtual void OnHidden() {}

    Inject<VestraAppManager> vestraAppManager;
    Action closeEndCallback;

private:
    /// The screen that a frame shown now goes away with.
    Ref<SceneObject> ScreenShownOver() const;
    void FinishShow();
    void FinishClose();
    void Hide();

    Inject<ICommonUIManager> commonUIManager;
    Status status = Status::Init;
    int orderInLayer = 0;
    Action openEndCallback;
    std::optional<Action> backupBackKeyCallback;
    Ref<FrameController> keyHolderInFront;
    /// Counts the closes, so that a back key set up before the last one knows it is stale.
    int closes = 0;
    float baseY = 0;
    Ref<SceneObject> content;
    Ref<SceneObject> contentTemplate;
    Ref<SceneObject> screen;
    RoutineHandle fade;
    Tween slide;
};

/// The frames on screen. Reach it with `Service<OpenFrames>()`.
class OpenFrames
{
public:
    /// In the order in which they opened.
    std::vector<Ref<FrameController>> All() const;

private:
    friend class FrameController;

    /// Gives the sorting order that puts the frame above the open ones of its own order.
    int Open(FrameController& frame, int orderInLayer);

    std::vector<Ref<FrameController>> frames;
};

}
