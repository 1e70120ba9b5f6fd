#include "App/CommonUI/Cards/CardAnimationRenderController.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Core/Ambient.h"
#include "Engine/Core/Clock.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Canvas.h"
#include "Engine/Render/DrawList.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Render/SceneSurvey.h"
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
    c.cardCanvas->SetCamera(c.renderCamera);
    card->SetAnchors(Vec2(0.5f), Vec2(0.5f));
    card->SetPivot(Vec2(0.5f));
    canvas->AddChild(card);
    return Node().Name(card->Name()).Add(camera, canvas);
}

/// The pixels of its picture that the largest layer has for one of the card's units. A small sparkle may have more,
/// but no more is seen of it.
float Detail(const SceneObject& card)
{
    float largest = 0, detail = 0;
    for (const Ref<RawImage>& layer : card.GetComponentsInChildren<RawImage>())
    {
        const Vec2 size = layer->Owner()->Size();
        const TexturePtr& picture = layer->GetTexture();
        if (picture && size.x * size.y > largest)
        {
            largest = size.x * size.y;
            detail = std::max(picture->Width() / size.x, picture->Height() / size.y);
        }
    }
    return detail;
}

/// The corners of the layers that cover a large share of the picture, and their opacity as one more point: a change
/// of one pixel in either is one that can be seen.
std::vector<Vec2> LargeLayerCorners(const DrawList& picture)
{
    constexpr int LargeShare = 4;
    constexpr float AlphaSteps = 128;
    std::vector<Vec2> corners;
    for (const DrawItem& item : picture.Items())
    {
        if (item.bounds.Area() * LargeShare < picture.Whole().Area())
            continue;
        const Vec3 low = item.surface->min, high = item.surface->max;
        for (const Vec3 corner : {low, Vec3(high.x, low.y, low.z), high, Vec3(low.x, high.y, high.z)})
            corners.push_back(Project(item.toPixels, corner));
        corners.emplace_back(item.color.a * AlphaSteps, 0);
    }
    return corners;
}

bool HasMoved(const std::vector<Vec2>& from, const std::vector<Vec2>& to)
{
    return from.size() != to.size() || !std::ranges::equal(from, to, [](Vec2 a, Vec2 b) {
               return glm::all(glm::lessThan(glm::abs(a - b), Vec2(1)));
           });
}

/// The pixels that the image takes on the screen.
Vec2 ShownSize(const RawImage& display)
{
    const std::array<Vec3, 4> corners = display.Owner()->WorldCorners();
    const Ref<Canvas> root = Canvas::RootOf(*display.Owner());
    const Ref<Camera> camera = root ? root->GetCamera() : nullptr;
    Vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
    for (const Vec3& corner : corners)
    {
        const Vec2 point = Camera::WorldToScreen(corner, camera);
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    return high - low;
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
    const Framing framing = FrameCard();
    cardCanvas->SetScaler(
        {.referenceResolution = framing.units, .mode = CanvasScaler::Mode::MatchWidthOrHeight, .match = 1});
    renderTexture = Texture::CreateTarget(framing.pixels.width, framing.pixels.height);
    SetActive(true);
    Owner()->SetLocalPosition(capturePosition);
}

CardAnimationRenderController::Framing CardAnimationRenderController::FrameCard() const
{
    const Ref<SceneObject> card = cardCanvas->Owner()->ChildCount() > 0 ? cardCanvas->Owner()->Child(0) : nullptr;
    const Vec2 whole =
        card && card->Size().x > 0 && card->Size().y > 0 ? card->Size() : Vec2(CaptureWidth, CaptureHeight);
    // The image covers its area with the card, cut about the middle.
    const Vec2 area = display ? display->Owner()->Size() : whole;
    Vec2 units = whole;
    if (area.x > 0 && area.y > 0)
        units = area * std::min(whole.x / area.x, whole.y / area.y);

    // Pixels beyond those of the layers' pictures, or beyond those of the screen, would show nothing more.
    float scale = CaptureHeight / whole.y;
    if (const float detail = card ? Detail(*card) : 0; detail > 0)
        scale = std::min(scale, detail);
    if (const Vec2 shown = display ? ShownSize(*display) : Vec2(0); shown.y > 0)
        scale = std::min(scale, shown.y / units.y);
    const glm::ivec2 pixels = glm::max(glm::round(units * scale), Vec2(1));
    return {units, {pixels.x, pixels.y}};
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
    // Nothing is spent on a card that the screen does not show.
    if (!isFilming || (display && !display->IsActiveAndEnabled()) || !Service<Renderer>().IsShown(renderTexture))
        return;
    secondsSinceLooked += Time::Delta();
    secondsSinceFilmed += Time::Delta();
    // A host at rest runs frames this far apart, and may run them a little early.
    const float early = 0.5f * Time::Delta();
    if (secondsSinceLooked < 1 / FramesPerSecond - early)
        return;
    secondsSinceLooked = 0;
    // Like the card's own motion, this goes on for ever, and slowly enough that the screen may rest meanwhile.
    const AmbientScope ambient(true, AmbientScope::Pace::Slow);
    if (motion && motion->Length() > 0)
        motion->Seek(static_cast<float>((Time::Now() - motionStartedAt) / motion->Length()));
    Film(secondsSinceFilmed >= 1 / SlowestFramesPerSecond - early);
}

void CardAnimationRenderController::Film(bool isDue)
{
    DrawList picture = DrawList::ForCamera(*renderCamera);
    if (picture.Hash() == filmedHash)
        return;
    std::vector<Vec2> corners = LargeLayerCorners(picture);
    if (!isDue && !HasMoved(filmedCorners, corners))
        return;
    filmedHash = picture.Hash();
    filmedCorners = std::move(corners);
    secondsSinceFilmed = 0;
    Service<Renderer>().Defer(std::move(picture), renderTexture);
}

}
