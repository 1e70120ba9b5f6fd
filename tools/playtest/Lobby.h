#pragma once

#include "Engine/Core/Routine.h"

/// A short cut past the title, for whoever wants to see one scene: an empty screen takes the title's place once, and
/// does the title's and the download screen's work without asking.
namespace Playtest::Lobby
{

/// Call it after `Boot::Start`, before the first frame. The completion is for the login.
Engine::Completion ReplaceTitle();
/// Whether no other scene has been opened since.
bool IsShown();

}
