#pragma once

#include "Engine/Core/Component.h"
#include "Vestra/SceneManager/SceneArgument.h"

#include <optional>
#include <set>
#include <string>

namespace Vestra::SceneManager
{

/// An unload by order removes the scenes of that order or less.
namespace ResidentOrder
{
inline constexpr int Common = 100;
inline constexpr int Screen = 50;
/// The opening movie and the web page.
inline constexpr int Transient = 40;
}

enum class KeepActive
{
    No,
    Yes
};

/// Loads and unloads scenes, and keeps their history and the parameter of the one being opened.
class AppSceneManager : public Component
{
public:
    static constexpr int DefaultSceneFrameRate = 30;
    static constexpr int DefaultSceneVSync = 0;
    static constexpr int DefaultSleepTimeout = 40;

    /// An entry of the history.
    struct Argument
    {
        std::string sceneName;
        SceneArgument param;
        int residentOrder = 0;
    };

    using LoadStartCorutin = std::function<Routine()>;

    static AppSceneManager& InstallBindings();
    static AppSceneManager& Instance() { return InstallBindings(); }

    // Loading. `isAddScene` records the scene in the history. A name that nobody registered only logs an error.

    void AdditiveScene(std::string sceneName, bool isAddScene, SceneArgument param = {},
                       int residentOrder = ResidentOrder::Screen);
    /// A scene that is loaded already is unloaded and loaded again.
    Routine AdditiveSceneAsync(std::string sceneName, bool isAddScene, SceneArgument param, int residentOrder,
                               bool isLoadStartExec);
    /// Replaces every loaded scene.
    void LoadScene(std::string sceneName, bool isAddScene, SceneArgument param, int residentOrder,
                   bool isLoadStartExec);
    /// Reopens the scene before the one shown. False, with nothing changed, when the history has none.
    bool LoadPreviousScene(bool isAdditive = true);

    /// None while a load runs.
    const SceneArgument& GetArgument() const { return sceneArgument; }

    /// Null when the scene was opened without a `T`, as a server-driven action may do to any scene.
    template <class T>
    std::shared_ptr<T> GetArgument() const
    {
        return sceneArgument.As<T>();
    }

    template <class T>
    T GetArgumentOrDefault() const
    {
        const std::shared_ptr<T> argument = GetArgument<T>();
        return argument ? *argument : T();
    }

    const std::string& LoadSceneName() const { return loadSceneName; }
    bool ContainsScene(std::string_view sceneName) const;

    /// Runs before the next load, once. A second load that starts meanwhile stops it and takes the first one's place.
    void SetLoadStartCoroutine(LoadStartCorutin routine);

    /// The same for a routine of `owner`; it is skipped when the owner has gone.
    template <class T>
    void SetLoadStartCoroutine(T* owner, Routine (T::*method)())
    {
        SetLoadStartCoroutine([target = Ref<T>(owner), method] { return target ? (*target.*method)() : Nothing(); });
    }

    // Unloading

    Routine UnloadScenesAsyncCoroutine(int residentOrder = ResidentOrder::Screen,
                                       KeepActive keepActive = KeepActive::Yes, Action done = {});
    /// Runs the same on the manager; the result may be awaited.
    RoutineHandle UnloadScenes(int residentOrder = ResidentOrder::Screen, KeepActive keepActive = KeepActive::Yes);
    Routine UnloadSceneAsyncCoroutine(std::string sceneName, Action done = {});
    void UnloadSceneAsync(std::string sceneName, Action done = {});
    /// Does not wait, and collects memory at once.
    void UnloadScene(const std::string& sceneName);
    /// Does not wait, and clears the scene argument.
    void UnLoadScene(const std::string& sceneName);
    /// Unloads the scene of the newest history entry, if there is one, and leaves the history as it is.
    void UnLoadLastScene();

    // The history, oldest first

    const std::vector<Argument>& History() const { return arguments; }
    void SetSceneHistory(std::string sceneName, SceneArgument param = {});
    void ReplaceLastScene(std::string sceneName, SceneArgument param = {});
    /// The newest entry.
    std::optional<Argument> GetCurrentSceneHistory() const;
    /// The entry before the newest.
    std::optional<Argument> GetLastSceneHistory() const;
    /// The oldest entry of that name.
    std::optional<Argument> GetSceneHistory(std::string_view sceneName) const;
    void DeleteLastSceneHistory();
    /// The oldest entry of that name, or all of them.
    void DeleteSceneHistory(std::string_view sceneName, bool isAll);
    void ClearSceneHistory() { arguments.clear(); }
    void ClearSceneHistoryExceptLast();

    /// Holds until the active scene next changes.
    void SetNeverSleepMode(bool neverSleep);

protected:
    void OnCreated() override;

private:
    struct LoadSceneInfo
    {
        std::string sceneName;
        int residentOrder = 0;
    };

    static Routine Nothing();

    Routine Add(Argument scene, bool isAddScene);
    Routine LoadSceneAcync(std::string sceneName, bool isAddScene, SceneArgument param, int residentOrder,
                           bool isLoadStartExec);
    /// `ranToEnd` stays false when a later load stops the routines.
    Routine LoadStartCoroutineExec(std::shared_ptr<bool> ranToEnd);
    void StopLoadStartCoroutines();
    void FinishLoad(Argument scene, bool isAddScene);
    Completion StartUnload(const std::string& sceneName);
    void OnSceneUnloaded();

    SceneArgument sceneArgument;
    std::vector<Argument> arguments;
    std::vector<LoadSceneInfo> loadSceneInfos;
    std::set<std::string> loadsUnderWay;
    std::string loadSceneName;

    std::vector<LoadStartCorutin> loadStartCoroutineList;
    RoutineHandle loadStartExec;
    bool isLoadStartCoroutineExec = false;
    int loadStartRun = 0;
};

}

namespace App
{
using Vestra::SceneManager::AppSceneManager;
using Vestra::SceneManager::KeepActive;
using Vestra::SceneManager::SceneArgument;
namespace ResidentOrder = Vestra::SceneManager::ResidentOrder;
}
