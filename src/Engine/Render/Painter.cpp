#include "Engine/Render/Painter.h"

#include "Engine/Render/BuiltInShaders.h"
#include "Engine/Render/Hasher.h"
#include "Engine/Render/SceneSurvey.h"
#include "Engine/Render/TextureStorage.h"

#include <bit>
#include <numeric>
#include <ranges>

namespace Engine
{

namespace
{

/// Smaller items stay with the usual brush, which keeps batches long and shader variants few.
constexpr int LargeArea = 200 * 200;

bool IsStaleEffect(const DrawItem& item)
{
    return item.softCopy && item.texture->Storage().ContentHash() != item.hash;
}

void Pass(const TexturePtr& source, const TexturePtr& target, const MaterialPtr& material)
{
    const DrawList list = DrawList::ForBlit(source, {target->Width(), target->Height()}, material);
    Painter(list, target, Color::Clear()).Paint(list.Whole());
}

/// Most regions kept for drawing again are small: a pulse, a ticking clock. One may be larger, up to the whole
/// picture, as a fade over a backdrop or a character's blink.
constexpr int LargestSmallUnderlay = 160 * 160;
constexpr std::size_t MostSmallUnderlays = 8;
/// Twice as many places as there are small underlays, for a few things that change apart at different paces.
constexpr std::size_t MostSmallRegions = 2 * MostSmallUnderlays;

bool IsLarge(PixelRect area)
{
    return area.Area() > LargestSmallUnderlay;
}

/// Enough for a cursor's places over a few seconds and a couple of faces' blinks.
constexpr std::size_t MostRepeats = 64;
constexpr std::size_t MostRepeatBytes = 1 << 20;
constexpr std::size_t MostRepeatsSeen = 64;

/// A text area is about a message window's; up to two are kept, for texts that change apart on one screen.
constexpr int LargestTextArea = 750 * 320;
constexpr std::size_t MostTextAreas = 2;

/// A copy is made of a picture large enough to be worth it and small enough not to hold megabytes, such as a banner.
constexpr int LargestScaledCopy = 400 * 400;
constexpr std::size_t MostScaledCopies = 6;

/// Beyond this many batches waiting, they are drawn before the next.
constexpr std::size_t MostBatches = 8;
/// Storage for more vertices than this, 64 KB, is let go after the painting that grew it, as of a page of text drawn
/// whole: what a resting drawing queues is a small part of it.
constexpr std::size_t MostVerticesKept = 2048;

/// A copy that keeps its picture's place within a pixel is of a picture up to about a screen's size, as a character's
/// body; two are kept, for two characters fading in together.
constexpr int LargestPlacedCopy = 1024 * 1536;
constexpr std::size_t MostPlacedCopies = 2;

/// A sliced picture is copied from about a quarter of a screen, as a message window, up to about half of one, as a
/// dialog's frame; a few are kept, for the frames that a screen shows together, and a few more seen.
constexpr int LargestSlicedCopy = 750 * 640;
constexpr std::size_t MostSlicedCopies = 3;
constexpr std::size_t MostSlicedSeen = 8;

/// A composite is of about a character's body, or of one of a few large pictures of a screen that fades in: up to
/// four are kept, for two characters fading in together or a loading screen's pictures, and no more than two bodies'
/// pixels' worth.
constexpr std::size_t MostComposites = 4;
constexpr std::size_t MostCompositeBytes = 2 * 750 * 1334 * 4;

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

/// A glyph page. Text is drawn texel for texel, which needs no filtering, and a software renderer samples a page much
/// faster without.
bool IsText(const Texture& texture)
{
    return texture.Format() == TextureFormat::Alpha8;
}

/// The alpha of a tint that is white at one alpha on every vertex, as where a picture or its group fades; none for any
/// other.
std::optional<float> PlainAlpha(const DrawItem& item)
{
    const std::vector<Vertex>& vertices = item.surface->mesh.vertices;
    if (vertices.empty())
        return std::nullopt;
    const float alpha = vertices.front().color.a * item.color.a;
    const auto isWhiteAtAlpha = [&](const Vertex& vertex) {
        return vertex.color * item.color == Color::White().WithAlpha(alpha);
    };
    if (!std::ranges::all_of(vertices, isWhiteAtAlpha))
        return std::nullopt;
    return alpha;
}

/// An opaque picture at a plain alpha is blended at that alpha rather than tinted: the same pixels, but for a step of
/// rounding where the blend's alpha, held in eight bits, takes it.
float OpacityFor(const DrawItem& item, bool isOpaque)
{
    if (!item.texture || item.material || item.blend != BlendMode::Alpha ||
        !(isOpaque || item.texture->Storage().IsOpaque()))
        return 1;
    return std::min(1.0f, PlainAlpha(item).value_or(1));
}

Mat4 Moved(Vec2 by)
{
    Mat4 move(1);
    move[3] = Vec4(by, 0, 1);
    return move;
}

/// The pixels of the scissor that triangles within these corners, in pixels, may touch: all of it where they are not
/// numbers.
PixelRect Touched(Vec2 low, Vec2 high, PixelRect scissor)
{
    const auto isNumber = [](Vec2 at) { return std::isfinite(at.x) && std::isfinite(at.y); };
    if (!isNumber(low) || !isNumber(high))
        return scissor;
    const auto within = [](float pixel, int from, int size) {
        return static_cast<int>(std::clamp(pixel, static_cast<float>(from), static_cast<float>(from + size)));
    };
    const int left = within(std::floor(low.x), scissor.x, scissor.width);
    const int right = within(std::ceil(high.x), scissor.x, scissor.width);
    const int bottom = within(std::floor(low.y), scissor.y, scissor.height);
    const int top = within(std::ceil(high.y), scissor.y, scissor.height);
    return {left, bottom, right - left, top - bottom};
}

/// Whether a vertex between those pixels lies beyond the target, in the device's units as the vertices are placed.
bool ReachesBeyond(Vec2 low, Vec2 high, Vec2 toDevice)
{
    const Vec2 from = low * toDevice - 1.0f, to = high * toDevice - 1.0f;
    return !(from.x >= -1 && from.y >= -1 && to.x <= 1 && to.y <= 1);
}

/// The scissor in the device's coordinates, as the painter places vertices there, a pixel wider on every side, so that
/// only what lies wholly beyond it, however a coordinate rounds, is left out.
std::pair<Vec2, Vec2> ScissorOnDevice(PixelRect scissor, Vec2 toDevice, bool flipsTarget)
{
    Vec2 low = Vec2(scissor.x - 1, scissor.y - 1) * toDevice - 1.0f;
    Vec2 high = Vec2(scissor.x + scissor.width + 1, scissor.y + scissor.height + 1) * toDevice - 1.0f;
    if (flipsTarget)
        std::tie(low.y, high.y) = std::pair(-high.y, -low.y);
    return {low, high};
}

/// A text's glyphs, each two triangles, but those wholly beyond the scissor: they would draw nothing, and a line being
/// typed is drawn within each new letter's pixels, where the renderer would shade, clip and set up every glyph of the
/// line. Glyphs are left out whole, so that the renderer pairs the triangles that are left as it paired them.
void AddGlyphsWithin(std::vector<Device::Vertex>& triangles, std::span<const Device::Vertex> transformed,
                     std::span<const std::uint32_t> indices, std::pair<Vec2, Vec2> scissor)
{
    const auto [low, high] = scissor;
    for (std::size_t first = 0; first + 6 <= indices.size(); first += 6)
    {
        const auto corners = indices.subspan(first, 6);
        const auto allAre = [&](const auto& beyond) {
            return std::ranges::all_of(corners,
                                       [&](std::uint32_t index) { return beyond(transformed[index].position); });
        };
        if (allAre([&](Vec2 at) { return at.x < low.x; }) || allAre([&](Vec2 at) { return at.x > high.x; }) ||
            allAre([&](Vec2 at) { return at.y < low.y; }) || allAre([&](Vec2 at) { return at.y > high.y; }))
            continue;
        for (const std::uint32_t index : corners)
            triangles.push_back(transformed[index]);
    }
}

bool IsWhole(float pixels)
{
    return std::abs(pixels - std::round(pixels)) < 0.01f;
}

/// Neither turned, mirrored nor seen in perspective.
bool IsUpright(const Mat4& m)
{
    return m[0].x > 0 && m[1].y > 0 && m[0].y == 0 && m[1].x == 0 && m[0].w == 0 && m[1].w == 0 && m[2].w == 0 &&
           m[3].w == 1;
}

/// A picture drawn as one upright quad, neither turned, mirrored nor repeated, and filtered.
bool IsUprightPicture(const DrawItem& item)
{
    const Texture* texture = item.texture.get();
    return texture && !item.softCopy && item.surface->isRectangle && IsUpright(item.toPixels) &&
           texture->filter != TextureFilter::Point && texture->wrap != TextureWrap::Repeat && item.uvOffset == Vec2(0);
}

/// A large picture of several upright quads, as a window's nine slices, filtered, blended as it is and untinted, each
/// corner on a whole pixel: its pixels are just those of its quads, and each takes what filtering gives it there.
bool IsSlicedPicture(const DrawItem& item)
{
    const Texture* texture = item.texture.get();
    if (!texture || item.material || item.softCopy || item.surface->isRectangle || item.mask != DrawItem::NoMask ||
        item.blend != BlendMode::Alpha || texture->filter == TextureFilter::Point ||
        texture->wrap == TextureWrap::Repeat || item.uvOffset != Vec2(0) || !IsUpright(item.toPixels) || item.Tints())
        return false;
    const int area = item.bounds.Area();
    const auto isOnWholePixels = [&](const Vertex& vertex) {
        const Vec2 pixel = Project(item.toPixels, vertex.position);
        return IsWhole(pixel.x) && IsWhole(pixel.y);
    };
    return area >= LargeArea && area <= LargestSlicedCopy &&
           std::ranges::all_of(item.surface->mesh.vertices, isOnWholePixels);
}

/// The same from a file, without a material.
bool IsPlainPicture(const DrawItem& item)
{
    return IsUprightPicture(item) && !item.material && item.texture->Storage().CanUnload();
}

/// The part of its picture that an item's coordinates span.
Rect UvSpan(const DrawItem& item)
{
    Vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
    for (const Vertex& vertex : item.surface->mesh.vertices)
    {
        low = glm::min(low, vertex.uv);
        high = glm::max(high, vertex.uv);
    }
    return Rect::FromCorners(low, high);
}

/// A plain picture at a size of whole pixels other than its own.
bool IsScaledPicture(const DrawItem& item, Rect exact)
{
    if (!IsPlainPicture(item) || !IsWhole(exact.width) || !IsWhole(exact.height))
        return false;
    const float area = std::round(exact.width) * std::round(exact.height);
    const Vec2 texels = UvSpan(item).Size() * item.texture->Size();
    return area >= LargeArea && area <= LargestScaledCopy && glm::distance(texels, exact.Size()) >= 0.01f;
}

/// A large upright picture shown scaled, whose shader samples it at its own coordinates alone.
bool IsPlaceablePicture(const DrawItem& item, Rect exact)
{
    const Shader* shader = item.material ? item.material->GetShader().get() : nullptr;
    if (!IsUprightPicture(item) || (shader && !(shader->keepsClear && shader->keepsClear(*item.material))))
        return false;
    const float area = exact.width * exact.height;
    const Vec2 texels = UvSpan(item).Size() * item.texture->Size();
    return area >= LargeArea && area <= LargestPlacedCopy && glm::distance(texels, exact.Size()) >= 0.01f;
}

/// Equal only for the same picture at the same place, to the last bit.
std::uint64_t PlacedCopyKey(const DrawItem& item)
{
    Hasher hasher;
    hasher.Add(reinterpret_cast<std::uintptr_t>(item.texture.get())).Add(item.texture->Version());
    for (const Vertex& vertex : item.surface->mesh.vertices)
        hasher.Add(Project(item.toPixels, vertex.position)).Add(vertex.uv);
    return hasher.Value();
}

/// The rows of `rows` that `other`'s rows, above or below it, leave.
PixelRect RowsApart(PixelRect rows, PixelRect other)
{
    const int top = rows.y + rows.height, otherTop = other.y + other.height;
    if (rows.y >= other.y)
        return {rows.x, otherTop, rows.width, std::max(0, top - otherTop)};
    return {rows.x, rows.y, rows.width, std::max(0, std::min(top, other.y) - rows.y)};
}

/// The pixels whose centres take coordinates in each of the rectangles, rows apart from the bottom up, and those alike
/// one above the other as one; none where that is not known.
std::vector<PixelRect> PixelsCentredInEach(const DrawItem& item, std::span<const Rect> uvs)
{
    std::vector<PixelRect> found;
    for (const Rect& uv : uvs)
    {
        std::optional<PixelRect> pixels = item.PixelsCentredIn(uv);
        if (!pixels)
            return {};
        // Neighbouring bands' pixels might share a row by a rounding: drawn twice, it would be blended twice.
        if (!found.empty() && pixels->Overlaps(found.back()))
            *pixels = RowsApart(*pixels, found.back());
        if (!pixels->IsEmpty())
            found.push_back(*pixels);
    }
    // From the bottom up, as a picture shown upside down has them the other way.
    std::ranges::sort(found, {}, &PixelRect::y);
    std::vector<PixelRect> joined;
    for (const PixelRect& pixels : found)
    {
        PixelRect* below = joined.empty() ? nullptr : &joined.back();
        if (below && below->x == pixels.x && below->width == pixels.width && below->y + below->height == pixels.y)
            below->height += pixels.height;
        else
            joined.push_back(pixels);
    }
    return joined;
}

/// Of a picture's opaque runs, the texels where a pixel filters those of a run alone: the run's rows, whose row on
/// either side is opaque too, and its columns but the outer half of each edge's texel.
std::vector<Rect> WithinOpaqueRuns(Texture& picture, Rect inside)
{
    std::vector<Rect> texels;
    for (const PixelRect& run : picture.Storage().OpaqueRuns())
    {
        const Rect within = Rect::FromCorners(Vec2(run.x + 1, run.y), Vec2(run.x + run.width - 1, run.y + run.height))
                                .Intersection(inside);
        if (!within.IsEmpty())
            texels.push_back(within);
    }
    return texels;
}

/// Where a copy of the item's picture at its place, drawn as `copied`, holds only opaque texels, while it fades at a
/// plain alpha; none otherwise.
std::vector<PixelRect> OpaqueOfCopy(const DrawItem& item, const DrawItem& copied)
{
    const std::optional<float> alpha = PlainAlpha(copied);
    if (!alpha || *alpha >= 1 || copied.material || copied.blend != BlendMode::Alpha)
        return {};
    const Vec2 texels = item.texture->Size();
    std::vector<Rect> uvs = WithinOpaqueRuns(*item.texture, Rect::FromCorners(Vec2(0), texels));
    for (Rect& uv : uvs)
        uv = Rect::FromCorners(uv.Min() / texels, uv.Max() / texels);
    return PixelsCentredInEach(item, uvs);
}

/// The pieces of the region in which an item's figure shows. The same triangles, cut by the scissor: each pixel takes
/// the coordinates that it would have taken.
std::vector<PixelRect> PiecesShown(const DrawItem& item, PixelRect region)
{
    const std::optional<std::vector<PixelRect>> shown = item.PixelsShown();
    // A figure that fills what the region shows of the item leaves nothing out: it keeps the region's scissor, to be
    // drawn together with the items beside it.
    const bool cutsNothing = shown && shown->size() == 1 && shown->front().Contains(item.bounds.Intersection(region));
    return shown && !cutsNothing ? *shown : std::vector{region};
}

/// The alpha at which a plain part drawn from a copy fades, white at that alpha, blended and unmasked; none where it
/// does not fade so.
std::optional<float> FadeOf(const DrawItem& plain)
{
    const std::optional<float> alpha = PlainAlpha(plain);
    if (!alpha || *alpha <= 0 || *alpha >= 1 || plain.material || plain.blend != BlendMode::Alpha ||
        plain.mask != DrawItem::NoMask || plain.softCopy)
        return std::nullopt;
    return alpha;
}

/// A translucent picture fading at a plain alpha over much of the target, which a software renderer tints off its fast
/// path: drawn from a composite, it is blended as an opaque picture is. An opaque one is blended so already, and text
/// and little pictures cost less tinted than a composite costs to make. Decided by what the target shows of it, not by
/// the region: tinted and from a composite differ by a step of a channel, and drawing afresh draws the whole target.
bool IsFadingPicture(const DrawItem& item, PixelSize target)
{
    if (!item.texture || item.color.a >= 1 || item.uvOffset != Vec2(0) || IsText(*item.texture) ||
        !IsLarge(item.bounds.Intersection({0, 0, target.width, target.height})))
        return false;
    return FadeOf(item) && !item.texture->Storage().IsOpaque();
}

/// Lets the least recently used composites go, as many as keeping one more takes.
void MakeRoomFor(const Painter::Composite& made, Painter::Composites& composites)
{
    const auto bytes = [](const Painter::Composite& composite) {
        return std::size_t(composite.pixels->Width()) * composite.pixels->Height() * 4;
    };
    std::size_t held = bytes(made);
    for (const Painter::Composite& composite : composites)
        held += bytes(composite);
    while (!composites.empty() && (composites.size() >= MostComposites || held > MostCompositeBytes))
    {
        held -= bytes(composites.front());
        composites.erase(composites.begin());
    }
}

/// Whether a composite is kept past the painting: the batches queued from one that is not point at its pixels, and are
/// drawn before it goes.
bool IsKept(const Painter::Composites* composites, const Painter::Composite& composite)
{
    return composites && std::ranges::any_of(*composites, [&](const Painter::Composite& kept) {
               return kept.pixels == composite.pixels;
           });
}

/// Whether an item is drawn at its full alpha, as nothing fading is.
bool IsAtFullAlpha(const DrawItem& item)
{
    if (item.softCopy || item.color.a < 1)
        return false;
    if (item.material)
    {
        const Shader& shader = *item.material->GetShader();
        const std::optional<Color> tint = shader.asPlainTint ? shader.asPlainTint(*item.material) : std::nullopt;
        if (!tint || tint->a < 1)
            return false;
    }
    return std::ranges::all_of(item.surface->mesh.vertices, [](const Vertex& vertex) { return vertex.color.a >= 1; });
}

/// The plain part as drawn into a composite whose lower left corner lies at `corner`: at full strength.
DrawItem AtFullStrength(const DrawItem& plain, glm::ivec2 corner, PixelSize size)
{
    Mesh mesh = plain.surface->mesh;
    for (Vertex& vertex : mesh.vertices)
        vertex.color = Color::White();
    DrawItem full = plain;
    full.surface = std::make_shared<BakedGeometry::Surface>(plain.texture, std::move(mesh));
    full.color = Color::White();
    full.toPixels = Moved(-Vec2(corner)) * plain.toPixels;
    full.clip = {0, 0, size.width, size.height};
    full.bounds = full.clip;
    return full;
}

/// Below this many pixels of a face's patch, a piece of its own, which is a draw, costs a software renderer more than
/// shading them.
constexpr int FewestHiddenPixels = 300;

/// Hidden pixels one above the other taken as one, but for the columns that either leaves, where the columns that they
/// lose are fewer than the pieces beside them cost; and too few to be worth the pieces beside them left in.
std::vector<PixelRect> JoinedWhereCheaper(std::span<const PixelRect> hidden)
{
    std::vector<PixelRect> joined;
    for (const PixelRect& pixels : hidden)
    {
        if (pixels.Area() < FewestHiddenPixels)
            continue;
        PixelRect* below = joined.empty() ? nullptr : &joined.back();
        if (!below || below->y + below->height != pixels.y)
        {
            joined.push_back(pixels);
            continue;
        }
        const int left = std::max(below->x, pixels.x);
        const int right = std::min(below->x + below->width, pixels.x + pixels.width);
        const int lost = below->Area() + pixels.Area() - std::max(0, right - left) * (below->height + pixels.height);
        // Two pieces beside each: one on either side.
        if (right > left && lost < 2 * FewestHiddenPixels)
            *below = {left, below->y, right - left, below->height + pixels.height};
        else
            joined.push_back(pixels);
    }
    return joined;
}

/// The pixels of the costly part that its cover hides, where a clear colour leaves the target as it is: there the
/// shader comes to a clear colour whatever the rest of it does. Rows apart, from the bottom up.
std::vector<PixelRect> HiddenByCover(const DrawItem& item, const Shader::Confined& confined)
{
    // Turned, as a character shaken, the pixels round a rectangle of its coordinates are not those inside it.
    const Mat4& m = item.toPixels;
    if (!confined.cover || item.blend == BlendMode::Replace || m[0].y != 0 || m[1].x != 0)
        return {};
    const Vec2 texels = confined.cover->Size();
    const Rect covering = Rect::FromCorners(glm::min(confined.coverUv.Min(), confined.coverUv.Max()) * texels,
                                            glm::max(confined.coverUv.Min(), confined.coverUv.Max()) * texels);
    // But for its outermost texels: a pixel's coordinates are reckoned there to a float's precision, and beyond the
    // rectangle nothing is hidden.
    const Rect inside = Rect::FromCorners(covering.Min() + 1.0f, covering.Max() - 1.0f);
    // A picture without alpha hides all that it covers.
    std::vector<Rect> uvs = !confined.cover->Storage().IsOpaque() ? WithinOpaqueRuns(*confined.cover, inside)
                            : inside.IsEmpty()                    ? std::vector<Rect>()
                                                                  : std::vector{inside};
    const auto toItem = [&](Vec2 texel) {
        const Vec2 within = (texel / texels - confined.coverUv.Min()) / confined.coverUv.Size();
        return confined.uv.Min() + within * confined.uv.Size();
    };
    for (Rect& uv : uvs)
    {
        const Vec2 one = toItem(uv.Min()), other = toItem(uv.Max());
        uv = Rect::FromCorners(glm::min(one, other), glm::max(one, other));
    }
    return JoinedWhereCheaper(PixelsCentredInEach(item, uvs));
}

/// Beyond this many pieces, looking for those to take together, which goes over every pair and every piece again for
/// each taken, would cost more than it spares: a face's patch leaves about a dozen.
constexpr std::size_t MostPiecesTakenTogether = 32;

/// The pieces of a costly part that its cover leaves, taken two at a time as the rectangle round them, and any other
/// piece inside it, where the hidden pixels between them, which come out clear, are too few to be worth the draw that
/// another piece costs; never where the rectangle would take in part of another piece, which would be drawn twice.
std::vector<PixelRect> TakenTogetherWhereCheaper(std::vector<PixelRect> pieces)
{
    if (pieces.size() > MostPiecesTakenTogether)
        return pieces;
    struct Joining
    {
        PixelRect joined;
        int hidden;
    };
    for (;;)
    {
        std::optional<Joining> cheapest;
        for (std::size_t one = 0; one < pieces.size(); ++one)
        {
            for (std::size_t other = one + 1; other < pieces.size(); ++other)
            {
                const PixelRect joined = pieces[one].Union(pieces[other]);
                int hidden = joined.Area();
                bool cutsAnother = false;
                for (const PixelRect& piece : pieces)
                {
                    if (joined.Contains(piece))
                        hidden -= piece.Area();
                    else if (joined.Overlaps(piece))
                        cutsAnother = true;
                }
                if (!cutsAnother && hidden < (cheapest ? cheapest->hidden : FewestHiddenPixels))
                    cheapest = Joining{joined, hidden};
            }
        }
        if (!cheapest)
            return pieces;
        std::erase_if(pieces, [&](const PixelRect& piece) { return cheapest->joined.Contains(piece); });
        pieces.push_back(cheapest->joined);
    }
}

/// Gives `to` the pixels between those corners, if any.
void TakePiece(const auto& to, int left, int bottom, int right, int top)
{
    if (left < right && bottom < top)
        to(PixelRect{left, bottom, right - left, top - bottom});
}

/// Cuts a piece along runs of pixels that lie apart from the bottom up, row by row of the runs: each run's part of it
/// to `inRun`, and the rest beside and between them to `rest`, none empty.
void CutAlongRuns(PixelRect piece, std::span<const PixelRect> runs, const auto& rest, const auto& inRun)
{
    const int left = piece.x, right = piece.x + piece.width, top = piece.y + piece.height;
    int row = piece.y;
    for (const PixelRect& run : runs)
    {
        const int runTop = std::min(run.y + run.height, top);
        if (runTop <= row || run.y >= top)
            continue;
        const int bottom = std::max(run.y, row);
        TakePiece(rest, left, row, right, bottom);
        const int from = std::clamp(run.x, left, right), to = std::clamp(run.x + run.width, from, right);
        TakePiece(rest, left, bottom, from, runTop);
        TakePiece(inRun, from, bottom, to, runTop);
        TakePiece(rest, to, bottom, right, runTop);
        row = runTop;
    }
    TakePiece(rest, left, row, right, top);
}

/// Rows of a copy whose figure is found together: more are fewer quads to draw, but leave more of its pixels tinted.
constexpr int FigureBandRows = 16;
/// Narrower opaque runs are tinted with the rest, as the quads beside them cost the renderer more than they save.
constexpr int NarrowestOpaqueRun = 8;

/// The band's runs of columns whose texels are all opaque, within its figure's reach.
void FindOpaqueRuns(Painter::CopiedFigure::Band& band, std::span<const std::uint8_t> isOpaque)
{
    for (int x = band.left; x < band.right;)
    {
        if (!isOpaque[x])
        {
            ++x;
            continue;
        }
        const int first = x;
        while (x < band.right && isOpaque[x])
            ++x;
        if (x - first >= NarrowestOpaqueRun)
            band.opaque.emplace_back(first, x);
    }
}

/// What the copy holds, read back from it.
Painter::CopiedFigure ReadFigure(Device& device, Texture& copy)
{
    const int width = copy.Width(), height = copy.Height();
    const auto texels = std::make_unique_for_overwrite<std::uint32_t[]>(static_cast<std::size_t>(width) * height);
    device.ReadLikeWindow(copy, {0, 0, width, height}, texels.get(), width);
    Painter::CopiedFigure figure;
    std::vector<std::uint8_t> isOpaque(width);
    for (int bottom = 0; bottom < height; bottom += FigureBandRows)
    {
        Painter::CopiedFigure::Band band{
            .bottom = bottom, .top = std::min(height, bottom + FigureBandRows), .left = width, .right = 0};
        std::ranges::fill(isOpaque, 1);
        for (int y = band.bottom; y < band.top; ++y)
        {
            // The rows as the copy holds them, the top one first; alpha in the highest byte. Clear only where every
            // channel is: a colour at no alpha, tinted, still adds to what lies under it.
            const std::span row(texels.get() + static_cast<std::size_t>(height - 1 - y) * width, width);
            const auto isClear = [](std::uint32_t texel) { return texel == 0; };
            const int left = static_cast<int>(std::ranges::find_if_not(row, isClear) - row.begin());
            if (left == width)
            {
                std::ranges::fill(isOpaque, 0);
                continue;
            }
            const int right =
                static_cast<int>(std::find_if_not(row.rbegin(), row.rend(), isClear).base() - row.begin());
            std::tie(band.left, band.right) = std::pair(std::min(band.left, left), std::max(band.right, right));
            for (int x = 0; x < width; ++x)
                isOpaque[x] &= static_cast<std::uint8_t>(row[x] >= 0xff000000u);
        }
        if (band.left >= band.right)
            continue;
        FindOpaqueRuns(band, isOpaque);
        figure.bands.push_back(std::move(band));
    }
    return figure;
}

/// Cuts a piece of the target along the figure of a copy whose lower left corner lies at `corner`, each pixel taking
/// the texel under it: its opaque runs to `inRun`, the rest of what the figure reaches to `rest`, none empty; what the
/// figure leaves clear to neither.
void CutAlongFigure(PixelRect piece, const Painter::CopiedFigure& figure, glm::ivec2 corner, const auto& rest,
                    const auto& inRun)
{
    const int pieceRight = piece.x + piece.width, pieceTop = piece.y + piece.height;
    for (const Painter::CopiedFigure::Band& band : figure.bands)
    {
        const int bottom = std::max(piece.y, corner.y + band.bottom);
        const int top = std::min(pieceTop, corner.y + band.top);
        if (bottom >= top)
            continue;
        int left = std::max(piece.x, corner.x + band.left);
        const int right = std::min(pieceRight, corner.x + band.right);
        if (left >= right)
            continue;
        for (const auto& [first, past] : band.opaque)
        {
            const int from = std::clamp(corner.x + first, left, right);
            const int to = std::clamp(corner.x + past, from, right);
            TakePiece(rest, left, bottom, from, top);
            TakePiece(inRun, from, bottom, to, top);
            left = to;
        }
        TakePiece(rest, left, bottom, right, top);
    }
}

/// The software renderer fills a target tile by tile, and copies a scaled picture along each row of a tile from where
/// the tile or the scissor starts it, which may round a texel a step apart: a piece that starts on the tiles' edges
/// takes the very texels that the whole takes.
PixelRect OnTiles(PixelRect piece, PixelSize size)
{
    constexpr int Tile = 64;
    const auto down = [](int at) { return at / Tile * Tile; };
    const auto up = [](int at) { return (at + Tile - 1) / Tile * Tile; };
    const int left = down(piece.x), right = std::min(up(piece.x + piece.width), size.width);
    // Its rows counted from the top, as the target is laid out.
    const int fromTop = down(size.height - piece.y - piece.height),
              toTop = std::min(up(size.height - piece.y), size.height);
    return {left, size.height - toTop, right - left, toTop - fromTop};
}

/// The picture's figure alone: a piece of the item for each run of rows that its texels other than clear ones reach,
/// the rest left clear, where those are known; the item whole where not.
DrawList FigureAlone(DrawItem item, PixelSize size)
{
    // Its figure is found as it is decoded, which drawing it would do anyway.
    item.texture->Decode();
    DrawList figure(size);
    figure.Add(std::move(item));
    const auto pieces = figure.Items().empty() ? std::nullopt : figure.Items().front().PixelsOfFigure();
    if (!pieces)
        return figure;
    DrawList parts(size);
    for (const PixelRect& piece : *pieces)
    {
        DrawItem part = figure.Items().front();
        part.clip = OnTiles(piece, size);
        parts.Add(std::move(part));
    }
    return parts;
}

/// The item's picture alone, untinted and unblended, moved so that `corner` falls on the copy's corner; where
/// `figureAlone`, only the pixels that its figure reaches, as the rest would be clear.
TexturePtr PictureAlone(const DrawItem& item, Vec2 corner, glm::ivec2 size, bool figureAlone = false)
{
    const TexturePtr pixels = Texture::CreateTarget(size.x, size.y);
    pixels->filter = TextureFilter::Point;
    Mesh mesh = item.surface->mesh;
    for (Vertex& vertex : mesh.vertices)
        vertex.color = Color::White();
    DrawItem alone{.surface = std::make_shared<BakedGeometry::Surface>(item.texture, std::move(mesh)),
                   .toPixels = Moved(-corner) * item.toPixels,
                   .color = Color::White(),
                   .texture = item.texture,
                   .blend = BlendMode::Replace,
                   .clip = {0, 0, size.x, size.y}};
    DrawList picture({size.x, size.y});
    if (figureAlone)
        picture = FigureAlone(std::move(alone), {size.x, size.y});
    else
        picture.Add(std::move(alone));
    Painter(picture, pixels, Color::Clear()).Paint(picture.Whole());
    return pixels;
}

/// Drawn from a copy made at its place, its corner at `corner`: the same triangles, each pixel taking the copy's
/// texel under its centre.
DrawItem DrawnInPlace(const DrawItem& item, Vec2 corner, const TexturePtr& copy)
{
    Mesh mesh = item.surface->mesh;
    for (Vertex& vertex : mesh.vertices)
    {
        const Vec2 within = Project(item.toPixels, vertex.position) - corner;
        vertex.position = Vec3(within, 0);
        vertex.uv = within / copy->Size();
    }
    DrawItem copied = item;
    copied.surface = std::make_shared<BakedGeometry::Surface>(copy, std::move(mesh));
    copied.texture = copy;
    copied.toPixels = Moved(corner);
    return copied;
}

/// Shown at about half its size, a picture filters two texels each way into a pixel, as a copy of half its size
/// filters one: a small picture that pulses there, drawn ten times a second, is read whole each time.
constexpr float LeastHalvedScale = 0.45f, MostHalvedScale = 0.55f;
/// The copy takes a quarter of the picture's memory. Copies are kept only of the pictures on the screen, but for as
/// many as a screen of icons shows: a copy made again and again would cost more than the filter that it spares.
constexpr int LargestHalvedPicture = 512 * 512;
constexpr std::size_t MostHalfCopies = 32;

/// A plain picture without a tint, of even sides, shown whole at about half its size each way. Its copy at half its
/// size holds each square of four texels as one, where the filter meets it between them: the picture looks the same
/// drawn from either, but for the filter's rounding. The figure of an untinted picture is not followed, so neither
/// its pieces nor the damage that it makes depend on which of the two it is drawn from.
bool IsHalvedPicture(const DrawItem& item, Rect exact)
{
    if (!IsPlainPicture(item) || item.Tints())
        return false;
    const Texture& texture = *item.texture;
    const Rect uv = UvSpan(item);
    const auto isNear = [](Vec2 one, Vec2 other) { return glm::distance(one, other) < 0.001f; };
    if (texture.Width() % 2 != 0 || texture.Height() % 2 != 0 ||
        texture.Width() * texture.Height() > LargestHalvedPicture || !isNear(uv.Min(), {0, 0}) ||
        !isNear(uv.Max(), {1, 1}))
        return false;
    const Vec2 scale = exact.Size() / texture.Size();
    return glm::all(glm::greaterThanEqual(scale, Vec2(LeastHalvedScale))) &&
           glm::all(glm::lessThanEqual(scale, Vec2(MostHalvedScale)));
}

/// The longest run of rows, from the bottom, whose pixels are all opaque.
PixelRect OpaqueRows(Texture& picture)
{
    const int width = picture.Width(), height = picture.Height();
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * height);
    Device::Current().ReadLikeWindow(picture, {0, 0, width, height}, pixels.data(), width);
    const auto isOpaque = [&](int row) {
        const auto line = std::span(pixels).subspan(static_cast<std::size_t>(row) * width, width);
        return std::ranges::all_of(line, [](std::uint32_t pixel) { return pixel >> 24 == 0xFF; });
    };
    int best = 0, bestEnd = 0;
    for (int row = 0, run = 0; row < height; ++row)
    {
        run = isOpaque(row) ? run + 1 : 0;
        if (run > best)
            std::tie(best, bestEnd) = std::pair(run, row + 1);
    }
    // Read from the top row.
    return best == 0 ? PixelRect{} : PixelRect{0, height - bestEnd, width, best};
}

/// Equal for two pictures that look the same wherever they are placed.
std::uint64_t ScaledCopyKey(const DrawItem& item, Rect exact)
{
    Hasher hasher;
    hasher.Add(reinterpret_cast<std::uintptr_t>(item.texture.get())).Add(item.texture->Version());
    hasher.Add(glm::ivec2(glm::round(exact.Size())));
    for (const Vertex& vertex : item.surface->mesh.vertices)
    {
        // Where it falls within the picture, to well under a pixel: moving it leaves some rounding behind.
        const Vec2 within = Project(item.toPixels, vertex.position) - exact.Min();
        hasher.Add(glm::ivec2(glm::round(within * 256.0f))).Add(vertex.uv);
    }
    return hasher.Value();
}

/// Whether a pixel whose centre lies on this edge is in doubt: drawn from an edge a hundredth nearer or farther, it
/// might be drawn or not.
bool IsOnPixelCentre(float edge)
{
    return std::abs(edge - std::floor(edge) - 0.5f) < 0.01f;
}

/// A plain opaque box of just the pixels of the scaled picture in front of it, as a banner's dark backing under its
/// rounded corners. Where a copy of the picture is drawn, both can be drawn as one opaque copy of them.
bool IsBacking(const DrawItem& backing, const DrawItem& item, Rect exact)
{
    const Rect box = ProjectBounds(backing.toPixels, backing.surface->min, backing.surface->max);
    const auto isNear = [](Vec2 one, Vec2 other) { return glm::distance(one, other) < 0.01f; };
    return !backing.texture && !backing.material && backing.mask == DrawItem::NoMask && !backing.Cover().IsEmpty() &&
           item.mask == DrawItem::NoMask && item.blend == BlendMode::Alpha && !item.Tints() &&
           backing.clip == item.clip && isNear(box.Min(), exact.Min()) && isNear(box.Max(), exact.Max()) &&
           !IsOnPixelCentre(exact.x) && !IsOnPixelCentre(exact.y);
}

/// Opaque black all over, as a camera's clear.
bool IsBlackFill(const DrawItem& item)
{
    const auto isBlack = [&](const Vertex& vertex) { return vertex.color * item.color == Color::Black(); };
    const bool replaces = item.blend == BlendMode::Alpha || item.blend == BlendMode::Replace;
    return replaces && !item.texture && !item.material && !item.softCopy && item.mask == DrawItem::NoMask &&
           !item.surface->mesh.vertices.empty() && std::ranges::all_of(item.surface->mesh.vertices, isBlack);
}

/// An opaque picture fading at a plain alpha whose one quad covers the region, drawn from the picture itself: over
/// black it gives the region's every pixel, whatever lies under it.
bool FadesOverAllOf(const DrawItem& item, PixelRect region)
{
    const Rect exact = ProjectBounds(item.toPixels, item.surface->min, item.surface->max);
    const bool covers = exact.x <= region.x && exact.y <= region.y &&
                        exact.x + exact.width >= region.x + region.width &&
                        exact.y + exact.height >= region.y + region.height;
    return covers && item.clip.Contains(region) && IsUprightPicture(item) && item.texture->Storage().IsOpaque() &&
           FadeOf(item) && !IsScaledPicture(item, exact) && !IsHalvedPicture(item, exact);
}

/// With shortcuts, a large opaque item replaces what lies behind it, and a picture without a tint is only sampled: each
/// looks the same, and costs the software renderer less. Either way, a large picture or text that falls texel for
/// texel is left unfiltered: placed within a hundredth of a pixel of that, it differs from one filtered by a step or
/// two. So is an opaque picture at a plain alpha blended at that alpha, but where its alpha cuts it out: it differs
/// from one tinted by a step at most. Over black (`overBlack`), it is drawn at that alpha without what lies under it.
Device::Brush BrushFor(const DrawItem& item, PixelRect region, bool takesShortcuts, bool cutsOut, bool isOpaque,
                       bool tinted, bool overBlack)
{
    // Whole, not as a clip cuts it, as a carousel's cell half slid out.
    const Rect exact = ProjectBounds(item.toPixels, item.surface->min, item.surface->max);
    const bool isLarge = exact.width * exact.height >= LargeArea;
    Texture* texture = item.texture.get();
    const bool needsNoFilter = texture && (isLarge || IsText(*texture)) && item.IsPixelExact();
    const float opacity = cutsOut || tinted ? 1 : OpacityFor(item, isOpaque || overBlack);
    return {.texture = item.texture.get(),
            .material = item.material.get(),
            .blend = overBlack || (takesShortcuts && isLarge && item.IsOpaque()) ? BlendMode::Replace : item.blend,
            .filters = texture && texture->filter != TextureFilter::Point && !needsNoFilter,
            .repeats = texture && (texture->wrap == TextureWrap::Repeat || item.uvOffset != Vec2(0)),
            .cutsOut = cutsOut,
            .tints = tinted || (opacity == 1 && (!takesShortcuts || item.Tints())),
            .opacity = opacity,
            .scissor = item.clip.Intersection(region)};
}

/// A region whose items fade as one is copied once drawn again in other colours: a few are kept, for the prompts that
/// fade apart on one screen, and a few more seen.
constexpr std::size_t MostFadingCopies = 4;
constexpr std::size_t MostFadingSeen = 16;
/// A text and its shadow, and a picture either side, or a few more.
constexpr std::size_t MostFadingItems = 8;

/// Overlays are of a carousel's arrows and the like, one for each region that slides.
constexpr std::size_t MostOverlays = 2;
/// What the items sample lies side by side in rows of up to this many texels, and takes up to this many in all.
constexpr int FadingCopyWidth = 512;
constexpr int LargestFadingCopy = 256 * 256;

/// Texels that a copy takes, once for those alike: of a glyph page as it holds them, or of a picture drawn alone.
struct Taking
{
    const void* source = nullptr;
    PixelRect texels;

