#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"

namespace Engine
{
class Camera;
}

namespace Vestra::CommonUI
{

/// Particles at every touch, on a camera that runs only while some are alive.
class TapEffectManager : public Component
{
public:
    static constexpr std::string_view PrefabName = "TapEffect";
    static constexpr std::string_view PrefabPath = "Global/Prefabs/TapEffect";

    /// Without a registered template, taps show nothing.
    static TapEffectManager& InstallBindings();
    static TapEffectManager& Instance() { return InstallBindings(); }

    /// At a screen position.
    void AddEffect(Vec2 point);
    void DestroyParticle();

    Ref<SceneObject> perticle;
    Ref<Camera> camera;
    bool isAvailableTapEffect = true;

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    int particleCount = 0;
};

/// Removes one tap effect once the particle system on its object has stopped.
class TapEffectParticleSystem : public Component
{
protected:
    void OnCreated() override;

private:
    void OnParticleSystemStopped();

    Inject<TapEffectManager> tapEffectManager;
};

}
