#pragma once

#include "Engine/Core/Callback.h"

#include <optional>
#include <string>

namespace App::Common::Api
{
struct UserContactUs;
}

namespace App::Navigation::BasicWebview
{

struct SceneParam
{
    std::string url;
    std::string title;
    /// Runs in the page after every load.
    std::optional<std::string> javascript;
    /// Without one, back leads through the history.
    Action onPressBackButton;
    Action preFadeIn;
    bool useVestraUserAgent = true;
};

/// The page lies over the screen that opened it, which stays loaded.
void ChangeScene(SceneParam param, bool saveHistory = true);
void ChangeSceneToContactUS(Action onPressBackButton, const Common::Api::UserContactUs& contact);

}