    bool operator==(const Taking&) const = default;
};

/// The page's texels that each of a text's triangles may take, drawn texel for texel; none where one reaches beyond
/// the page, whose edge the sampler would repeat.
std::optional<std::vector<Taking>> GlyphTexels(const DrawItem& item)
{
    const Mesh& mesh = item.surface->mesh;
    const Vec2 size = item.texture->Size();
    const PixelRect page{0, 0, item.texture->Width(), item.texture->Height()};
    std::vector<Taking> texels;
    texels.reserve(mesh.indices.size() / 3);
    for (std::size_t corner = 0; corner < mesh.indices.size(); corner += 3)
    {
        Vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
        for (std::size_t next = corner; next < corner + 3; ++next)
        {
            const Vec2 at = mesh.vertices[mesh.indices[next]].uv * size;
            low = glm::min(low, at);
            high = glm::max(high, at);
        }
        // Every texel whose centre it may reach, one on its edge included.
        const glm::ivec2 from(glm::floor(low + 0.001f)), to(glm::ceil(high - 0.001f));
        const PixelRect taken{from.x, from.y, std::max(0, to.x - from.x), std::max(0, to.y - from.y)};
        if (!taken.IsEmpty() && !page.Contains(taken))
            return std::nullopt;
        texels.push_back({item.texture.get(), taken.IsEmpty() ? PixelRect{} : taken});
    }
    return texels;
}

/// Whether an item of a region may be drawn from a copy of what the region's items sample, as far as that can be told
/// without following its geometry: blended in full sight of the region, without a mask. A picture's tint is one of
/// colour, which the default shader always shades: white, it would be only sampled at full alpha, which a software
/// renderer filters otherwise, and blended at a plain alpha where it is opaque.
bool MayFade(const DrawItem& item, PixelRect shown, PixelRect region)
{
    const Texture* texture = item.texture.get();
    return texture && !item.material && !item.softCopy && item.blend == BlendMode::Alpha &&
           item.mask == DrawItem::NoMask && item.uvOffset == Vec2(0) && texture->wrap != TextureWrap::Repeat &&
           shown == region && (IsText(*texture) || !PlainAlpha(item));
}

/// Whether such an item is text drawn texel for texel, or a small upright picture that no other copy serves.
bool IsFadingPart(const DrawItem& item)
{
    const Mesh& mesh = item.surface->mesh;
    if (mesh.indices.empty() || mesh.indices.size() % 3 != 0)
        return false;
    if (IsText(*item.texture))
        return item.IsPixelExact();
    const Rect exact = ProjectBounds(item.toPixels, item.surface->min, item.surface->max);
    return IsUprightPicture(item) && exact.width * exact.height < LargeArea && !IsHalvedPicture(item, exact);
}

/// The pixels that a picture's quad may touch, whole.
PixelRect PicturePixels(const DrawItem& item)
{
    const Rect exact = ProjectBounds(item.toPixels, item.surface->min, item.surface->max);
    const glm::ivec2 low(glm::floor(exact.Min())), high(glm::ceil(exact.Max()));
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

/// Where texels lie in a copy that holds them side by side, row above row, those alike once.
struct Packing
{
    /// How far each moves.
    std::vector<glm::ivec2> moves;
    glm::ivec2 size{0};
};

/// None when the copy would be too large.
std::optional<Packing> Packed(std::span<const Taking> takings)
{
    Packing packing;
    std::vector<std::pair<Taking, glm::ivec2>> placed;
    glm::ivec2 at{0};
    int rowHeight = 0;
    for (const Taking& taking : takings)
    {
        const PixelRect& rect = taking.texels;
        const auto same = std::ranges::find(placed, taking, &std::pair<Taking, glm::ivec2>::first);
        glm::ivec2 corner{rect.x, rect.y};
        if (same != placed.end())
            corner = same->second;
        else if (!rect.IsEmpty())
        {
            if (rect.width > FadingCopyWidth)
                return std::nullopt;
            if (at.x + rect.width > FadingCopyWidth)
                std::tie(at, rowHeight) = std::pair(glm::ivec2(0, at.y + rowHeight), 0);
            corner = at;
            at.x += rect.width;
            rowHeight = std::max(rowHeight, rect.height);
            packing.size = glm::max(packing.size, glm::ivec2(at.x, at.y + rowHeight));
            placed.emplace_back(taking, corner);
        }
        packing.moves.push_back(corner - glm::ivec2(rect.x, rect.y));
    }
    if (placed.empty() || packing.size.x * packing.size.y > LargestFadingCopy)
        return std::nullopt;
    return packing;
}

/// A text's triangles, each taking its texels from where the copy holds them.
DrawItem GlyphsFromCopy(const DrawItem& item, std::span<const glm::ivec2> moves, const TexturePtr& copy)
{
    const Mesh& mesh = item.surface->mesh;
    const Vec2 page = item.texture->Size(), size = copy->Size();
    Mesh moved;
    moved.vertices.reserve(mesh.indices.size());
    moved.indices.resize(mesh.indices.size());
    std::iota(moved.indices.begin(), moved.indices.end(), 0u);
    for (std::size_t index = 0; index < mesh.indices.size(); ++index)
    {
        Vertex vertex = mesh.vertices[mesh.indices[index]];
        vertex.uv = (vertex.uv * page + Vec2(moves[index / 3])) / size;
        moved.vertices.push_back(vertex);
    }
    DrawItem copied = item;
    copied.surface = std::make_shared<BakedGeometry::Surface>(copy, std::move(moved));
    copied.texture = copy;
    return copied;
}

/// A picture's triangles, each pixel taking the copy's texel that holds what the picture drew there alone.
DrawItem PictureFromCopy(const DrawItem& item, glm::ivec2 move, const TexturePtr& copy)
{
    const Vec2 size = copy->Size();
    Mesh mesh = item.surface->mesh;
    for (Vertex& vertex : mesh.vertices)
        vertex.uv = (Project(item.toPixels, vertex.position) + Vec2(move)) / size;
    DrawItem copied = item;
    copied.surface = std::make_shared<BakedGeometry::Surface>(copy, std::move(mesh));
    copied.texture = copy;
    return copied;
}

/// An upright quad of an item drawn from a copy texel for texel: its corners in the target as the item projects them,
/// and how far each pixel lies from the copy's texel that it takes.
struct CopiedQuad
{
    Vec2 low, high;
    Vec2 toTexel;
    Color color;
};

/// Where the texels of a copy are not clear, read back once it is made.
class CopiedInk
{
public:
    CopiedInk(Device& device, Texture& copy) : width(copy.Width()), height(copy.Height()), texels(width * height)
    {
        device.ReadLikeWindow(copy, {0, 0, width, height}, texels.data(), width);
    }

    /// The smallest rectangle of the texels within that are not clear; empty where none is.
    PixelRect Within(PixelRect rect) const
    {
        rect = rect.Intersection({0, 0, width, height});
        glm::ivec2 low(std::numeric_limits<int>::max()), high(std::numeric_limits<int>::min());
        for (int y = rect.y; y < rect.y + rect.height; ++y)
        {
            // The rows as the copy holds them, the top one first.
            const std::uint32_t* row = texels.data() + static_cast<std::size_t>(height - 1 - y) * width;
            for (int x = rect.x; x < rect.x + rect.width; ++x)
            {
                if (row[x] != 0)
                    std::tie(low, high) = std::pair(glm::min(low, glm::ivec2(x, y)), glm::max(high, glm::ivec2(x, y)));
            }
        }
        return high.x < low.x ? PixelRect{} : PixelRect{low.x, low.y, high.x - low.x + 1, high.y - low.y + 1};
    }

    TexelBlend::Pixels TakeTexels() && { return {{0, 0, width, height}, std::move(texels)}; }

private:
    int width, height;
    std::vector<std::uint32_t> texels;
};

/// The quad cut to the pixels whose texels are not clear: a clear texel, blended, leaves what lies under it as it is.
/// None where all are clear. Its other edges stay where the item puts them.
std::optional<CopiedQuad> CutToInk(CopiedQuad quad, const CopiedInk& ink)
{
    const glm::ivec2 first(glm::floor(quad.low + quad.toTexel)), last(glm::ceil(quad.high + quad.toTexel));
    const PixelRect inked = ink.Within({first.x, first.y, last.x - first.x, last.y - first.y});
    if (inked.IsEmpty())
        return std::nullopt;
    quad.low = glm::max(quad.low, Vec2(inked.x, inked.y) - quad.toTexel);
    quad.high = glm::min(quad.high, Vec2(inked.x + inked.width, inked.y + inked.height) - quad.toTexel);
    if (quad.high.x <= quad.low.x || quad.high.y <= quad.low.y)
        return std::nullopt;
    return quad;
}

/// A text's triangles as the quads they pair into, two halves of a box either side of a diagonal, each pixel one whole
/// move from its texel, as its page's glyphs are laid; none where any is otherwise.
std::optional<std::vector<CopiedQuad>> GlyphQuads(const DrawItem& item, std::span<const glm::ivec2> moves)
{
    const Mesh& mesh = item.surface->mesh;
    const Vec2 page = item.texture->Size();
    if (mesh.indices.size() % 6 != 0)
        return std::nullopt;
    std::vector<CopiedQuad> quads;
    for (std::size_t first = 0; first < mesh.indices.size(); first += 6)
    {
        const auto vertex = [&](std::size_t at) { return mesh.vertices[mesh.indices[first + at]]; };
        const auto pixel = [&](std::size_t at) { return Project(item.toPixels, vertex(at).position); };
        CopiedQuad quad{.low = pixel(0), .high = pixel(0), .color = vertex(0).color};
        for (std::size_t at = 1; at < 6; ++at)
            std::tie(quad.low, quad.high) = std::pair(glm::min(quad.low, pixel(at)), glm::max(quad.high, pixel(at)));
        const auto texel = [&](std::size_t at) { return vertex(at).uv * page + Vec2(moves[(first + at) / 3]); };
        quad.toTexel = glm::round(texel(0) - pixel(0));
        // Each triangle's corners, numbered 0 to 3, plus 1 for the right and 2 for the top: the corner that each
        // leaves out is opposite the other's.
        std::array<unsigned, 2> corners{};
        for (std::size_t at = 0; at < 6; ++at)
        {
            const Vec2 point = pixel(at);
            const bool isLeft = point.x == quad.low.x, isBottom = point.y == quad.low.y;
            const bool isCorner = (isLeft || point.x == quad.high.x) && (isBottom || point.y == quad.high.y);
            if (!isCorner || glm::distance(texel(at) - point, quad.toTexel) >= 0.01f || vertex(at).color != quad.color)
                return std::nullopt;
            corners[at / 3] |= 1u << ((isLeft ? 0 : 1) + (isBottom ? 0 : 2));
        }
        const auto leftOut = [](unsigned taken) { return std::countr_zero(~taken & 15u); };
        const bool halves = std::popcount(corners[0]) == 3 && std::popcount(corners[1]) == 3 &&
                            (leftOut(corners[0]) ^ leftOut(corners[1])) == 3;
        if (!halves || quad.high.x == quad.low.x || quad.high.y == quad.low.y)
            return std::nullopt;
        quads.push_back(quad);
    }
    return quads;
}

/// A picture's quad, each pixel taking the copy's texel that holds what the picture drew there alone.
std::optional<CopiedQuad> PictureQuad(const DrawItem& item, glm::ivec2 move)
{
    const std::vector<Vertex>& vertices = item.surface->mesh.vertices;
    const auto isOfOneColour = [&](const Vertex& vertex) { return vertex.color == vertices.front().color; };
    if (vertices.empty() || !std::ranges::all_of(vertices, isOfOneColour))
        return std::nullopt;
    CopiedQuad quad{.low = Vec2(std::numeric_limits<float>::max()),
                    .high = Vec2(std::numeric_limits<float>::lowest()),
                    .toTexel = move,
                    .color = vertices.front().color};
    for (const Vertex& vertex : vertices)
    {
        const Vec2 pixel = Project(item.toPixels, vertex.position);
        quad.low = glm::min(quad.low, pixel);
        quad.high = glm::max(quad.high, pixel);
    }
    return quad;
}

/// The item drawn from the copy as those quads, placed in the target's pixels.
DrawItem FromCopiedQuads(const DrawItem& item, std::span<const CopiedQuad> quads, const TexturePtr& copy)
{
    const Vec2 size = copy->Size();
    Mesh mesh;
    for (const CopiedQuad& quad : quads)
    {
        const auto at = [&](Vec2 pixel) { return Vertex{Vec3(pixel, 0), (pixel + quad.toTexel) / size, quad.color}; };
        mesh.AddQuad({at(quad.low), at({quad.low.x, quad.high.y}), at(quad.high), at({quad.high.x, quad.low.y})});
    }
    DrawItem copied = item;
    copied.toPixels = Mat4(1);
    copied.surface = std::make_shared<BakedGeometry::Surface>(copy, std::move(mesh));
    copied.texture = copy;
    return copied;
}

/// An item as drawn from the copy, its quads cut to their ink where they can be told apart, and given in `asQuads`.
DrawItem FromCopy(const DrawItem& item, std::span<const glm::ivec2> moves, const TexturePtr& copy, const CopiedInk& ink,
                  std::optional<std::vector<CopiedQuad>>& asQuads)
{
    const bool isText = IsText(*item.texture);
    std::optional<std::vector<CopiedQuad>> quads = isText ? GlyphQuads(item, moves) : std::nullopt;
    if (const std::optional<CopiedQuad> quad = isText ? std::nullopt : PictureQuad(item, moves.front()))
        quads.emplace(1, *quad);
    if (!quads)
        return isText ? GlyphsFromCopy(item, moves, copy) : PictureFromCopy(item, moves.front(), copy);
    std::vector<CopiedQuad> inked;
    for (const CopiedQuad& quad : *quads)
    {
        if (const std::optional<CopiedQuad> cut = CutToInk(quad, ink))
            inked.push_back(*cut);
    }
    asQuads = inked;
    return FromCopiedQuads(item, inked, copy);
}

/// The quads as blended on the processor; none where the renderer's rounding decides which pixels one covers.
std::optional<std::vector<Painter::FadingCopy::Quad>> InMemory(std::span<const CopiedQuad> quads)
{
    std::vector<Painter::FadingCopy::Quad> blended;
    for (const CopiedQuad& quad : quads)
    {
        const std::optional<PixelRect> covered = TexelBlend::Covered(quad.low, quad.high);
        if (!covered)
            return std::nullopt;
        blended.push_back({*covered, glm::ivec2(quad.toTexel), quad.color});
    }
    return blended;
}

/// Drawn from a fading copy by the default shader, tinted and blended ONE over ONE_MINUS_SRC_ALPHA, as the processor
/// blends.
bool IsBlendedLikeInMemory(const DrawItem& item)
{
    return item.blend == BlendMode::Alpha && !item.material && !item.softCopy && item.mask == DrawItem::NoMask &&
           item.uvOffset == Vec2(0);
}

/// The glyphs' texels as the page gives them, white and premultiplied, each once.
std::optional<DrawItem> GlyphsIntoCopy(const DrawItem& item, std::span<const Taking> takings,
                                       std::span<const glm::ivec2> moves, std::vector<Taking>& copied, PixelRect whole)
{
    Mesh glyphs;
    const Vec2 page = item.texture->Size();
    for (std::size_t index = 0; index < takings.size(); ++index)
    {
        const PixelRect& from = takings[index].texels;
        if (from.IsEmpty() || std::ranges::find(copied, takings[index]) != copied.end())
            continue;
        copied.push_back(takings[index]);
        const Vec2 low(from.x, from.y), extent(from.width, from.height), to = low + Vec2(moves[index]);
        glyphs.AddQuad(Rect::FromCorners(to, to + extent), Rect::FromCorners(low / page, (low + extent) / page));
    }
    if (glyphs.vertices.empty())
        return std::nullopt;
    return DrawItem{.surface = std::make_shared<BakedGeometry::Surface>(item.texture, std::move(glyphs)),
                    .color = Color::White(),
                    .texture = item.texture,
                    .blend = BlendMode::Replace,
                    .clip = whole};
}

}

Painter::Painter(const DrawList& list, TexturePtr target, Color background, Kept* kept)
    : list(list), target(std::move(target)), background(background), underlays(kept ? &kept->underlays : nullptr),
      smallRegions(kept ? &kept->smallRegions : nullptr), textAreas(kept ? &kept->textAreas : nullptr),
      copies(kept ? &kept->copies : nullptr), slices(kept ? &kept->slices : nullptr),
      halves(kept ? &kept->halves : nullptr), fadings(kept ? &kept->fadings : nullptr),
      composites(kept ? &kept->composites : nullptr), repeats(kept ? &kept->repeats : nullptr),
      overlays(kept ? &kept->overlays : nullptr), batches(kept ? kept->scratch.batches : own.batches),
      transformed(kept ? kept->scratch.transformed : own.transformed)
{
    // A copy at its place serves the frames of one fade, and holds megabytes: once a list was painted without it, it
    // goes.
    if (kept && kept->generation != list.Generation())
    {
        std::erase_if(kept->copies,
                      [&](const ScaledCopy& copy) { return copy.isPlaced && copy.drawnIn != kept->generation; });
        std::erase_if(kept->composites,
                      [&](const Composite& composite) { return composite.drawnIn != kept->generation; });
        kept->generation = list.Generation();
    }
}

bool Painter::NeedsWholePicture(const DrawList& list)
{
    return std::ranges::any_of(list.Items(), IsStaleEffect);
}

void Painter::Paint(PixelRect region)
{
    painting = region;
    changedPixels.clear();
    device.SetTarget(*target, !list.Masks().empty());
    const auto cover = takesShortcuts ? FindCover(region) : std::nullopt;
    const std::vector<Cover> covers = takesShortcuts ? CoversIn(region, cover.value_or(0)) : std::vector<Cover>();
    const ToDraw toDraw = FindToDraw(region, cover.value_or(0), covers);
    const std::optional<std::uint64_t> repeat = RepeatKey(region, toDraw);
    if (repeat && PutAgain(region, *repeat))
        return;
    // Opaque items side by side may hide it all as well.
    if (!cover && !OpenPart(covers, 0, 0, region).IsEmpty())
        device.Clear(region, background);

    const std::vector<std::size_t>& drawn = toDraw.items;
    // Kept pixels start from the cover, drawn first, so that they hold nothing of what lay there before.
    const bool keeps = underlays && cover && !drawn.empty() && drawn.front() == *cover;
    if (keeps && BlendInMemory(region, toDraw))
        return;
    if (cover && ComposeInMemory(region, toDraw))
        return;
    const std::size_t behind = keeps ? Behind(region, drawn) : 0;
    if (const std::optional<PixelRect> area = keeps ? TextAreaFor(region, toDraw, behind) : std::nullopt)
        return PaintTextArea(*area);
    std::size_t next = keeps ? RestoreWhereDrawnOver(region, toDraw) : 0;
    if (!keeps)
        ForgetDrawnOver(region, nullptr);
    const auto kept = std::span(drawn).first(behind);
    // A text area is kept even where an underlay of other items holds all that it would.
    Underlay* slot = nullptr;
    if (savesTextArea && behind >= next && behind < drawn.size())
        slot = &TextAreaSlot(region);
    else if (behind > next && behind < drawn.size())
        slot = SlotFor(region, kept);
    // Its colours given apiece, each item drawn from the copy is one quad or the same triangles as before.
    const FadingCopy* fading = slot ? nullptr : FadingCopyFor(toDraw, next, region);
    if (fading)
        UseMask(DrawItem::NoMask, region);
    for (std::size_t part = 0; fading && next < drawn.size(); ++next, ++part)
    {
        DrawItem copied = fading->items[part];
        copied.color = list.Items()[drawn[next]].color;
        Queue(copied, region, Taken::Tinted);
    }
    const bool overBlack = !fading && FadesOverBlack(toDraw, next, cover, slot ? behind : drawn.size());
    for (; next < drawn.size(); ++next)
    {
        if (overBlack && next < 2)
        {
            if (next == 1)
                DrawOverBlack(drawn[next], region);
            continue;
        }
        if (slot && next == behind && savesTextArea)
            SaveTextArea(*slot, region, kept);
        else if (slot && next == behind)
            SaveUnderlay(*slot, region, kept, ReachedFrom(toDraw, behind, region));
        // What an underlay keeps is drawn whole: the items that hide some of it now may not be there next time.
        const auto area = [&](std::size_t at) { return at < behind ? region : toDraw.shown[at]; };
        // A backing and its picture are drawn together, unless an underlay is kept between them.
        const bool pairs = next + 1 < drawn.size() && next + 1 != behind && area(next) == area(next + 1);
        if (pairs && DrawBacked(drawn[next], drawn[next + 1], area(next)))
            ++next;
        else
            Draw(drawn[next], area(next));
    }
    UseMask(DrawItem::NoMask, region);
    Flush();
    LetGoOfLargeScratch();
    if (repeat)
        KeepIfRepeated(region, *repeat);
}

void Painter::LetGoOfLargeScratch()
{
    const auto letGoIfLarge = [](std::vector<Device::Vertex>& vertices) {
        if (vertices.capacity() > MostVerticesKept)
            vertices = std::vector<Device::Vertex>();
    };
    letGoIfLarge(transformed);
    for (Batch& batch : batches)
        letGoIfLarge(batch.triangles);
}

Painter::ToDraw Painter::FindToDraw(PixelRect region, std::size_t first, std::span<const Cover> covers) const
{
    ToDraw drawn;
    const std::vector<DrawItem>& items = list.Items();
    std::size_t staleUpTo = 0;
    for (std::size_t index = first; index < items.size(); ++index)
    {
        const DrawItem& item = items[index];
        const bool isStale = IsStaleEffect(item);
        staleUpTo += isStale ? 1 : 0;
        if (!item.bounds.Overlaps(region))
            continue;
        const PixelRect shown = item.bounds.Intersection(region);
        const PixelRect open = OpenPart(covers, index + 1, staleUpTo, shown);
        // An effect that must be renewed is drawn all the same, or it would stay stale. A mask is made over the whole
        // region, for the items after it that it holds. An item in full sight keeps the region's scissor too, to be
        // drawn together with the items beside it where it can.
        if (isStale || (!open.IsEmpty() && (item.mask != DrawItem::NoMask || open == shown)))
            drawn.Add(index, region);
        else if (!open.IsEmpty())
            drawn.Add(index, open);
    }
    return drawn;
}

bool Painter::FadesOverBlack(const ToDraw& toDraw, std::size_t next, std::optional<std::size_t> cover,
                             std::size_t saved) const
{
    const std::vector<std::size_t>& drawn = toDraw.items;
    if (next != 0 || !cover || drawn.size() < 2 || drawn.front() != *cover || toDraw.shown[1] != painting || saved == 1)
        return false;
    const std::vector<DrawItem>& items = list.Items();
    return IsBlackFill(items[drawn[0]]) && FadesOverAllOf(items[drawn[1]], painting);
}

void Painter::DrawOverBlack(std::size_t index, PixelRect region)
{
    UseMask(DrawItem::NoMask, region);
    Queue(list.Items()[index], region, Taken::OverBlack);
}

void Painter::Draw(std::size_t index, PixelRect region)
{
    const DrawItem& item = list.Items()[index];
    // Before the mask: a copy is drawn elsewhere.
    const std::optional<Copied> copied = FromScaledCopy(item);
    const std::optional<DrawItem> halved = copied ? std::nullopt : FromHalfCopy(item);
    UseMask(item.mask, region);
    if (IsStaleEffect(item))
        MakeSoftCopy(item);
    if (copied)
        return DrawFadingCopy(index, item, *copied, region);
    if (halved)
        return Queue(*halved, region);
    // With the shortcuts or without: drawn from its copy, each pixel is the one drawn from its slices.
    if (const std::optional<DrawItem> sliced = FromSlicedCopy(item))
        return Queue(*sliced, region);
    std::optional<Confined> confined = ConfinedOf(item);
    if (confined && confined->isCopied)
        confined->composite = CompositeFor(index, confined->elsewhere, region, false);
    const bool isFadingPicture = !confined && IsFadingPicture(item, {target->Width(), target->Height()});
    // As a wreath over the corner of a bough fading with it: where that one lies, it is tinted.
    const PixelRect hole = isFadingPicture ? FadingBehind(index, item) : PixelRect{};
    const std::optional<Composite> composite =
        isFadingPicture ? CompositeFor(index, item, region, true, hole) : std::nullopt;
    // Its plain part drawn from a copy may differ from the item drawn whole by a few steps of a channel: it is drawn so
    // with or without the shortcuts, and drawing afresh compares like with like. From a composite, a pixel where the
    // figure is clear may be a step off too, blended with itself: it is drawn only where the figure shows, either way.
    if (!takesShortcuts && !(confined && confined->composite) && !composite)
        return confined && confined->isCopied ? DrawConfined(item, *confined, std::span(&region, 1), region)
                                              : Queue(item, region);
    // After the mask, which is made for the whole region.
    const std::vector<PixelRect> pieces = PiecesShown(item, region);
    if (composite)
        return DrawAroundHole(*composite, item, pieces, hole, region);
    std::vector<PixelRect> within;
    for (const PixelRect& piece : pieces)
    {
        if (const PixelRect part = piece.Intersection(region); !part.IsEmpty())
            within.push_back(part);
    }
    if (confined)
        return DrawConfined(item, *confined, within, region);
    for (const PixelRect& part : within)
        Queue(item, part);
}

void Painter::DrawFadingCopy(std::size_t index, const DrawItem& picture, const Copied& copied, PixelRect region)
{
    // The copy fades as the picture would, a picture at its own size tinted white at one alpha.
    const DrawItem& item = copied.item;
    if (!IsFadingPicture(item, {target->Width(), target->Height()}))
        return DrawCopied(copied, region);
    const PixelRect hole = FadingBehind(index, item);
    // Only where the picture's figure shows, which the copy's own texels do not say: blended with itself, a pixel that
    // it leaves clear may be a step off, and the region redrawn may leave it out in the next frame.
    if (const std::optional<Composite> composite = CompositeFor(index, item, region, true, hole))
        return DrawAroundHole(*composite, item, PiecesShown(picture, region), hole, region);
    DrawCopied(copied, region);
}

std::optional<Painter::Confined> Painter::ConfinedOf(const DrawItem& item)
{
    const Shader* shader = item.material ? item.material->GetShader().get() : nullptr;
    const auto confined = shader && shader->confine ? shader->confine(*item.material) : std::nullopt;
    const auto costly = confined ? item.PixelsWithin(confined->uv) : std::nullopt;
    if (!costly)
        return std::nullopt;
    DrawItem elsewhere = item;
    TintedOrShaded(elsewhere, confined->elsewhere);
    // Drawn afresh, the costly part is drawn whole, which checks what leaving out the hidden pixels gives.
    std::vector<PixelRect> hidden = takesShortcuts ? HiddenByCover(item, *confined) : std::vector<PixelRect>();
    // Scaled, as a character's body, its plain part costs less drawn texel for texel from a copy, unfiltered.
    if (const std::optional<DrawItem> copied = FromPlacedCopy(elsewhere))
        return Confined{*costly, std::move(hidden), *copied, true, OpaqueOfCopy(item, *copied)};
    return Confined{*costly, std::move(hidden), std::move(elsewhere)};
}

void Painter::TintedOrShaded(DrawItem& item, const MaterialPtr& material)
{
    // Without the face's cover, a body's material is often a plain tint, which the default shader draws faster. A tint
    // brighter than full would be clamped there, where the material brightens after the picture is sampled.
    const Shader& shader = *material->GetShader();
    const std::optional<Color> tint = shader.asPlainTint ? shader.asPlainTint(*material) : std::nullopt;
    if (tint && tint->r <= 1 && tint->g <= 1 && tint->b <= 1)
    {
        item.material = nullptr;
        item.color = item.color * *tint;
        return;
    }
    item.material = material;
    // The brush names it until the triangles are drawn.
    held.push_back(material);
}

void Painter::DrawConfined(const DrawItem& item, const Confined& confined, std::span<const PixelRect> pieces,
                           PixelRect region)
{
    QueueCostly(item, confined, pieces);
    std::vector<PixelRect> plain;
    for (const PixelRect& piece : pieces)
        AddOutside(piece, confined.costly, plain);
    if (confined.composite)
    {
        DrawFromComposite(*confined.composite, confined.elsewhere, plain, region);
        if (!IsKept(composites, *confined.composite))
            Flush();
        return;
    }
    if (!confined.opaque.empty())
        return DrawPlainPart(confined, plain, region);
    for (const PixelRect& part : plain)
        Queue(confined.elsewhere, part);
}

void Painter::QueueCostly(const DrawItem& item, const Confined& confined, std::span<const PixelRect> pieces)
{
    // Of all the pieces at once: each piece of the costly part is a draw, and those of two pieces of the item may be
    // taken together. The item's own triangles under a scissor for each, each pixel shaded as the item drawn whole
    // shades it.
    std::vector<PixelRect> costly;
    const auto take = [&](PixelRect part) { costly.push_back(part); };
    for (const PixelRect& piece : pieces)
    {
        if (const PixelRect inside = confined.costly.Intersection(piece); !inside.IsEmpty())
            CutAlongRuns(inside, confined.hidden, take, [](PixelRect) {});
    }
    for (const PixelRect& part : TakenTogetherWhereCheaper(std::move(costly)))
        Queue(item, part);
}

void Painter::DrawPlainPart(const Confined& confined, std::span<const PixelRect> pieces, PixelRect region)
{
    const DrawItem& copied = confined.elsewhere;
    Mesh opaque, rest;
    // Pixel for pixel: each pixel's centre takes the copy's texel under it, as the copy's own quad gives it.
    const Vec2 corner = copied.toPixels[3], size = copied.texture->Size();
    const auto into = [&](Mesh& mesh) {
        return [&mesh, corner, size](PixelRect pixels) {
            const Vec2 low = Vec2(pixels.x, pixels.y) - corner;
            const Vec2 high = Vec2(pixels.x + pixels.width, pixels.y + pixels.height) - corner;
            mesh.AddQuad(Rect::FromCorners(low, high), Rect::FromCorners(low / size, high / size));
        };
    };
    // Its own texels, where they have been read, say more: where it is clear and where opaque beyond the widest run.
    if (const CopiedFigure* figure = FigureOfCopy(copied.texture))
    {
        for (const PixelRect& piece : pieces)
            CutAlongFigure(piece, *figure, glm::ivec2(glm::round(corner)), into(rest), into(opaque));
    }
    else
    {
        for (const PixelRect& piece : pieces)
            CutAlongRuns(piece, confined.opaque, into(rest), into(opaque));
    }
    // Both with the region's scissor, so that the pieces of each are drawn together.
    const auto queue = [&](Mesh mesh, Taken taken) {
        if (mesh.vertices.empty())
            return;
        DrawItem part = copied;
        part.surface = std::make_shared<BakedGeometry::Surface>(copied.texture, std::move(mesh));
        // Its tint, which the copy's corners share.
        part.color = Color::White().WithAlpha(PlainAlpha(copied).value_or(1));
        Queue(part, region, taken);
    };
    queue(std::move(opaque), Taken::AsOpaque);
    queue(std::move(rest), Taken::AsTheyAre);
}

const Painter::CopiedFigure* Painter::FigureOfCopy(const TexturePtr& pixels)
{
    if (!copies)
        return nullptr;
    const auto found =
        std::ranges::find_if(*copies, [&](const ScaledCopy& copy) { return copy.isPlaced && copy.pixels == pixels; });
    if (found == copies->end())
        return nullptr;
    if (!found->figure)
    {
        // Reading takes the copy as the target: what waits for this one is drawn first.
        Flush();
        found->figure = std::make_shared<const CopiedFigure>(ReadFigure(device, *pixels));
        device.SetTarget(*target, !list.Masks().empty());
    }
    return found->figure.get();
}

std::optional<Painter::Composite> Painter::CompositeFor(std::size_t index, const DrawItem& plain, PixelRect region,
                                                        bool asTinted, PixelRect hole)
{
    const PixelRect area = plain.bounds.Intersection(region);
    if (!composites || !FadeOf(plain) || area.IsEmpty() || hole.Contains(area))
        return std::nullopt;
    // Decided by the list alone, whatever the region and whatever was drawn before, so that drawing afresh draws it
    // alike.
    Hasher hasher;
    hasher.Add(reinterpret_cast<std::uintptr_t>(plain.texture.get()))
        .Add(plain.texture->Storage().ContentHash())
        .Add(plain.toPixels)
        .Add(plain.surface->hash)
        .Add(static_cast<int>(plain.texture->filter))
        .Add(background)
        .Add(hole);
    for (const DrawItem& behind : std::span(list.Items()).first(index))
    {
        if (!behind.bounds.Overlaps(plain.bounds))
            continue;
        // What fades within the hole leaves the pixels that the composite serves as they are.
        const bool isFullAlpha = IsAtFullAlpha(behind);
        if (!isFullAlpha && hole.Contains(behind.bounds.Intersection(plain.bounds)))
            continue;
        if (!isFullAlpha)
            return std::nullopt;
        hasher.Add(behind.hash);
    }
    const std::uint64_t key = hasher.Value();
    const auto found = std::ranges::find_if(*composites, [&](const Composite& composite) {
        return composite.key == key && composite.target.lock() == target &&
               composite.pixels->Storage().ContentHash() == key;
    });
    if (found != composites->end() && found->area.Contains(area))
    {
        found->drawnIn = list.Generation();
        std::rotate(found, std::next(found), composites->end());
        return composites->back();
    }
    // Made from the region's pixels alone, as the rest of the target may hold an earlier frame.
    Composite made = MakeComposite(plain, area, key, asTinted);
    // A small one, as where a blink's region crosses the item, serves that region alone; so does one made where
    // something in front hides some of the item, and the items behind were drawn only round what it hides.
    if (!IsLarge(area) || region != painting)
        return made;
    if (found != composites->end())
        composites->erase(found);
    MakeRoomFor(made, *composites);
    return composites->emplace_back(std::move(made));
}

PixelRect Painter::FadingBehind(std::size_t index, const DrawItem& item) const
{
    PixelRect under;
    for (const DrawItem& behind : std::span(list.Items()).first(index))
    {
        if (behind.bounds.Overlaps(item.bounds) && !IsAtFullAlpha(behind))
            under = under.Union(behind.bounds.Intersection(item.bounds));
    }
    return under;
}

void Painter::DrawAroundHole(const Composite& composite, const DrawItem& item, std::span<const PixelRect> pieces,
                             PixelRect hole, PixelRect region)
{
    std::vector<PixelRect> outside;
    for (const PixelRect& piece : hole.IsEmpty() ? std::span<const PixelRect>() : pieces)
    {
        AddOutside(piece, hole, outside);
        if (const PixelRect inside = piece.Intersection(hole).Intersection(region); !inside.IsEmpty())
            Queue(item, inside);
    }
    DrawFromComposite(composite, item, hole.IsEmpty() ? pieces : std::span<const PixelRect>(outside), region);
    if (!IsKept(composites, composite))
        Flush();
}

Painter::Composite Painter::MakeComposite(const DrawItem& plain, PixelRect area, std::uint64_t key, bool asTinted)
{
    // What lies behind it, drawn so far.
    Flush();
    // The size of the target decides where the renderer puts each vertex and how it steps through the picture, to a
    // step of a channel: made for part of the item, it is the size of all of it that the target shows, as drawing
    // afresh makes it, and only that part is copied and drawn.
    const PixelRect whole = plain.bounds.Intersection({0, 0, target->Width(), target->Height()});
    const glm::ivec2 corner{whole.x, whole.y};
    const PixelRect part{area.x - whole.x, area.y - whole.y, area.width, area.height};
    const TexturePtr pixels = Texture::CreateTarget(whole.width, whole.height);
    pixels->filter = TextureFilter::Point;
    device.Copy(*target, area, *pixels, {part.x, part.y});
    const DrawList none({whole.width, whole.height});
    Painter over(none, pixels, Color::Clear());
    device.SetTarget(*pixels);
    over.Queue(AtFullStrength(plain, corner, {whole.width, whole.height}), part,
               asTinted ? Taken::Tinted : Taken::AsTheyAre);
    over.Flush();
    pixels->Storage().SetContentHash(key);
    device.SetTarget(*target, !list.Masks().empty());
    return {
        .target = target, .key = key, .area = area, .corner = corner, .pixels = pixels, .drawnIn = list.Generation()};
}

void Painter::DrawFromComposite(const Composite& composite, const DrawItem& plain, std::span<const PixelRect> pieces,
                                PixelRect region)
{
    const Vec2 corner(composite.corner), size = composite.pixels->Size();
    Mesh mesh;
    for (const PixelRect& piece : pieces)
    {
        const PixelRect within = piece.Intersection(composite.area);
        if (within.IsEmpty())
            continue;
        const Vec2 low = Vec2(within.x, within.y) - corner;
        const Vec2 high = low + Vec2(within.width, within.height);
        mesh.AddQuad(Rect::FromCorners(low, high), Rect::FromCorners(low / size, high / size));
    }
    if (mesh.vertices.empty())
        return;
    // (1 − a)·behind + a·(plain over behind) = behind·(1 − a·plain's alpha) + a·plain: what the tint at `a` gives.
    const DrawItem blended{.surface = std::make_shared<BakedGeometry::Surface>(composite.pixels, std::move(mesh)),
                           .toPixels = Moved(corner),
                           .color = Color::White().WithAlpha(*FadeOf(plain)),
                           .texture = composite.pixels,
                           .blend = BlendMode::Alpha,
                           .clip = plain.clip,
                           .bounds = composite.area};
    // With the region's scissor, so that the pieces are drawn together.
    Queue(blended, region, Taken::AsOpaque);
}

std::optional<Painter::Copied> Painter::FromScaledCopy(const DrawItem& item)
{
    const Rect exact = ProjectBounds(item.toPixels, item.surface->min, item.surface->max);
    if (!copies || !IsScaledPicture(item, exact))
        return std::nullopt;
    const std::uint64_t key = ScaledCopyKey(item, exact);
    const ScaledCopy* copy = FindCopy(item, key);
    return DrawnFrom(item, exact, copy ? *copy : MakeScaledCopy(item, exact, key));
}

std::optional<DrawItem> Painter::FromPlacedCopy(const DrawItem& item)
{
    const Rect exact = ProjectBounds(item.toPixels, item.surface->min, item.surface->max);
    if (!copies || !IsPlaceablePicture(item, exact))
        return std::nullopt;
    const std::uint64_t key = PlacedCopyKey(item);
    ScaledCopy* found = FindCopy(item, key);
    ScaledCopy& copy = found ? *found : MakePlacedCopy(item, exact, key);
    copy.drawnIn = list.Generation();
    return DrawnInPlace(item, glm::floor(exact.Min()), copy.pixels);
}

Painter::ScaledCopy& Painter::MakePlacedCopy(const DrawItem& item, Rect exact, std::uint64_t key)
{
    Flush();
    std::erase_if(*copies, [](const ScaledCopy& copy) { return copy.source.expired(); });
    if (std::ranges::count_if(*copies, &ScaledCopy::isPlaced) >= static_cast<std::ptrdiff_t>(MostPlacedCopies))
        copies->erase(std::ranges::find_if(*copies, &ScaledCopy::isPlaced));
    if (copies->size() >= MostScaledCopies)
        copies->erase(copies->begin());
    // Moved by whole pixels only, the copy's pixels lie where the screen's do.
    const Vec2 corner = glm::floor(exact.Min());
    const glm::ivec2 size = glm::ivec2(glm::ceil(exact.Max()) - corner);
    ScaledCopy& copy = copies->emplace_back(ScaledCopy{
        .source = item.texture, .key = key, .pixels = PictureAlone(item, corner, size, true), .isPlaced = true});
    copy.pixels->Storage().SetContentHash(key);
    device.SetTarget(*target, !list.Masks().empty());
    return copy;
}

Painter::ScaledCopy* Painter::FindCopy(const DrawItem& item, std::uint64_t key)
{
    return FindCopyIn(*copies, item, key);
}

Painter::ScaledCopy* Painter::FindCopyIn(ScaledCopies& made, const DrawItem& item, std::uint64_t key)
{
    const auto holds = [&](const ScaledCopy& copy) {
        return copy.key == key && copy.source.lock() == item.texture && copy.pixels->Storage().ContentHash() == key;
    };
    const auto found = std::ranges::find_if(made, holds);
    if (found == made.end())
        return nullptr;
    std::rotate(found, std::next(found), made.end());
    return &made.back();
}

std::optional<DrawItem> Painter::FromSlicedCopy(const DrawItem& item)
{
    if (!slices || !IsSlicedPicture(item))
        return std::nullopt;
    const PixelRect area = item.bounds.Intersection(item.clip).Intersection(list.Whole());
    if (area.IsEmpty())
        return std::nullopt;
    Hasher hasher;
    hasher.Add(PlacedCopyKey(item)).Add(area);
    const std::uint64_t key = hasher.Value();
    ScaledCopy* found = FindCopyIn(slices->copies, item, key);
    if (!found && !IsSlicedDrawnAgain(key))
        return std::nullopt;
    ScaledCopy& copy = found ? *found : MakeSlicedCopy(item, area, key);
    copy.drawnIn = list.Generation();
    return DrawnInPlace(item, Vec2(area.x, area.y), copy.pixels);
}

bool Painter::IsSlicedDrawnAgain(std::uint64_t key)
{
    std::vector<SlicedCopies::Seen>& seen = slices->seen;
    const auto found = std::ranges::find(seen, key, &SlicedCopies::Seen::key);
    if (found == seen.end())
    {
        if (seen.size() >= MostSlicedSeen)
            seen.erase(seen.begin());
        seen.push_back({key, list.Generation()});
        return false;
    }
    // Drawn only in another region of this list, it may yet move in the next.
    if (found->generation == list.Generation())
        return false;
    if (++found->lists < 3)
    {
        found->generation = list.Generation();
        std::rotate(found, std::next(found), seen.end());
        return false;
    }
    seen.erase(found);
    return true;
}

Painter::ScaledCopy& Painter::MakeSlicedCopy(const DrawItem& item, PixelRect area, std::uint64_t key)
{
    Flush();
    ScaledCopies& made = slices->copies;
    std::erase_if(made, [](const ScaledCopy& copy) { return copy.source.expired(); });
    if (made.size() >= MostSlicedCopies)
        made.erase(made.begin());
    // Drawn alone where it lies in the target, so that each pixel is filtered at the very fractions of a texel that it
    // is drawn at, to the last step of a channel, which a copy drawn elsewhere is not; then what it drew over is put
    // back, the pixels outside the region being painted included.
    const PixelRect whole{0, 0, area.width, area.height};
    const TexturePtr saved = Texture::CreateTarget(area.width, area.height);
    device.Copy(*target, area, *saved, {0, 0});
    device.SetTarget(*target, !list.Masks().empty());
    device.Clear(area, Color::Clear());
    DrawItem alone = item;
    alone.blend = BlendMode::Replace;
    Queue(alone, area);
    Flush();
    const TexturePtr pixels = Texture::CreateTarget(area.width, area.height);
    pixels->filter = TextureFilter::Point;
    device.Copy(*target, area, *pixels, {0, 0});
    device.Copy(*saved, whole, *target, {area.x, area.y});
    pixels->Storage().SetContentHash(key);
    device.SetTarget(*target, !list.Masks().empty());
    return made.emplace_back(ScaledCopy{.source = item.texture, .key = key, .pixels = pixels});
}

Painter::Copied Painter::DrawnFrom(const DrawItem& item, Rect exact, const ScaledCopy& copy)
{
    const TexturePtr& pixels = copy.pixels;
    // The copy at whole pixels, its corners coloured as the picture's.
    Mesh mesh = item.surface->mesh;
    const Vec2 size = pixels->Size();
    for (Vertex& vertex : mesh.vertices)
    {
        const Vec2 within = glm::round(Project(item.toPixels, vertex.position) - exact.Min());
        vertex.position = Vec3(within, 0);
        vertex.uv = within / size;
    }
    DrawItem copied = item;
    copied.surface = std::make_shared<BakedGeometry::Surface>(pixels, std::move(mesh));
    copied.texture = pixels;
    const glm::ivec2 corner = glm::round(exact.Min());
    copied.toPixels = Moved(corner);
    const PixelRect& rows = copy.opaqueRows;
    return Copied{std::move(copied), {corner.x + rows.x, corner.y + rows.y, rows.width, rows.height}};
}

std::optional<DrawItem> Painter::FromHalfCopy(const DrawItem& item)
{
    if (!halves || !IsHalvedPicture(item, ProjectBounds(item.toPixels, item.surface->min, item.surface->max)))
        return std::nullopt;
    const HalfCopy* copy = FindHalfCopy(*item.texture);
    DrawItem halved = item;
    halved.texture = copy ? copy->pixels : MakeHalfCopy(item.texture);
    halved.surface = std::make_shared<BakedGeometry::Surface>(halved.texture, item.surface->mesh);
    return halved;
}

const Painter::HalfCopy* Painter::FindHalfCopy(const Texture& picture)
{
    const auto holds = [&](const HalfCopy& copy) {
        return copy.source.lock().get() == &picture && copy.version == picture.Version() &&
               copy.pixels->Storage().ContentHash() == picture.Version();
    };
    const auto found = std::ranges::find_if(*halves, holds);
    if (found == halves->end())
        return nullptr;
    std::rotate(found, std::next(found), halves->end());
    return &halves->back();
}

TexturePtr Painter::MakeHalfCopy(const TexturePtr& picture)
{
    Flush();
    std::erase_if(*halves, [&](const HalfCopy& copy) {
        const TexturePtr source = copy.source.lock();
        return !source || source == picture;
    });
    if (halves->size() >= MostHalfCopies)
        halves->erase(halves->begin());
    const int width = picture->Width() / 2, height = picture->Height() / 2;
    const TexturePtr pixels = Texture::CreateTarget(width, height);

    // Each pixel's centre falls where four texels meet, so that the filter takes the four alike.
    const PixelRect whole{0, 0, width, height};
    DrawList alone({width, height});
    alone.Add({.surface = std::make_shared<BakedGeometry::Surface>(
                   picture, Mesh::Quad({0, 0, static_cast<float>(width), static_cast<float>(height)})),
               .color = Color::White(),
               .texture = picture,
               .blend = BlendMode::Replace,
               .clip = whole});
    Painter(alone, pixels, Color::Clear()).Paint(whole);
    pixels->Storage().SetContentHash(picture->Version());
    pixels->Storage().SetCovered(picture->Storage().IsOpaque());
    halves->push_back({picture, picture->Version(), pixels});
    device.SetTarget(*target, !list.Masks().empty());
    return pixels;
}

bool Painter::DrawBacked(std::size_t backing, std::size_t picture, PixelRect region)
{
    const std::optional<Copied> copied = FromBackedCopy(list.Items()[backing], list.Items()[picture]);
    if (!copied)
        return false;
    UseMask(DrawItem::NoMask, region);
    DrawCopied(*copied, region);
    return true;
}

std::optional<Painter::Copied> Painter::FromBackedCopy(const DrawItem& backing, const DrawItem& item, bool makes)
{
    const Rect exact = ProjectBounds(item.toPixels, item.surface->min, item.surface->max);
    if (!takesShortcuts || !copies || !IsBacking(backing, item, exact) || !IsScaledPicture(item, exact))
        return std::nullopt;
    const std::uint64_t plainKey = ScaledCopyKey(item, exact);
    Hasher hasher;
    hasher.Add(plainKey).Add(backing.color).Add(backing.blend);
    for (const Vertex& vertex : backing.surface->mesh.vertices)
        hasher.Add(vertex.color);
    const std::uint64_t key = hasher.Value();
    const ScaledCopy* copy = FindCopy(item, key);
    if (!copy && !makes)
        return std::nullopt;
    return DrawnFrom(item, exact, copy ? *copy : MakeBackedCopy(backing, item, exact, plainKey, key));
}

const Painter::ScaledCopy& Painter::MakeBackedCopy(const DrawItem& backing, const DrawItem& item, Rect exact,
                                                   std::uint64_t plainKey, std::uint64_t key)
{
    const ScaledCopy* found = FindCopy(item, plainKey);
    const Copied plain = DrawnFrom(item, exact, found ? *found : MakeScaledCopy(item, exact, plainKey));
    Flush();
    const glm::ivec2 size = glm::round(exact.Size());
    const TexturePtr pixels = Texture::CreateTarget(size.x, size.y);
    pixels->filter = TextureFilter::Point;

    // Both as the screen draws them, their corner on the copy's.
    const glm::ivec2 corner = glm::round(exact.Min());
    const PixelRect whole{0, 0, size.x, size.y};
    DrawList both({size.x, size.y});
    for (DrawItem part : {backing, plain.item})
    {
        part.toPixels = Moved(-corner) * part.toPixels;
        part.clip = whole;
        both.Add(std::move(part));
    }
    Painter(both, pixels, Color::Clear()).Paint(whole);
    pixels->Storage().SetContentHash(key);
    pixels->Storage().SetCovered(true);

    // The plain copy is not drawn while its backing is.
    std::erase_if(*copies, [&](const ScaledCopy& copy) { return copy.key == plainKey; });
    if (copies->size() >= MostScaledCopies)
        copies->erase(copies->begin());
    device.SetTarget(*target, !list.Masks().empty());
    return copies->emplace_back(ScaledCopy{item.texture, key, pixels, whole});
}

std::optional<std::uint64_t> Painter::FadingKey(const ToDraw& toDraw, std::size_t first, PixelRect region) const
{
    const auto drawn = std::span(toDraw.items).subspan(first);
    // Drawn over an underlay, which restores what the copy's pictures are drawn over to be copied.
    if (!fadings || !takesShortcuts || first == 0 || drawn.empty() || drawn.size() > MostFadingItems)
        return std::nullopt;
    const auto mayFade = [&](std::size_t at) {
        return MayFade(list.Items()[toDraw.items[at]], toDraw.shown[at], region);
    };
    const auto indices = std::views::iota(first, toDraw.items.size());
    // Items of one texture are one draw already.
    const auto isOfAnother = [&](std::size_t index) {
        return list.Items()[index].texture != list.Items()[drawn.front()].texture;
    };
    // The textures first, which most regions, a moving cursor's or a typed letter's, differ by least.
    if (std::ranges::none_of(drawn, isOfAnother) || !std::ranges::all_of(indices, mayFade))
        return std::nullopt;
    Hasher shape;
    shape.Add(region);
    for (const std::size_t index : drawn)
    {
        const DrawItem& item = list.Items()[index];
        shape.Add(reinterpret_cast<std::uintptr_t>(item.texture.get()))
            .Add(item.texture->Version())
            .Add(item.texture->filter)
            .Add(item.surface->hash)
            .Add(item.toPixels)
            .Add(item.clip);
    }
    return shape.Value();
}

const Painter::FadingCopy* Painter::FadingCopyFor(const ToDraw& toDraw, std::size_t first, PixelRect region)
{
    const std::optional<std::uint64_t> found = FadingKey(toDraw, first, region);
    if (!found)
        return nullptr;
    // The rest of what makes an item fit, followed through its geometry, holds for all that the key holds.
    const std::uint64_t key = *found;
    if (const FadingCopy* copy = FindFadingCopy(key))
        return copy;
    const auto drawn = std::span(toDraw.items).subspan(first);
    Hasher colours;
    for (const std::size_t index : drawn)
        colours.Add(list.Items()[index].color);
    const auto fits = [&](std::size_t index) { return IsFadingPart(list.Items()[index]); };
    return WasDrawnInOtherColours(key, colours.Value()) && std::ranges::all_of(drawn, fits)
               ? MakeFadingCopy(drawn, key, region, toDraw.items)
               : nullptr;
}

bool Painter::BlendInMemory(PixelRect region, const ToDraw& toDraw)
{
    if (!fadings || fadings->copies.empty() || !device.CanPut() || !target->Storage().isLikeWindow || IsLarge(region))
        return false;
    const auto [underlay, held] = UnderlayHolding(region, toDraw.items);
    if (!underlay || underlay->area != region || underlay->drawnOver)
        return false;
    const std::optional<std::uint64_t> key = FadingKey(toDraw, held, region);
    const FadingCopy* copy = key ? FindFadingCopy(*key) : nullptr;
    // Where a new underlay would be kept over this one, the renderer draws.
    const auto keepsAnother = [&] {
        const std::size_t behind = Behind(region, toDraw.items);
        return behind > held && behind < toDraw.items.size();
    };
    if (!copy || !copy->quads || keepsAnother())
        return false;

    ForgetDrawnOver(region, underlay);
    TexelBlend::Pixels& under = underlay->inMemory;
    if (under.rows.empty())
    {
        under = {region, std::vector<std::uint32_t>(static_cast<std::size_t>(region.Area()))};
        device.ReadLikeWindow(*underlay->pixels, {0, 0, region.width, region.height}, under.rows.data(), region.width);
    }
    TexelBlend::Pixels pixels = under;
    std::optional<TexelBlend::Tint> tint;
    for (std::size_t part = 0; part < copy->quads->size(); ++part)
    {
        const PixelRect shown = copy->items[part].clip.Intersection(region);
        const Color color = list.Items()[toDraw.items[held + part]].color;
        for (const FadingCopy::Quad& quad : (*copy->quads)[part])
        {
            // As the renderer is given it.
            const Color tinted = quad.color * color;
            const Vec4 premultiplied = Vec4(tinted.r, tinted.g, tinted.b, 1) * tinted.a;
            if (!tint || tint->Color() != premultiplied)
                tint.emplace(premultiplied);
            TexelBlend::Blend(pixels, quad.pixels.Intersection(shown), copy->texels, quad.toTexel, *tint);
        }
    }
    device.Put(*target, region, std::move(pixels.rows));
    return true;
}

std::optional<std::uint64_t> Painter::RepeatKey(PixelRect region, const ToDraw& toDraw) const
{
    if (!repeats || !takesShortcuts || !device.CanPut() || !target->Storage().isLikeWindow || IsLarge(region))
        return std::nullopt;
    // An item's hash tells all that it draws, as it tells the damage what changed.
    Hasher key;
    key.Add(region).Add(background);
    for (std::size_t at = 0; at < toDraw.items.size(); ++at)
        key.Add(list.Items()[toDraw.items[at]].hash).Add(toDraw.shown[at]);
    return key.Value();
}

bool Painter::PutAgain(PixelRect region, std::uint64_t key)
{
    std::vector<Repeat>& read = repeats->read;
    const auto found = std::ranges::find_if(read, [&](const Repeat& repeat) {
        return repeat.key == key && repeat.area == region && repeat.target.lock() == target;
    });
    if (found == read.end())
        return false;
    std::rotate(found, std::next(found), read.end());
    ForgetDrawnOver(region, nullptr);
    device.Put(*target, region, read.back().rows);
    return true;
}

void Painter::KeepIfRepeated(PixelRect region, std::uint64_t key)
{
    std::vector<std::uint64_t>& seen = repeats->seen;
    const auto found = std::ranges::find(seen, key);
    // Where an underlay is kept for the region, something there changes again and again.
    const auto isKept = [&](const Underlay& underlay) {
        return underlay.area == region && underlay.target.lock() == target;
    };
    if (found != seen.end())
        seen.erase(found);
    else if (!underlays || std::ranges::none_of(*underlays, isKept))
    {
        if (seen.size() >= MostRepeatsSeen)
            seen.erase(seen.begin());
        seen.push_back(key);
        return;
    }
    std::vector<Repeat>& read = repeats->read;
    std::erase_if(read, [](const Repeat& repeat) { return repeat.target.expired(); });
    const auto bytes = [](PixelRect area) { return std::size_t(area.Area()) * sizeof(std::uint32_t); };
    std::size_t held = bytes(region);
    for (const Repeat& repeat : read)
        held += bytes(repeat.area);
    for (auto oldest = read.begin(); oldest != read.end() && (read.size() >= MostRepeats || held > MostRepeatBytes);)
    {
        held -= bytes(oldest->area);
        oldest = read.erase(oldest);
    }
    Repeat& repeat = read.emplace_back(Repeat{target, key, region, std::vector<std::uint32_t>(region.Area())});
    device.ReadLikeWindow(*target, region, repeat.rows.data(), region.width);
}

bool Painter::ComposeInMemory(PixelRect region, const ToDraw& toDraw)
{
    if (!composesInMemory || !takesShortcuts || !copies || !halves || !overlays || !device.CanPut() ||
        !target->Storage().isLikeWindow)
        return false;
    const std::vector<std::size_t>& drawn = toDraw.items;
    const std::vector<DrawItem>& items = list.Items();
    // The copies, as `DrawBacked` draws each pair, each wholly opaque where it is shown.
    struct Part
    {
        TexturePtr copy;
        PixelRect pixels;
        glm::ivec2 toTexel;
    };
    std::vector<Part> parts;
    std::vector<PixelRect> open{region};
    // The cover may show only in a seam between two boxes that fall on fractions of a pixel, which the copies hide.
    const bool isBehind = drawn.size() > 1 && toDraw.shown[0] != toDraw.shown[1] && !IsStaleEffect(items[drawn[0]]);
    std::size_t next = isBehind ? 1 : 0;
    for (; next + 1 < drawn.size() && toDraw.shown[next] == toDraw.shown[next + 1]; next += 2)
    {
        const std::optional<Copied> copied = FromBackedCopy(items[drawn[next]], items[drawn[next + 1]], false);
        if (!copied)
            break;
        const glm::ivec2 corner = copied->item.toPixels[3];
        const PixelRect whole{corner.x, corner.y, copied->item.texture->Width(), copied->item.texture->Height()};
        const PixelRect pixels = CopiedPixels(*copied, toDraw.shown[next]);
        // Rows of it that are not opaque would be blended by the renderer.
        if (pixels != whole.Intersection(copied->item.clip.Intersection(toDraw.shown[next])))
            return false;
        parts.push_back({copied->item.texture, pixels, -corner});
        std::vector<PixelRect> left;
        for (const PixelRect& piece : open)
            AddOutside(piece, pixels, left);
        open = std::move(left);
    }
    if (parts.empty() || !open.empty())
        return false;

    // The pictures over them, as `Draw` draws each from its half copy, each reaching pixels that no other does.
    std::vector<DrawItem> pictures;
    std::vector<PixelRect> reached;
    for (; next < drawn.size(); ++next)
    {
        const DrawItem& item = items[drawn[next]];
        const Rect exact = ProjectBounds(item.toPixels, item.surface->min, item.surface->max);
        if (toDraw.shown[next] != region || item.mask != DrawItem::NoMask || item.material || IsStaleEffect(item) ||
            IsScaledPicture(item, exact) || !item.texture || !FindHalfCopy(*item.texture))
            return false;
        std::optional<DrawItem> halved = FromHalfCopy(item);
        const PixelRect reach = item.bounds.Intersection(region);
        const auto overlaps = [&](const PixelRect& other) { return other.Overlaps(reach); };
        if (!halved || halved->blend != BlendMode::Alpha || std::ranges::any_of(reached, overlaps))
            return false;
        pictures.push_back(std::move(*halved));
        reached.push_back(reach);
    }

    // Found once all are made: making one may move or let go of another.
    std::vector<ScaledCopy*> made;
    for (const Part& part : parts)
    {
        const auto found = std::ranges::find(*copies, part.copy, &ScaledCopy::pixels);
        if (found == copies->end())
            return false;
        made.push_back(&*found);
    }
    const Overlay& overlay = OverlayFor(region, pictures);
    // The copies write every pixel: the rows put last frame serve as they are, rather than cleared first.
    TexelBlend::Pixels pixels{region, device.TakePut(*target, region)};
    pixels.rows.resize(static_cast<std::size_t>(region.Area()));
    for (std::size_t at = 0; at < parts.size(); ++at)
        TexelBlend::Copy(pixels, parts[at].pixels, PixelsOf(*made[at]), parts[at].toTexel);
    for (const TexelBlend::Pixels& picture : overlay.pictures)
        TexelBlend::Over(pixels, picture);
    ForgetDrawnOver(region, nullptr);
    device.Put(*target, region, std::move(pixels.rows));
    device.SetTarget(*target, !list.Masks().empty());
    return true;
}

const TexelBlend::Pixels& Painter::PixelsOf(ScaledCopy& copy)
{
    TexelBlend::Pixels& texels = copy.inMemory;
    if (texels.rows.empty())
    {
        const Texture& pixels = *copy.pixels;
        texels = {{0, 0, pixels.Width(), pixels.Height()},
                  std::vector<std::uint32_t>(static_cast<std::size_t>(pixels.Width()) * pixels.Height())};
        device.ReadLikeWindow(*copy.pixels, texels.area, texels.rows.data(), pixels.Width());
    }
    return texels;
}

const Painter::Overlay& Painter::OverlayFor(PixelRect region, std::span<const DrawItem> pictures)
{
    Hasher hasher;
    hasher.Add(region);
    for (const DrawItem& picture : pictures)
    {
        hasher.Add(reinterpret_cast<std::uintptr_t>(picture.texture.get()))
            .Add(picture.texture->Storage().ContentHash())
            .Add(picture.hash)
            .Add(picture.toPixels)
            .Add(picture.clip);
    }
    const std::uint64_t key = hasher.Value();
    const auto holds = [&](const Overlay& overlay) { return overlay.key == key && overlay.target.lock() == target; };
    std::erase_if(*overlays, [](const Overlay& overlay) { return overlay.target.expired(); });
    if (const auto found = std::ranges::find_if(*overlays, holds); found != overlays->end())
    {
        std::rotate(found, std::next(found), overlays->end());
        return overlays->back();
    }
    if (overlays->size() >= MostOverlays)
        overlays->erase(overlays->begin());

    // Drawn over clear as the region draws them, in the same batches and within the same scissor; the copies then
    // put over all of it.
    Flush();
    UseMask(DrawItem::NoMask, region);
    device.Clear(region, Color::Clear());
    for (const DrawItem& picture : pictures)
        Queue(picture, region);
    Flush();
    Overlay& overlay = overlays->emplace_back(Overlay{target, key, {}});
    for (const DrawItem& picture : pictures)
    {
        const PixelRect reach = picture.bounds.Intersection(region);
        TexelBlend::Pixels& shaded = overlay.pictures.emplace_back(
            TexelBlend::Pixels{reach, std::vector<std::uint32_t>(static_cast<std::size_t>(reach.Area()))});
        device.ReadLikeWindow(*target, reach, shaded.rows.data(), reach.width);
    }
    device.SetTarget(*target, !list.Masks().empty());
    return overlay;
}

bool Painter::WasDrawnInOtherColours(std::uint64_t key, std::uint64_t colours)
{
    std::vector<SeenFading>& seen = fadings->seen;
    const auto found = std::ranges::find(seen, key, &SeenFading::key);
    if (found == seen.end())
    {
        if (seen.size() >= MostFadingSeen)
            seen.erase(seen.begin());
        seen.push_back({key, list.Generation(), colours});
        return false;
    }
    // Drawn only in another region of this list, it may yet change in the next.
    const bool isAgain = found->generation != list.Generation() && found->colours != colours;
    *found = {key, list.Generation(), colours};
    std::rotate(found, std::next(found), seen.end());
    return isAgain;
}

const Painter::FadingCopy* Painter::FindFadingCopy(std::uint64_t key)
{
    const auto holds = [&](const FadingCopy& copy) {
        return copy.key == key && copy.pixels->Storage().ContentHash() == key &&
               std::ranges::none_of(copy.sources, &std::weak_ptr<Texture>::expired);
    };
    std::vector<FadingCopy>& made = fadings->copies;
    const auto found = std::ranges::find_if(made, holds);
    if (found == made.end())
        return nullptr;
    std::rotate(found, std::next(found), made.end());
    return &made.back();
}

const Painter::FadingCopy* Painter::MakeFadingCopy(std::span<const std::size_t> drawn, std::uint64_t key,
                                                   PixelRect region, std::span<const std::size_t> restored)
{
    std::vector<Taking> takings;
    // Where each item's begin.
    std::vector<std::size_t> firsts;
    for (const std::size_t index : drawn)
    {
        const DrawItem& item = list.Items()[index];
        std::optional<std::vector<Taking>> texels =
            IsText(*item.texture) ? GlyphTexels(item) : std::vector<Taking>{{&item, PicturePixels(item)}};
        if (!texels)
            return nullptr;
        firsts.push_back(takings.size());
        takings.insert(takings.end(), texels->begin(), texels->end());
    }
    firsts.push_back(takings.size());
    const std::optional<Packing> packing = Packed(takings);
    if (!packing)
        return nullptr;
    Flush();
    std::vector<FadingCopy>& made = fadings->copies;
    std::erase_if(made, [](const FadingCopy& copy) {
        return std::ranges::any_of(copy.sources, &std::weak_ptr<Texture>::expired);
    });
    if (made.size() >= MostFadingCopies)
        made.erase(made.begin());
    const glm::ivec2 size = packing->size;
    const TexturePtr pixels = Texture::CreateTarget(size.x, size.y);
    pixels->filter = TextureFilter::Point;

    const auto takingsOf = [&](std::size_t part) {
        return std::span<const Taking>(takings).subspan(firsts[part], firsts[part + 1] - firsts[part]);
    };
    const auto movesOf = [&](std::size_t part) {
        return std::span<const glm::ivec2>(packing->moves).subspan(firsts[part], firsts[part + 1] - firsts[part]);
    };
    // The glyphs, shaded as they are drawn from their pages, with a white tint, and clear elsewhere.
    const PixelRect whole{0, 0, size.x, size.y};
    DrawList into({size.x, size.y});
    std::vector<Taking> copied;
    for (std::size_t part = 0; part < drawn.size(); ++part)
    {
        const DrawItem& item = list.Items()[drawn[part]];
        if (!IsText(*item.texture))
            continue;
        if (std::optional<DrawItem> glyphs = GlyphsIntoCopy(item, takingsOf(part), movesOf(part), copied, whole))
            into.Add(std::move(*glyphs));
    }
    Painter painter(into, pixels, Color::Clear());
    painter.takesShortcuts = false;
    painter.Paint(whole);
    device.SetTarget(*target, !list.Masks().empty());
    // Each picture drawn alone where it lies, white, as it would be shaded with its tint: filtered at the very
    // fractions of a texel that it is drawn at, which a copy made elsewhere would not be, to the last step of a
    // channel. Then what it drew over is restored.
    for (std::size_t part = 0; part < drawn.size(); ++part)
    {
        const DrawItem& item = list.Items()[drawn[part]];
        if (IsText(*item.texture))
            continue;
        DrawItem alone = item;
        Mesh mesh = item.surface->mesh;
        for (Vertex& vertex : mesh.vertices)
            vertex.color = Color::White();
        alone.surface = std::make_shared<BakedGeometry::Surface>(item.texture, std::move(mesh));
        alone.color = Color::White();
        alone.blend = BlendMode::Replace;
        const PixelRect& from = takingsOf(part).front().texels;
        // Clear where it does not reach within its scissor, so that the copy's ink is the picture's alone.
        device.Clear(from.Intersection(item.clip.Intersection(region)), Color::Clear());
        Queue(alone, region, Taken::Tinted);
        Flush();
        const glm::ivec2 to = glm::ivec2(from.x, from.y) + movesOf(part).front();
        device.Copy(*target, from, *pixels, to);
        device.SetTarget(*target, !list.Masks().empty());
    }
    RestoreUnderlay(region, restored);
    CopiedInk ink(device, *pixels);
    device.SetTarget(*target, !list.Masks().empty());
    pixels->Storage().SetContentHash(key);

    FadingCopy& copy = made.emplace_back(FadingCopy{.key = key, .pixels = pixels});
    copy.quads.emplace();
    for (std::size_t part = 0; part < drawn.size(); ++part)
    {
        const DrawItem& item = list.Items()[drawn[part]];
        std::optional<std::vector<CopiedQuad>> asQuads;
        copy.items.push_back(FromCopy(item, movesOf(part), pixels, ink, asQuads));
        copy.sources.push_back(item.texture);
        auto blended = asQuads && IsBlendedLikeInMemory(item) ? InMemory(*asQuads) : std::nullopt;
        if (!blended)
            copy.quads.reset();
        else if (copy.quads)
            copy.quads->push_back(std::move(*blended));
    }
    if (copy.quads)
        copy.texels = std::move(ink).TakeTexels();
    return &copy;
}

PixelRect Painter::CopiedPixels(const Copied& copied, PixelRect region)
{
    const DrawItem& item = copied.item;
    const bool copies = item.mask == DrawItem::NoMask && !item.Tints() &&
                        (item.blend == BlendMode::Alpha || item.blend == BlendMode::Replace);
    return copies ? copied.opaqueRows.Intersection(item.clip.Intersection(region)) : PixelRect{};
}

void Painter::DrawCopied(const Copied& copied, PixelRect region)
{
    const DrawItem& item = copied.item;
    const PixelRect opaque = CopiedPixels(copied, region);
    if (opaque.IsEmpty())
        return Queue(item, region);

    Flush();
    const glm::ivec2 corner = item.toPixels[3];
    device.Copy(*item.texture, {opaque.x - corner.x, opaque.y - corner.y, opaque.width, opaque.height}, *target,
                {opaque.x, opaque.y});
    device.SetTarget(*target, !list.Masks().empty());

    // The rows below and above, blended in one draw.
    const Vec2 size = item.texture->Size();
    const auto bottom = static_cast<float>(copied.opaqueRows.y - corner.y);
    const float top = bottom + static_cast<float>(copied.opaqueRows.height);
    Mesh rows;
    if (bottom > 0)
        rows.AddQuad(Rect::FromCorners({0, 0}, {size.x, bottom}), Rect::FromCorners({0, 0}, {1, bottom / size.y}));
    if (top < size.y)
        rows.AddQuad(Rect::FromCorners({0, top}, size), Rect::FromCorners({0, top / size.y}, {1, 1}));
    if (rows.vertices.empty())
        return;
    DrawItem rest = item;
    rest.surface = std::make_shared<BakedGeometry::Surface>(item.texture, std::move(rows));
    Queue(rest, region);
}

const Painter::ScaledCopy& Painter::MakeScaledCopy(const DrawItem& item, Rect exact, std::uint64_t key)
{
    Flush();
    std::erase_if(*copies, [](const ScaledCopy& copy) { return copy.source.expired(); });
    if (copies->size() >= MostScaledCopies)
        copies->erase(copies->begin());
    // Its corner on the copy's.
    const glm::ivec2 size = glm::round(exact.Size());
    ScaledCopy& copy = copies->emplace_back(
        ScaledCopy{.source = item.texture, .key = key, .pixels = PictureAlone(item, exact.Min(), size)});
    TextureStorage& storage = copy.pixels->Storage();
    storage.SetContentHash(key);
    const bool isOpaque = item.texture->Storage().IsOpaque();
    storage.SetCovered(isOpaque);
    copy.opaqueRows = isOpaque ? PixelRect{0, 0, size.x, size.y} : OpaqueRows(*copy.pixels);
    device.SetTarget(*target, !list.Masks().empty());
    return copy;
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
        if (index >= first && item.bounds.Overlaps(region))
        {
            if (const PixelRect area = item.Cover().Intersection(region); !area.IsEmpty())
                covers.push_back({index, area, staleBefore});
        }
        staleBefore += IsStaleEffect(item) ? 1 : 0;
    }
    return covers;
}

