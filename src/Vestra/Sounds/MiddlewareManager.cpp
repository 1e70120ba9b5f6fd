#include "Vestra/Sounds/MiddlewareManager.h"

#include "Engine/Core/SceneObject.h"

namespace Vestra::Sounds
{

MiddlewareManager& MiddlewareManager::InstallBindings()
{
    return Install<MiddlewareManager>("MiddlewareManager");
}

void MiddlewareManager::OnCreated()
{
    // Added now, so that it has started by the time the first cue is played.
    Owner()->GetOrAddComponent<MiddlewareSoundSubSystem>();
}

MiddlewareSoundSubSystem& MiddlewareManager::Sound()
{
    if (!sound)
        sound = Owner()->GetOrAddComponent<MiddlewareSoundSubSystem>();
    return *sound;
}

}
