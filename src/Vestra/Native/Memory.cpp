/*
 * Asks the device to take back free memory, and does nothing when no device service can be
 * resolved.
 */
#include "Vestra/Native/Memory.h"

#include "Engine/Core/Container.h"
#include "Platform/Device.h"

namespace Vestra::Native::Memory
{

void Collect()
{
    if (auto* device = TryResolve<Platform::IDevice>())
        device->ReturnFreeMemory();
}

}
