#pragma once

#include "Engine/Render/Device.h"
#include "Engine/Render/DrawList.h"
#include "Engine/Render/TexelBlend.h"

namespace Engine
{

/// Draws regions of a list into a texture, in as few calls and touching as few pixels as it can.
class Painter
{
public:
    /// A region as it looked once the items behind what changed in it were drawn. A region redrawn again and again, as
    /// where a small thing pulses over a scaled picture or a character fades in over a backdrop, starts from that copy
    /// rather than drawing those items again.
    struct Underlay
    {
        std::weak_ptr<Texture> target;
        PixelRect area;
        /// Of the items that it holds, in the order drawn.
        std::vector<std::uint64_t> hashes;
        TexturePtr pixels;
        /// The generation of the list last painted into it or from it.
        std::uint64_t painted = 0;
        /// Of a large one, where the items drawn over it since it was saved may have left the target other than it, in
        /// rows; none where that is not known. Elsewhere the target holds its pixels still, so that restored again, as
        /// under a character that fades, it is copied back only there and where the items are to be drawn: the rest
        /// of the region neither is copied nor changes, nor need it be read back.
        std::optional<std::vector<PixelRect>> drawnOver;
        /// Its pixels in memory, read back the first time that the region is blended over it on the processor.
        TexelBlend::Pixels inMemory;
        /// Of one kept behind a text area, for the letters typed over it: the bounds of each item that it holds. A
        /// letter's region, smaller, starts from it where the items drawn there begin with those of them that reach it.
        /// Empty for one kept for its own region, which holds what the items drawn there begin with.
        std::vector<PixelRect> bounds;
    };
    /// A few small ones, for the little things that change apart on one screen, and one large one, up to the whole
    /// picture, the least recently used first.
    using Underlays = std::vector<Underlay>;
    /// The small regions last given an underlay or thought of for one, the least recently painted first. A small one
    /// is kept only where something changes again, as a cursor bounces or a prompt pulses: each letter of a line being
    /// typed is drawn once where it lands, and a copy kept of what lies behind it would never be drawn from.
    using SmallRegions = std::vector<PixelRect>;

    /// Where a placed copy's texels are clear and where opaque, band by band of its rows from the bottom, read back
    /// once. Fading, the copy need not be drawn where it is clear, and where it is opaque it is blended at its alpha as
    /// an opaque picture is: its own texels show more of both than its picture's opaque runs, which hold the widest run
    /// of each band less a texel's margin.
    struct CopiedFigure
    {
        struct Band
        {
            /// Of the copy's rows, the top one past the band.
            int bottom = 0, top = 0;
            /// The columns that hold any texel that is not clear, the right one past them.
            int left = 0, right = 0;
            /// Runs of columns opaque in all the band's rows, left to right, as {first, past the last}.
            std::vector<std::pair<int, int>> opaque;
        };
        /// Bottom up; none where all its rows are clear.
        std::vector<Band> bands;
    };

    /// A picture shown scaled, as drawn at the size that it is shown. While only its place changes, as in a sliding
    /// carousel, it is drawn from this copy texel for texel at whole pixels, which a software renderer does far faster
    /// than filtering the picture again.
    struct ScaledCopy
    {
        std::weak_ptr<Texture> source;
        /// Of the source's version and of the picture's shape, size and part of the source, and of the backing drawn
        /// into it with the picture, if any.
        std::uint64_t key = 0;
        TexturePtr pixels;
        /// The rows, from the bottom, that are opaque all across, as between a banner's rounded corners.
        PixelRect opaqueRows;
        /// Made at the picture's own place within a pixel, to be drawn where the picture lies (`FromPlacedCopy`).
        bool isPlaced = false;
        /// Of a placed copy, once it has faded without a composite (`FigureOfCopy`).
        std::shared_ptr<const CopiedFigure> figure;
        /// The generation of the list last drawn from it.
        std::uint64_t drawnIn = 0;
        /// Its pixels in memory, read back the first time that a region is composed from it on the processor.
        TexelBlend::Pixels inMemory;
    };
    /// The least recently used first.
    using ScaledCopies = std::vector<ScaledCopy>;

