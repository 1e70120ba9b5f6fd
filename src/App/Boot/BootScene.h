#pragma once

#include "Engine/Core/SceneObject.h"

namespace App::Boot
{

/// Starts the framework and, once that is ready, the game.
class BootScene : public Component
{
public:
    static SceneObjectPtr MakeTemplate();

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    static void Boot();

    bool isInitialized = false;
};

/// Keeps the window out of the display's cutout, into which recent systems would otherwise stretch it.
class BootSupport : public Component
{
protected:
    void OnCreated() override;
};

/// What is there before any manager.
namespace ProjectContextMonoInstaller
{
void InstallBindings();
}

}