PixelRect Painter::OpenPart(std::span<const Cover> covers, std::size_t from, std::size_t staleUpTo, PixelRect area)
{
    std::vector<PixelRect> open{area}, rest;
    for (const Cover& cover : covers)
    {
        if (cover.index < from || cover.staleBefore != staleUpTo || !cover.area.Overlaps(area))
            continue;
        rest.clear();
        for (const PixelRect& piece : open)
            AddOutside(piece, cover.area, rest);
        std::swap(open, rest);
        if (open.empty())
            return {};
        if (open.size() > MostOpenPieces)
            return area;
    }
    return std::accumulate(std::next(open.begin()), open.end(), open.front(),
                           [](const PixelRect& one, const PixelRect& other) { return one.Union(other); });
}

std::optional<PixelRect> Painter::TextAreaFor(PixelRect region, const ToDraw& toDraw, std::size_t behind) const
{
    if (!textAreas || savesTextArea || !takesShortcuts || IsLarge(region))
        return std::nullopt;
    const std::vector<DrawItem>& items = list.Items();
    const std::vector<std::size_t>& drawn = toDraw.items;
    const DrawItem* const typed = behind >= 2 && behind < drawn.size() ? &items[drawn[behind]] : nullptr;
    if (!typed || !typed->texture || !IsText(*typed->texture))
        return std::nullopt;
    const auto holdsAll = [&](const Underlay& underlay) { return HeldBy(underlay, region, drawn) >= behind; };
    if (std::ranges::any_of(*underlays, holdsAll) || std::ranges::any_of(*textAreas, holdsAll))
        return std::nullopt;
    const auto kept = std::span(drawn).first(behind).subspan(1);
    const auto holder = std::ranges::find_if(kept | std::views::reverse,
                                             [&](std::size_t index) { return items[index].bounds.Contains(region); });
    if (holder == (kept | std::views::reverse).end())
        return std::nullopt;
    // Across the window, over the rows of the text so far: the letters still to come on them land there.
    const PixelRect& text = typed->bounds;
    const int bottom = std::min(text.y, region.y), top = std::max(text.y + text.height, region.y + region.height);
    const PixelRect& window = items[*holder].bounds;
    const PixelRect area =
        window.Intersection({window.x, bottom, window.width, top - bottom}).Intersection(list.Whole());
    if (area.Area() > LargestTextArea || !WouldHold(area, region, drawn, behind))
        return std::nullopt;
    return area;
}