    /// A picture shown at about half its size, as it is at half its size: drawn from it, the picture is read a quarter
    /// as much, where the filter reads all of it.
    struct HalfCopy
    {
        std::weak_ptr<Texture> source;
        std::uint64_t version = 0;
        TexturePtr pixels;
    };
    /// The least recently used first.
    using HalfCopies = std::vector<HalfCopy>;

    /// What the items of a region that fades as one sample, as a prompt's words, their shadow and the little pictures
    /// beside them: their glyphs as their page holds them and their pictures as drawn alone where they lie, side by
    /// side in one picture of four channels. Drawn from it texel for texel, each with its own tint, they are one draw,
    /// where from their pages and pictures each brush is one, and a software renderer copies its whole state for each.
    struct FadingCopy
    {
        /// Of the region and of its items but for their colours.
        std::uint64_t key = 0;
        TexturePtr pixels;
        /// The items as drawn from it, but for their colours.
        std::vector<DrawItem> items;
        /// What it was made from.
        std::vector<std::weak_ptr<Texture>> sources;

        /// A quad of an item drawn from it texel for texel: the pixels that it covers, how far its texels lie from
        /// them, and its vertices' colour.
        struct Quad
        {
            PixelRect pixels;
            glm::ivec2 toTexel;
            Color color;
        };
        /// Its texels in memory, and each item's quads, where every item is drawn from it as upright quads whose
        /// pixels the renderer's rounding does not decide: drawn again over the same underlay, the region is then
        /// blended on the processor, to the renderer's very pixels, and put into the target (`BlendInMemory`).
        TexelBlend::Pixels texels;
        std::optional<std::vector<std::vector<Quad>>> quads;
    };
    /// A region of such items drawn, not yet copied.
    struct SeenFading
    {
        std::uint64_t key = 0;
        /// Of the list that it was last drawn in.
        std::uint64_t generation = 0;
        /// Of its items' colours.
        std::uint64_t colours = 0;
    };
    /// The regions copied, the least recently used first, and those drawn but not copied, the least recently drawn
    /// first. A region is copied once drawn again unchanged but for its items' colours, as where they fade: a line
    /// being typed, which changes with each letter, never is, nor one only drawn again as it was.
    struct FadingCopies
    {
        std::vector<FadingCopy> copies;
        std::vector<SeenFading> seen;
    };

    /// A fading item's plain part, or a translucent picture fading, at full strength over what lies behind it. Blended
    /// at the fade's alpha, as an opaque picture fades, it gives what the item's tint at that alpha gives, but for a
    /// step or two of rounding: a software renderer blends so several times faster than it tints translucent texels.
    /// It serves the frames of one fade while what lies behind stays the same.
    struct Composite
    {
        std::weak_ptr<Texture> target;
        /// Of the item at full strength, of the pixels that it holds and of the items behind them.
        std::uint64_t key = 0;
        /// What it serves.
        PixelRect area;
        /// Where its pixels begin on the target: they may reach past the area, where they hold nothing.
        glm::ivec2 corner{};
        TexturePtr pixels;
        /// The generation of the list last drawn from it.
        std::uint64_t drawnIn = 0;
    };
    /// The least recently used first.
    using Composites = std::vector<Composite>;

    /// Triangles of one brush, to be drawn together.
    struct Batch
    {
        Device::Brush brush;
        std::vector<Device::Vertex> triangles;
        /// The pixels that they may touch.
        PixelRect touched;
        /// Whether they are of one item that reaches beyond the target, which is drawn alone (`BatchFor`).
        bool reachesBeyond = false;
    };
    /// The storage that a painting queues its triangles in. Kept from one painting to the next, a drawing at rest finds
    /// it grown already, where grown afresh it touches about twice the memory that it fills, and resting drawings pay
    /// for each cache line that they touch after the rest.
    struct Scratch
    {
        std::vector<Batch> batches;
        std::vector<Device::Vertex> transformed;
    };

    /// Large sliced pictures, as a message window's frame, each as drawn where it lies: drawn from it texel for texel,
    /// a window in front of a fade costs a software renderer a third of what filtering its slices does. One is copied
    /// once it is drawn at the same place in a third list, so that one that moves, as in a list that scrolls, never is,
    /// nor a dialog drawn once more before it fades out.
    struct SlicedCopies
    {
        /// A sliced picture drawn, not yet copied.
        struct Seen
        {
            std::uint64_t key = 0;
            /// Of the list that it was last drawn in.
            std::uint64_t generation = 0;
            /// In how many lists.
            int lists = 1;
        };

