/*
 * Queues scene loads and unloads, and runs them in the frame's begin and end phases. Each request
 * returns a completion that its queued work completes. Loading and unloading also move the active
 * scene, which the runtime uses as default parent.
 */
#include "Engine/Scene/Scenes.h"

#include "Engine/Core/Runtime.h"

namespace Engine
{

namespace
{

void RunQueue(std::vector<Action>& queue)
{
    // The queue is emptied before its work runs, so work queued meanwhile waits for the next run
    // and cannot disturb this loop.
    for (const Action& work : std::exchange(queue, {}))
        work();
}

}

Scenes::Scenes()
{
    Runtime::Current().On(Phase::Begin).Add(this, [this] { RunQueue(atFrameStart); });
    Runtime::Current().On(Phase::End).Add(this, [this] { RunQueue(atFrameEnd); });
}

void Scenes::Register(std::string name, TemplateBuilder builder)
{
    builders[std::move(name)] = std::move(builder);
}

void Scenes::Unregister(std::string_view name)
{
    if (const auto found = builders.find(name); found != builders.end())
        builders.erase(found);
}

std::vector<std::string> Scenes::RegisteredNames() const
{
    std::vector<std::string> names;
    for (const auto& [name, builder] : builders)
        names.push_back(name);
    return names;
}

Completion Scenes::Enqueue(std::vector<Action>& queue, Action work)
{
    const Completion completion;
    queue.push_back([work = std::move(work), completion] {
        CatchAndLog("scene load", work);
        // Also reached when the name was unknown: completion does not prove that a scene was
        // loaded.
        completion.Complete();
    });
    return completion;
}

Completion Scenes::LoadAdditive(std::string name)
{
    return Enqueue(atFrameStart, [this, name] { LoadNow(name); });
}

Completion Scenes::LoadReplacing(std::string name)
{
    return Enqueue(atFrameEnd, [this, name] {
        // An unknown name leaves the loaded scenes in place. The names are a copy, so unloading
        // may shrink the list meanwhile.
        if (IsRegistered(name))
        {
            for (const std::string& other : LoadedNames())
                UnloadNow(other);
        }
        LoadNow(name);
    });
}

Completion Scenes::Unload(std::string name)
{
    return Enqueue(atFrameStart, [this, name] { UnloadNow(name); });
}

Ref<SceneObject> Scenes::Find(std::string_view name) const
{
    // Of scenes loaded twice under one name, the earlier is found.
    const auto found = std::ranges::find_if(scenes, [name](auto& scene) { return scene && scene->Name() == name; });
    return found == scenes.end() ? nullptr : *found;
}

std::vector<std::string> Scenes::LoadedNames() const
{
    std::vector<std::string> names;
    for (const auto& scene : scenes)
    {
        if (scene)
            names.push_back(scene->Name());
    }
    return names;
}

void Scenes::SetActive(std::string_view name)
{
    if (const Ref<SceneObject> scene = Find(name))
        Activate(scene);
}

void Scenes::LoadNow(const std::string& name)
{
    const auto builder = builders.find(name);
    if (builder == builders.end())
        return Log::Error("there is no scene named '{}'", name);

    const SceneObjectPtr scene = SceneObject::Make(name);
    scene->AddChild(builder->second());
    scenes.push_back(scene);
    AddLasting(scene);
    if (!active)
        Activate(scene);
    loaded.Raise(name);
}

void Scenes::UnloadNow(const std::string& name)
{
    const Ref<SceneObject> scene = Find(name);
    if (!scene)
        return;
    // Taken out first, so that it cannot be chosen as its own successor: with A, B and C loaded
    // and C active, B takes over before C is destroyed.
    std::erase(scenes, scene);
    if (scene == active)
        Activate(scenes.empty() ? nullptr : scenes.back());
    DestroyImmediate(scene);
    unloaded.Raise(name);
}

void Scenes::Activate(const Ref<SceneObject>& scene)
{
    // Activating the active scene again raises nothing. Replacing A (active) and B by C activates
    // B, then none, then C.
    if (std::exchange(active, scene) == scene)
        return;
    Runtime::Current().SetDefaultParent(scene);
    activeChanged.Raise(ActiveName());
}

}
