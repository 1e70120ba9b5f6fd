#pragma once

#include "Engine/Core/Heap.h"
#include "Engine/Render/Material.h"

#include <array>
#include <optional>

namespace Engine
{

/// The OpenGL ES context and what is kept in it. It belongs to the process, not to an engine instance, and is freed
/// with its context.
class Device : public std::enable_shared_from_this<Device>
{
public:
    struct Vertex
    {
        Vec2 position;
        Vec2 uv;
        Vec4 premultipliedColor;
    };

    /// Everything that triangles must share to be drawn together.
    struct Brush
    {
        Texture* texture = nullptr;
        /// Null for the default shader.
        const Material* material = nullptr;
        BlendMode blend = BlendMode::Alpha;
        bool filters = true;
        bool repeats = false;
        /// Leaves out the pixels that are mostly clear.
        bool cutsOut = false;
        /// Whether the vertices' colours are other than opaque white.
        bool tints = true;
        /// Below 1, an opaque picture is blended at this alpha, the blend's constant alpha, as a tint of white at that
        /// alpha would draw it: the software renderer blends so as fast as without, where a tint costs three times as
        /// much. Over translucent pixels the blend would differ. Replacing, it is drawn at this alpha as over black,
        /// which spares reading the target: the pixels that it gives over black.
        float opacity = 1;
        PixelRect scissor;

        bool operator==(const Brush&) const = default;
    };

    /// The device of the window's context; without a window, of an off-screen context made on first use.
    static Device& Current();
    /// Takes over the context that a window has made current, for as long as the result is held.
    static std::shared_ptr<Device> ForWindow();

    /// Does the slow part of making the off-screen context ahead of time, on any thread.
    static void LoadOffscreenDriver();

    Device();

    bool SupportsBgra() const { return supportsBgra; }
    /// Whether a texture made without pixels starts clear, so that a clear one needs none sent.
    bool ClearsNewTextures() const { return clearsNewTextures; }

    void SetTarget(Texture& target, bool needsStencil = false);
    /// Once a frame is drawn: a software renderer lets go of what it keeps of a large one.
    void FinishFrame();
    void Clear(PixelRect region, Color color);
    void Draw(const Brush& brush, std::span<const Vertex> triangles);
    /// How many draws it has handed to the renderer: each costs a software renderer a state of its own.
    std::uint64_t Draws() const { return draws; }

    /// Clears the stencil; until `EndMask`, drawing only narrows the mask, one `NextMaskShape` after the other.
    void BeginMask(PixelRect region);
    void NextMaskShape();
    void EndMask();
    void RemoveMask();

    /// Copies a region of one texture into another, its corner at `to`, pixel for pixel.
    void Copy(Texture& from, PixelRect region, Texture& into, glm::ivec2 to);

    Bitmap Read(Texture& texture);
    /// Copies a region of a picture that is laid out like a window, in that layout, to rows `stride` pixels apart.
    void ReadLikeWindow(Texture& picture, PixelRect region, std::uint32_t* rows, int stride);
    /// Writes pixels laid out as `ReadLikeWindow` gives them into a region of a picture laid out like a window, and
    /// keeps them until something is drawn there, so that reading the region back copies them rather than waiting
    /// for the renderer. Only where the device holds four channels blue first (`CanPut`).
    void Put(Texture& picture, PixelRect region, std::vector<std::uint32_t> rows);
    bool CanPut() const { return supportsBgra; }
    /// The rows last put into that very region of the picture, let go of, for a put there that covers them all to fill
    /// again; none where the pixels put are other.
    std::vector<std::uint32_t> TakePut(Texture& picture, PixelRect region);
    /// Copies a picture that is laid out like a window into a region of the window, and blackens the rest.
    void Present(Texture& picture, PixelRect region, PixelSize window);

    /// For a texture being deleted: its name may come back for another.
    void Forget(unsigned texture);
    /// Deletes a texture of four channels, blue first or not; a large one is kept for a few frames instead, for a
    /// picture of the same size and layout to take, as one character's pictures follow another's.
    void Release(unsigned texture, PixelSize size, bool isBgra);
    /// A texture released and kept, of the size and layout asked for, bound to the active unit; zero where none is.
    /// Its texels are those that it was released with.
    unsigned TakeReleased(PixelSize size, bool isBgra);

private:
    struct Uniform
    {
        std::string name;
        int location;
        unsigned type;
        int count;
    };