        ScaledCopies copies;
        /// The least recently drawn first.
        std::vector<Seen> seen;
    };

    /// A small region as the renderer last drew it, read back: drawn again from the very same items, as a cursor that
    /// bounces at whole pixels or the frames of a blink come round again, its pixels are put back from memory, with no
    /// draw, rasterising or read-back.
    struct Repeat
    {
        std::weak_ptr<Texture> target;
        /// Of the region, the background and each item drawn there with where it shows.
        std::uint64_t key = 0;
        PixelRect area;
        std::vector<std::uint32_t> rows;
    };
    /// The regions read back, the least recently put first, and the keys of those drawn once, the least recently drawn
    /// first: a region is read back where an underlay is kept for it or once drawn again as it was, so that the letters
    /// of a line being typed never are.
    struct Repeats
    {
        std::vector<Repeat> read;
        std::vector<std::uint64_t> seen;
    };
    /// What the pictures drawn over the copies of a region, as a carousel's arrows over its banners, leave over clear,
    /// each as the renderer shades it: drawn alone in that very region, since on its fast path the renderer filters a
    /// picture to other pixels within another. While they stay as they are, the region is composed on the processor
    /// from the copies' pixels and these, blended over them as the renderer blends (`ComposeInMemory`).
    struct Overlay
    {
        std::weak_ptr<Texture> target;
        /// Of the region and of the pictures.
        std::uint64_t key = 0;
        /// Each picture's, within the region, in the order drawn.
        std::vector<TexelBlend::Pixels> pictures;
    };
    /// The least recently used first.
    using Overlays = std::vector<Overlay>;

    /// What painting keeps from one frame to the next.
    struct Kept
    {
        Underlays underlays;
        SmallRegions smallRegions;
        /// Behind the text areas where lines were typed lately, the least recently used first.
        Underlays textAreas;
        ScaledCopies copies;
        SlicedCopies slices;
        HalfCopies halves;
        FadingCopies fadings;
        Composites composites;
        Repeats repeats;
        Overlays overlays;
        Scratch scratch;
        /// Of the list last painted.
        std::uint64_t generation = 0;
    };

    /// With what was kept, regions that are drawn again start from an underlay where they can, scaled pictures are
    /// drawn from their copies, and both are left for the next time.
    Painter(const DrawList& list, TexturePtr target, Color background, Kept* kept = nullptr);
    /// A copy would queue into the storage of the painting that it was copied from.
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    /// A region's rows count from the bottom.
    void Paint(PixelRect region);
    /// The pixels that the last painting may have changed, in rows: its region, or where it restored an underlay in
    /// part, those parts.
    std::span<const PixelRect> Changed() const
    {
        return changedPixels.empty() ? std::span(&painting, 1) : std::span<const PixelRect>(changedPixels);
    }

    /// Whether an effect has yet to see the picture before it, which takes a painting of the whole.
    static bool NeedsWholePicture(const DrawList& list);

    /// Off for checking the painting: every item is then drawn, hidden or not, blended as it asks and shaded with its
    /// tint, without the shortcuts that look the same; but for an opaque picture at a plain alpha, for the plain part
    /// of a confined item drawn from a copy at its place, and for a sliced picture drawn from its copy.
    bool takesShortcuts = true;
    /// Off, the renderer draws the regions that the processor would compose from copies (`ComposeInMemory`), as it
    /// gives them: the two compared.
    bool composesInMemory = true;
    /// Where known, for each item of the list, whether it changed since the last painting (`DamageTracker::Changed`):
    /// what an underlay keeps is then what lies behind the first that did. Otherwise it keeps what lies across the
    /// whole region.
    const std::vector<bool>* changed = nullptr;

private:
    /// Where an opaque item hides what lies behind it.
    struct Cover
    {
        std::size_t index;
        PixelRect area;
        /// Effects that must be renewed before it in the list: they see what it hides.
        std::size_t staleBefore;
    };

