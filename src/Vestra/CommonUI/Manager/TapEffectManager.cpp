/*
 * Spawns a particle object wherever the pointer is pressed and keeps the effect camera enabled
 * while any of them is counted. A press wakes the frame hook, which reads the position and goes
 * back to rest. When a particle system stops, its `TapEffectParticleSystem` reports to
 * `DestroyParticle` and removes the object, so that `particleCount` falls by one for each effect
 * that ended.
 */
#include "Vestra/CommonUI/Manager/TapEffectManager.h"

#include "Engine/Render/Camera.h"
#include "Engine/Render/ParticleSystem.h"
#include "Engine/Scene/Input.h"
#include "Engine/Scene/Resources.h"

namespace Vestra::CommonUI
{

TapEffectManager& TapEffectManager::InstallBindings()
{
    // An instance that is already bound is returned as it is, which lets `Instance()` come through
    // here on each call.
    if (auto* installed = TryResolve<TapEffectManager>())
        return *installed;
    const Ref<SceneObject> prefab = Service<Resources>().LoadTemplate(PrefabPath);
    const SceneObjectPtr object = prefab ? prefab->Clone() : SceneObject::Make();
    object->SetName("TapEffectManager");
    auto& manager = Container::Current().Bind<TapEffectManager>(object->GetOrAddComponent<TapEffectManager>().Get());
    AddLasting(object);
    return manager;
}

void TapEffectManager::OnStart()
{
    // An effect may have been added before this runs, so the count decides, not a plain
    // switch-off.
    if (camera)
        camera->SetEnabled(particleCount > 0);
    Service<Input>().pressed.Add(this, [this] { WakeFrameHook(); });
}

void TapEffectManager::OnFrame()
{
    RestFrameHook();
    const Input& input = Service<Input>();
    if (isAvailableTapEffect && input.WasPointerPressed())
        AddEffect(input.PointerPosition());
}

void TapEffectManager::AddEffect(Vec2 point)
{
    if (!perticle)
        return;
    const Vec3 position = Camera::ScreenToWorld(point, camera);
    camera->SetEnabled(true);
    Instantiate(perticle, camera->Owner())->SetWorldPosition(position);
    ++particleCount;
}

void TapEffectManager::DestroyParticle()
{
    if (--particleCount == 0)
        camera->SetEnabled(false);
}

void TapEffectParticleSystem::OnCreated()
{
    Owner()->GetComponent<ParticleSystem>()->stopped.Add(Bind(this, &TapEffectParticleSystem::OnParticleSystemStopped));
}

void TapEffectParticleSystem::OnParticleSystemStopped()
{
    tapEffectManager->DestroyParticle();
    Destroy(Owner());
}

}
