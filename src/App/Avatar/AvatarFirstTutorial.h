#pragma once

#include "App/Common/Framework/Framework.h"
#include "App/Common/Tutorial/TutorialFirstInfoManager.h"

namespace App::Avatar
{

/// A screen's explanation on its first visit, in the text dialog with one "YES" that records it as seen. `onChecked`
/// runs once the server has answered whether it shows; input is released when it does not, or once it is recorded.
Routine ShowFirstExplanation(Ref<Component> owner, Common::Tutorial::FirstTutorialType type, std::string titleKey,
                             std::string messageKey, Action onChecked);

}
