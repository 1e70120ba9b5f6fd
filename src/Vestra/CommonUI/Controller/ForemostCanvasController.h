#pragma once

#include "Engine/Core/Component.h"

namespace Engine
{
class Camera;
class Canvas;
}

namespace Vestra::CommonUI
{

class Modal;

/// The canvas above every scene. Its camera runs only while something on it shows.
class ForemostCanvasController : public Component
{
public:
    static constexpr std::string_view PrefabName = "ForemostCanvas";
    static constexpr std::string_view PrefabPath = "Prefabs/ForemostCanvas";

    /// The current canvas, which is made if there is none.
    static ForemostCanvasController& Instance();
    /// Makes a canvas in the active scene; it is the current one for as long as it lives.
    static void Initialize();
    static bool IsInitialized();
    static Routine AddChildWithInitialize(Ref<SceneObject> transform);

    void AddChild(Ref<SceneObject> transform);
    Ref<SceneObject> InstantiateModal(Ref<SceneObject> original);
    void ShowModal(Ref<Modal> modal);
    void ShowModal(const Action& action);
    void StartSurveillant();
    void DestroyAllChild();
    bool IsActive() const { return surveillant.IsRunning(); }

    Ref<Canvas> canvas;
    Ref<Camera> camera;
    /// Leaves the camera on.
    bool disableSurveillant = false;

protected:
    void OnStart() override;

private:
    void Wake();
    Routine Surveil();
    bool HasActiveChild() const;

    RoutineHandle surveillant;
};

}