bool Painter::WouldHold(PixelRect area, PixelRect region, std::span<const std::size_t> drawn, std::size_t behind) const
{
    const std::optional<std::size_t> cover = FindCover(area);
    if (!cover)
        return false;
    const std::vector<Cover> covers = CoversIn(area, *cover);
    const std::vector<std::size_t> over = FindToDraw(area, *cover, covers).items;
    if (over.empty() || over.front() != *cover)
        return false;
    Underlay copy{.target = target, .area = area};
    for (const std::size_t index : std::span(over).first(Behind(area, over)))
    {
        copy.hashes.push_back(list.Items()[index].hash);
        copy.bounds.push_back(list.Items()[index].bounds);
    }
    return HeldBy(copy, region, drawn) >= behind;
}

void Painter::SaveTextArea(Underlay& underlay, PixelRect area, std::span<const std::size_t> kept)
{
    SaveUnderlay(underlay, area, kept, std::nullopt);
    for (const std::size_t index : kept)
        underlay.bounds.push_back(list.Items()[index].bounds);
}

void Painter::PaintTextArea(PixelRect area)
{
    savesTextArea = true;
    Paint(area);
    savesTextArea = false;
}

Painter::Underlay& Painter::TextAreaSlot(PixelRect area)
{
    auto slot = std::ranges::find(*textAreas, area, &Underlay::area);
    if (slot == textAreas->end() && textAreas->size() == MostTextAreas)
        slot = textAreas->begin();
    if (slot == textAreas->end())
        slot = textAreas->insert(textAreas->end(), Underlay{});
    std::rotate(slot, std::next(slot), textAreas->end());
    return textAreas->back();
}