    /// What tells one program from another.
    struct ProgramKey
    {
        std::string source;
        std::string definitions;
        bool straightAlpha = false;
        bool cutsOut = false;
    };

    struct Program
    {
        unsigned name = 0;
        std::vector<Uniform> uniforms;
        ProgramKey key;
    };

    /// The framebuffer's attachments as last made.
    struct Attachment
    {
        unsigned texture = 0;
        bool hasStencil = false;
        PixelSize size;

        bool operator==(const Attachment&) const = default;
    };

    /// A texture released, kept until another takes it or it is too old.
    struct Kept
    {
        unsigned name;
        PixelSize size;
        bool isBgra;
        std::uint64_t frame;

        std::size_t Bytes() const { return static_cast<std::size_t>(size.width) * size.height * 4; }
    };

    /// Pixels put into a region of a picture, as long as nothing has been drawn there since.
    struct PutPixels
    {
        const TextureStorage* storage = nullptr;
        unsigned name = 0;
        PixelRect region;
        std::vector<std::uint32_t> rows;
    };

    /// Lets go of the pixels put where a draw, clear or copy into the texture reaches.
    void ForgetPut(const TextureStorage& storage, PixelRect reached);
    /// Copies the region from the pixels put, where they hold all of it.
    bool ReadPut(Texture& picture, PixelRect region, std::uint32_t* rows, int stride) const;
    /// Deletes the kept textures released before `frame`, and the oldest beyond the most bytes kept.
    void DeleteKept(std::uint64_t frame);
    /// Deletes every kept texture, where the device's context is the current one.
    void DeleteAllKept();
    const Program& ProgramFor(const Brush& brush);
    static Program Link(const std::string& fragmentSource);
    void Finish();
    void SetScissor(PixelRect region);
    /// Copies rows as the device holds them, through the read framebuffer.
    void Blit(unsigned source, PixelRect region, glm::ivec2 to);
    void SetBlend(BlendMode blend, float opacity);
    void UseProgram(unsigned program);
    void SetUniforms(const Program& program, const Material& material);
    void BindTexture(int unit, Texture* texture, bool filters, bool repeats);
    /// Brings the texture's copy on the device up to date and gives its name, binding it to a unit only where that
    /// takes an upload: a binding for no draw would take the place of the texture that the next draw samples.
    unsigned UpToDate(TextureStorage& storage);
    void ActivateUnit(int unit);

    bool supportsBgra = false;
    /// A software renderer keeps each batch of commands until it takes that batch up again.
    bool keepsBatches = false;
    /// The software renderer clears the memory of each texture that it makes.
    bool clearsNewTextures = false;
    /// Copies between textures held alike skip the framebuffers.
    bool copiesImages = false;
    /// Since the renderer was last waited for, by a finish or a read: those of the batch under way.
    int commands = 0;
    std::uint64_t draws = 0;
    std::uint64_t frames = 0;
    /// The last released at the back.
    std::vector<Kept> kept;
    /// The context that names the textures.
    const void* context;
    Heap::Keeper keeper{[this] { DeleteAllKept(); }};
    const TextureStorage* drawnInto = nullptr;
    std::optional<PutPixels> put;
    TexturePtr scratch;
    unsigned framebuffer = 0;
    /// For the texture that a copy reads.
    unsigned readFramebuffer = 0;
    unsigned readAttached = 0;
    /// The target's height, when its top row comes first.
    std::optional<int> flippedHeight;
    unsigned stencil = 0;
    PixelSize stencilSize;
    int maskDepth = 0;
    std::array<unsigned, 4> samplers{};
    std::vector<Program> programs;
    TexturePtr white;

    // The state last set, so that what is set already is not set again: each call costs the renderer a look-up, and
    // a change of the texture that a unit samples, even back to the same, makes it compare its whole state anew.
    std::optional<Attachment> attached;
    std::optional<std::array<int, 4>> scissor;
    std::optional<std::pair<BlendMode, float>> blending;
    unsigned usedProgram = 0;
    int activeUnit = 0;
    static constexpr int CachedUnits = 8;
    std::array<unsigned, CachedUnits> boundTextures{};
    std::array<unsigned, CachedUnits> boundSamplers{};
};

}
