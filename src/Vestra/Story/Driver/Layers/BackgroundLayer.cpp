/*
 * Switches the held image and the camera together; the camera follows even without an image.
 */
#include "Vestra/Story/Driver/Layers/BackgroundLayer.h"

namespace Vestra::Story::Driver
{

void BackgroundLayer::Show()
{
    ImageHolder::Show();
    camera->SetEnabled(true);
}

void BackgroundLayer::Hide()
{
    ImageHolder::Hide();
    camera->SetEnabled(false);
}

}
