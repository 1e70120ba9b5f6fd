#pragma once

#include "Engine/Render/BakedGeometry.h"
#include "Engine/Render/PostProcessVolume.h"
#include "Engine/Render/Revision.h"

namespace Engine
{

class Camera;
struct SceneSurvey;

/// One surface to draw. Its pixel rectangles count rows from the bottom, as the device does.
struct DrawItem
{
    static constexpr int NoMask = -1;

    /// A texture, or a plain colour, over a whole picture.
    static DrawItem Filling(PixelSize size, TexturePtr texture, Color color, BlendMode blend);

    /// Takes the material's shader and main texture, or the default shader where that does as well.
    void Use(const MaterialPtr& value);
    /// Whether nothing behind it shows through its triangles. It may have to decode the texture.
    bool IsOpaque() const;
    /// The pixels that it is sure to hide.
    PixelRect Cover() const;
    /// Whether each texel falls on exactly one pixel, so that no filtering is needed, as for text.
    bool IsPixelExact() const;
    /// Whether its colour or a vertex's is other than opaque white.
    bool Tints() const;
    /// The pixels whose centres may take texture coordinates inside a rectangle, for an upright quad whose coordinates
    /// run along its sides and that is placed without perspective; none for any other item.
    std::optional<PixelRect> PixelsWithin(Rect uv) const;
    /// For the same items, the pixels whose centres take coordinates inside the rectangle, or on its lower edges: those
    /// of two rectangles side by side are told apart alike, pixel for pixel.
    std::optional<PixelRect> PixelsCentredIn(Rect uv) const;
    /// The pixels that the texels of its picture other than clear ones may reach, where it draws nothing from a clear
    /// one, as pieces that share no pixel, band by band of the picture's rows; none where that is not known.
    std::optional<std::vector<PixelRect>> PixelsShown() const;
    /// The same pieces whatever it draws from a clear texel, as for its picture drawn alone, unblended.
    std::optional<std::vector<PixelRect>> PixelsOfFigure() const;
    /// The pixels that drawing it may change: the pieces of its picture's figure where it draws nothing from a clear
    /// texel, else its bounds.
    std::vector<PixelRect> PixelsReached() const;
    /// Where a change of it shows: round the pixels of its picture's figure where those are known, else its bounds.
    PixelRect Reach() const;
    /// Where it may look different from an item of the same `lookHash` that drew this geometry: round the triangles
    /// from the first that differs on, in both. A line that grows by a letter differs only by that letter.
    PixelRect ChangedSince(const BakedGeometry::Surface& before) const;

    std::shared_ptr<const BakedGeometry::Surface> surface;
    Mat4 toPixels{1};
    Color color;
    TexturePtr texture;
    Vec2 uvOffset{0};
    /// Null for the default shader.
    MaterialPtr material;
    BlendMode blend = BlendMode::Alpha;
    PixelRect clip;
    /// The innermost stencil mask over it, as an index into the list's masks.
    int mask = NoMask;
    /// For an effect: `texture` is made from what has been drawn before it.
    std::optional<SoftCopy> softCopy;

    /// The pixels that it may touch.
    PixelRect bounds;
    /// Equal for two items that look the same.
    std::uint64_t hash = 0;
    /// Equal for two items that look the same but for what their texture holds.
    std::uint64_t shapeHash = 0;
    /// Equal for two items that look the same but for their geometry.
    std::uint64_t lookHash = 0;

private:
    /// Where the rectangle's coordinates fall, in pixels.
    std::optional<Rect> ExactWithin(Rect uv) const;
};

/// The pixels of the pieces, row by row, each counted once: rows that two pieces share take the width of both.
/// Neighbours that one rectangle covers with at most a tile more are one.
std::vector<PixelRect> InRows(std::span<const PixelRect> pieces);

/// Everything in one picture, the backmost first. It holds all it needs, whatever happens to the scene.
class DrawList
{
public:
    explicit DrawList(PixelSize size) : size(size) {}
    explicit DrawList(const SceneSurvey& survey);

    static DrawList ForCamera(Camera& camera);
    static DrawList ForBlit(const TexturePtr& source, PixelSize size, const MaterialPtr& material);

    /// An item outside its clip or without colour is left out.
    void Add(DrawItem item);
    /// Makes the items of the entries and masks that a renewal of the survey it was made from changed again, in place,
    /// and, once materials have changed, those of the drawables whose material has. False, leaving the list unfit for
    /// use, when they would be more or fewer than before, draw with other textures or materials, or when an effect sees
    /// them: the list must then be made again.
    bool Renew(const SceneSurvey& survey, const std::vector<std::size_t>& entries,
               const std::vector<std::size_t>& masks, bool isRecoloured = false);

    PixelSize Size() const { return size; }
    PixelRect Whole() const { return {0, 0, size.width, size.height}; }
    const std::vector<DrawItem>& Items() const { return items; }
    const std::vector<DrawItem>& Masks() const { return masks; }
    std::uint64_t Hash() const;
    /// Differs for each list made and after each renewal.
    std::uint64_t Generation() const { return generation; }
    /// The generation that the last renewal started from: the items of that list, item for item, some of them remade.
    /// 0 when the list has not been renewed since it was made.
    std::uint64_t RenewedFrom() const { return renewedFrom; }
    /// The items that the last renewal made again, the backmost first: the others are as they were.
    const std::vector<std::size_t>& RenewedItems() const { return renewedItems; }
    /// Whether some item hides all of the region behind it.
    bool IsCovered(PixelRect region) const;

private:
    /// Where the items of one entry of the survey are.
    struct Span
    {
        std::size_t first;
        std::size_t count;
        /// Of the drawable's material as the items were made.
        std::uint64_t material;
    };

    /// Seals an item, and tells whether it is kept.
    bool Admit(DrawItem& item) const;
    void Seal(DrawItem& item) const;
    bool RemakeItems(const SceneSurvey& survey, const std::vector<std::size_t>& entries,
                     const std::vector<std::size_t>& masks);
    /// Adds the entries whose drawable's material has changed since their items were made. False where a mask's has.
    bool AddRecoloured(const SceneSurvey& survey, std::vector<std::size_t>& entries) const;

    PixelSize size;
    std::vector<DrawItem> items;
    std::vector<DrawItem> masks;
    /// Of the items so far; after a renewal, made again when it is next asked for, as the screen's list never is.
    mutable std::uint64_t hash = 1;
    mutable bool isHashStale = false;
    std::uint64_t generation = NextVersion();
    std::uint64_t renewedFrom = 0;
    std::vector<std::size_t> renewedItems;
    /// For each entry of the survey.
    std::vector<Span> spans;
    /// For each mask, as `Span::material`.
    std::vector<std::uint64_t> maskMaterials;
    bool hasEffect = false;
};

}
