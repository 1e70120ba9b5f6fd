#pragma once

#include "Engine/Core/Callback.h"
#include "Engine/Core/Container.h"
#include "Engine/Core/Routine.h"

#include <cstdint>
#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <vector>

namespace Engine
{

/// A piece of behaviour on a `SceneObject`. `Instantiate` copies it with its copy constructor.
class Component : public Object
{
public:
    Component() = default;
    Component(const Component& other);

    /// A component that is on no object yet. Components are only ever made here, which records how to copy them.
    template <std::derived_from<Component> T, class... Args>
    static std::shared_ptr<T> Make(Args&&... args)
    {
        auto component = std::make_shared<T>(std::forward<Args>(args)...);
        if constexpr (std::is_copy_constructible_v<T>)
        {
            static_cast<Component&>(*component).copy = [](const Component& original) -> std::shared_ptr<Component> {
                return std::make_shared<T>(static_cast<const T&>(original));
            };
        }
        return component;
    }

    Ref<SceneObject> Owner() const;
    /// Shows or hides the owner.
    void SetActive(bool active) const;

    bool IsEnabled() const { return isEnabled; }
    void SetEnabled(bool enabled);
    /// Enabled, and on an object that is active in the hierarchy.
    bool IsActiveAndEnabled() const { return isRunning; }

    /// Runs the routine up to its first wait. It ends for good when the owner is deactivated or destroyed; starting
    /// one on an inactive owner is an error.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

protected:
    /// Once, when the owner enters a scene, active or not; children before their parents.
    virtual void OnCreated() {}
    virtual void OnEnabled() {}
    /// Once, when first active and enabled: after the code that made it has returned, before the first `OnFrame`.
    virtual void OnStart() {}
    /// These two, left as they are here, are called once and then no more: an override must not call them.
    virtual void OnFrame() { hasFrameHook = false; }
    /// After the frame's routines and animations.
    virtual void OnLateFrame() { hasLateFrameHook = false; }
    /// For a frame hook that has nothing to do until a setter or a handler says so: the frames leave it out, and
    /// touch none of its state, until `WakeFrameHook`.
    void RestFrameHook() { hasFrameHook = false; }
    /// Calls the frame hook again: from the walk of the frame hooks if one is under way, or else from the next one.
    void WakeFrameHook();
    /// The same for the late hook, which the frames also call again once the tree's structure has changed
    /// (`Runtime::StructureRevision`): for one that follows its own handlers and the tree around it.
    void RestLateFrameHookUntilRestructured();
    void WakeLateFrameHook();
    /// For a late hook that holds while nothing it depends on moves: the frames pass it over, keeping its place in
    /// their order, until one of these objects or one above it is restyled, or the structure changes. A restyle marked
    /// before its place in a frame's walk has it called in that walk.
    void HoldLateFrameHookWhileStill(std::initializer_list<const SceneObject*> watched);
    virtual void OnDisabled() {}
    /// References into the tree being destroyed still work here.
    virtual void OnDestroyed() {}

    /// The owner's size or pivot changed.
    virtual void OnRectChanged() {}
    /// A child of the owner came, went, moved among its siblings, or was shown or hidden.
    virtual void OnChildrenChanged() {}
    /// The owner or one of its ancestors got another parent.
    virtual void OnParentChanged() {}
    /// See `SceneObject::SendMessage`.
    virtual void OnMessage(std::string_view /*method*/, std::string_view /*argument*/) {}

private:
    friend class SceneObject;
    friend class Runtime;

    void Call(void (Component::*hook)());
    void Create();
    /// Runs the enabled or disabled hook if the state has changed.
    void SyncRunning();
    void Finish();

    std::shared_ptr<Component> (*copy)(const Component&) = nullptr;
    SceneObject* owner = nullptr;
    std::vector<RoutineHandle> routines;
    bool isEnabled = true;
    bool isCreated = false;
    bool isRunning = false;
    bool isStarted = false;
    bool isFinished = false;
    bool hasFrameHook = true;
    bool hasLateFrameHook = true;
    /// In the runtime's lists of the hooks to call.
    bool isFrameListed = false;
    bool isLateFrameListed = false;
    bool isAwaitingRestructure = false;
    bool isLateFrameHookHeld = false;
};

namespace Detail
{

/// A component as a `T`, or null. Casting to a class that is not final walks the component's class hierarchy,
/// comparing names, and laying out a page asks thousands of times: so each dynamic type is cast once, and where its
/// `T` lies within it is kept.
template <class T, class From>
    requires std::same_as<std::remove_const_t<From>, Component>
T* ComponentCast(From* component)
{
    if constexpr (std::is_final_v<T>)
        return dynamic_cast<T*>(component);
    else
    {
        constexpr std::intptr_t NotOne = INTPTR_MIN;
        thread_local std::unordered_map<const std::type_info*, std::intptr_t> offsets;
        if (!component)
            return nullptr;
        const auto address = [](const auto* pointer) { return reinterpret_cast<std::intptr_t>(pointer); };
        const auto [found, isNew] = offsets.try_emplace(&typeid(*component), NotOne);
        if (isNew)
        {
            if (T* cast = dynamic_cast<T*>(component))
                found->second = address(cast) - address(component);
        }
        return found->second == NotOne ? nullptr : reinterpret_cast<T*>(address(component) + found->second);
    }
}

}

}