std::size_t Painter::HeldBy(const Underlay& underlay, PixelRect region, std::span<const std::size_t> drawn) const
{
    const std::vector<std::uint64_t>& hashes = underlay.hashes;
    if (hashes.empty() || drawn.empty() || !underlay.area.Contains(region) || underlay.target.lock() != target)
        return 0;
    const auto hashOf = [this](std::size_t index) { return list.Items()[index].hash; };
    if (underlay.bounds.empty())
    {
        const bool holds =
            hashes.size() <= drawn.size() && std::ranges::equal(hashes, drawn.first(hashes.size()), {}, {}, hashOf);
        return holds ? hashes.size() : 0;
    }
    // Those that do not reach the region left nothing in it. The region's cover hides all before it, so what the copy
    // holds there is what the items from its twin on leave.
    const auto reaches = [&](std::size_t held) { return underlay.bounds[held].Overlaps(region); };
    const auto heldFrom = [&](std::size_t twin) {
        std::size_t matched = 0;
        for (std::size_t held = twin; held < hashes.size(); ++held)
        {
            if (!reaches(held))
                continue;
            if (matched == drawn.size() || hashes[held] != hashOf(drawn[matched]))
                return std::size_t{0};
            ++matched;
        }
        return matched;
    };
    for (std::size_t twin = hashes.size(); twin-- > 0;)
    {
        if (reaches(twin) && hashes[twin] == hashOf(drawn.front()))
        {
            if (const std::size_t held = heldFrom(twin))
                return held;
        }
    }
    return 0;
}

