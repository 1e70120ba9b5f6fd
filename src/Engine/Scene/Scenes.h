#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Core/SceneObject.h"

#include <map>

namespace Engine
{

/// Builds a dormant object tree.
using TemplateBuilder = std::function<SceneObjectPtr()>;

/// The scenes by name, and those of them that are loaded. Reach it with `Service<Scenes>()`.
class Scenes : public Object
{
public:
    Scenes();

    void Register(std::string name, TemplateBuilder builder);
    /// Forgets a scene; what leads to it then finds it missing.
    void Unregister(std::string_view name);
    bool IsRegistered(std::string_view name) const { return builders.contains(name); }
    std::vector<std::string> RegisteredNames() const;

    /// Lands at the start of the next frame. A routine that awaits it resumes before the scene's start hooks run.
    Completion LoadAdditive(std::string name);
    /// Lands at the end of this frame, in place of all scenes loaded by then. Pending additive loads survive it.
    Completion LoadReplacing(std::string name);
    /// Lands at the start of the next frame; nothing happens when the scene is not loaded by then.
    Completion Unload(std::string name);
    bool HasPendingWork() const { return !atFrameStart.empty() || !atFrameEnd.empty(); }

    bool IsLoaded(std::string_view name) const { return static_cast<bool>(Find(name)); }
    /// The object above everything in a loaded scene.
    Ref<SceneObject> Find(std::string_view name) const;
    std::vector<std::string> LoadedNames() const;

    /// The scene that takes objects made without a parent; empty when none is loaded.
    std::string ActiveName() const { return active ? active->Name() : ""; }
    void SetActive(std::string_view name);

    Event<const std::string&> loaded;
    Event<const std::string&> unloaded;
    Event<const std::string&> activeChanged;

private:
    static Completion Enqueue(std::vector<Action>& queue, Action work);
    void LoadNow(const std::string& name);
    void UnloadNow(const std::string& name);
    void Activate(const Ref<SceneObject>& scene);

    std::map<std::string, TemplateBuilder, std::less<>> builders;
    std::vector<Ref<SceneObject>> scenes;
    Ref<SceneObject> active;
    std::vector<Action> atFrameStart;
    std::vector<Action> atFrameEnd;
};

}
