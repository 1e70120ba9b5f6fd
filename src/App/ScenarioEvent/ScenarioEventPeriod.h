#pragma once

#include "App/Common/Framework/Framework.h"
#include "Engine/Core/SceneObject.h"

namespace App::Common::Events
{
class CommonEventManager;
}

namespace App::ScenarioEvent
{

/// The current event's end for the player (the master's, a rookie's own window, an archive entry's), as "until …",
/// or the words that it has ended.
std::string EventPeriodText(const Common::Events::CommonEventManager& events, LanguageManager& language,
                            bool isEventActive);

/// The event's logo over its period, at the top of its screens.
Node EventHeading(Ref<RawImage>& logo, Ref<CommonText>& period, Ref<SceneObject>& periodObject);

}
