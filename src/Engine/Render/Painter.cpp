#include "Engine/Render/Painter.h"

#include "Engine/Render/BuiltInShaders.h"
#include "Engine/Render/SceneSurvey.h"
#include "Engine/Render/TextureStorage.h"

namespace Engine
{

namespace
{

/// Smaller items stay with the usual brush, which keeps batches long and shader variants few.
constexpr int LargeArea = 200 * 200;

bool IsStaleEffect(const DrawItem& item)
{
    return item.softCopy && item.texture->Storage().contentHash != item.hash;
}

void Pass(const TexturePtr& source, const TexturePtr& target, const MaterialPtr& material)
{
    const DrawList list = DrawList::ForBlit(source, {target->Width(), target->Height()}, material);
    Painter(list, target, Color::Clear()).Paint(list.Whole());
}

/// Past this many pieces, what is left of an area is drawn rather than followed further.
constexpr std::size_t MostOpenPieces = 16;

/// The parts of the area that lie outside the hole, in at most four pieces.
void AddOutside(PixelRect area, PixelRect hole, std::vector<PixelRect>& pieces)
{
    hole = area.Intersection(hole);
    if (hole.IsEmpty())
        return pieces.push_back(area);
    const int right = area.x + area.width, holeRight = hole.x + hole.width;
    const int top = area.y + area.height, holeTop = hole.y + hole.height;
    const PixelRect parts[] = {{area.x, area.y, area.width, hole.y - area.y},
                               {area.x, holeTop, area.width, top - holeTop},
                               {area.x, hole.y, hole.x - area.x, hole.height},
                               {holeRight, hole.y, right - holeRight, hole.height}};
    for (const PixelRect& part : parts)
    {
        if (!part.IsEmpty())
            pieces.push_back(part);
    }
}

bool Tints(const DrawItem& item)
{
    const auto isWhite = [](const Vertex& vertex) { return vertex.color == Color::White(); };
    return item.color != Color::White() || !std::ranges::all_of(item.surface->mesh.vertices, isWhite);
}

Device::Brush BrushFor(const DrawItem& item, PixelRect region)
{
    const bool isLarge = item.bounds.Area() >= LargeArea;
    const Texture* texture = item.texture.get();
    return {.texture = item.texture.get(),
            .material = item.material.get(),
            .blend = isLarge && item.IsOpaque() ? BlendMode::Replace : item.blend,
            .filters = texture && texture->filter != TextureFilter::Point && !(isLarge && item.IsPixelExact()),
            .repeats = texture && (texture->wrap == TextureWrap::Repeat || item.uvOffset != Vec2(0)),
            .tints = Tints(item),
            .scissor = item.clip.Intersection(region)};
}

}

Painter::Painter(const DrawList& list, TexturePtr target, Color background)
    : list(list), target(std::move(target)), background(background)
{
}

bool Painter::NeedsWholePicture(const DrawList& list)
{
    return std::ranges::any_of(list.Items(), IsStaleEffect);
}

void Painter::Paint(PixelRect region)
{
    device.SetTarget(*target, !list.Masks().empty());
    const auto cover = FindCover(region);
    if (!cover)
        device.Clear(region, background);

    const std::vector<DrawItem>& items = list.Items();
    const std::vector<Cover> covers = CoversIn(region, cover.value_or(0));
    std::size_t staleUpTo = 0;
    for (std::size_t index = cover.value_or(0); index < items.size(); ++index)
    {
        const DrawItem& item = items[index];
        const bool isStale = IsStaleEffect(item);
        staleUpTo += isStale ? 1 : 0;
        // An effect that must be renewed is drawn all the same, or it would stay stale.
        if (!item.bounds.Overlaps(region) ||
            (!isStale && IsHiddenLater(covers, index, staleUpTo, item.bounds.Intersection(region))))
            continue;
        UseMask(item.mask, region);
        if (isStale)
            MakeSoftCopy(item);
        Queue(item, region);
    }
    UseMask(DrawItem::NoMask, region);
    Flush();
}

std::optional<std::size_t> Painter::FindCover(PixelRect region) const
{
    const std::vector<DrawItem>& items = list.Items();
    // An effect that must be renewed needs what lies before it, hidden or not.
    for (auto index = static_cast<std::size_t>(std::ranges::find_if(items, IsStaleEffect) - items.begin());
         index-- > 0;)
    {
        if (items[index].bounds.Contains(region) && items[index].Cover().Contains(region))
            return index;
    }
    return std::nullopt;
}

std::vector<Painter::Cover> Painter::CoversIn(PixelRect region, std::size_t first) const
{
    std::vector<Cover> covers;
    std::size_t staleBefore = 0;
    const std::vector<DrawItem>& items = list.Items();
    for (std::size_t index = 0; index < items.size(); ++index)
    {
        const DrawItem& item = items[index];
        // Bounds first: finding out whether a picture is opaque may decode it.
        if (index > first && item.bounds.Overlaps(region))
        {
            if (const PixelRect area = item.Cover().Intersection(region); !area.IsEmpty())
                covers.push_back({index, area, staleBefore});
        }
        staleBefore += IsStaleEffect(item) ? 1 : 0;
    }
    return covers;
}

bool Painter::IsHiddenLater(std::span<const Cover> covers, std::size_t index, std::size_t staleUpTo, PixelRect area)
{
    std::vector<PixelRect> open{area}, rest;
    for (const Cover& cover : covers)
    {
        if (cover.index <= index || cover.staleBefore != staleUpTo || !cover.area.Overlaps(area))
            continue;
        rest.clear();
        for (const PixelRect& piece : open)
            AddOutside(piece, cover.area, rest);
        std::swap(open, rest);
        if (open.empty())
            return true;
        if (open.size() > MostOpenPieces)
            return false;
    }
    return false;
}

void Painter::Queue(const DrawItem& item, PixelRect region, bool cutsOut)
{
    Device::Brush next = BrushFor(item, region);
    next.cutsOut = cutsOut;
    if (next != brush)
        Flush();
    brush = next;

    const Mesh& mesh = item.surface->mesh;
    const Vec2 toDevice = 2.0f / target->Size();
    const bool flipsTarget = target->Storage().isLikeWindow;
    const bool flipsTexture = item.texture && item.texture->Storage().isLikeWindow;
    transformed.clear();
    for (const Vertex& vertex : mesh.vertices)
    {
        const Color color = vertex.color * item.color;
        const Vec2 position = Project(item.toPixels, vertex.position) * toDevice - 1.0f;
        const Vec2 uv = vertex.uv + item.uvOffset;
        transformed.push_back({{position.x, flipsTarget ? -position.y : position.y},
                               {uv.x, flipsTexture ? 1 - uv.y : uv.y},
                               Vec4(color.r, color.g, color.b, 1) * color.a});
    }
    for (const std::uint32_t index : mesh.indices)
        triangles.push_back(transformed[index]);
}

void Painter::Flush()
{
    if (!triangles.empty())
        device.Draw(brush, triangles);
    triangles.clear();
}

void Painter::UseMask(int next, PixelRect region)
{
    if (std::exchange(mask, next) == next)
        return;
    Flush();
    if (mask == DrawItem::NoMask)
        return device.RemoveMask();
    device.BeginMask(region);
    DrawMaskShapes(mask, region);
    device.EndMask();
}

void Painter::DrawMaskShapes(int innermost, PixelRect region)
{
    const DrawItem& shape = list.Masks()[innermost];
    if (shape.mask != DrawItem::NoMask)
        DrawMaskShapes(shape.mask, region);
    device.NextMaskShape();
    Queue(shape, region, true);
    Flush();
}

void Painter::MakeSoftCopy(const DrawItem& effect)
{
    Flush();
    const SoftCopy& copy = *effect.softCopy;

    const MaterialPtr shrink = Material::Create(BuiltInShaders::Shrink);
    shrink->SetFloat("_Threshold", copy.threshold);
    shrink->SetFloat("_Knee", copy.knee);
    Pass(target, copy.picture, shrink);

    const MaterialPtr soften = Material::Create(BuiltInShaders::Soften);
    const Vec2 step = copy.radius / copy.picture->Size();
    soften->SetVector("_Step", {step.x, 0, 0, 0});
    Pass(copy.picture, copy.scratch, soften);
    soften->SetVector("_Step", {0, step.y, 0, 0});
    Pass(copy.scratch, copy.picture, soften);

    copy.picture->Storage().contentHash = effect.hash;
    device.SetTarget(*target, !list.Masks().empty());
}

}
