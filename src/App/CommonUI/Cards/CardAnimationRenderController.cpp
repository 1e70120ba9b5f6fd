#include "App/CommonUI/Cards/CardAnimationRenderController.h"

#include "Engine/Render/Camera.h"
#include "Engine/Render/Canvas.h"
#include "Engine/UI/Node.h"
#include "Vestra/ResourceData/AnimatedPicture.h"

namespace App::CommonUI::Cards
{

namespace
{

Node StudioLayout(CardAnimationRenderController& c, const SceneObjectPtr& card)
{
    // Without a target the camera would draw onto the screen.
    const Node camera = Node().With(c.renderCamera).Hidden();
    const Node canvas = Node().With(c.cardCanvas);
    c.cardCanvas->SetScaler({.referenceResolution = card->Size()});
    c.cardCanvas->SetCamera(c.renderCamera);
    canvas->AddChild(card);
    return Node().Name(card->Name()).Add(camera, canvas);
}

}

Ref<SceneObject> CardAnimationRenderController::Spawn(const Vestra::ResourceData::BundleAsset& asset)
{
    const SceneObjectPtr card = Vestra::ResourceData::BuildAnimatedPicture(asset);
    if (!card)
        return {};
    const Node studio = Build(StudioLayout, card);
    return Instantiate(studio.Get<SceneObject>());
}

void CardAnimationRenderController::Create()
{
    renderTexture = Texture::Create(CaptureWidth, CaptureHeight);
    SetActive(true);
    Owner()->SetLocalPosition(capturePosition);
}

void CardAnimationRenderController::SetActive(bool isOn)
{
    renderCamera->SetTargetTexture(isOn ? renderTexture : nullptr);
    renderCamera->SetActive(isOn && renderTexture);
    if (!isOn)
        return;
    // Fits the canvas to the new target now rather than at the end of the frame.
    cardCanvas->SetCamera(renderCamera);
    renderCamera->Render();
}

}
