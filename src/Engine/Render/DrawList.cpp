#include "Engine/Render/DrawList.h"

#include "Engine/Render/Camera.h"
#include "Engine/Render/Hasher.h"
#include "Engine/Render/SceneSurvey.h"
#include "Engine/Render/TextureStorage.h"

namespace Engine
{

namespace
{

using Entry = SceneSurvey::Entry;

constexpr float FaintestAlpha = 0.5f / 255;

/// Also turns what is not a number into one.
int ToPixel(float value)
{
    constexpr float Far = 1 << 14;
    return static_cast<int>(value > -Far ? std::min(value, Far) : -Far);
}

PixelRect Between(Vec2 min, Vec2 max)
{
    return {ToPixel(min.x), ToPixel(min.y), ToPixel(max.x) - ToPixel(min.x), ToPixel(max.y) - ToPixel(min.y)};
}

Rect ExactBounds(const DrawItem& item)
{
    return ProjectBounds(item.toPixels, item.surface->min, item.surface->max);
}

/// The first index from which the triangles of two meshes differ, or the end of the shorter where it begins the other.
std::size_t FirstDifference(const Mesh& one, const Mesh& other)
{
    const auto same = [&](std::size_t index) {
        const Vertex& a = one.vertices[one.indices[index]];
        const Vertex& b = other.vertices[other.indices[index]];
        return a.position == b.position && a.uv == b.uv && a.color == b.color;
    };
    const std::size_t count = std::min(one.indices.size(), other.indices.size());
    std::size_t index = 0;
    while (index < count && same(index))
        ++index;
    return index - index % 3;
}

bool IsUprightRectangle(const DrawItem& item)
{
    const Mat4& m = item.toPixels;
    return item.surface->isRectangle && m[0].y == 0 && m[1].x == 0 && m[0].w == 0 && m[1].w == 0;
}

/// Whether the item draws nothing from a clear texel of its picture: its shader shades one clear, its blend keeps what
/// lies behind a clear pixel, and each pixel samples its own place alone.
bool KeepsClear(const DrawItem& item)
{
    const Shader* shader = item.material ? item.material->GetShader().get() : nullptr;
    return item.texture && !item.softCopy && item.blend != BlendMode::Replace &&
           item.texture->wrap != TextureWrap::Repeat && item.uvOffset == Vec2(0) &&
           (!shader || (shader->keepsClear && shader->keepsClear(*item.material)));
}

/// Where the texels other than clear ones are known, and the item draws nothing from a clear one. A software renderer
/// copies a scaled picture without a tint or a material along each row from where the scissor starts it, which may
/// round a texel a step apart: such a picture is left whole.
const TextureStorage* WithKnownFigure(const DrawItem& item)
{
    if (!KeepsClear(item) || !item.texture->Storage().ShownTexels() || (!item.material && !item.Tints()))
        return nullptr;
    return &item.texture->Storage();
}

/// Whether each triangle of the mesh, drawn as the item is, shows its texels moved by whole pixels, not scaled or
/// turned.
bool ShowsTexelsMoved(const DrawItem& item, const Mesh& mesh)
{
    const Mat4& m = item.toPixels;
    if (m[0].w != 0 || m[1].w != 0 || m[2].w != 0 || mesh.indices.empty())
        return false;
    const auto shift = [&](std::uint32_t index) {
        const Vertex& vertex = mesh.vertices[index];
        return Project(m, vertex.position) - (vertex.uv + item.uvOffset) * item.texture->Size();
    };
    // A triangle whose corners all keep one whole shift shows its texels moved, not scaled or turned.
    for (std::size_t corner = 0; corner + 2 < mesh.indices.size(); corner += 3)
    {
        const Vec2 whole = glm::round(shift(mesh.indices[corner]));
        for (std::size_t next = corner; next < corner + 3; ++next)
        {
            if (glm::distance(shift(mesh.indices[next]), whole) >= 0.01f)
                return false;
        }
    }
    return true;
}

/// The pixels that the mesh's triangles from `first` on may draw on, for an item that shows them texel for texel from
/// a texture with a clear border round what each takes: each one's within that border.
PixelRect WithinBorders(const DrawItem& item, const Mesh& mesh, std::size_t first)
{
    const int border = item.texture->clearBorder;
    PixelRect reach;
    for (std::size_t corner = first - first % 3; corner + 2 < mesh.indices.size(); corner += 3)
    {
        Vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
        for (std::size_t next = corner; next < corner + 3; ++next)
        {
            const Vec2 pixel = Project(item.toPixels, mesh.vertices[mesh.indices[next]].position);
            std::tie(low, high) = std::pair(glm::min(low, pixel), glm::max(high, pixel));
        }
        const PixelRect inside = Between(glm::round(low) + float(border), glm::round(high) - float(border));
        if (inside.width > 0 && inside.height > 0)
            reach = reach.Union(inside);
    }
    return reach;
}

/// For an item drawn texel for texel from a texture with a clear border round what each triangle takes, as text is,
/// that draws nothing from a clear texel, the pixels that its surface's triangles may draw on; none for any other.
std::optional<PixelRect> BorderedInkOf(const DrawItem& item, const BakedGeometry::Surface& surface)
{
    if (!item.texture || item.texture->clearBorder <= 0 || item.material || !KeepsClear(item))
        return std::nullopt;
    using Ink = BakedGeometry::Surface::BorderedInk;
    const Ink placed{item.toPixels, item.texture->Size(), item.texture->clearBorder};
    std::optional<Ink>& known = surface.borderedInk;
    if (!known || known->toPixels != placed.toPixels || known->textureSize != placed.textureSize ||
        known->border != placed.border)
    {
        known = placed;
        if (ShowsTexelsMoved(item, surface.mesh))
            known->pixels = WithinBorders(item, surface.mesh, 0);
    }
    return known->pixels;
}

/// The texture coordinates that filtering carries a rectangle of texels to: a texel more on each side, and at the
/// picture's edge, where clamping stretches the edge's texels, whatever coordinates the quad takes beyond it.
Rect ReachOf(const DrawItem& item, PixelRect texels)
{
    const Vec2 size = item.texture->Size(), first(texels.x, texels.y), end = first + Vec2(texels.width, texels.height);
    Vec2 low = (first - 1.0f) / size, high = (end + 1.0f) / size;
    for (const Vertex& corner : item.surface->mesh.vertices)
    {
        for (int axis = 0; axis < 2; ++axis)
        {
            if (first[axis] == 0)
                low[axis] = std::min(low[axis], corner.uv[axis]);
            if (end[axis] == size[axis])
                high[axis] = std::max(high[axis], corner.uv[axis]);
        }
    }
    return Rect::FromCorners(low, high);
}

DrawItem ItemFor(const Entry& entry, const std::shared_ptr<const BakedGeometry>& geometry,
                 const BakedGeometry::Surface& surface)
{
    const Color color =
        surface.hasOwnColor ? Color::White().WithAlpha(entry.drawable->Alpha()) : entry.drawable->GetColor();
    DrawItem item{.surface{geometry, &surface},
                  .toPixels = entry.toPixels,
                  .color = color * entry.drawable->Tint(),
                  .texture = surface.texture,
                  .clip = Between(glm::round(entry.clip.Min()), glm::round(entry.clip.Max())),
                  .mask = entry.mask};
    item.color.a *= entry.groupAlpha;
    if (geometry->snapsToPixels && item.toPixels[3].w == 1)
        item.toPixels[3] = glm::floor(item.toPixels[3] + 0.5f);
    item.Use(entry.drawable->GetMaterial());
    return item;
}

/// Of the material that an entry's drawable is drawn with; none for none.
std::uint64_t MaterialVersionOf(const Entry& entry)
{
    const MaterialPtr& material = entry.drawable->GetMaterial();
    return material ? material->Version() : 0;
}

/// A drawable that shows nothing masks by its rectangle alone.
DrawItem MaskFor(const Entry& entry, PixelSize size)
{
    const auto& geometry = entry.drawable->Bake(entry.pixelsPerUnit);
    DrawItem item = geometry->surfaces.empty() ? DrawItem::Filling(size, nullptr, {}, BlendMode::Alpha)
                                               : ItemFor(entry, geometry, geometry->surfaces.front());
    item.color = Color::White();
    item.material = nullptr;
    item.mask = entry.mask;
    return item;
}

/// Spares building the geometry of list rows that have scrolled far out of their mask.
bool IsFarOutside(const Entry& entry)
{
    const Rect rect = entry.drawable->Owner()->LocalRect();
    if (rect.IsEmpty() || entry.kind != SceneSurvey::Kind::Interface)
        return false;
    const Vec2 margin(1334);
    return !ProjectBounds(entry.toPixels, Vec3(rect.Min() - margin, 0), Vec3(rect.Max() + margin, 0))
                .Overlaps(entry.clip);
}

void AddEffect(DrawList& list, PostProcessVolume& volume)
{
    if (volume.Strength() <= 0)
        return;
    const SoftCopy copy = volume.SoftCopyFor(list.Size());
    DrawItem item =
        DrawItem::Filling(list.Size(), copy.picture, Color::White().WithAlpha(volume.Strength()), volume.Blend());
    item.softCopy = copy;
    list.Add(std::move(item));
}

/// Whether an item made again draws with what the one in its place drew with: the pictures that a list shows, and so
/// what is kept decoded and copied for it, follow only from a list made afresh.
bool IsDrawnWithSame(const DrawItem& was, const DrawItem& now)
{
    return was.texture == now.texture && was.material == now.material;
}

/// Hands each item of an entry that is not an effect to `take`.
template <class Take>
void MakeItems(const Entry& entry, Take take)
{
    if (entry.isHidden || entry.groupAlpha * entry.drawable->Alpha() < FaintestAlpha || IsFarOutside(entry))
        return;
    const auto& geometry = entry.drawable->Bake(entry.pixelsPerUnit);
    for (const BakedGeometry::Surface& surface : geometry->surfaces)
        take(ItemFor(entry, geometry, surface));
}

void AddMaterial(Hasher& hasher, const Material& material)
{
    hasher.Add(material.Version());
    for (const auto& [name, value] : material.AllValues())
    {
        if (const auto* texture = std::get_if<TexturePtr>(&value); texture && *texture)
            hasher.Add((*texture)->Version());
    }
}

}

/// The pixels of the pieces, row by row, each counted once: rows that two pieces share take the width of both. Each
/// piece costs a draw of its own, so neighbours that one rectangle covers with at most a tile more are one, as the
/// bands of a small round picture.
std::vector<PixelRect> InRows(std::span<const PixelRect> pieces)
{
    constexpr int NegligibleWaste = 64 * 64;
    std::vector<int> edges;
    for (const PixelRect& piece : pieces)
        edges.insert(edges.end(), {piece.y, piece.y + piece.height});
    std::ranges::sort(edges);
    const auto [end, last] = std::ranges::unique(edges);
    edges.erase(end, last);
    std::vector<PixelRect> rows;
    for (std::size_t edge = 0; edge + 1 < edges.size(); ++edge)
    {
        const int bottom = edges[edge], top = edges[edge + 1];
        PixelRect across;
        for (const PixelRect& piece : pieces)
        {
            if (piece.y <= bottom && piece.y + piece.height >= top)
                across = across.Union({piece.x, bottom, piece.width, top - bottom});
        }
        if (across.IsEmpty())
            continue;
        const PixelRect both = rows.empty() ? across : rows.back().Union(across);
        if (!rows.empty() && both.Area() - rows.back().Area() - across.Area() <= NegligibleWaste)
            rows.back() = both;
        else
            rows.push_back(across);
    }
    return rows;
}

DrawItem DrawItem::Filling(PixelSize size, TexturePtr texture, Color color, BlendMode blend)
{
    const Rect area = Rect::FromCorners({0, 0}, Vec2(size.width, size.height));
    return {.surface = std::make_shared<BakedGeometry::Surface>(nullptr, Mesh::Quad(area)),
            .color = color,
            .texture = std::move(texture),
            .blend = blend,
            .clip = {0, 0, size.width, size.height}};
}

void DrawItem::Use(const MaterialPtr& value)
{
    if (!value)
        return;
    const Shader& shader = *value->GetShader();
    if (!texture)
        texture = value->MainTexture();
    uvOffset = value->MainTextureOffset();
    blend = shader.blend;
    if (const auto tint = shader.asPlainTint ? shader.asPlainTint(*value) : std::nullopt)
        color = color * *tint;
    else
        material = value;
}

bool DrawItem::IsOpaque() const
{
    if (blend == BlendMode::Replace)
        return true;
    return blend == BlendMode::Alpha && !material && color.a >= 1 && surface->isSolid &&
           (!texture || texture->Storage().IsOpaque());
}

bool DrawItem::Tints() const
{
    const auto isWhite = [](const Vertex& vertex) { return vertex.color == Color::White(); };
    return color != Color::White() || !std::ranges::all_of(surface->mesh.vertices, isWhite);
}

std::optional<Rect> DrawItem::ExactWithin(Rect uv) const
{
    const Mat4& m = toPixels;
    const std::vector<Vertex>& corners = surface->mesh.vertices;
    if (!surface->isRectangle || m[0].w != 0 || m[1].w != 0 || m[2].w != 0 || m[3].w != 1 ||
        (texture && texture->Storage().isLikeWindow))
        return std::nullopt;
    // Corners 0 and 2 are opposite; 1 shares its x with 0, and 3 with 2.
    const Vertex &first = corners[0], &opposite = corners[2];
    const Vec2 uvSpan = opposite.uv - first.uv;
    if (corners[1].uv != Vec2(first.uv.x, opposite.uv.y) || corners[3].uv != Vec2(opposite.uv.x, first.uv.y) ||
        uvSpan.x == 0 || uvSpan.y == 0)
        return std::nullopt;
    const Vec2 span = Vec2(opposite.position - first.position);
    const auto placed = [&](Vec2 at) {
        return Vec3(Vec2(first.position) + (at - uvOffset - first.uv) / uvSpan * span, first.position.z);
    };
    return ProjectBounds(m, placed(uv.Min()), placed(uv.Max()));
}

std::optional<PixelRect> DrawItem::PixelsWithin(Rect uv) const
{
    const std::optional<Rect> exact = ExactWithin(uv);
    if (!exact)
        return std::nullopt;
    // With a pixel's margin for rounding. Far off, or not a number, is just off the drawable area.
    const glm::ivec2 low(ToPixel(std::floor(exact->x) - 1), ToPixel(std::floor(exact->y) - 1));
    const glm::ivec2 high(ToPixel(std::ceil(exact->Max().x) + 1), ToPixel(std::ceil(exact->Max().y) + 1));
    return PixelRect{low.x, low.y, high.x - low.x, high.y - low.y}.Intersection(bounds);
}

std::optional<PixelRect> DrawItem::PixelsCentredIn(Rect uv) const
{
    const std::optional<Rect> exact = ExactWithin(uv);
    if (!exact)
        return std::nullopt;
    const auto first = [](float edge) { return ToPixel(std::ceil(edge - 0.5f)); };
    const glm::ivec2 low(first(exact->x), first(exact->y)), high(first(exact->Max().x), first(exact->Max().y));
    if (high.x <= low.x || high.y <= low.y)
        return PixelRect{};
    return PixelRect{low.x, low.y, high.x - low.x, high.y - low.y}.Intersection(bounds);
}

std::optional<std::vector<PixelRect>> DrawItem::PixelsShown() const
{
    return WithKnownFigure(*this) ? PixelsOfFigure() : std::nullopt;
}

std::vector<PixelRect> DrawItem::PixelsReached() const
{
    std::optional<std::vector<PixelRect>> pieces = KeepsClear(*this) ? PixelsOfFigure() : std::nullopt;
    return pieces ? std::move(*pieces) : std::vector{bounds};
}

std::optional<std::vector<PixelRect>> DrawItem::PixelsOfFigure() const
{
    if (!texture || !texture->Storage().ShownTexels() || texture->wrap == TextureWrap::Repeat || uvOffset != Vec2(0))
        return std::nullopt;
    std::vector<PixelRect> pieces;
    for (const PixelRect& band : texture->Storage().ShownBands())
    {
        const std::optional<PixelRect> pixels = PixelsWithin(ReachOf(*this, band));
        if (!pixels)
            return std::nullopt;
        if (!pixels->IsEmpty())
            pieces.push_back(*pixels);
    }
    return InRows(pieces);
}

PixelRect DrawItem::Reach() const
{
    if (const std::optional<PixelRect> ink = BorderedInkOf(*this, *surface))
        return ink->Intersection(bounds);
    const TextureStorage* storage = WithKnownFigure(*this);
    const auto pixels = storage ? PixelsWithin(ReachOf(*this, *storage->ShownTexels())) : std::nullopt;
    return pixels ? *pixels : bounds;
}

PixelRect DrawItem::ChangedSince(const BakedGeometry::Surface& before) const
{
    const std::size_t first = FirstDifference(before.mesh, surface->mesh);
    if (BorderedInkOf(*this, before) && BorderedInkOf(*this, *surface))
        return WithinBorders(*this, before.mesh, first)
            .Union(WithinBorders(*this, surface->mesh, first))
            .Intersection(clip);
    Vec3 min(std::numeric_limits<float>::infinity()), max(-min);
    for (const Mesh* mesh : {&before.mesh, &surface->mesh})
    {
        for (std::size_t index = first; index < mesh->indices.size(); ++index)
        {
            min = glm::min(min, mesh->vertices[mesh->indices[index]].position);
            max = glm::max(max, mesh->vertices[mesh->indices[index]].position);
        }
    }
    if (min.x > max.x)
        return {};
    const Rect exact = ProjectBounds(toPixels, min, max);
    return Between(glm::floor(exact.Min()), glm::ceil(exact.Max())).Intersection(clip);
}

PixelRect DrawItem::Cover() const
{
    if (mask != NoMask || softCopy || !IsUprightRectangle(*this) || !IsOpaque())
        return {};
    // A pixel is drawn when its centre is inside.
    const Rect exact = ExactBounds(*this);
    return Between(glm::ceil(exact.Min() - 0.4f), glm::floor(exact.Max() + 0.4f)).Intersection(clip);
}

bool DrawList::IsCovered(PixelRect region) const
{
    return std::ranges::any_of(items, [&](const DrawItem& item) { return item.Cover().Contains(region); });
}

bool DrawItem::IsPixelExact() const
{
    return !material && texture && ShowsTexelsMoved(*this, surface->mesh);
}

DrawList::DrawList(const SceneSurvey& survey)
    : size{static_cast<int>(survey.resolution.x), static_cast<int>(survey.resolution.y)}
{
    for (const Entry& entry : survey.masks)
    {
        DrawItem shape = MaskFor(entry, size);
        Seal(shape);
        masks.push_back(std::move(shape));
        maskMaterials.push_back(MaterialVersionOf(entry));
    }

    std::vector<Camera*> cameras = survey.cameras;
    std::ranges::stable_sort(cameras, {}, &Camera::Depth);
    auto nextCamera = cameras.begin();
    const auto clearUpTo = [&](int depth) {
        for (; nextCamera != cameras.end() && (*nextCamera)->Depth() <= depth; ++nextCamera)
        {
            if (const auto color = (*nextCamera)->ClearColor())
                Add(DrawItem::Filling(size, nullptr, *color, BlendMode::Replace));
        }
    };

    spans.reserve(survey.entries.size());
    for (const Entry& entry : survey.entries)
    {
        clearUpTo(entry.order.depth);
        const std::size_t first = items.size();
        if (entry.kind == SceneSurvey::Kind::Effect)
        {
            hasEffect = true;
            AddEffect(*this, static_cast<PostProcessVolume&>(*entry.drawable));
        }
        else
            MakeItems(entry, [this](DrawItem item) { Add(std::move(item)); });
        spans.push_back({first, items.size() - first, MaterialVersionOf(entry)});
    }
    clearUpTo(std::numeric_limits<int>::max());
}

bool DrawList::Renew(const SceneSurvey& survey, const std::vector<std::size_t>& entries,
                     const std::vector<std::size_t>& changedMasks, bool isRecoloured)
{
    // Whatever comes of it, the items are no longer those of the list as it was.
    const std::uint64_t from = std::exchange(generation, NextVersion());
    renewedFrom = 0;
    renewedItems.clear();
    // An effect's hash holds all that is drawn before it.
    if (hasEffect || spans.size() != survey.entries.size() || masks.size() != survey.masks.size())
        return false;
    if (isRecoloured)
    {
        std::vector<std::size_t> allEntries = entries;
        if (!AddRecoloured(survey, allEntries) || !RemakeItems(survey, allEntries, changedMasks))
            return false;
    }
    else if (!RemakeItems(survey, entries, changedMasks))
        return false;
    // The entries come in the order that their objects were restyled.
    std::ranges::sort(renewedItems);
    isHashStale = true;
    renewedFrom = from;
    return true;
}

bool DrawList::AddRecoloured(const SceneSurvey& survey, std::vector<std::size_t>& entries) const
{
    for (std::size_t index = 0; index < spans.size(); ++index)
    {
        if (MaterialVersionOf(survey.entries[index]) != spans[index].material &&
            std::ranges::find(entries, index) == entries.end())
            entries.push_back(index);
    }
    // What a mask holds is sealed with the mask's own look.
    for (std::size_t index = 0; index < maskMaterials.size(); ++index)
    {
        if (MaterialVersionOf(survey.masks[index]) != maskMaterials[index])
            return false;
    }
    return true;
}

bool DrawList::RemakeItems(const SceneSurvey& survey, const std::vector<std::size_t>& entries,
                           const std::vector<std::size_t>& changedMasks)
{
    for (const std::size_t index : changedMasks)
    {
        DrawItem shape = MaskFor(survey.masks[index], size);
        if (!IsDrawnWithSame(masks[index], shape))
            return false;
        Seal(shape);
        masks[index] = std::move(shape);
    }
    for (const std::size_t index : entries)
    {
        Span& span = spans[index];
        std::size_t count = 0;
        bool fits = true;
        MakeItems(survey.entries[index], [&](DrawItem item) {
            if (!Admit(item))
                return;
            fits = fits && count < span.count && IsDrawnWithSame(items[span.first + count], item);
            if (fits)
            {
                items[span.first + count] = std::move(item);
                renewedItems.push_back(span.first + count);
            }
            ++count;
        });
        if (!fits || count != span.count)
            return false;
        span.material = MaterialVersionOf(survey.entries[index]);
    }
    return true;
}

std::uint64_t DrawList::Hash() const
{
    // Reading every item again for it would cost each renewal a look at the whole list.
    if (std::exchange(isHashStale, false))
    {
        hash = 1;
        for (const DrawItem& item : items)
            hash = Hasher().Add(hash).Add(item.hash).Value();
    }
    return hash;
}

DrawList DrawList::ForCamera(Camera& camera)
{
    return DrawList(SceneSurvey::OfCamera(camera));
}

DrawList DrawList::ForBlit(const TexturePtr& source, PixelSize size, const MaterialPtr& material)
{
    DrawItem item = DrawItem::Filling(size, source, Color::White(), BlendMode::Replace);
    item.Use(material ? material->Clone() : nullptr);
    item.blend = BlendMode::Replace;
    DrawList list(size);
    list.Add(std::move(item));
    return list;
}

void DrawList::Add(DrawItem item)
{
    if (!Admit(item))
        return;
    hash = Hasher().Add(Hash()).Add(item.hash).Value();
    items.push_back(std::move(item));
}

bool DrawList::Admit(DrawItem& item) const
{
    if (item.color.a < FaintestAlpha && item.blend != BlendMode::Replace)
        return false;
    Seal(item);
    return !item.bounds.IsEmpty();
}

void DrawList::Seal(DrawItem& item) const
{
    const Rect exact = ExactBounds(item);
    item.bounds = Between(glm::floor(exact.Min()), glm::ceil(exact.Max())).Intersection(item.clip);

    // All but the geometry, which the bounds follow within the clip.
    Hasher look;
    look.Add(item.toPixels).Add(item.color).Add(item.uvOffset).Add(item.blend).Add(item.clip);
    if (item.texture)
        look.Add(reinterpret_cast<std::uintptr_t>(item.texture.get()))
            .Add(item.texture->filter)
            .Add(item.texture->wrap);
    if (item.material)
        AddMaterial(look, *item.material);
    if (item.mask != DrawItem::NoMask)
        look.Add(masks[item.mask].hash);
    // An effect looks different whenever anything before it does.
    if (item.softCopy)
        look.Add(hash).Add(item.softCopy->threshold).Add(item.softCopy->knee).Add(item.softCopy->radius);
    const std::uint64_t texture = item.texture ? item.texture->Version() : 0;
    item.shapeHash = Hasher().Add(look.Value()).Add(item.surface->hash).Add(item.bounds).Value();
    item.hash = item.texture ? Hasher().Add(item.shapeHash).Add(texture).Value() : item.shapeHash;
    item.lookHash = Hasher().Add(look.Value()).Add(texture).Value();
}

}
