/*
 * Draws with OpenGL ES 3, either for a window or off screen, and reads pictures back. `SetTarget`
 * chooses the texture that `Clear`, `Draw` and the mask calls act on. The state last set (target,
 * program, blend, scissor, textures and samplers) is remembered, so that setting the same again
 * costs no call; whatever changes it behind these records must correct them. A count of commands
 * since the last wait decides when a software renderer is made to finish, and `FinishFrame` once a
 * frame moves that on and ages the released textures. The pixels last given to `Put` are held
 * beside the picture until something reaches them.
 */
#include "Engine/Render/Device.h"

#include "Engine/Core/Log.h"
#include "Engine/Render/BuiltInShaders.h"
#include "Engine/Render/TextureStorage.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES3/gl32.h>

#include <GLES2/gl2ext.h>

#include <ranges>

namespace Engine
{

namespace
{

// Positions pass through unchanged, so vertices must arrive in clip space, -1 to 1 on both axes.
// The three locations are those that `SetUpVertexBuffer` fills.
constexpr const char* VertexSource = R"(#version 300 es
layout(location = 0) in vec2 vertexPosition;
layout(location = 1) in vec2 vertexUv;
layout(location = 2) in vec4 vertexColor;
out vec2 uv;
out vec4 tint;

void main()
{
    gl_Position = vec4(vertexPosition, 0.0, 1.0);
    uv = vertexUv;
    tint = vertexColor;
})";

// Has no `#version` line, because `ProgramFor` puts that and the definitions in front of it.
// `Sample` gives a premultiplied colour, which the blend functions count on: a straight texel (1,
// 0.5, 0, 0.5) becomes (0.5, 0.25, 0, 0.5).
constexpr const char* FragmentPrelude = R"(
precision highp float;
in vec2 uv;
in vec4 tint;
out vec4 fragment;
// At a lower precision, a software renderer converts every texel.
uniform highp sampler2D _MainTex;

vec4 Sample(vec2 at)
{
    vec4 color = texture(_MainTex, at);
#ifdef STRAIGHT_ALPHA
    color.rgb *= color.a;
#endif
    return color;
}

vec2 TexelSize()
{
    return 1.0 / vec2(textureSize(_MainTex, 0));
}
)";

// `Shade` must be defined by the source placed between the prelude and this. A discarded fragment
// leaves the stencil alone too, so a cut-out shape that is drawn as a mask raises it just where
// its alpha is at least 0.5.
constexpr const char* FragmentMain = R"(
void main()
{
    fragment = Shade();
#ifdef CUT_OUT
    if (fragment.a < 0.5)
        discard;
#endif
})";

/// A software renderer keeps about 64 KB for each draw with a new state, a picture above all: a frame of this many
/// such draws or fewer may stay with it until the next.
constexpr int CommandsKept = 16;

/// A software renderer clears the memory of each texture that it makes, which for a large one is often fresh from the
/// system: one released is kept for as many frames, up to as many bytes, for a picture of its size to take.
constexpr std::uint64_t FramesKept = 6;
// A texture that is larger than this by itself does not outlast its own `Release`.
constexpr std::size_t MostBytesKept = 16 << 20;
/// Smaller ones cost little to make.
constexpr std::size_t FewestBytesKept = 1 << 20;

// Weak, so that the caller of `ForWindow` decides how long the window's device lives; once it is
// gone, `Current` turns to the off-screen one.
std::weak_ptr<Device> windowDevice;

EGLDisplay OffscreenDisplay()
{
    // Runs once. A failure is remembered as well, as no display, and is not tried again.
    static const EGLDisplay initialized = [] {
        const EGLDisplay display = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, nullptr, nullptr);
        return eglInitialize(display, nullptr, nullptr) ? display : EGL_NO_DISPLAY;
    }();
    return initialized;
}

// The context has neither a configuration nor a surface: drawing goes into textures alone. Without
// a display, creating the context fails, and so that case also ends in the exception.
std::shared_ptr<Device> MakeOffscreenDevice()
{
    const EGLDisplay display = OffscreenDisplay();
    const EGLint attributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
    const EGLContext context = eglCreateContext(display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, attributes);
    if (context == EGL_NO_CONTEXT || !eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context))
        throw std::runtime_error(fmt::format("no off-screen OpenGL ES 3 context (EGL error {:#x})", eglGetError()));
    // The context must be current by now, as the constructor queries the renderer and makes
    // objects in it.
    return std::make_shared<Device>();
}