    /// The frontmost item that hides all the region behind it.
    std::optional<std::size_t> FindCover(PixelRect region) const;
    /// Those of the items from `first` on that hide some of the region.
    std::vector<Cover> CoversIn(PixelRect region, std::size_t first) const;
    /// The part of `area` that items from the one at `from` on leave in sight, as a rectangle round what two pictures
    /// side by side leave between them; empty when they hide it all.
    static PixelRect OpenPart(std::span<const Cover> covers, std::size_t from, std::size_t staleUpTo, PixelRect area);
    /// The items to draw, the backmost first, and where each may show. Drawn only there, an item that the items after
    /// it hide but for a seam costs the seam.
    struct ToDraw
    {
        void Add(std::size_t index, PixelRect area)
        {
            items.push_back(index);
            shown.push_back(area);
        }

        std::vector<std::size_t> items;
        std::vector<PixelRect> shown;
    };
    /// From the item at `first` on.
    ToDraw FindToDraw(PixelRect region, std::size_t first, std::span<const Cover> covers) const;
    /// Where a letter of a line is being typed over items that stay as they are, the first `behind` of those to draw,
    /// as a backdrop and a message window, and nothing holds them yet: the rows of the text so far across the frontmost
    /// of them that holds the region, other than the cover, to be painted whole once and kept behind the text; none
    /// elsewhere.
    std::optional<PixelRect> TextAreaFor(PixelRect region, const ToDraw& toDraw, std::size_t behind) const;
    /// Whether a copy of what the items behind the text would leave over the area would hold those that the region's
    /// items to draw begin with, up to `behind` of them.
    bool WouldHold(PixelRect area, PixelRect region, std::span<const std::size_t> drawn, std::size_t behind) const;
    void PaintTextArea(PixelRect area);
    void SaveTextArea(Underlay& underlay, PixelRect area, std::span<const std::size_t> kept);
    /// The underlay to keep a text area in: the least recently used where there are as many as may be.
    Underlay& TextAreaSlot(PixelRect area);
    /// How many of the items to draw the underlay holds over the region.
    std::size_t HeldBy(const Underlay& underlay, PixelRect region, std::span<const std::size_t> drawn) const;
    /// Copies what an underlay holds of the region into the target, if one holds what the items to draw begin with,
    /// and gives how many of them it holds.
    std::size_t RestoreUnderlay(PixelRect region, std::span<const std::size_t> drawn);
    /// The same, where it is large, only where it was drawn over and where the items to draw after those that it holds
    /// reach. Whatever it restores, the underlays that the region overlaps but it no longer know where they were drawn
    /// over.
    std::size_t RestoreWhereDrawnOver(PixelRect region, const ToDraw& toDraw);
    struct Holding
    {
        Underlay* underlay = nullptr;
        std::size_t held = 0;
    };
    /// The underlay that holds the most of what the items to draw begin with, made the most recently used, and how
    /// many; none where none holds any.
    Holding UnderlayHolding(PixelRect region, std::span<const std::size_t> drawn);
    void CopyBack(const Underlay& underlay, std::span<const PixelRect> pieces);
    /// Of a large region, where the items to draw from `first` on may change it, in rows; none for a small one.
    std::optional<std::vector<PixelRect>> ReachedFrom(const ToDraw& toDraw, std::size_t first, PixelRect region) const;
    /// Those that overlap the region, but `kept`, no longer know where they were drawn over.
    void ForgetDrawnOver(PixelRect region, const Underlay* kept);
    /// How many of the items to draw lie behind whatever changed, to be kept when the region is drawn again.
    std::size_t Behind(PixelRect region, std::span<const std::size_t> drawn) const;
    /// The underlay to keep the region in, if any may: none for a large region over plain colours alone, which cost
    /// less drawn again than copied back.
    Underlay* SlotFor(PixelRect region, std::span<const std::size_t> kept);
    /// Whether a small region lies mostly where one painted lately did; it is noted for the next.
    bool ChangesAgain(PixelRect region);
    void SaveUnderlay(Underlay& underlay, PixelRect region, std::span<const std::size_t> kept,
                      std::optional<std::vector<PixelRect>> drawnOver);
    /// Whether the items to draw from `next` on begin with a black cover and an opaque picture fading over all of it,
    /// as a backdrop fading in over a camera's clear, with no underlay to be saved (`saved`) between them: the picture
    /// drawn at its alpha over black then gives the region's pixels alone, and the black is left out.
    bool FadesOverBlack(const ToDraw& toDraw, std::size_t next, std::optional<std::size_t> cover,
                        std::size_t saved) const;
    /// Neither reads nor needs what lies under it.
    void DrawOverBlack(std::size_t index, PixelRect region);
    void Draw(std::size_t index, PixelRect region);
    /// Where an item's shader needs its costly parts over only some of its pixels: those pixels, and the item as drawn
    /// without them elsewhere.
    struct Confined
    {
        PixelRect costly;
        /// Those of its pixels that come out clear, as a body's under the opaque middle of its face, rows apart from
        /// the bottom up: left out.
        std::vector<PixelRect> hidden;
        DrawItem elsewhere;
        /// Whether `elsewhere` is drawn from a copy of its picture, which is how the item is drawn with or without the
        /// shortcuts.
        bool isCopied = false;
        /// Where that copy's texels are opaque while it fades at a plain alpha, rows apart from the bottom up: there it
        /// is blended as an opaque picture is, which a software renderer does several times faster than a tint, and
        /// only the translucent edges are tinted.
        std::vector<PixelRect> opaque;
        /// Where it fades over items that do not, what its plain part is drawn from instead (`CompositeFor`).
        std::optional<Composite> composite;
    };
    std::optional<Confined> ConfinedOf(const DrawItem& item);
    /// Gives the item the material, or the plain tint that it amounts to.
    void TintedOrShaded(DrawItem& item, const MaterialPtr& material);
    /// Draws the item's pixels in the pieces, those of its plain part together with the other pieces of `region`.
    void DrawConfined(const DrawItem& item, const Confined& confined, std::span<const PixelRect> pieces,
                      PixelRect region);
    /// The costly part's pixels in the pieces but the hidden ones.
    void QueueCostly(const DrawItem& item, const Confined& confined, std::span<const PixelRect> pieces);
    /// The plain part's pixels in the pieces, the opaque ones apart from the rest.
    void DrawPlainPart(const Confined& confined, std::span<const PixelRect> pieces, PixelRect region);
    /// The figure of the placed copy that holds these pixels, read back now if need be; null where none holds them.
    const CopiedFigure* FigureOfCopy(const TexturePtr& pixels);
    /// The composite that `plain`, fading at a plain alpha in place of the item at `index`, as its plain part or as
    /// itself, is drawn from in the region, made now if need be; none where it does not fade so, or where something
    /// behind it fades too, as a backdrop fading in with it, which would change the composite with each frame. A large
    /// one is kept for the next frame. Drawn `asTinted`, a picture is filtered by the same path as when it is tinted at
    /// its fade, which a software renderer's fast path for untinted pictures filters a few steps apart.
    /// Something fading in the `hole` may lie behind it: the composite then serves only the pixels outside the hole.
    std::optional<Composite> CompositeFor(std::size_t index, const DrawItem& plain, PixelRect region, bool asTinted,
                                          PixelRect hole = {});
    /// Where the items behind the one at `index` that fade too lie under it: the box round all of them.
    PixelRect FadingBehind(std::size_t index, const DrawItem& item) const;
    /// The item's pixels in the pieces, from its composite outside the hole and tinted within it.
    void DrawAroundHole(const Composite& composite, const DrawItem& item, std::span<const PixelRect> pieces,
                        PixelRect hole, PixelRect region);
    Composite MakeComposite(const DrawItem& plain, PixelRect area, std::uint64_t key, bool asTinted);
    /// The pixels of `plain` in the pieces, blended from its composite at the fade's alpha.
    void DrawFromComposite(const Composite& composite, const DrawItem& plain, std::span<const PixelRect> pieces,
                           PixelRect region);
    /// The item as drawn from the copy of its slices, made now if need be; none when it is not a sliced picture that
    /// can be.
    std::optional<DrawItem> FromSlicedCopy(const DrawItem& item);
    /// Whether the sliced picture of that key was drawn in two earlier lists, noting that it is drawn in this one.
    bool IsSlicedDrawnAgain(std::uint64_t key);
    ScaledCopy& MakeSlicedCopy(const DrawItem& item, PixelRect area, std::uint64_t key);
    /// An item drawn from a copy of its picture.
    struct Copied
    {
        DrawItem item;
        /// Where the copy's opaque rows fall.
        PixelRect opaqueRows;
    };

