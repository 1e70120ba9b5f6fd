#pragma once

#include "Vestra/Sounds/MiddlewareSoundSubSystem.h"

namespace Vestra::Sounds
{

/// Owns the sound subsystem for the whole run.
class MiddlewareManager : public Component
{
public:
    static MiddlewareManager& InstallBindings();
    static MiddlewareManager& Instance() { return InstallBindings(); }

    MiddlewareSoundSubSystem& Sound();
    /// Empty before the first use of `Sound`.
    Ref<MiddlewareSoundSubSystem> SoundSafe() const { return sound; }

protected:
    void OnCreated() override;

private:
    Ref<MiddlewareSoundSubSystem> sound;
};

}
