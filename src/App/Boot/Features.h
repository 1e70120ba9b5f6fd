#pragma once

namespace App::Boot
{

/// Lets every feature register its scenes and templates, and binds the interfaces through which the lower layers
/// reach the features. No manager exists yet.
void RegisterFeatures();

/// Installs the game's managers, once the framework's are there.
void InstallManagers();

}
