#pragma once

#include "Vestra/Story/Driver/Libs/DurationFunction.h"
#include "Vestra/Story/Driver/UserInterfaces/IUiController.h"

namespace Engine
{
class CanvasGroup;
}

namespace Vestra::Story::Driver
{

/// A dialog of the reader's own, which fades in over the story and is destroyed when it closes.
class SystemDialogBase : public Component, public IUiModal
{
public:
    enum class Status
    {
        Opening,
        Idle,
        Closing,
        Closed
    };

    void SetContext(Ref<NovelContext> value) override { context = std::move(value); }
    void SetParent(Ref<SceneObject> parent) override { Owner()->SetParent(std::move(parent)); }
    void SetCloseCallback(CloseCallback value) override { callback = std::move(value); }
    void SetAbortEventHandler(Action handler) { abortEventHandler = std::move(handler); }
    void Close();

    Ref<CanvasGroup> rootComponent;
    /// Seconds.
    float fadeSpeed = 0;

protected:
    virtual void StartInner() = 0;
    /// Every frame once it has faded in.
    virtual void UpdateInner() = 0;

    void OnStart() override;
    void OnFrame() override;

    Ref<NovelContext> context;
    Action abortEventHandler;

private:
    Status status = Status::Opening;
    DurationFunction duration;
    CloseCallback callback;
};

namespace OpenSystemDialogService
{

/// Shows a copy of the template as a modal of the story; empty when it is no system dialog.
Ref<SystemDialogBase> Open(NovelContext& context, const Ref<SceneObject>& prefab, Action abortHandler = {});

}

}