std::size_t Painter::RestoreUnderlay(PixelRect region, std::span<const std::size_t> drawn)
{
    const Holding holding = UnderlayHolding(region, drawn);
    if (!holding.underlay)
        return 0;
    CopyBack(*holding.underlay, std::span(&region, 1));
    return holding.held;
}

std::size_t Painter::RestoreWhereDrawnOver(PixelRect region, const ToDraw& toDraw)
{
    const auto [underlay, held] = UnderlayHolding(region, toDraw.items);
    ForgetDrawnOver(region, underlay);
    if (!underlay)
        return 0;
    std::optional<std::vector<PixelRect>> reached = ReachedFrom(toDraw, held, region);
    if (reached && underlay->drawnOver)
    {
        // The rest of the region holds the underlay still; the rest of its area was drawn over as it was.
        std::vector<PixelRect> restored = *reached, drawnOver = *reached;
        for (const PixelRect& piece : *underlay->drawnOver)
        {
            if (const PixelRect within = piece.Intersection(region); !within.IsEmpty())
                restored.push_back(within);
            AddOutside(piece, region, drawnOver);
        }
        changedPixels = InRows(restored);
        underlay->drawnOver = InRows(drawnOver);
    }
    else if (region != underlay->area || !underlay->bounds.empty())
        underlay->drawnOver.reset();
    else
        underlay->drawnOver = std::move(reached);
    CopyBack(*underlay, Changed());
    return held;
}

