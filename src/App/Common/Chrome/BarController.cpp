/*
 * Shows and hides a bar through its canvas, swaps its two backgrounds and lends it another camera.
 * The camera and layer found at creation are remembered, and SetCamera falls back to them when it
 * is given none.
 */
#include "App/Common/Chrome/BarController.h"

#include "Engine/Render/Camera.h"
#include "Engine/Render/Canvas.h"

namespace App::Common::Chrome
{

void BarController::OnCreated()
{
    // Goes to the canvas directly: this class's SetActive(false) would call SetCamera before the
    // defaults below are recorded.
    canvas->SetActive(false);
    defaultCamera = canvas->GetCamera();
    defaultLayer = canvas->Owner()->Layer();
}

void BarController::SetActive(bool isActive)
{
    canvas->SetActive(isActive);
    if (!isActive)
        SetCamera({});
}

bool BarController::IsShown() const
{
    return canvas->Owner()->IsActive();
}

void BarController::SetActiveBg(bool isActive)
{
    background->SetActive(isActive);
    if (bareBackground)
        bareBackground->SetActive(!isActive);
}

bool BarController::IsBgShown() const
{
    return background->IsActive();
}

void BarController::SetCamera(Ref<Camera> camera)
{
    canvas->SetCamera(camera ? camera : defaultCamera);
    // The layer moves together with the camera, so a borrowed camera draws the bar on its own
    // layer.
    canvas->Owner()->SetLayer(camera ? camera->Owner()->Layer() : defaultLayer, true);
}

}