    /// The item as drawn from a copy of its picture at the size shown, made now if need be; none when it is not a
    /// scaled picture that can be.
    std::optional<Copied> FromScaledCopy(const DrawItem& item);
    /// The picture at `index` drawn from its copy; fading at a plain alpha, from a composite of the copy where one
    /// serves.
    void DrawFadingCopy(std::size_t index, const DrawItem& picture, const Copied& copied, PixelRect region);
    /// The same for a large scaled picture shaded by a material that samples it only at its own coordinates, as the
    /// plain part of a fading character's body: the copy keeps the picture's place within a pixel, so that each pixel
    /// takes about what filtering the picture gives it, at a channel's precision.
    std::optional<DrawItem> FromPlacedCopy(const DrawItem& item);
    ScaledCopy& MakePlacedCopy(const DrawItem& item, Rect exact, std::uint64_t key);
    /// The copy of that key, made the most recently used; null when there is none.
    ScaledCopy* FindCopy(const DrawItem& item, std::uint64_t key);
    static ScaledCopy* FindCopyIn(ScaledCopies& made, const DrawItem& item, std::uint64_t key);
    static Copied DrawnFrom(const DrawItem& item, Rect exact, const ScaledCopy& copy);
    const ScaledCopy& MakeScaledCopy(const DrawItem& item, Rect exact, std::uint64_t key);
    /// Draws an opaque box and the scaled picture in front of it, if they are one's backing, as one opaque copy of
    /// both, pixel for pixel: what a carousel's banner and its backing come to.
    bool DrawBacked(std::size_t backing, std::size_t picture, PixelRect region);
    /// None where the copy is not made yet and `makes` is off.
    std::optional<Copied> FromBackedCopy(const DrawItem& backing, const DrawItem& item, bool makes = true);
    /// Drawn from the picture's plain copy, as the screen would draw both.
    const ScaledCopy& MakeBackedCopy(const DrawItem& backing, const DrawItem& item, Rect exact, std::uint64_t plainKey,
                                     std::uint64_t key);
    /// The item as drawn from a copy of its picture at half its size, made now if need be; none when it is not a
    /// picture shown at about that size.
    std::optional<DrawItem> FromHalfCopy(const DrawItem& item);
    /// The copy of the picture as it is now, made the most recently used; null when there is none.
    const HalfCopy* FindHalfCopy(const Texture& picture);
    TexturePtr MakeHalfCopy(const TexturePtr& picture);
    /// The copy that the items to draw from `first` on are drawn from, made now if they were drawn in an earlier list
    /// in other colours; null where any of them is not a glyph page's text drawn texel for texel or a small picture,
    /// blended in full sight of the region.
    const FadingCopy* FadingCopyFor(const ToDraw& toDraw, std::size_t first, PixelRect region);
    /// Of the items to draw from `first` on, where they may be drawn from a fading copy.
    std::optional<std::uint64_t> FadingKey(const ToDraw& toDraw, std::size_t first, PixelRect region) const;
    /// Where the region is drawn over a small underlay that it fills, from a fading copy made already whose items are
    /// all quads, and keeps no new underlay: blends them over the underlay's pixels on the processor and puts the
    /// region into the target, which the window's read-back then takes from memory. No draw, no copy back and no
    /// read-back go to the renderer, which for such a region costs more in its state, its code and its pass over the
    /// tiles than the blend does.
    bool BlendInMemory(PixelRect region, const ToDraw& toDraw);
    /// Of a small region drawn into a picture laid out like a window, from which its pixels may be put again; none for
    /// any other.
    std::optional<std::uint64_t> RepeatKey(PixelRect region, const ToDraw& toDraw) const;
    /// Puts the region's pixels as read back when it was drawn from the same items, if they were.
    bool PutAgain(PixelRect region, std::uint64_t key);
    /// Reads the region back, as just drawn, where an underlay is kept for it or it was drawn as it is once before;
    /// else notes that it was.
    void KeepIfRepeated(PixelRect region, std::uint64_t key);
    /// Where the items to draw are opaque copies that hide the whole region, drawn pixel for pixel, as a carousel's
    /// banners with their backings, then pictures at about half their size over them that each reach pixels of their
    /// own (`Overlay`): copies the copies' pixels and blends the pictures' over them on the processor, and puts the
    /// region into the target, which the window's read-back then takes from memory. No copy, draw, rasterising or
    /// read-back of the region goes to the renderer but once for the pictures.
    bool ComposeInMemory(PixelRect region, const ToDraw& toDraw);
    /// The copy's pixels, read back now if need be.
    const TexelBlend::Pixels& PixelsOf(ScaledCopy& copy);
    /// The overlay of those pictures in the region, drawn now if need be.
    const Overlay& OverlayFor(PixelRect region, std::span<const DrawItem> pictures);
    /// Whether the region of that key was drawn in an earlier list in other colours, noting how it is drawn in this
    /// one.
    bool WasDrawnInOtherColours(std::uint64_t key, std::uint64_t colours);
    const FadingCopy* FindFadingCopy(std::uint64_t key);
    /// Over the underlay of the region, which holds `restored` and is restored again after; none when what they sample
    /// would take too large a copy.
    const FadingCopy* MakeFadingCopy(std::span<const std::size_t> drawn, std::uint64_t key, PixelRect region,
                                     std::span<const std::size_t> restored);
    /// Copies the opaque rows pixel for pixel where nothing tints or masks them, and blends the rest.
    void DrawCopied(const Copied& copied, PixelRect region);
    /// The pixels of the region that the copy's opaque rows are copied into pixel for pixel; empty where none are.
    static PixelRect CopiedPixels(const Copied& copied, PixelRect region);
    /// How a queued item's texels are taken.
    enum class Taken
    {
        AsTheyAre,
        /// Leaving out those that are mostly clear, as for a mask's shape.
        CutOut,
        /// As opaque, where they are: the item is blended at its plain alpha.
        AsOpaque,
        /// Tinted by the default shader even where the tint is white, which changes nothing: the items drawn from one
        /// copy then share a brush.
        Tinted,
        /// As opaque, and at its plain alpha over black, whatever lies under it.
        OverBlack,
    };
    void Queue(const DrawItem& item, PixelRect region, Taken taken = Taken::AsTheyAre);
    /// The batch that triangles of the brush touching those pixels join: the last one of that brush, unless a batch
    /// queued after it touches some of them; one of their own where they reach beyond the target, and never one whose
    /// triangles do.
    Batch& BatchFor(const Device::Brush& brush, PixelRect touched, bool reachesBeyond);
    void Flush();
    void LetGoOfLargeScratch();
    void UseMask(int next, PixelRect region);
    void DrawMaskShapes(int innermost, PixelRect region);
    void MakeSoftCopy(const DrawItem& effect);