// A shader that does not compile is logged and attached all the same; linking then fails, and
// `Link` reports that to its caller as program 0.
void AttachShader(GLuint program, GLenum stage, const char* source)
{
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint isCompiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &isCompiled);
    if (!isCompiled)
    {
        char message[1024] = "";
        glGetShaderInfoLog(shader, sizeof message, nullptr, message);
        Log::Error("a shader does not compile: {}", message);
    }
    glAttachShader(program, shader);
    // Marks the shader for deletion; it lives on for as long as the program that it is attached
    // to.
    glDeleteShader(shader);
}

// Sources are premultiplied. The last two cases keep the target's alpha: additive sums the
// colours, and the final one screens them, so that 0.5 over 0.5 gives 0.5 + 0.5 · (1 − 0.5) =
// 0.75.
void ApplyBlend(BlendMode blend, float opacity)
{
    if (blend == BlendMode::Replace && opacity == 1)
        return glDisable(GL_BLEND);
    glEnable(GL_BLEND);
    if (blend == BlendMode::Replace)
    {
        // For an opaque picture over black: src·a, the target neither read nor left translucent.
        glBlendColor(0, 0, 0, opacity);
        return glBlendFuncSeparate(GL_CONSTANT_ALPHA, GL_ZERO, GL_ONE, GL_ZERO);
    }
    if (blend == BlendMode::Alpha && opacity < 1)
    {
        // For an opaque picture: src·a + dst·(1 − src.a·a) with src.a = 1.
        glBlendColor(0, 0, 0, opacity);
        // At opacity 0.25, a source of 0.8 over 0.4 gives 0.8 · 0.25 + 0.4 · 0.75 = 0.5.
        glBlendFunc(GL_CONSTANT_ALPHA, GL_ONE_MINUS_CONSTANT_ALPHA);
    }
    else if (blend == BlendMode::Alpha)
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    else if (blend == BlendMode::Additive)
        glBlendFuncSeparate(GL_ONE, GL_ONE, GL_ZERO, GL_ONE);
    else
        glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_COLOR, GL_ZERO, GL_ONE);
}

// The array and the buffer stay bound from here on. `Draw` relies on it: it fills and draws from
// whatever is bound.
void SetUpVertexBuffer()
{
    GLuint array = 0, buffer = 0;
    glGenVertexArrays(1, &array);
    glBindVertexArray(array);
    glGenBuffers(1, &buffer);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    // With a buffer bound, GL takes the pointer argument as a byte offset into that buffer, hence
    // the cast.
    const auto attribute = [](GLuint index, GLint floats, std::size_t offset) {
        glVertexAttribPointer(index, floats, GL_FLOAT, GL_FALSE, sizeof(Device::Vertex),
                              reinterpret_cast<void*>(offset));
        glEnableVertexAttribArray(index);
    };
    attribute(0, 2, offsetof(Device::Vertex, position));
    attribute(1, 2, offsetof(Device::Vertex, uv));
    attribute(2, 4, offsetof(Device::Vertex, premultipliedColor));
}

// The four samplers in order: nearest clamped, nearest repeated, linear clamped, linear repeated.
// The constructor and `BindTexture` must agree on this, so both ask here.
std::size_t SamplerIndex(bool filters, bool repeats)
{
    return (filters ? 2 : 0) + (repeats ? 1 : 0);
}

// Turns premultiplied colours into straight ones: 64 at alpha 128 becomes 64 · 255 / 128 = 127.
// Pixels with alpha 0 have no colour to recover, and those with 255 are straight already. The cap
// matters where a channel exceeds its alpha, as after an additive draw, which adds colour but no
// alpha.
void Unpremultiply(Bitmap& bitmap)
{
    for (std::size_t pixel = 0; pixel < bitmap.pixels.size(); pixel += 4)
    {
        const int alpha = bitmap.pixels[pixel + 3];
        for (std::size_t channel = pixel; alpha != 0 && alpha != 255 && channel < pixel + 3; ++channel)
            bitmap.pixels[channel] = static_cast<std::uint8_t>(std::min(255, bitmap.pixels[channel] * 255 / alpha));
    }
}

}

