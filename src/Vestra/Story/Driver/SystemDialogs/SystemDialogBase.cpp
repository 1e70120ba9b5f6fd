/*
 * Runs a modal dialog from its fade-in to its destruction. `Open` copies a template, gives the
 * copy its context and abort handler, and passes it to the UI controller. The frame loop then
 * raises the alpha, and `UpdateInner` runs only once that is done.
 */
#include "Vestra/Story/Driver/SystemDialogs/SystemDialogBase.h"

#include "Engine/Core/Clock.h"
#include "Engine/Render/CanvasGroup.h"
#include "Vestra/Story/Driver/Contexts/NovelContext.h"

namespace Vestra::Story::Driver
{

void SystemDialogBase::OnStart()
{
    status = Status::Opening;
    rootComponent->SetAlpha(0);
    duration = DurationFunction(fadeSpeed);
    StartInner();
}

void SystemDialogBase::OnFrame()
{
    // Tested before the fade step, so the frame that ends the fade does not yet call
    // `UpdateInner`; the next one does.
    if (status == Status::Idle)
        UpdateInner();
    if (status != Status::Opening)
        return;

    duration.Update(Time::Delta());
    rootComponent->SetAlpha(duration.Value());
    if (duration.IsFinished())
    {
        rootComponent->SetInteractable(true);
        status = Status::Idle;
    }
}

void SystemDialogBase::Close()
{
    status = Status::Closing;
    rootComponent->SetInteractable(false);
    // Must come before `Destroy`, since the callback receives a reference to this dialog.
    Invoke(callback, *this);
    status = Status::Closed;
    Destroy(Owner());
}

Ref<SystemDialogBase> OpenSystemDialogService::Open(NovelContext& context, const Ref<SceneObject>& prefab,
                                                    Action abortHandler)
{
    const auto original = prefab ? prefab->GetComponent<SystemDialogBase>() : nullptr;
    // An empty prefab and one without the component both end here, before anything is
    // instantiated.
    if (!original)
        return {};
    const auto dialog = Instantiate(original);
    dialog->SetContext(&context);
    dialog->SetAbortEventHandler(std::move(abortHandler));
    context.uiController->Modalize(*dialog);
    return dialog;
}

}
