#include "Engine/Render/Renderer.h"

#include "Engine/Core/Ambient.h"
#include "Engine/Core/Heap.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Device.h"
#include "Engine/Render/Painter.h"
#include "Engine/Render/SceneSurvey.h"
#include "Engine/Render/TextureStorage.h"

namespace Engine
{

int Renderer::DrawFrame()
{
    redrawn.clear();
    const Runtime& runtime = Runtime::Current();
    // A device made again holds nothing that was drawn before: the whole picture is drawn afresh.
    const bool isPictureLost = picture && !picture->Storage().IsOnDevice();
    if (isPictureLost)
    {
        picture.reset();
        damage = {};
    }
    const std::uint64_t since = std::exchange(drawnRevision, runtime.Revision());
    if (since == runtime.Revision() && !isPictureLost)
        return 0;

    DrawDeferred();
    const DrawList& list = Survey(since);
    // A renewed list shows the textures that the last one did, and no texture has been drawn into since.
    const bool hasNewBackdrop = !last->isRenewed && idleTextures.Sweep(list, ShownOffscreen(list));
    if (!last->isRenewed)
        ForgetCopiesOfUnloaded(list);
    NoteShown(list);
    if (!picture || picture->Size() != Vec2(list.Size().width, list.Size().height))
    {
        picture = Texture::Create(list.Size().width, list.Size().height);
        picture->Storage().isLikeWindow = true;
    }

    const auto isSlow = [this](const DrawItem& item) {
        return item.texture && std::ranges::count(slowVersions, item.texture->Version()) > 0;
    };
    std::vector<PixelRect> regions = damage.Advance(list, isSlow);
    slowVersions.clear();
    if (!regions.empty() && Painter::NeedsWholePicture(list))
        regions = {list.Whole()};

    int pixels = 0;
    for (const PixelRect& region : regions)
    {
        Painter painter(list, picture, Color::Black(), &kept);
        painter.takesShortcuts = takesShortcuts;
        painter.composesInMemory = composesInMemory;
        painter.changed = &damage.Changed();
        painter.Paint(region);
        // Where an underlay was restored in part, the rest of the region holds what it held.
        const std::span<const PixelRect> changed = painter.Changed();
        redrawn.insert(redrawn.end(), changed.begin(), changed.end());
        pixels += region.Area();
    }
    Device::Current().FinishFrame();
    // Decoding it has left megabytes of scratch memory behind.
    if (hasNewBackdrop)
        Heap::TrimExcess();
    return pixels;
}

const DrawList& Renderer::Survey(std::uint64_t since)
{
    const Runtime& runtime = Runtime::Current();
    const std::uint64_t structure = runtime.StructureRevision();
    std::optional<SceneSurvey::Renewal> renewal;
    if (last && last->structure == structure)
        renewal = last->survey.Renew(runtime.RestyledAfter(since));
    if (!renewal)
        last.emplace(SceneSurvey::OfScreen(), structure);

    for (Camera* camera : last->survey.otherCameras)
        RefreshTarget(*camera);
    // A texture drawn into just now looks different wherever the screen shows it.
    const bool hasNewTargets = runtime.StructureRevision() != structure;
    last->isRenewed =
        renewal && !hasNewTargets &&
        last->list->Renew(last->survey, renewal->entries, renewal->masks, runtime.IsRecolouredAfter(since));
    if (!last->isRenewed)
        last->list.emplace(last->survey);
    return *last->list;
}

void Renderer::ForgetCopiesOfUnloaded(const DrawList& list)
{
    std::erase_if(kept.copies, [](const Painter::ScaledCopy& copy) {
        const TexturePtr source = copy.source.lock();
        return !source || !source->Storage().IsOnDevice();
    });
    std::erase_if(kept.slices.copies, [&](const Painter::ScaledCopy& copy) {
        const TexturePtr source = copy.source.lock();
        return !source || !source->Storage().IsOnDevice() ||
               std::ranges::count(list.Items(), source, &DrawItem::texture) == 0;
    });
    std::erase_if(kept.halves, [&](const Painter::HalfCopy& copy) {
        const TexturePtr source = copy.source.lock();
        return !source || !source->Storage().IsOnDevice() ||
               std::ranges::count(list.Items(), source, &DrawItem::texture) == 0;
    });
}

bool Renderer::IsShown(const TexturePtr& texture) const
{
    return std::ranges::count(shown, texture.get()) > 0;
}

void Renderer::NoteShown(const DrawList& list)
{
    shown.clear();
    // Without a texture drawn into, there is nothing to look for in the items.
    if (offscreen.empty())
        return;
    const std::vector<DrawItem>& items = list.Items();
    for (auto item = items.begin(); item != items.end(); ++item)
    {
        const auto isDrawnInto = [&](const Offscreen& drawn) { return item->texture == drawn.target.lock(); };
        if (!item->texture || std::ranges::none_of(offscreen, isDrawnInto))
            continue;
        // Bounds first: finding out whether a picture is opaque may decode it.
        const auto hides = [&](const DrawItem& later) {
            return later.bounds.Contains(item->bounds) && later.Cover().Contains(item->bounds);
        };
        if (std::none_of(std::next(item), items.end(), hides))
            shown.push_back(item->texture.get());
    }
}

void Renderer::Defer(DrawList list, const TexturePtr& target)
{
    // Where nothing is ever drawn, the work for textures that are gone would pile up.
    std::erase_if(deferred, [](const Deferred& work) { return work.target.expired(); });
    // An animation may be filmed in frames that are never drawn.
    for (auto work = deferred.rbegin(); work != deferred.rend(); ++work)
    {
        if (work->target.lock() == target)
        {
            deferred.erase(std::next(work).base());
            break;
        }
        if (std::ranges::count(work->list.Items(), target, &DrawItem::texture) > 0)
            break;
    }
    deferred.push_back({std::move(list), target});
    // Only the latest version of each is kept, so that frames that are never drawn pile nothing up.
    std::erase(slowVersions, target->Version());
    target->MarkChanged();
    if (AmbientScope::IsSlow())
        slowVersions.push_back(target->Version());
}

void Renderer::DrawDeferred()
{
    for (const Deferred& work : std::exchange(deferred, {}))
    {
        if (const TexturePtr target = work.target.lock())
            PaintWhole(work.list, target);
    }
}

void Renderer::PaintWhole(const DrawList& list, const TexturePtr& target)
{
    Painter(list, target, Color::Clear()).Paint(list.Whole());
    TextureStorage& storage = target->Storage();
    storage.SetContentHash(list.Hash());
    // So that what lies behind it on the screen is not drawn.
    storage.SetCovered(list.IsCovered(list.Whole()));

    std::erase_if(offscreen, [&](const Offscreen& drawn) {
        const TexturePtr other = drawn.target.lock();
        return !other || other == target;
    });
    Offscreen& drawn = offscreen.emplace_back(Offscreen{target, {}});
    for (const DrawItem& item : list.Items())
    {
        if (item.texture)
            drawn.textures.push_back(item.texture);
    }
}

void Renderer::RefreshTarget(Camera& camera)
{
    const DrawList list = DrawList::ForCamera(camera);
    const TexturePtr& target = camera.TargetTexture();
    if (target->Storage().ContentHash() == list.Hash())
        return;
    PaintWhole(list, target);
    target->MarkChanged();
}

std::vector<TexturePtr> Renderer::ShownOffscreen(const DrawList& list)
{
    std::vector<TexturePtr> found;
    const auto isShown = [&](const TexturePtr& texture) { return std::ranges::count(found, texture) > 0; };
    for (const DrawItem& item : list.Items())
    {
        if (item.texture && !isShown(item.texture))
            found.push_back(item.texture);
    }
    const std::size_t onScreen = found.size();
    std::erase_if(offscreen, [](const Offscreen& drawn) { return drawn.target.expired(); });
    // Each pass takes in what was drawn into the textures found by the one before.
    for (std::size_t from = 0; from < found.size();)
    {
        const std::size_t to = found.size();
        for (const Offscreen& drawn : offscreen)
        {
            const auto target = std::find(found.begin() + static_cast<std::ptrdiff_t>(from),
                                          found.begin() + static_cast<std::ptrdiff_t>(to), drawn.target.lock());
            if (target == found.begin() + static_cast<std::ptrdiff_t>(to))
                continue;
            for (const std::weak_ptr<Texture>& texture : drawn.textures)
            {
                if (const TexturePtr used = texture.lock(); used && !isShown(used))
                    found.push_back(used);
            }
        }
        from = to;
    }
    found.erase(found.begin(), found.begin() + static_cast<std::ptrdiff_t>(onScreen));
    return found;
}

}
