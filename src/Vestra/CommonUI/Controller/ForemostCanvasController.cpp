/*
 * Gives callers one shared overlay canvas and switches its camera by watching the canvas's
 * children. Every way of showing something passes through `Wake`, which starts the `Surveil`
 * routine if none is running and turns the camera on. The routine waits until no child is active,
 * turns the camera off and ends, so the next `Wake` starts a new one.
 */
#include "Vestra/CommonUI/Controller/ForemostCanvasController.h"

#include "Engine/Core/Runtime.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Canvas.h"
#include "Engine/Scene/Resources.h"
#include "Vestra/CommonUI/Modal.h"

namespace Vestra::CommonUI
{

ForemostCanvasController& ForemostCanvasController::Instance()
{
    if (auto* current = TryResolve<ForemostCanvasController>())
        return *current;
    // A canvas already in the scene is bound here, so later calls find it in the container without
    // searching; a new one is made only when both lookups fail.
    if (const auto found = Runtime::Current().Root().GetComponentInChildren<ForemostCanvasController>())
        return Container::Current().Bind<ForemostCanvasController>(found.Get());
    Log::Warning("Vestra.CommonUI.Controller.ForemostCanvasControlleris nothing");
    Initialize();
    return Resolve<ForemostCanvasController>();
}

void ForemostCanvasController::Initialize()
{
    const Ref<SceneObject> object = Instantiate(Service<Resources>().LoadTemplate(PrefabPath));
    object->SetName(std::string(PrefabName));
    Container::Current().Bind<ForemostCanvasController>(&*object->GetComponent<ForemostCanvasController>());
}

bool ForemostCanvasController::IsInitialized()
{
    return TryResolve<ForemostCanvasController>() != nullptr;
}

Routine ForemostCanvasController::AddChildWithInitialize(Ref<SceneObject> transform)
{
    Initialize();
    co_await Until(&IsInitialized);
    Instance().AddChild(transform);
}

void ForemostCanvasController::OnStart()
{
    // A child may have been added before this hook ran; the running routine then owns the camera,
    // and switching it off here would hide that child.
    if (!IsActive() && !disableSurveillant)
        camera->SetEnabled(false);
}

void ForemostCanvasController::AddChild(Ref<SceneObject> transform)
{
    transform->SetParent(canvas->Owner());
    transform->SetLocalPosition(Vec3(0));
    Wake();
}

Ref<SceneObject> ForemostCanvasController::InstantiateModal(Ref<SceneObject> original)
{
    if (!original)
        return {};
    const Ref<SceneObject> copy = Instantiate(original, canvas->Owner());
    // The copy already has its parent; this call is for the position reset and the wake-up.
    AddChild(copy);
    return copy;
}

void ForemostCanvasController::ShowModal(Ref<Modal> modal)
{
    Wake();
    modal->Show();
}

void ForemostCanvasController::ShowModal(const Action& action)
{
    Wake();
    Invoke(action);
}

void ForemostCanvasController::DestroyAllChild()
{
    for (const Ref<SceneObject>& child : canvas->Owner()->Children())
        Destroy(child);
}

void ForemostCanvasController::StartSurveillant()
{
    if (!IsActive())
        surveillant = StartRoutine(Surveil());
}

void ForemostCanvasController::Wake()
{
    StartSurveillant();
    camera->SetEnabled(true);
}

Routine ForemostCanvasController::Surveil()
{
    if (disableSurveillant)
        co_return;
    if (HasActiveChild())
        camera->SetEnabled(true);
    // `ShowModal` wakes the canvas before its modal is active. Without this wait the loop below
    // could see no active child and switch the camera off at once.
    co_await EndOfFrame();
    co_await While([this] { return HasActiveChild(); });
    camera->SetEnabled(false);
}

bool ForemostCanvasController::HasActiveChild() const
{
    return std::ranges::any_of(canvas->Owner()->ChildList(), &SceneObject::IsActive);
}

}