Painter::Holding Painter::UnderlayHolding(PixelRect region, std::span<const std::size_t> drawn)
{
    // The one that holds the most, where a small one, the large one and one behind a text area hold some.
    Underlays* foundIn = nullptr;
    auto found = underlays->end();
    std::size_t most = 0;
    for (Underlays* kind : {underlays, textAreas})
    {
        for (auto underlay = kind->begin(); underlay != kind->end(); ++underlay)
        {
            if (const std::size_t held = HeldBy(*underlay, region, drawn); held > most)
            {
                foundIn = kind;
                found = underlay;
                most = held;
            }
        }
    }
    if (!foundIn)
        return {};
    std::rotate(found, std::next(found), foundIn->end());
    Underlay& underlay = foundIn->back();
    underlay.painted = list.Generation();
    return {&underlay, most};
}

void Painter::CopyBack(const Underlay& underlay, std::span<const PixelRect> pieces)
{
    const PixelRect& area = underlay.area;
    for (const PixelRect& piece : pieces)
        device.Copy(*underlay.pixels, {piece.x - area.x, piece.y - area.y, piece.width, piece.height}, *target,
                    {piece.x, piece.y});
    device.SetTarget(*target, !list.Masks().empty());
}

std::optional<std::vector<PixelRect>> Painter::ReachedFrom(const ToDraw& toDraw, std::size_t first,
                                                           PixelRect region) const
{
    if (!IsLarge(region))
        return std::nullopt;
    std::vector<PixelRect> reached;
    for (std::size_t next = first; next < toDraw.items.size(); ++next)
    {
        for (const PixelRect& piece : list.Items()[toDraw.items[next]].PixelsReached())
        {
            if (const PixelRect within = piece.Intersection(region); !within.IsEmpty())
                reached.push_back(within);
        }
    }
    return InRows(reached);
}

