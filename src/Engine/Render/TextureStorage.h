#pragma once

#include "Engine/Render/PictureBudget.h"
#include "Engine/Render/Texture.h"

#include <functional>

namespace Engine
{

class Device;

/// A texture's pixels on their way to the device: a file, then rows in the device's form, then the device's own copy.
class TextureStorage
{
public:
    TextureStorage(PixelSize size, TextureFormat format) : size(size), format(format) {}
    TextureStorage(const TextureStorage&) = delete;
    ~TextureStorage();

    void SetFile(std::span<const std::uint8_t> bytes);
    /// The bottom row first, with straight alpha.
    void SetRawData(PixelBytes bytes);
    void Update(PixelRect region, std::span<const std::uint8_t> pixels);
    /// See `Texture::KeepOnlyOnDevice`.
    void KeepOnlyOnDevice(std::function<void()> draw);

    /// A picture keeps its file, and can be decoded again when it is next drawn.
    bool CanUnload() const { return !file.empty(); }
    /// Back to its file, which frees its share of the pictures' budget.
    void Unload();
    /// Whether the device holds a copy.
    bool IsOnDevice() const { return !owner.expired(); }
    /// Decodes the file, if it has not been, into rows in the device's form.
    void Prepare();

    bool IsOpaque();
    /// For a target whose last drawing covered all of it with opaque pixels.
    void SetCovered(bool isCovered) { isOpaque = isCovered; }
    /// The smallest rectangle, from the bottom row, that holds every texel that is not clear; none where that is not
    /// known, as for a picture not yet decoded, one updated or drawn into since, or one that is opaque.
    std::optional<PixelRect> ShownTexels() const { return shownTexels; }
    /// Where that is known, the same for each band of rows from the bottom, but bands that hold none: a figure narrower
    /// in some rows than in others, as a standing character, is drawn band by band.
    std::span<const PixelRect> ShownBands() const { return shownBands; }
    /// Where that is known, for bands of a few rows from the bottom, the widest run of columns whose texels are opaque
    /// in those rows and the row on either side, with the band's rows; bands without one are left out. A fading
    /// figure's opaque middle can be blended as an opaque picture is, the filter reading only opaque texels there.
    std::span<const PixelRect> OpaqueRuns() const { return opaqueRuns; }
    /// See `Texture::DifferenceBetween`; the regions' rows count from the top.
    std::optional<PixelRect> DifferenceBetween(PixelRect one, PixelRect other, int tolerance);
    /// The one opaque colour of every texel of `texels` (from the bottom row), where the picture's texels are known to
    /// be so: decoded, it learns a rectangle of one colour about its middle, as a panel's plain inside, and keeps it
    /// while unloaded. None where they differ or that is not known, as for a picture updated or drawn into.
    std::optional<Color> PlainColourOf(PixelRect texels);
    /// Compressed pixels cannot be premultiplied beforehand, so the shader must do it.
    bool HasStraightAlpha() const { return format == TextureFormat::Etc2Rgba8; }

    /// Once both are on the device: whether it holds their texels alike, four channels in the same order, so that one's
    /// copy into the other's as they are.
    bool IsHeldLike(const TextureStorage& other) const;

    /// Brings the device's copy up to date and binds it to the active texture unit.
    unsigned Bind(Device& device);
    /// Whether the device holds a copy with every update: binding it would then change nothing but the binding.
    bool IsUpToDate() const { return IsOnDevice() && (drawAgain ? queued.empty() : dirty.IsEmpty()); }
    /// The device's name for it, once it is there.
    unsigned Name() const { return name; }
    /// Once it is up to date on the device, for drawing into it: what it held is gone.
    void OnDrawnInto();

    /// Laid out as a window is, the top row first and blue first where the device can. A software renderer then fills
    /// it several times faster, and shows it by a plain copy.
    bool isLikeWindow = false;
    /// Whether pictures are decoded with blue first, as the last device sent one holds them: so laid out, one needs
    /// no pass of its own to swap them at its upload. A device that holds them otherwise has them swapped back.
    static inline bool preparesBlueFirst = false;

    /// Tells what was last drawn into it, and is zero once the device that held it is gone.
    std::uint64_t ContentHash() const { return IsOnDevice() ? contentHash : 0; }
    void SetContentHash(std::uint64_t hash) { contentHash = hash; }

private:
    enum class Stage
    {
        Empty,
        File,
        Raw,
        Ready
    };

