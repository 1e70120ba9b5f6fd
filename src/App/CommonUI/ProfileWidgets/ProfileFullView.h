#pragma once

#include "App/Common/Framework/Framework.h"
#include "Engine/Core/SceneObject.h"

namespace App::CommonUI
{
class SwitchToggle;
}

namespace App::CommonUI::ProfileWidgets
{

/// A profile's panel and the switch that hides it, with header and footer, to show the avatar alone.
struct ProfileFullView
{
    Ref<SceneObject> panel;
    /// The on button, then the off button.
    Ref<SwitchToggle> switchToggle;
    Ref<SceneObject> onButton;
    Ref<SceneObject> offButton;

    /// Hides a shown panel, or shows a hidden one again (the footer without its background).
    void Toggle(ICommonUIManager& commonUIManager) const;
};

}
