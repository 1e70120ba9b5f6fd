#include "App/CommonUI/Cards/CardAnimationRenderController.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Core/Ambient.h"
#include "Engine/Core/Clock.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Canvas.h"
#include "Engine/Render/DrawList.h"
#include "Engine/Render/Renderer.h"
#include "Engine/UI/Node.h"
#include "Engine/UI/RawImage.h"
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
    // Moving the card in the frames between pictures would only keep the screen awake.
    motion = Owner()->GetComponentInChildren<Animator>();
    if (motion)
        motion->speed = 0;
    motionStartedAt = Time::Now();
    renderTexture = Texture::Create(CaptureWidth, CaptureHeight);
    SetActive(true);
    Owner()->SetLocalPosition(capturePosition);
}

void CardAnimationRenderController::SetActive(bool isOn)
{
    // The camera stays switched off, so that the renderer does not film it every frame: this films it.
    renderCamera->SetTargetTexture(isOn ? renderTexture : nullptr);
    isFilming = isOn && renderTexture;
    if (!isFilming)
        return;
    // Fits the canvas to the new target now rather than at the end of the frame.
    cardCanvas->SetCamera(renderCamera);
    filmedHash = 0;
    Film();
}

void CardAnimationRenderController::OnLateFrame()
{
    if (!isFilming || (display && !display->IsActiveAndEnabled()))
        return;
    secondsSinceFilmed += Time::Delta();
    if (secondsSinceFilmed < 1 / FramesPerSecond)
        return;
    secondsSinceFilmed = 0;
    if (motion && motion->Length() > 0)
        motion->Seek(static_cast<float>((Time::Now() - motionStartedAt) / motion->Length()));
    Film();
}

void CardAnimationRenderController::Film()
{
    DrawList picture = DrawList::ForCamera(*renderCamera);
    if (picture.Hash() == filmedHash)
        return;
    filmedHash = picture.Hash();
    // Like the card's own motion, this goes on for ever, and must not keep the screen from resting.
    const AmbientScope ambient;
    Service<Renderer>().Defer(std::move(picture), renderTexture);
}

}
