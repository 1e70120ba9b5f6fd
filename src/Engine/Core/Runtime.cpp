/*
 * Runs an engine frame by frame: Tick moves the clock, then interleaves phase events with posted
 * actions, component hooks and routines. Destruction has two steps: DestroyNow finishes and
 * detaches an object at once, while its memory waits in the graveyard for the end of the tick. The
 * Mark methods stamp changes with a rising revision, which callers compare with one they remember.
 * Structural changes, and restyles of watched objects, also release held late hooks.
 */
#include "Engine/Core/Runtime.h"

#include "Engine/Core/TimeScale.h"

#include <stdexcept>

namespace Engine
{

namespace
{
thread_local Runtime* current = nullptr;
}

Runtime::Runtime() : root(SceneObject::Make())
{
    // A throw here skips the destructor, so the engine already running stays current.
    if (current)
        throw std::logic_error("this thread already runs an engine");
    current = this;
    root->isAwake = root->isActiveInHierarchy = true;
}

Runtime::~Runtime()
{
    ending.Raise();
    scheduler.StopAll();
    // Newest first, so that screens go while the managers they use are still there.
    while (root->ChildCount() > 0)
        DestroyNow(*root->children.back());
    // Hooks that ran during the destruction above may have started routines, so the scheduler is
    // stopped again. The current pointer is cleared last because that late code may still call
    // Current.
    scheduler.StopAll();
    posted.clear();
    for (Event<>& phase : phases)
        phase.Clear();
    EmptyGraveyard();
    container.Clear();
    current = nullptr;
}

void Runtime::MarkChanged()
{
    ++revision;
    ++structureRevision;
    restructuredAt = revision;
    // restructuredAt now answers for every earlier revision, so the separate restyles need not be
    // kept.
    restyled.clear();
    watched.clear();
    ReleaseHeld();
}

void Runtime::MarkRestyled(SceneObject& object)
{
    // Beyond a few, finding what they changed costs more than starting over.
    constexpr std::size_t MostRestyled = 64;
    ++revision;
    if (std::ranges::find(watched, &object) != watched.end())
        ReleaseHeld();
    const auto isSame = [&](const Restyle& restyle) { return restyle.object.Get() == &object; };
    // Each object has one entry with its latest revision. The 65th different object finds the list
    // full and is recorded as a structural change instead.
    if (const auto found = std::ranges::find_if(restyled, isSame); found != restyled.end())
        found->revision = revision;
    else if (restyled.size() == MostRestyled)
        MarkChanged();
    else
        restyled.push_back({&object, revision});
}

void Runtime::MarkRecoloured()
{
    ++revision;
    recolouredAt = revision;
}

std::vector<Ref<SceneObject>> Runtime::RestyledAfter(std::uint64_t since) const
{
    std::vector<Ref<SceneObject>> found;
    for (const Restyle& restyle : restyled)
    {
        // An object restyled at revision 5 is found for a caller that last looked at 4, but not
        // for one that looked at 5.
        if (restyle.revision > since)
            found.push_back(restyle.object);
    }
    return found;
}

bool Runtime::MayHaveMoved(const SceneObject& object, std::uint64_t since) const
{
    if (restructuredAt > since)
        return true;
    return std::ranges::any_of(restyled, [&](const Restyle& restyle) {
        return restyle.revision > since && restyle.object && object.IsBelow(*restyle.object);
    });
}

Runtime& Runtime::Current()
{
    if (!current)
        throw std::logic_error("no engine is running on this thread");
    return *current;
}

Runtime* Runtime::TryCurrent()
{
    return current;
}

void Runtime::Tick(float seconds)
{
    // The factor scales both the time and the delta: at 0.5, a frame of 0.02 seconds counts as
    // 0.01. Without a TimeScale the seconds pass unchanged.
    if (const auto* scale = TryResolve<TimeScale>())
        seconds *= scale->factor;
    ++clock.frame;
    clock.now += seconds;
    clock.delta = seconds;

    DestroyDoomed();
    On(Phase::Begin).Raise();
    scheduler.Resume(Wait::Kind::Work);
    RunStartHooks();

    On(Phase::Input).Raise();
    RunPosted();
    RunHooks(framed, &Component::OnFrame, &Component::hasFrameHook, &Component::isFrameListed);
    On(Phase::Update).Raise();
    scheduler.Resume(Wait::Kind::Frames);
    On(Phase::Animation).Raise();
    WakeThoseAwaitingRestructure();
    RunHooks(lateFramed, &Component::OnLateFrame, &Component::hasLateFrameHook, &Component::isLateFrameListed,
             &Component::isLateFrameHookHeld);
    scheduler.Resume(Wait::Kind::EndOfFrame);

    DestroyDoomed();
    On(Phase::End).Raise();
    // Components made since the first round start here, so their start hooks have run before
    // layout.
    RunStartHooks();
    On(Phase::Layout).Raise();
    EmptyGraveyard();
}

void Runtime::Post(Action action)
{
    posted.push_back(std::move(action));
}

SceneObject& Runtime::ParentOrDefault(const Ref<SceneObject>& parent)
{
    if (parent || parent.IsExpired())
        return *parent;
    // A default parent that has been destroyed tests false, and the root takes its place.
    return defaultParent ? *defaultParent : *root;
}

RoutineHandle Runtime::StartRoutine(Routine routine)
{
    const auto task = std::make_shared<Detail::Task>(std::move(routine));
    scheduler.Start(task);
    return RoutineHandle(task);
}

void Runtime::RunStartHooks()
{
    while (!unstarted.empty())
    {
        // The list is swapped out first, so components added by a start hook land in a fresh list
        // and get another pass of the outer loop.
        for (const Ref<Component>& component : std::exchange(unstarted, {}))
        {
            // The exchange stands last so that a component which is not running leaves the list
            // without being marked as started.
            if (!component || !component->isRunning || std::exchange(component->isStarted, true))
                continue;
            framed.push_back(component.Get());
            lateFramed.push_back(component.Get());
            component->isFrameListed = component->isLateFrameListed = true;
            component->Call(&Component::OnStart);
        }
        // What a start hook replaces must be gone before its replacement starts.
        DestroyDoomed();
    }
}

void Runtime::RunHooks(std::vector<Component*>& hooked, void (Component::*hook)(), bool Component::* hasHook,
                       bool Component::* isListed, bool Component::* isHeld)
{
    // Most components have no frame hooks: a screen at rest calls only those that have. A hook woken by another
    // joins the end of the list while it is walked, so it is walked by index.
    std::size_t kept = 0;
    for (std::size_t index = 0; index < hooked.size(); ++index)
    {
        Component* component = hooked[index];
        if (component->isRunning && !(isHeld && component->*isHeld))
            component->Call(hook);
        // Tested after the call, since the hook may have changed either flag. Those kept slide
        // down in order: if B drops out of A, B, C, then C moves to slot 1 and the list shrinks to
        // two. Held components stay listed.
        if (component->*hasHook && !component->isFinished)
            hooked[kept++] = component;
        else
            component->*isListed = false;
    }
    hooked.resize(kept);
}

void Runtime::WakeThoseAwaitingRestructure()
{
    // The exchange returns the old value while storing the new: with 3 seen and 5 current, it
    // stores 5 and goes on to wake the sleepers; with 5 and 5 it returns.
    if (std::exchange(lateHooksSawStructure, structureRevision) == structureRevision)
        return;
    for (Component* component : std::exchange(awaitingRestructure, {}))
    {
        component->isAwaitingRestructure = false;
        component->WakeLateFrameHook();
    }
}

void Runtime::Watch(const SceneObject& object)
{
    // The ancestors are recorded too, because restyling one of them can move the object.
    for (const SceneObject* above = &object; above; above = above->parent)
    {
        if (std::ranges::find(watched, above) == watched.end())
            watched.push_back(above);
    }
}

void Runtime::ReleaseHeld()
{
    for (Component* component : std::exchange(held, {}))
        component->isLateFrameHookHeld = false;
}

void Runtime::RunPosted()
{
    // Actions posted by these actions go into the emptied list and wait for the next frame, so an
    // action that posts itself again cannot hang this one.
    for (const Action& action : std::exchange(posted, {}))
        CatchAndLog("posted action", action);
}

void Runtime::DestroyDoomed()
{
    // Destroying an object may doom others, so this repeats until a pass adds none.
    while (!doomed.empty())
    {
        for (const Ref<SceneObject>& object : std::exchange(doomed, {}))
            DestroyImmediate(object);
    }
}

void Runtime::DestroyNow(SceneObject& object)
{
    // The graveyard takes its share first, so the object outlasts the detaching and the calls
    // after it.
    Bury(object.Self());
    for (const auto& component : object.AllComponents())
        component->Finish();
    object.Detach();
    object.ExpireTree();
}

void Runtime::EmptyGraveyard()
{
    while (!graveyard.empty())
    {
        const auto isFinished = [](const Component* component) { return component->isFinished; };
        // These lists hold raw pointers, so finished components must leave them before the
        // graveyard frees the memory.
        std::erase_if(framed, isFinished);
        std::erase_if(lateFramed, isFinished);
        std::erase_if(awaitingRestructure, isFinished);
        std::erase_if(held, isFinished);
        // Destructors run on the swapped-out list; whatever they bury lands in the empty one and
        // is handled by the next pass.
        std::exchange(graveyard, {});
    }
}

}
