#pragma once

#include "Engine/UI/Node.h"

namespace App::CommonUI::Story
{

/// The whole reader: a `StoryDriver` with its stage, windows, buttons and dialogs. It brings its own canvases, so keep
/// it out of any other.
///
///     Node().Template(c.driverTemplate, StoryReader())
Node StoryReader();

/// The content of the settings dialog, for a host that sets its own.
Node StorySettingDialog();

}
