#pragma once

#include "App/Common/Framework/Framework.h"

#include "Engine/Core/SceneObject.h"

#include <vector>

namespace App::Common::Chrome
{
class FooterController;
class HeaderController;
}

namespace App::CommonUI
{
class SwitchToggle;
}

namespace App::CommonUI::EventTop
{

/// An event home page's hide-the-interface switch: a toggle of two eye buttons, the objects shown with the
/// interface, and those shown only while it is hidden.
struct EventHomeInterface
{
    Ref<SwitchToggle> toggle;
    Ref<CommonButton> onButton;
    Ref<CommonButton> offButton;
    std::vector<Ref<SceneObject>> shownWith;
    std::vector<Ref<SceneObject>> shownWithout;
};

/// From now on both buttons run `flip` alone; the interface is shown.
void ResetInterface(const EventHomeInterface& page, const Ref<Object>& owner, const Action& flip);
/// Shows the interface with the header and footer (their backgrounds off), or hides them all.
void ShowInterface(const EventHomeInterface& page, bool isShown, ICommonUIManager& ui,
                   Common::Chrome::HeaderController& header, Common::Chrome::FooterController& footer);

}