// The window's device while it lives, otherwise one shared off-screen device, made at the first
// such call and kept until the program ends. Making it also makes its context current on the
// calling thread.
Device& Device::Current()
{
    if (const auto device = windowDevice.lock())
        return *device;
    static const std::shared_ptr<Device> offscreen = MakeOffscreenDevice();
    return *offscreen;
}

// The window's context must be current already, since the constructor takes whichever context it
// finds. The caller owns the result.
std::shared_ptr<Device> Device::ForWindow()
{
    const auto device = std::make_shared<Device>();
    windowDevice = device;
    return device;
}

// Initializes the display ahead of time, which leaves the context and the device for the first
// use. A failure goes unreported here and shows when the off-screen device is made.
void Device::LoadOffscreenDriver()
{
    OffscreenDisplay();
}

Device::Device() : context(eglGetCurrentContext())
{
    const std::string_view extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    supportsBgra = extensions.find("GL_EXT_texture_format_BGRA8888") != std::string_view::npos;
    keepsBatches = std::string_view(reinterpret_cast<const char*>(glGetString(GL_RENDERER))).starts_with("llvmpipe");
    clearsNewTextures = keepsBatches;
    GLint major = 0, minor = 0;
    glGetIntegerv(GL_MAJOR_VERSION, &major);
    glGetIntegerv(GL_MINOR_VERSION, &minor);
    // `glCopyImageSubData` belongs to the core from OpenGL ES 3.2 on; below that `Copy` blits.
    copiesImages = major > 3 || (major == 3 && minor >= 2);

    glGenFramebuffers(1, &framebuffer);
    glGenFramebuffers(1, &readFramebuffer);
    glGenRenderbuffers(1, &stencil);
    SetUpVertexBuffer();
    // Rows are sent without padding. At the default alignment of 4, a row of three one-byte texels
    // would be read as four bytes.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glDisable(GL_DITHER);
    // Stays on except during blits, so clears are confined to the scissor box as draws are.
    glEnable(GL_SCISSOR_TEST);

    // A sampler overrides the filter and wrap of the texture on its unit, so one texture can be
    // drawn in different ways without changing its own state.
    glGenSamplers(static_cast<GLsizei>(samplers.size()), samplers.data());
    for (const bool filters : {false, true})
    {
        for (const bool repeats : {false, true})
        {
            const GLuint sampler = samplers[SamplerIndex(filters, repeats)];
            for (const GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
                glSamplerParameteri(sampler, filter, filters ? GL_LINEAR : GL_NEAREST);
            for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
                glSamplerParameteri(sampler, axis, repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
        }
    }

    // Bound wherever a brush or a material has no texture, so that a sampler reads opaque white
    // there.
    const std::array<std::uint8_t, 4> pixel{255, 255, 255, 255};
    white = Texture::FromRawData(1, 1, TextureFormat::Rgba32, pixel);
}

void Device::SetTarget(Texture& target, bool needsStencil)
{
    TextureStorage& storage = target.Storage();
    // A software renderer keeps each batch of commands, and its hold on the pictures that they read, until it takes
    // that batch up again; drawing into another target before the last one is finished would start a second batch,
    // which would keep them until as many targets are drawn into again.
    const bool isAnother = std::exchange(drawnInto, &storage) != &storage;
    if (keepsBatches && commands > 0 && isAnother)
        Finish();
    const PixelSize size{target.Width(), target.Height()};
    // The size is noted only when a stencil is asked for, so it stays that of the buffer as last
    // allocated. New storage drops the attachment record, which has the framebuffer set up again
    // below.
    if (needsStencil && std::exchange(stencilSize, size) != size)
    {
        glBindRenderbuffer(GL_RENDERBUFFER, stencil);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, size.width, size.height);
        attached.reset();
    }
    // The texture may get its name only while it is brought up to date, so this comes before the
    // comparison.
    const Attachment attachment{UpToDate(storage), needsStencil, size};
    storage.OnDrawnInto();
    // The size is part of what is compared, so the viewport needs no record of its own, and
    // drawing again into the same target makes no framebuffer calls.
    if (std::exchange(attached, attachment) != attachment)
    {
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, attachment.texture, 0);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, needsStencil ? stencil : 0);
        glViewport(0, 0, size.width, size.height);
    }
    // A picture held like a window has its top row first, while regions count upwards from the
    // bottom. With a height noted here, `SetScissor` turns them over.
    flippedHeight = storage.isLikeWindow ? std::optional(size.height) : std::nullopt;
}

