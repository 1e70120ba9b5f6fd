/*
 * Takes the player from one screen to the next. Open first asks CheckAvailable, then fades out,
 * and adds the scene only once the screen is covered. A refusal therefore happens before anything
 * on screen changes.
 */
#include "App/Navigation/Navigation.h"

#include "Engine/Scene/Scenes.h"
#include "Vestra/CommonUI/ICommonUIManager.h"
#include "Vestra/CommonUI/Manager/LanguageManager.h"

namespace App::Navigation
{

using Vestra::CommonUI::ICommonUIManager;

bool IsRegistered(std::string_view sceneName)
{
    if (Service<Scenes>().IsRegistered(sceneName))
        return true;
    Log::Warning("No feature has registered the scene '{}'.", sceneName);
    return false;
}

bool CheckAvailable(std::string_view sceneName)
{
    if (IsRegistered(sceneName))
        return true;

    auto& ui = Resolve<ICommonUIManager>();
    // The caller may have covered the screen already.
    ui.HideLoadingDisplay();
    // Undoes a block the caller may have set; otherwise the player would be stuck.
    ui.InputOK();
    if (auto* notice = TryResolve<INotice>())
        notice->ShowNotice(Vestra::CommonUI::LanguageManager::Instance().LocalizeText("SCENE_UNAVAILABLE"));
    return false;
}

bool Open(std::string_view sceneName, Entry entry)
{
    if (!CheckAvailable(sceneName))
        return false;

    auto& ui = Resolve<ICommonUIManager>();
    if (entry.blocksInput)
        ui.InputNG();
    // The lambda runs later, so it owns copies: the view's text may be gone by then.
    const auto addScene = [name = std::string(sceneName), entry] {
        Invoke(entry.onFadedOut);
        AppSceneManager::Instance().AdditiveScene(name, entry.isAddScene, entry.argument, entry.residentOrder);
    };
    ui.FadeOut(addScene, entry.loadingDisplay);
    // True means that the fade was requested, not that the scene is open.
    return true;
}

}