    Device& device = Device::Current();
    const DrawList& list;
    TexturePtr target;
    Color background;
    Underlays* underlays;
    SmallRegions* smallRegions;
    Underlays* textAreas;
    /// While a text area is painted whole, to be kept.
    bool savesTextArea = false;
    ScaledCopies* copies;
    SlicedCopies* slices;
    HalfCopies* halves;
    FadingCopies* fadings;
    Composites* composites;
    Repeats* repeats;
    Overlays* overlays;
    /// The region being painted.
    PixelRect painting;
    /// Where an underlay was restored in part; else empty, for the whole region.
    std::vector<PixelRect> changedPixels;
    /// A painting without what was kept, as of a copy made while another painting is under way, has its own.
    Scratch own;
    /// Waiting to be drawn, in order; those from `queued` on are spare. Triangles that join an earlier batch are drawn
    /// sooner, where nothing queued between touches their pixels: they look the same, and a draw with a brush other
    /// than the last costs a software renderer its whole state, as the sparkles on either side of a prompt's words.
    std::vector<Batch>& batches;
    std::size_t queued = 0;
    std::vector<Device::Vertex>& transformed;
    int mask = DrawItem::NoMask;
    /// Materials made for this painting, which the queued triangles' brush may name.
    std::vector<MaterialPtr> held;
};

}