void Device::FinishFrame()
{
    ++frames;
    // At frame 10, textures released before frame 4 go. The condition keeps the unsigned
    // subtraction from wrapping around in the first frames.
    DeleteKept(frames > FramesKept ? frames - FramesKept : 0);
    // The count is not reset on this way out: commands that stay with the renderer add to those of
    // the next frame.
    if (!keepsBatches || commands <= CommandsKept)
        return;
    // Starting a batch elsewhere lets the last one go.
    if (!scratch)
        scratch = Texture::Create();
    // If another target was drawn into last, this already waits for its batch. Clearing one pixel
    // then starts a batch here, and the `Finish` after it completes that one too.
    SetTarget(*scratch);
    Clear({0, 0, 1, 1}, Color::Clear());
    Finish();
}

void Device::Finish()
{
    glFinish();
    commands = 0;
}

void Device::SetScissor(PixelRect region)
{
    // In a window-like picture 100 high, a region at y = 10 of height 20 starts at GL row 100 − 10
    // − 20 = 70.
    const int y = flippedHeight ? *flippedHeight - region.y - region.height : region.y;
    const std::array box{region.x, y, region.width, region.height};
    if (std::exchange(scissor, box) != box)
        glScissor(box[0], box[1], box[2], box[3]);
}

void Device::SetBlend(BlendMode blend, float opacity)
{
    // The opacity tells only an alpha blend and a replacement apart.
    const bool isFaded = blend == BlendMode::Alpha || blend == BlendMode::Replace;
    // The other modes get 1 whatever was asked, so additive draws at 0.3 and at 0.8 count as the
    // same state and cause no switch.
    const std::pair state{blend, isFaded ? std::min(opacity, 1.0f) : 1.0f};
    if (std::exchange(blending, state) != state)
        ApplyBlend(state.first, state.second);
}

void Device::UseProgram(unsigned program)
{
    if (std::exchange(usedProgram, program) != program)
        glUseProgram(program);
}

void Device::Clear(PixelRect region, Color color)
{
    // Without a known target, as after `Present`, it cannot be told whose pixels are reached, so
    // the held ones are dropped outright.
    drawnInto ? ForgetPut(*drawnInto, region) : put.reset();
    SetScissor(region);
    // Targets hold premultiplied colours: red at alpha 0.5 clears to (0.5, 0, 0, 0.5).
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
    ++commands;
}

void Device::Draw(const Brush& brush, std::span<const Vertex> triangles)
{
    const Program& program = ProgramFor(brush);
    // A program that did not link has the name 0, and its brush draws nothing.
    if (!program.name)
        return;
    // Must come before `SetUniforms`, because GL sets uniforms in the program in use.
    UseProgram(program.name);
    drawnInto ? ForgetPut(*drawnInto, brush.scissor) : put.reset();
    if (brush.material)
        SetUniforms(program, *brush.material);
    // The main texture's sampler uniform is left at its initial value 0, so its texture belongs on
    // unit 0.
    BindTexture(0, brush.texture, brush.filters, brush.repeats);
    SetBlend(brush.blend, brush.opacity);
    SetScissor(brush.scissor);
    // Each draw gives the buffer new storage, so that the renderer need not wait for an earlier
    // draw that still reads the old.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(triangles.size_bytes()), triangles.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(triangles.size()));
    ++commands;
    ++draws;
}

// A mask goes in order: `BeginMask`, then `NextMaskShape` before the draws of each shape,
// `EndMask`, the masked draws, `RemoveMask`. The target must have been set with a stencil.
// Clearing is confined to the region, so the masked draws must keep within it too.
void Device::BeginMask(PixelRect region)
{
    maskDepth = 0;
    SetScissor(region);
    glClear(GL_STENCIL_BUFFER_BIT);
    glEnable(GL_STENCIL_TEST);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    // Shapes write no colour; they raise the stencil by one where its test passes.
    glStencilOp(GL_KEEP, GL_KEEP, GL_INCR);
}