void Painter::ForgetDrawnOver(PixelRect region, const Underlay* kept)
{
    if (!underlays)
        return;
    for (Underlay& underlay : *underlays)
    {
        if (&underlay != kept && underlay.drawnOver && underlay.area.Overlaps(region) &&
            underlay.target.lock() == target)
            underlay.drawnOver.reset();
    }
}

std::size_t Painter::Behind(PixelRect region, std::span<const std::size_t> drawn) const
{
    const std::vector<DrawItem>& items = list.Items();
    const bool knowsChanges = changed && changed->size() == items.size();
    // Without knowing what changed, what lies across the whole region did not change it: what changed lies within.
    // A region that is just the bounds of an item, as of a clock's text, is where that item changed.
    const auto isKept = [&](std::size_t index) {
        const DrawItem& item = items[index];
        if (item.mask != DrawItem::NoMask || item.softCopy)
            return false;
        return knowsChanges ? !(*changed)[index] : item.bounds.Contains(region) && item.bounds != region;
    };
    const auto first = std::ranges::find_if_not(drawn, isKept);
    return first == drawn.end() ? 0 : static_cast<std::size_t>(first - drawn.begin());
}

Painter::Underlay* Painter::SlotFor(PixelRect region, std::span<const std::size_t> kept)
{
    const bool isLarge = IsLarge(region);
    // Drawn again, a plain colour only writes the region's pixels, where a copy back reads as many as it writes.
    const auto isPlainFill = [this](std::size_t index) {
        const DrawItem& item = list.Items()[index];
        return !item.texture && !item.material && !item.softCopy && item.mask == DrawItem::NoMask;
    };
    if (isLarge && std::ranges::all_of(kept, isPlainFill))
        return nullptr;
    const auto isSameSize = [&](const Underlay& underlay) { return IsLarge(underlay.area) == isLarge; };
    auto slot = underlays->end();
    if (isLarge)
    {
        slot = std::ranges::find_if(*underlays, isSameSize);
        // Another large region of the same picture keeps it: two would take turns, each copied and never restored.
        if (slot != underlays->end() && slot->painted == list.Generation() && !slot->area.Contains(region))
            return nullptr;
    }
    else
    {
        if (!ChangesAgain(region))
            return nullptr;
        // One that overlaps the region holds what it no longer shows, unless it holds the same items: a thing that
        // bounces, as a line's cursor, damages a few regions in turn over one still background, each kept apart.
        const auto holdsSame = [&](const Underlay& underlay) {
            return underlay.target.lock() == target &&
                   std::ranges::equal(underlay.hashes, kept, {}, {},
                                      [this](std::size_t index) { return list.Items()[index].hash; });
        };
        slot = std::ranges::find_if(*underlays, [&](const Underlay& underlay) {
            return isSameSize(underlay) && underlay.area.Overlaps(region) && !holdsSame(underlay);
        });
        if (slot == underlays->end() && std::ranges::count_if(*underlays, isSameSize) == MostSmallUnderlays)
            slot = std::ranges::find_if(*underlays, isSameSize);
    }
    if (slot == underlays->end())
        slot = underlays->insert(underlays->end(), Underlay{});
    std::rotate(slot, std::next(slot), underlays->end());
    return &underlays->back();
}

bool Painter::ChangesAgain(PixelRect region)
{
    // A bouncing cursor's regions, each the union of where it was and where it is, overlap one another by most of
    // their area; neighbouring letters share at most a column or two of their glyphs' margins.
    const auto isMostlyAt = [&](const PixelRect& before) {
        return 2 * before.Intersection(region).Area() >= region.Area();
    };
    SmallRegions& painted = *smallRegions;
    const auto found = std::ranges::find_if(painted, isMostlyAt);
    const bool isAgain = found != painted.end();
    if (isAgain)
        painted.erase(found);
    else if (painted.size() == MostSmallRegions)
        painted.erase(painted.begin());
    painted.push_back(region);
    return isAgain;
}

void Painter::SaveUnderlay(Underlay& underlay, PixelRect region, std::span<const std::size_t> kept,
                           std::optional<std::vector<PixelRect>> drawnOver)
{
    Flush();
    TexturePtr& pixels = underlay.pixels;
    if (!pixels || pixels->Width() < region.width || pixels->Height() < region.height)
    {
        const int width = std::max(region.width, pixels ? pixels->Width() : 0);
        pixels = Texture::CreateTarget(width, std::max(region.height, pixels ? pixels->Height() : 0));
    }
    device.Copy(*target, region, *pixels, {0, 0});
    device.SetTarget(*target, !list.Masks().empty());

    underlay.target = target;
    underlay.area = region;
    underlay.painted = list.Generation();
    underlay.drawnOver = std::move(drawnOver);
    underlay.inMemory = {};
    underlay.hashes.clear();
    underlay.bounds.clear();
    for (const std::size_t index : kept)
        underlay.hashes.push_back(list.Items()[index].hash);
}

void Painter::Queue(const DrawItem& item, PixelRect region, Taken taken)
{
    const Device::Brush brush = BrushFor(item, region, takesShortcuts, taken == Taken::CutOut, taken == Taken::AsOpaque,
                                         taken == Taken::Tinted, taken == Taken::OverBlack);
    const Mesh& mesh = item.surface->mesh;
    const Vec2 toDevice = 2.0f / target->Size();
    const bool flipsTarget = target->Storage().isLikeWindow;
    const bool flipsTexture = item.texture && item.texture->Storage().isLikeWindow;
    transformed.clear();
    Vec2 low(std::numeric_limits<float>::infinity()), high(-low);
    for (const Vertex& vertex : mesh.vertices)
    {
        const Color color = vertex.color * item.color;
        const Vec2 pixel = Project(item.toPixels, vertex.position);
        low = glm::min(low, pixel);
        high = glm::max(high, pixel);
        const Vec2 position = pixel * toDevice - 1.0f;
        const Vec2 uv = vertex.uv + item.uvOffset;
        transformed.push_back({{position.x, flipsTarget ? -position.y : position.y},
                               {uv.x, flipsTexture ? 1 - uv.y : uv.y},
                               Vec4(color.r, color.g, color.b, 1) * color.a});
    }
    if (mesh.indices.empty())
        return;
    const PixelRect touched = Touched(low, high, brush.scissor);
    Batch& batch = BatchFor(brush, touched, ReachesBeyond(low, high, toDevice));
    batch.touched = batch.touched.IsEmpty() ? touched : batch.touched.Union(touched);
    if (item.texture && IsText(*item.texture) && mesh.indices.size() % 6 == 0)
        return AddGlyphsWithin(batch.triangles, transformed, mesh.indices,
                               ScissorOnDevice(brush.scissor, toDevice, flipsTarget));
    for (const std::uint32_t index : mesh.indices)
        batch.triangles.push_back(transformed[index]);
}

Painter::Batch& Painter::BatchFor(const Device::Brush& brush, PixelRect touched, bool reachesBeyond)
{
    // Once one triangle of a draw reaches beyond the target, the software renderer draws all of them another way,
    // where a quad may come out a step of a channel apart as the other triangles of the draw fall. Such an item is
    // drawn alone, so that it and the items that would have joined it look the same whatever region is drawn.
    for (std::size_t index = reachesBeyond ? 0 : queued; index-- > 0;)
    {
        Batch& earlier = batches[index];
        if (earlier.brush == brush && !earlier.reachesBeyond)
            return earlier;
        if (earlier.touched.Overlaps(touched))
            break;
    }
    if (queued == MostBatches)
        Flush();
    if (queued == batches.size())
        batches.emplace_back();
    Batch& batch = batches[queued++];
    batch.brush = brush;
    // A painting cut short by a failure may have left triangles in it.
    batch.triangles.clear();
    batch.touched = {};
    batch.reachesBeyond = reachesBeyond;
    return batch;
}

void Painter::Flush()
{
    for (Batch& batch : std::span(batches).first(queued))
    {
        // A text whose glyphs all lie beyond the scissor leaves nothing to draw.
        if (!batch.triangles.empty())
            device.Draw(batch.brush, batch.triangles);
        batch.triangles.clear();
    }
    queued = 0;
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
    Queue(shape, region, Taken::CutOut);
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

    copy.picture->Storage().SetContentHash(effect.hash);
    device.SetTarget(*target, !list.Masks().empty());
}

}
