/*
 * Declares the page mark and the movements it can switch between. The component records its
 * resting place when created, builds the movement for its action when enabled or started, and
 * hands each frame to that movement.
 */
#pragma once

#include "Engine/Core/SceneObject.h"

namespace Vestra::Story::Driver
{

class IPagingPromptMovement
{
public:
    // The component deletes movements through a pointer to this interface, so the destructor must
    // be virtual.
    virtual ~IPagingPromptMovement() = default;
    virtual void Update() = 0;
};

class PromptStatic : public IPagingPromptMovement
{
public:
    void Update() override {}
};

/// Sinks by twice `width` and rises again, once in `speed` seconds.
class PromptBounce : public IPagingPromptMovement
{
public:
    PromptBounce(Ref<SceneObject> prompt, float width, float speed);

    void Update() override;

private:
    Ref<SceneObject> prompt;
    Vec3 origin;
    float width, speed;
    float rad = 0;
};

/// The mark that invites the next tap.
class NovelPagePrompt : public Component
{
public:
    enum class PromptAction
    {
        Static,
        Bounce
    };

    void Show() const { SetActive(true); }
    void Hide() const { SetActive(false); }
    bool IsVisible() const { return Owner()->IsActive(); }

    // Restart reads these three settings, so a change shows only after the mark is next enabled.
    PromptAction action = PromptAction::Static;
    float width = 0;
    float speed = 0;

protected:
    void OnCreated() override { origin = Owner()->LocalPosition(); }
    void OnEnabled() override { Restart(); }
    void OnStart() override { Restart(); }
    void OnFrame() override { (*movement)->Update(); }

private:
    void Restart();

    Vec3 origin{0};
    // OnFrame uses this without a check, so a Restart must have run before the first frame.
    Transient<std::unique_ptr<IPagingPromptMovement>> movement;
};

}