void Device::NextMaskShape()
{
    // Each shape passes only where all those before it did, which leaves their intersection: a
    // pixel in the first and third of three shapes, but not the second, stays at 1. Triangles that
    // overlap within one shape raise a pixel once, as it no longer equals the depth tested for.
    glStencilFunc(GL_EQUAL, maskDepth++, 0xFF);
}

void Device::EndMask()
{
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    // What follows shows where every shape has raised the stencil. With no shapes the depth is 0,
    // which the whole cleared region passes.
    glStencilFunc(GL_EQUAL, maskDepth, 0xFF);
}

void Device::RemoveMask()
{
    glDisable(GL_STENCIL_TEST);
}

void Device::Copy(Texture& from, PixelRect region, Texture& into, glm::ivec2 to)
{
    // Only what lies within both textures is copied, as a blit would clip it.
    const glm::ivec2 shift = to - glm::ivec2(region.x, region.y);
    // Between textures of 100 × 100, a region {0, 0, 20, 20} going to (95, 0) has a shift of 95;
    // the second intersection, with {-95, 0, 100, 100}, leaves {0, 0, 5, 20}.
    region = region.Intersection({0, 0, from.Width(), from.Height()})
                 .Intersection({-shift.x, -shift.y, into.Width(), into.Height()});
    if (region.IsEmpty())
        return;
    // Gives the GL row at which a region starts: counted from the other end in a window-like
    // texture, whose top row comes first.
    const auto firstRow = [](Texture& texture, int y, int height) {
        return texture.Storage().isLikeWindow ? texture.Height() - y - height : y;
    };
    const PixelRect rows{region.x, firstRow(from, region.y, region.height), region.width, region.height};
    const glm::ivec2 corner{region.x + shift.x, firstRow(into, region.y + shift.y, region.height)};
    TextureStorage &source = from.Storage(), &target = into.Storage();
    ForgetPut(target, {region.x + shift.x, region.y + shift.y, region.width, region.height});
    // Up to date first: a texture's layout on the device is known once it is there.
    const unsigned sourceName = UpToDate(source), targetName = UpToDate(target);
    if (copiesImages && source.IsHeldLike(target))
    {
        // Texel for texel: the renderer checks no framebuffer and validates none of the state that draws use, and
        // itself finishes what draws into either texture first.
        target.OnDrawnInto();
        glCopyImageSubData(sourceName, GL_TEXTURE_2D, 0, rows.x, rows.y, 0, targetName, GL_TEXTURE_2D, 0, corner.x,
                           corner.y, 0, rows.width, rows.height, 1);
    }
    else
    {
        // Binds the framebuffer for drawing and for reading; `Blit` then swaps just the reading
        // side.
        SetTarget(into);
        Blit(sourceName, rows, corner);
    }
    ++commands;
}

void Device::Blit(unsigned source, PixelRect region, glm::ivec2 to)
{
    glBindFramebuffer(GL_READ_FRAMEBUFFER, readFramebuffer);
    // Attaching makes the renderer check the framebuffer anew; an underlay is copied from again and again.
    if (std::exchange(readAttached, source) != source)
        glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, source, 0);
    // Without a scissor, a software renderer copies the rows as they are, where otherwise it may draw them as a
    // textured quad.
    glDisable(GL_SCISSOR_TEST);
    glBlitFramebuffer(region.x, region.y, region.x + region.width, region.y + region.height, to.x, to.y,
                      to.x + region.width, to.y + region.height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glEnable(GL_SCISSOR_TEST);
    // Puts back what `SetTarget` takes for granted: when the same target is set again it binds
    // nothing, and a following `glReadPixels` would read from the copy's source.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
}

