#include "Engine/Render/Renderer.h"

#include "Engine/Core/Heap.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Painter.h"
#include "Engine/Render/SceneSurvey.h"
#include "Engine/Render/TextureStorage.h"

namespace Engine
{

namespace
{

void PaintWhole(const DrawList& list, const TexturePtr& target)
{
    Painter(list, target, Color::Clear()).Paint(list.Whole());
    target->Storage().contentHash = list.Hash();
}

void RefreshTarget(Camera& camera)
{
    const DrawList list = DrawList::ForCamera(camera);
    const TexturePtr& target = camera.TargetTexture();
    if (target->Storage().contentHash == list.Hash())
        return;
    PaintWhole(list, target);
    target->MarkChanged();
}

}

int Renderer::DrawFrame()
{
    redrawn.clear();
    const Runtime& runtime = Runtime::Current();
    if (std::exchange(drawnRevision, runtime.Revision()) == runtime.Revision())
        return 0;

    DrawDeferred();
    const SceneSurvey survey = SceneSurvey::OfScreen();
    for (Camera* camera : survey.otherCameras)
        RefreshTarget(*camera);

    const DrawList list(survey);
    const bool hasNewBackdrop = idleTextures.Sweep(list);
    if (!picture || picture->Size() != Vec2(list.Size().width, list.Size().height))
    {
        picture = Texture::Create(list.Size().width, list.Size().height);
        picture->Storage().isLikeWindow = true;
    }

    redrawn = damage.Advance(list);
    if (!redrawn.empty() && Painter::NeedsWholePicture(list))
        redrawn = {list.Whole()};

    int pixels = 0;
    for (const PixelRect& region : redrawn)
    {
        Painter(list, picture, Color::Black()).Paint(region);
        pixels += region.Area();
    }
    // Decoding it has left megabytes of scratch memory behind.
    if (hasNewBackdrop)
        Heap::Trim();
    return pixels;
}

void Renderer::Defer(DrawList list, const TexturePtr& target)
{
    // Where nothing is ever drawn, the work for textures that are gone would pile up.
    std::erase_if(deferred, [](const Deferred& work) { return work.target.expired(); });
    deferred.push_back({std::move(list), target});
    target->MarkChanged();
}

void Renderer::DrawDeferred()
{
    for (const Deferred& work : std::exchange(deferred, {}))
    {
        if (const TexturePtr target = work.target.lock())
            PaintWhole(work.list, target);
    }
}

}
