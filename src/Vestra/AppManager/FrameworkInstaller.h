#pragma once

namespace Vestra::AppManager
{

/// Installs the framework's managers, each after those that it needs, and ties together those that do not know
/// each other. Throws when the device identity cannot be read.
void InstallFramework();

}