// Gives the whole texture, top row first and with straight alpha, whichever way it is held.
Bitmap Device::Read(Texture& texture)
{
    SetTarget(texture);
    Bitmap bitmap(texture.Width(), texture.Height());
    glReadPixels(0, 0, bitmap.width, bitmap.height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    commands = 0;
    // GL returns its row 0 first. That is the top row in a window-like picture, and the bottom one
    // otherwise.
    if (!flippedHeight)
        bitmap.FlipRows();
    Unpremultiply(bitmap);
    return bitmap;
}

// Fills `rows` from the top row down, in BGRA. The row arithmetic takes the picture to be held
// like a window. `stride` counts pixels, not bytes.
void Device::ReadLikeWindow(Texture& picture, PixelRect region, std::uint32_t* rows, int stride)
{
    if (ReadPut(picture, region, rows, stride))
        return;
    SetTarget(picture);
    glPixelStorei(GL_PACK_ROW_LENGTH, stride);
    glReadPixels(region.x, picture.Height() - region.y - region.height, region.width, region.height, GL_BGRA_EXT,
                 GL_UNSIGNED_BYTE, rows);
    // Left set, the row length would also space out the rows that `Read` receives.
    glPixelStorei(GL_PACK_ROW_LENGTH, 0);
    // A read waits for the renderer as a finish does.
    commands = 0;
}

// Overwrites the region with `rows`, which must hold width · height pixels without gaps, top row
// first, and then keeps them for `ReadPut` and `TakePut`. One such block is held at a time.
void Device::Put(Texture& picture, PixelRect region, std::vector<std::uint32_t> rows)
{
    TextureStorage& storage = picture.Storage();
    const unsigned name = UpToDate(storage);
    ForgetPut(storage, region);
    // Sent to the renderer, which finishes what draws into the picture first, so that the picture stays what every
    // later drawing, read-back and screenshot takes.
    glBindTexture(GL_TEXTURE_2D, name);
    // Binding went around `BindTexture`, so its record must be corrected, or a later draw could
    // take the unit's former texture to be still in place.
    if (activeUnit < CachedUnits)
        boundTextures[activeUnit] = name;
    glTexSubImage2D(GL_TEXTURE_2D, 0, region.x, picture.Height() - region.y - region.height, region.width,
                    region.height, GL_BGRA_EXT, GL_UNSIGNED_BYTE, rows.data());
    storage.OnDrawnInto();
    put = PutPixels{&storage, name, region, std::move(rows)};
}

// Hands the held pixels over without copying, and just for exactly the region that was put;
// otherwise the result is empty. Afterwards a read of that region goes to the renderer again.
std::vector<std::uint32_t> Device::TakePut(Texture& picture, PixelRect region)
{
    if (!put || put->storage != &picture.Storage() || put->region != region)
        return {};
    std::vector<std::uint32_t> rows = std::move(put->rows);
    put.reset();
    return rows;
}

// Even a partial overlap drops the whole block, since it is held or dropped as one.
void Device::ForgetPut(const TextureStorage& storage, PixelRect reached)
{
    if (put && put->storage == &storage && put->region.Overlaps(reached))
        put.reset();
}

bool Device::ReadPut(Texture& picture, PixelRect region, std::uint32_t* rows, int stride) const
{
    const TextureStorage& storage = picture.Storage();
    // The name is compared as well as the storage, because a storage may have got another texture
    // since.
    if (!put || put->storage != &storage || put->name != storage.Name() || !put->region.Contains(region))
        return false;
    // Both top row first.
    const PixelRect& held = put->region;
    // Rows of the held block above the region: with one at y = 0 of height 100 and a region at y =
    // 70 of height 20, 100 − 70 − 20 = 10 are passed over.
    const int skipped = held.y + held.height - region.y - region.height;
    for (int row = 0; row < region.height; ++row)
    {
        const std::uint32_t* from =
            put->rows.data() + static_cast<std::size_t>(skipped + row) * held.width + (region.x - held.x);
        std::copy_n(from, region.width, rows + static_cast<std::ptrdiff_t>(row) * stride);
    }
    return true;
}

void Device::Present(Texture& picture, PixelRect region, PixelSize window)
{
    SetTarget(picture);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // The window is now bound for drawing, so the next `SetTarget` must bind the framebuffer
    // again, even for the same picture.
    attached.reset();
    glDisable(GL_SCISSOR_TEST);
    // When the picture does not cover the window exactly, the rest is painted black.
    if (region != PixelRect{0, 0, window.width, window.height})
    {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    // The source runs from its height down to 0, which turns the rows over: the picture has its
    // top row first, the window its bottom row. A region of another size scales the picture.
    glBlitFramebuffer(0, picture.Height(), picture.Width(), 0, region.x, region.y, region.x + region.width,
                      region.y + region.height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glEnable(GL_SCISSOR_TEST);
    // No texture is current any more, so the next `SetTarget` counts as a change and finishes what
    // is pending where batches are kept.
    drawnInto = nullptr;
    ++commands;
}

const Device::Program& Device::ProgramFor(const Brush& brush)
{
    // Found by comparing what tells programs apart, with no key made for each draw.
    const Material* material = brush.material;
    std::string_view source = BuiltInShaders::SolidSource;
    if (material)
        source = material->GetShader()->source;
    else if (brush.texture)
        source = brush.tints ? BuiltInShaders::TexturedSource : BuiltInShaders::UntintedSource;
    const bool straightAlpha = brush.texture && brush.texture->Storage().HasStraightAlpha();
    const auto& define = material ? material->GetShader()->definitions : nullptr;
    const std::string definitions = define ? define(*material) : std::string();
    const auto isFor = [&](const Program& program) {
        const ProgramKey& key = program.key;
        return key.straightAlpha == straightAlpha && key.cutsOut == brush.cutsOut && key.source == source &&
               key.definitions == definitions;
    };
    // Programs that failed to link are found here too, so a broken shader is compiled and logged
    // once for each variant, not at each draw.
    if (const auto found = std::ranges::find_if(programs, isFor); found != programs.end())
        return *found;

    ProgramKey key{std::string(source), definitions, straightAlpha, brush.cutsOut};
    // `#version` must come first, and the definitions before the prelude, which tests them.
    // `#line` makes compile messages count from the start of the shader's own source.
    Program& made = programs.emplace_back(Link(
        fmt::format("#version 300 es\n{}{}{}{}#line 1\n{}{}", straightAlpha ? "#define STRAIGHT_ALPHA\n" : "",
                    brush.cutsOut ? "#define CUT_OUT\n" : "", definitions, FragmentPrelude, source, FragmentMain)));
    made.key = std::move(key);
    return made;
}

Device::Program Device::Link(const std::string& fragmentSource)
{
    Program program{glCreateProgram()};
    AttachShader(program.name, GL_VERTEX_SHADER, VertexSource);
    AttachShader(program.name, GL_FRAGMENT_SHADER, fragmentSource.c_str());
    glLinkProgram(program.name);
    GLint isLinked = 0, uniformCount = 0;
    glGetProgramiv(program.name, GL_LINK_STATUS, &isLinked);
    if (!isLinked)
    {
        Log::Error("a shader does not link");
        glDeleteProgram(program.name);
        // An empty program, whose name 0 tells `Draw` to skip it.
        return {};
    }

    glGetProgramiv(program.name, GL_ACTIVE_UNIFORMS, &uniformCount);
    // Lists just the uniforms that the linked program uses, so a material is not asked for the
    // others.
    for (GLint index = 0; index < uniformCount; ++index)
    {
        char name[128] = "";
        Uniform uniform{};
        glGetActiveUniform(program.name, index, sizeof name, nullptr, &uniform.count, &uniform.type, name);
        uniform.location = glGetUniformLocation(program.name, name);
        // GL reports an array as `name[0]`, while materials know it by the bare name. Without a
        // bracket, the whole name is kept.
        uniform.name = std::string_view(name).substr(0, std::string_view(name).find('['));
        if (uniform.name != Material::MainTextureName)
            program.uniforms.push_back(std::move(uniform));
    }
    return program;
}

void Device::SetUniforms(const Program& program, const Material& material)
{
    // Further samplers take units from 1 up, as unit 0 holds the main texture.
    int unit = 0;
    for (const auto& [name, location, type, count] : program.uniforms)
    {
        if (type == GL_INT)
            glUniform1i(location, material.GetInt(name));
        else if (type == GL_FLOAT && count == 1)
            glUniform1f(location, material.GetFloat(name));
        else if (type == GL_FLOAT)
        {
            std::vector<float> numbers = material.GetFloats(name);
            // GL reads exactly `count` numbers: three given for an array of five are followed by
            // two zeros, and surplus ones are cut off.
            numbers.resize(count);
            glUniform1fv(location, count, numbers.data());
        }
        else if (type == GL_FLOAT_VEC4)
        {
            const Vec4 vector = material.GetVector(name);
            glUniform4f(location, vector.x, vector.y, vector.z, vector.w);
        }
        else if (type == GL_SAMPLER_2D)
        {
            const TexturePtr texture = material.GetTexture(name);
            glUniform1i(location, ++unit);
            BindTexture(unit, texture.get(), true, texture && texture->wrap == TextureWrap::Repeat);
        }
    }
}

void Device::BindTexture(int unit, Texture* texture, bool filters, bool repeats)
{
    TextureStorage& storage = (texture ? texture : white.get())->Storage();
    const unsigned sampler = samplers[SamplerIndex(filters, repeats)];
    // Units past the recorded ones are bound afresh each time.
    if (unit >= CachedUnits)
    {
        ActivateUnit(unit);
        storage.Bind(*this);
        return glBindSampler(unit, sampler);
    }
    // The name alone does not settle it: a texture already on this unit may still have new
    // contents to send.
    if (!storage.IsUpToDate() || boundTextures[unit] != storage.Name())
    {
        // Must precede `Bind`, which binds to the active unit. `glBindSampler` names its unit
        // itself and does not need this.
        ActivateUnit(unit);
        boundTextures[unit] = storage.Bind(*this);
    }
    if (std::exchange(boundSamplers[unit], sampler) != sampler)
        glBindSampler(unit, sampler);
}

unsigned Device::UpToDate(TextureStorage& storage)
{
    if (storage.IsUpToDate())
        return storage.Name();
    // Binds on whichever unit happens to be active, so the record of that unit follows.
    const unsigned name = storage.Bind(*this);
    if (activeUnit < CachedUnits)
        boundTextures[activeUnit] = name;
    return name;
}

void Device::ActivateUnit(int unit)
{
    if (std::exchange(activeUnit, unit) != unit)
        glActiveTexture(GL_TEXTURE0 + unit);
}

// GL may give a deleted name to a new texture. Any record left under the old name would then make
// the new one seem bound, attached or put already.
void Device::Forget(unsigned texture)
{
    if (put && put->name == texture)
        put.reset();
    std::ranges::replace(boundTextures, texture, 0u);
    if (attached && attached->texture == texture)
        attached.reset();
    // A framebuffer that is not bound keeps a deleted texture attached, and its name may come back for another.
    if (readAttached == texture)
        readAttached = 0;
}

// Takes over the texture: the caller must not use the name afterwards. It is either deleted at
// once or kept under the present frame.
void Device::Release(unsigned texture, PixelSize size, bool isBgra)
{
    Forget(texture);
    const Kept released{texture, size, isBgra, frames};
    if (released.Bytes() < FewestBytesKept)
        return glDeleteTextures(1, &texture);
    kept.push_back(released);
    // No frame is below 0, so this enforces the limit in bytes alone.
    DeleteKept(0);
}

// Gives 0 when nothing fits. A texture found is the caller's again, is bound on the active unit
// and still has its old contents. The latest released is taken first, which leaves the older ones
// to expire.
unsigned Device::TakeReleased(PixelSize size, bool isBgra)
{
    const auto found = std::ranges::find_if(kept | std::views::reverse, [&](const Kept& texture) {
        return texture.size == size && texture.isBgra == isBgra;
    });
    if (found == kept.rend())
        return 0;
    const unsigned name = found->name;
    // The base of a reverse iterator lies one past its element, so the next one's base is the
    // element itself.
    kept.erase(std::next(found).base());
    glBindTexture(GL_TEXTURE_2D, name);
    return name;
}

void Device::DeleteAllKept()
{
    // Texture names mean something only in their own context; in another, these calls could delete
    // unrelated textures. Every stamp is below `frames + 1`, so all go.
    if (eglGetCurrentContext() == context)
        DeleteKept(frames + 1);
}

void Device::DeleteKept(std::uint64_t frame)
{
    std::size_t bytes = 0;
    for (const Kept& texture : kept)
        bytes += texture.Bytes();
    // Textures are added at the back, so the front is the oldest. Three of 6 MiB make 18: the
    // first goes, and the 12 left are within the limit.
    while (!kept.empty() && (kept.front().frame < frame || bytes > MostBytesKept))
    {
        bytes -= kept.front().Bytes();
        glDeleteTextures(1, &kept.front().name);
        kept.erase(kept.begin());
    }
}

}
