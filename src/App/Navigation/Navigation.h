#pragma once

#include "App/Common/Const/SceneConst.h"
#include "Vestra/CommonUI/Constants.h"
#include "Vestra/SceneManager/AppSceneManager.h"

// The way into every screen. A feature's header in this folder holds its parameter record and its entries:
//
//     void ChangeScene(std::string eventCd)
//     {
//         Open(SceneConst::Name::RankingScene, {.argument = SceneParam{eventCd}});
//     }
namespace App::Navigation
{

struct Entry
{
    /// The scene reads it with `AppSceneManager::GetArgument<T>()`.
    SceneArgument argument;
    /// Whether the scene goes into the history.
    bool isAddScene = true;
    /// The new scene releases input when it is ready.
    bool blocksInput = true;
    int residentOrder = ResidentOrder::Screen;
    Vestra::CommonUI::LoadingDisplayOption loadingDisplay = Vestra::CommonUI::LoadingDisplayOption::Default;
    /// Runs once the screen is covered, just before the scene is added.
    Action onFadedOut;
};

/// Blocks input, fades out and adds the scene. False when `CheckAvailable` refuses it.
bool Open(std::string_view sceneName, Entry entry = {});

/// For an entry that has steps of its own before the fade. When no feature has registered the scene, it shows a
/// notice, releases input and answers false: the player stays where they were.
bool CheckAvailable(std::string_view sceneName);

/// Whether a feature has registered the scene, for a caller that tells the player itself when none has.
bool IsRegistered(std::string_view sceneName);

/// Shows a short text over whatever screen is open. It lives in the common scene.
class INotice
{
public:
    virtual ~INotice() = default;

    virtual void ShowNotice(const std::string& text) = 0;
};

}
