/*
 * Opens and closes scenes through the engine's `Scenes` service and keeps two separate lists: the
 * history of scenes to go back to, and the loaded scenes with their resident order. Both ways of
 * loading first run or discard the pending start routines, and end in `FinishLoad`, which
 * publishes the argument and records the history. Unloading goes through `StartUnload`, which
 * drops the scene's record but leaves the history alone. The work runs as routines on this
 * manager, so shared state can change at every `co_await`.
 */
#include "Vestra/SceneManager/AppSceneManager.h"

#include "Engine/Scene/Scenes.h"
#include "Engine/Scene/Screen.h"
#include "Vestra/Native/Memory.h"
#include "Vestra/SceneManager/DeepLinkManager.h"
#include "Vestra/Sounds/MiddlewareManager.h"

namespace Vestra::SceneManager
{

namespace
{

// Runs at creation and again whenever the active scene changes, so a frame rate or sleep timeout
// that one scene sets does not carry over to the next.
void ApplyDisplayDefaults()
{
    Screen& screen = Service<Screen>();
    screen.verticalSync = AppSceneManager::DefaultSceneVSync;
    screen.targetFrameRate = AppSceneManager::DefaultSceneFrameRate;
    screen.sleepTimeout = AppSceneManager::DefaultSleepTimeout;
}

// Both ways of loading ask this before they touch the start routines, so an unknown name leaves
// the pending routines, the records and the history as they were.
bool CheckRegistered(const std::string& sceneName)
{
    const bool isRegistered = Service<Scenes>().IsRegistered(sceneName);
    if (!isRegistered)
        Log::Error("there is no scene named '{}'", sceneName);
    return isRegistered;
}

}

AppSceneManager& AppSceneManager::InstallBindings()
{
    return Install<AppSceneManager>("AppSceneManager");
}

void AppSceneManager::OnCreated()
{
    ApplyDisplayDefaults();
    Scenes& scenes = Service<Scenes>();
    // Making each loaded scene active also leads to the `activeChanged` handler below, which puts
    // the display defaults back.
    scenes.loaded.Add(this, [](const std::string& name) { Service<Scenes>().SetActive(name); });
    scenes.activeChanged.Add(this, [](const std::string&) { ApplyDisplayDefaults(); });
    scenes.unloaded.Add(Bind(this, &AppSceneManager::OnSceneUnloaded));
}

void AppSceneManager::OnSceneUnloaded()
{
    // The unload of any scene stops the voice channel, whichever scene started the voice. Without
    // a sound manager there is nothing to stop.
    if (auto* middleware = TryResolve<Sounds::MiddlewareManager>())
        middleware->Sound().Stop(Sounds::SoundChannelKind::Voice);
}

void AppSceneManager::AdditiveScene(std::string sceneName, bool isAddScene, SceneArgument param, int residentOrder)
{
    StartRoutine(AdditiveSceneAsync(std::move(sceneName), isAddScene, std::move(param), residentOrder, true));
}

Routine AppSceneManager::AdditiveSceneAsync(std::string sceneName, bool isAddScene, SceneArgument param,
                                            int residentOrder, bool isLoadStartExec)
{
    if (!CheckRegistered(sceneName))
        co_return;

    // Shared with the start routine, which reports through it. Without start routines it is true
    // from the outset; otherwise it turns true only if they run to their end.
    const auto mayLoad = std::make_shared<bool>(!isLoadStartExec);
    if (isLoadStartExec)
        co_await StartRoutine(LoadStartCoroutineExec(mayLoad));
    else
        StopLoadStartCoroutines();
    if (!*mayLoad)
        co_return;

    // The caller may be hosted in the scene that is about to go, so the rest runs on the manager.
    co_await StartRoutine(Add({std::move(sceneName), std::move(param), residentOrder}, isAddScene));
}

// Loads one scene beside the others. Requests for the same name take turns, while those for
// different names may overlap.
Routine AppSceneManager::Add(Argument scene, bool isAddScene)
{
    // Two requests for one scene in the same frame must not leave two copies of it.
    while (loadsUnderWay.contains(scene.sceneName))
        co_await NextFrame();

    // A request that waited above finds the scene loaded by the earlier one and comes through
    // here, so the later request's parameter wins.
    if (ContainsScene(scene.sceneName))
    {
        Log::Info("AdditiveScene : {}は、既に読み込まれています！\nシーンを破棄し読み込み直します。", scene.sceneName);
        // The unload calls `AdditiveScene` with the same values once the scene is gone. This
        // routine ends now, so whoever awaits it resumes before the reload has finished.
        UnloadSceneAsync(scene.sceneName, Bind(this, &AppSceneManager::AdditiveScene, scene.sceneName, isAddScene,
                                               scene.param, scene.residentOrder));
        co_return;
    }

    // Cleared before the first wait, so that nobody reads the previous scene's argument during the
    // load. `FinishLoad` sets the new one.
    sceneArgument = {};
    // Recorded before the load ends, so an unload by order that starts meanwhile already knows the
    // scene.
    loadSceneInfos.push_back({scene.sceneName, scene.residentOrder});
    // Links that arrive from here on stay pending until something enables them again.
    DeepLinkManager::Instance().DisableDeepLink();

    // No `co_await` lies between the checks above and this insert, so no other request can slip in
    // between. The name must come out again after the load, or later requests for it would wait
    // forever.
    loadsUnderWay.insert(scene.sceneName);
    co_await Service<Scenes>().LoadAdditive(scene.sceneName);
    loadsUnderWay.erase(scene.sceneName);
    FinishLoad(std::move(scene), isAddScene);
}

void AppSceneManager::LoadScene(std::string sceneName, bool isAddScene, SceneArgument param, int residentOrder,
                                bool isLoadStartExec)
{
    if (CheckRegistered(sceneName))
        StartRoutine(
            LoadSceneAcync(std::move(sceneName), isAddScene, std::move(param), residentOrder, isLoadStartExec));
}

Routine AppSceneManager::LoadSceneAcync(std::string sceneName, bool isAddScene, SceneArgument param, int residentOrder,
                                        bool isLoadStartExec)
{
    const auto mayLoad = std::make_shared<bool>(!isLoadStartExec);
    if (isLoadStartExec)
        co_await StartRoutine(LoadStartCoroutineExec(mayLoad));
    else
        StopLoadStartCoroutines();
    if (!*mayLoad)
        co_return;

    // The load replaces every scene, so the old records go as a whole. The name is copied here and
    // moved only in the last step.
    loadSceneInfos = {{sceneName, residentOrder}};
    Service<Scenes>().LoadReplacing(sceneName);
    FinishLoad({std::move(sceneName), std::move(param), residentOrder}, isAddScene);
}

// The last step of both kinds of load. The name is noted even when the scene stays out of the
// history, because `LoadPreviousScene` compares it with the newest entry.
void AppSceneManager::FinishLoad(Argument scene, bool isAddScene)
{
    sceneArgument = scene.param;
    loadSceneName = scene.sceneName;
    if (!isAddScene)
        return;
    // Reloading the newest scene replaces its entry instead of adding a second: Home, Shop stays
    // Home, Shop, with Shop's new parameter.
    if (!arguments.empty() && arguments.back().sceneName == scene.sceneName)
        arguments.pop_back();
    arguments.push_back(std::move(scene));
}

bool AppSceneManager::LoadPreviousScene(bool isAdditive)
{
    // A scene opened without a history entry is not the newest one, so going back from it leads to
    // the newest entry itself, not to the one before.
    const bool newestIsShown = !arguments.empty() && arguments.back().sceneName == loadSceneName;
    const std::optional<Argument> previous = newestIsShown ? GetLastSceneHistory() : GetCurrentSceneHistory();
    if (!previous)
    {
        Log::Warning("LoadPreviousScene : the history has no scene to go back to.");
        return false;
    }

    // The target's entry goes too, because the load adds it again. With A, B and B shown, both are
    // removed and A returns. With A, B and an unrecorded C shown, only B is removed, and it
    // returns after A. `previous` is a copy, so it outlives the removal.
    arguments.resize(arguments.size() - (newestIsShown ? 2 : 1));
    if (isAdditive)
        AdditiveScene(previous->sceneName, true, previous->param, previous->residentOrder);
    else
        LoadScene(previous->sceneName, true, previous->param, ResidentOrder::Screen, true);
    return true;
}

bool AppSceneManager::ContainsScene(std::string_view sceneName) const
{
    return Service<Scenes>().IsLoaded(sceneName);
}

// Gives `SetLoadStartCoroutine` a routine to return when its owner has gone, so the caller can
// await the result in either case.
Routine AppSceneManager::Nothing()
{
    co_return;
}

void AppSceneManager::SetLoadStartCoroutine(LoadStartCorutin routine)
{
    loadStartCoroutineList.push_back(std::move(routine));
}

// Runs the registered routines one after another. A second call during the run skips the loop,
// stops the first run and reports success for itself, so only the later load goes on.
Routine AppSceneManager::LoadStartCoroutineExec(std::shared_ptr<bool> ranToEnd)
{
    if (!std::exchange(isLoadStartCoroutineExec, true))
    {
        const int run = loadStartRun;
        // The size is read again on each pass, so a routine registered during the run is still
        // run. An index stays valid when the list grows; an iterator might not.
        for (std::size_t next = 0; next < loadStartCoroutineList.size(); ++next)
        {
            loadStartExec = StartRoutine(loadStartCoroutineList[next]());
            // Awaits a copy, since another load may change the member during the wait.
            co_await RoutineHandle(loadStartExec);
            // Example: this run began as 0 and a second load raised the counter to 1. The list now
            // belongs to others, so the run leaves without touching it, and its own load is given
            // up.
            if (run != loadStartRun)
                co_return;
        }
    }
    StopLoadStartCoroutines();
    *ranToEnd = true;
}

// Also serves a load that skips the start routines: those still registered are dropped without
// being run. The new run number tells a waiting run that it is over.
void AppSceneManager::StopLoadStartCoroutines()
{
    ++loadStartRun;
    loadStartExec.Stop();
    loadStartCoroutineList.clear();
    isLoadStartCoroutineExec = false;
}

Completion AppSceneManager::StartUnload(const std::string& sceneName)
{
    std::erase_if(loadSceneInfos, [&](const LoadSceneInfo& info) { return info.sceneName == sceneName; });
    return Service<Scenes>().Unload(sceneName);
}

// Unloads one scene at a time. With order 50, scenes of order 50 and 40 go and those of 100 stay.
// The scene to keep is the one active at the start, even if another becomes active meanwhile.
Routine AppSceneManager::UnloadScenesAsyncCoroutine(int residentOrder, KeepActive keepActive, Action done)
{
    const std::string kept = keepActive == KeepActive::Yes ? Service<Scenes>().ActiveName() : "";
    // Each unload erases from `loadSceneInfos`, and other loads may add to it during the waits, so
    // the loop needs its own copy.
    const std::vector<LoadSceneInfo> snapshot = loadSceneInfos;
    for (const LoadSceneInfo& info : snapshot)
    {
        // Each unload drops its own record. That of a scene opened meanwhile stays, or it could never be unloaded.
        if (info.residentOrder <= residentOrder && info.sceneName != kept)
            co_await UnloadSceneAsyncCoroutine(info.sceneName);
    }
    Invoke(done);
}

RoutineHandle AppSceneManager::UnloadScenes(int residentOrder, KeepActive keepActive)
{
    return StartRoutine(UnloadScenesAsyncCoroutine(residentOrder, keepActive));
}

// Collects memory only after the scene is gone, then calls `done`, which may therefore load the
// same scene again.
Routine AppSceneManager::UnloadSceneAsyncCoroutine(std::string sceneName, Action done)
{
    const Completion unloaded = StartUnload(sceneName);
    while (!unloaded.IsDone())
        co_await EndOfFrame();
    Native::Memory::Collect();
    Invoke(done);
}

void AppSceneManager::UnloadSceneAsync(std::string sceneName, Action done)
{
    StartRoutine(UnloadSceneAsyncCoroutine(std::move(sceneName), std::move(done)));
}

void AppSceneManager::UnloadScene(const std::string& sceneName)
{
    StartUnload(sceneName);
    Native::Memory::Collect();
}

void AppSceneManager::UnLoadScene(const std::string& sceneName)
{
    sceneArgument = {};
    StartUnload(sceneName);
}

void AppSceneManager::UnLoadLastScene()
{
    if (!arguments.empty())
        StartUnload(arguments.back().sceneName);
}

// Adds an entry without loading anything, even if the newest has the same name. Its resident order
// is 0.
void AppSceneManager::SetSceneHistory(std::string sceneName, SceneArgument param)
{
    arguments.push_back({std::move(sceneName), std::move(param)});
}

void AppSceneManager::ReplaceLastScene(std::string sceneName, SceneArgument param)
{
    DeleteLastSceneHistory();
    SetSceneHistory(std::move(sceneName), std::move(param));
}

std::optional<AppSceneManager::Argument> AppSceneManager::GetCurrentSceneHistory() const
{
    return arguments.empty() ? std::nullopt : std::optional(arguments.back());
}

std::optional<AppSceneManager::Argument> AppSceneManager::GetLastSceneHistory() const
{
    return arguments.size() < 2 ? std::nullopt : std::optional(arguments[arguments.size() - 2]);
}

std::optional<AppSceneManager::Argument> AppSceneManager::GetSceneHistory(std::string_view sceneName) const
{
    const auto found = std::ranges::find(arguments, sceneName, &Argument::sceneName);
    return found == arguments.end() ? std::nullopt : std::optional(*found);
}

void AppSceneManager::DeleteLastSceneHistory()
{
    if (!arguments.empty())
        arguments.pop_back();
}

void AppSceneManager::DeleteSceneHistory(std::string_view sceneName, bool isAll)
{
    // The name is copied because the view may point into an entry that the erasure moves or
    // destroys.
    const auto matches = [name = std::string(sceneName)](const Argument& entry) { return entry.sceneName == name; };
    if (isAll)
        std::erase_if(arguments, matches);
    else if (const auto oldest = std::ranges::find_if(arguments, matches); oldest != arguments.end())
        arguments.erase(oldest);
}

void AppSceneManager::ClearSceneHistoryExceptLast()
{
    // With an empty history, `end() - 1` would not be a valid position.
    if (!arguments.empty())
        arguments.erase(arguments.begin(), arguments.end() - 1);
}

void AppSceneManager::SetNeverSleepMode(bool neverSleep)
{
    Service<Screen>().sleepTimeout = neverSleep ? Screen::NeverSleep : DefaultSleepTimeout;
}

}
