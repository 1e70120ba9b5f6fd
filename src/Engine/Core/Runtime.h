#pragma once

#include "Engine/Core/Clock.h"
#include "Engine/Core/Logger.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Scheduler.h"

#include <array>
#include <random>

namespace Engine
{

/// The points of a frame at which the engine's systems run, in order.
enum class Phase
{
    /// Scene loads land. Routines that waited for them resume next, and then the start hooks run.
    Begin,
    /// Pointer, keys and finished transfers. The frame hooks follow.
    Input,
    /// Streams and tweens. The routines follow.
    Update,
    /// Clips and particles. The late hooks, the end-of-frame waits and deferred destruction follow.
    Animation,
    /// Replacing loads land. The start hooks of whatever was made in this frame follow.
    End,
    /// The last step before drawing.
    Layout,
};

/// One engine instance: its objects, routines, services and time. A thread runs one at a time.
class Runtime
{
public:
    Runtime();
    Runtime(const Runtime&) = delete;
    ~Runtime();

    static Runtime& Current();
    static Runtime* TryCurrent();

    /// Runs one frame, without drawing.
    void Tick(float seconds);
    Event<>& On(Phase phase) { return phases[static_cast<std::size_t>(phase)]; }
    /// Runs an action in the next frame's input phase.
    void Post(Action action);
    /// Raised first when the engine is destroyed, while all its objects and services are still there.
    Event<> ending;

    /// Above the scenes and the lasting objects.
    SceneObject& Root() { return *root; }
    /// Where objects without a parent go: the active scene.
    void SetDefaultParent(Ref<SceneObject> parent) { defaultParent = std::move(parent); }
    /// An empty `parent` means the default one; a destroyed one throws.
    SceneObject& ParentOrDefault(const Ref<SceneObject>& parent);

    /// Starts a routine that has no host, and so outlives every scene.
    RoutineHandle StartRoutine(Routine routine);

    /// Says that the picture may differ from the last one drawn, in any way.
    void MarkChanged();
    /// Says that an object and what lies below it may have moved, changed colour or changed the triangles of their
    /// drawables, while the scene holds and orders what it did.
    void MarkRestyled(SceneObject& object);
    /// Says that the values of a material may have changed, and with them what is drawn with it, while the scene holds
    /// and orders what it did.
    void MarkRecoloured();
    /// Counts every change.
    std::uint64_t Revision() const { return revision; }
    /// Counts the changes other than restyles.
    std::uint64_t StructureRevision() const { return structureRevision; }
    /// The objects restyled after a revision, and since the last change of another kind.
    std::vector<Ref<SceneObject>> RestyledAfter(std::uint64_t since) const;
    /// Whether, after a revision, something changed other than by a restyle, or the object or one above it was
    /// restyled: else its place in the world and its size are as they were. Inactive objects tell of no change.
    bool MayHaveMoved(const SceneObject& object, std::uint64_t since) const;
    /// Whether a material may have changed after a revision.
    bool IsRecolouredAfter(std::uint64_t since) const { return recolouredAt > since; }

    Logger logger;
    Clock clock;
    std::mt19937 random{std::random_device()()};
    Container container;

private:
    friend class Component;
    friend class SceneObject;
    friend void Destroy(Ref<SceneObject> object, float delay);
    friend void DestroyImmediate(Ref<SceneObject> object);

    void RunStartHooks();
    /// Drops those whose hook does nothing, and passes over those held.
    static void RunHooks(std::vector<Component*>& hooked, void (Component::*hook)(), bool Component::* hasHook,
                         bool Component::* isListed, bool Component::* isHeld = nullptr);
    /// Before the late hooks, once the structure has changed since they last ran.
    void WakeThoseAwaitingRestructure();
    /// Until the structure changes, a restyle of the object or one above it releases the held late hooks.
    void Watch(const SceneObject& object);
    void ReleaseHeld();
    void RunPosted();
    void DestroyAtFrameEnd(Ref<SceneObject> object) { doomed.push_back(std::move(object)); }
    void DestroyDoomed();
    void DestroyNow(SceneObject& object);
    /// Keeps the memory until the frame is over: a hook or callback of the object may be on the stack.
    void Bury(std::shared_ptr<Object> object) { graveyard.push_back(std::move(object)); }
    void EmptyGraveyard();

    Scheduler scheduler;
    std::array<Event<>, 6> phases;
    SceneObjectPtr root;
    Ref<SceneObject> defaultParent;
    std::vector<Ref<Component>> unstarted;
    /// The started components whose frame hooks, or late frame hooks, may do something, in the order they started.
    std::vector<Component*> framed;
    std::vector<Component*> lateFramed;
    /// Resting late hooks, and the structure that the late hooks last saw.
    std::vector<Component*> awaitingRestructure;
    std::uint64_t lateHooksSawStructure = 0;
    std::vector<Ref<SceneObject>> doomed;
    std::vector<std::shared_ptr<Object>> graveyard;
    std::vector<Action> posted;
    std::uint64_t revision = 1;
    std::uint64_t structureRevision = 1;
    /// The revision of the last change other than a restyle.
    std::uint64_t restructuredAt = 1;
    std::uint64_t recolouredAt = 0;
    struct Restyle
    {
        Ref<SceneObject> object;
        std::uint64_t revision;
    };
    std::vector<Restyle> restyled;
    /// The late hooks passed over where they stand, so that a check that holds reads nothing in a resting frame, and
    /// the objects whose restyles release them: compared, never followed, for the structure changes, which empties
    /// the list, before one of them goes.
    std::vector<Component*> held;
    std::vector<const SceneObject*> watched;
};

}