    struct Difference
    {
        struct Asked
        {
            PixelRect one, other;
            int tolerance;

            bool operator==(const Asked&) const = default;
        };

        Asked asked;
        std::optional<PixelRect> texels;
    };

    /// An update on its way to a device, the bottom row first.
    struct Part
    {
        PixelRect region;
        std::vector<std::uint8_t> pixels;
    };

    void DecodeFile();
    /// Brings back what a device that is gone held, as far as the texture can.
    void Restore();
    /// Keeps an update of a texture kept only on the device until the device has it, after clearing the rows that no
    /// update has reached yet.
    void Queue(PixelRect flipped, std::span<const std::uint8_t> pixels);
    void UploadQueued();
    void Premultiply(std::span<std::uint8_t> rgba, bool swapsRedAndBlue);
    void FindShownTexels();
    void FindOpaqueRuns();
    /// The columns, from the shown bands, beyond which some row from `first` to before `end` shows nothing; none
    /// where one of those rows shows nothing at all.
    std::pair<int, int> ColumnsShownInAll(int first, int end) const;
    /// Once the picture changes, what was found in it no longer holds.
    void ForgetWhatWasFound();
    std::optional<PixelRect> FindDifference(const Difference::Asked& asked);
    void FindPlainMiddle();
    /// Deletes the device's copy, or hands it back to the device to keep for another.
    void LetGo();
    /// Names the texture on the device and sends all of it.
    void UploadWhole(Device& device);
    /// Makes a new texture of the device for it, with these pixels or none.
    void MakeOnDevice(const std::uint8_t* pixels);
    void UploadRegion(PixelRect region, bool swaps);
    /// Widens `rows` to hold `region`, zero-filled, and marks the rows added to be uploaded.
    void HoldRows(PixelRect region);
    /// The pixel of the data at a column and a row from the bottom.
    std::uint8_t* At(int x, int y);
    /// Swaps red and blue in the rows of a region of the data, from the bottom row.
    void SwapRedAndBlue(PixelRect region);
    bool HoldsFourChannels() const;
    int BytesPerPixel() const { return format == TextureFormat::Alpha8 ? 1 : 4; }
    PixelRect Whole() const { return {0, 0, size.width, size.height}; }

    PixelSize size;
    TextureFormat format;
    Stage stage = Stage::Empty;
    std::vector<std::uint8_t> file;
    PixelBytes data;
    /// The data's four channels have blue first, as prepared for the device; updates keep them red first.
    bool dataIsBgra = false;
    /// Decoded from a file without alpha: every texel is opaque, and its data needs no premultiplying.
    bool isDecodedOpaque = false;
    bool isOpaque = false;
    /// Found once a picture is decoded, and kept while it is unloaded: it comes back from the same file.
    std::optional<PixelRect> shownTexels;
    std::vector<PixelRect> shownBands;
    std::vector<PixelRect> opaqueRuns;
    /// Regions compared, and where they differ, kept for as long as the shown texels.
    std::vector<Difference> differences;
    /// Texels of one opaque colour about the middle, the colour's first channel in the lowest byte; an empty rectangle
    /// where the middle texel is not opaque, and none until the picture is decoded.
    struct PlainArea
    {
        PixelRect texels;
        std::uint32_t colour = 0;
    };
    std::optional<PlainArea> plainMiddle;
    /// Only a texture that is updated in parts keeps its data after the upload, and only the rows around its updates:
    /// the rows that none has reached yet, such as those of a glyph page not yet filled, take no memory, here or on
    /// the device.
    bool keepsData = false;
    /// The full-width rows that `data` holds, from the bottom row.
    PixelRect rows;
    /// The device's copy of four channels has blue first, which a software renderer copies, scales and blends several
    /// times faster.
    bool isBgra = false;
    /// From the bottom row.
    PixelRect dirty;
    /// Set for a texture kept only on the device; its `rows` are those that the device holds.
    std::function<void()> drawAgain;
    std::vector<Part> queued;
    std::uint64_t contentHash = 0;
    /// A picture decoded from its file counts, on the device or here, until it goes back to the file.
    PictureBudget::Entry budgetEntry;
    unsigned name = 0;
    std::weak_ptr<Device> owner;
};

}
