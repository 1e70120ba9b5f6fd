/*
 * Compares the screen's aspect ratio with the reference and scales by height on wider screens, by
 * width otherwise, so that the whole reference area fits.
 */
#include "Vestra/Utilities/ScreenManager.h"

#include "Engine/Core/Container.h"
#include "Engine/Scene/Screen.h"

namespace Vestra::Utilities::ScreenManager
{

DeviceWidthType CurrentWidthType()
{
    const Vec2 size = Service<Screen>().Size();
    // An equal ratio counts as `Vertical`; both scales agree there.
    return StandardAcpectRatio < size.x / size.y ? DeviceWidthType::Horizontal : DeviceWidthType::Vertical;
}

float GetCanvasScale()
{
    const Vec2 size = Service<Screen>().Size();
    return CurrentWidthType() == DeviceWidthType::Horizontal ? StandardScreenHeight / size.y
                                                             : StandardScreenWidth / size.x;
}

}
