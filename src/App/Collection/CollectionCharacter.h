#pragma once

#include "App/CommonUI/CharacterView/CharacterViewController.h"
#include "App/CommonUI/Widgets/Switches.h"

#include <string>

namespace App::Collection
{

/// Stands the character of a collection screen before its background, and waits until it shows. The common entry
/// has no one to stand there, only its background.
Routine ShowCollectionCharacter(Ref<CharacterViewController> view, Ref<SelectCharaBg> background, std::string charaCd);

}
