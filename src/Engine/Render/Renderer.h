#pragma once

#include "Engine/Render/DamageTracker.h"
#include "Engine/Render/IdleTextures.h"
#include "Engine/Render/Painter.h"
#include "Engine/Render/SceneSurvey.h"

namespace Engine
{

/// Keeps the screen's picture in a texture, and redraws only what has changed. Reach it with `Service<Renderer>()`.
class Renderer
{
public:
    /// Brings the picture up to date, and gives the number of its pixels that were redrawn.
    int DrawFrame();
    /// The regions that the last `DrawFrame` changed, with rows counted from the bottom.
    const std::vector<PixelRect>& Redrawn() const { return redrawn; }
    /// Of the pixels that the last `DrawFrame` redrew, those that it would have redrawn without the textures drawn into
    /// by slow endless animations.
    int LivelyRedrawn() const { return redrawn.empty() ? 0 : damage.LivelyArea(); }
    /// Null before the first frame.
    const TexturePtr& Picture() const { return picture; }
    /// Whether the last frame drawn showed some of a texture that was drawn into, rather than hiding it all behind
    /// something opaque.
    bool IsShown(const TexturePtr& texture) const;
    /// What painting keeps from one frame to the next.
    const Painter::Kept& Kept() const { return kept; }

    /// Draws a list into a texture before anything else is next drawn or read. It replaces a list for the same texture
    /// that is still waiting, unless something waiting reads that texture. Inside an `AmbientScope` of `Pace::Slow`,
    /// the change counts as slow.
    void Defer(DrawList list, const TexturePtr& target);
    void DrawDeferred();

    /// Off for checking the painting: every item on the screen is then drawn, hidden or not, without the shortcuts that
    /// look the same (`Painter::takesShortcuts`).
    bool takesShortcuts = true;
    /// Off, the renderer draws what the processor would compose (`Painter::composesInMemory`): the two compared.
    bool composesInMemory = true;

private:
    struct Deferred
    {
        DrawList list;
        std::weak_ptr<Texture> target;
    };

    /// What the screen showed when it was last drawn.
    struct Surveyed
    {
        Surveyed(SceneSurvey survey, std::uint64_t structure) : survey(std::move(survey)), structure(structure) {}

        SceneSurvey survey;
        std::optional<DrawList> list;
        /// The runtime's structure revision before the survey.
        std::uint64_t structure;
        /// Whether the list was renewed from the frame before, rather than made.
        bool isRenewed = false;
    };

    /// What a texture was last drawn from: its pictures are on the screen while it is.
    struct Offscreen
    {
        std::weak_ptr<Texture> target;
        std::vector<std::weak_ptr<Texture>> textures;
    };

    /// The screen as it is now, with the textures that its cameras draw into brought up to date. Where only some
    /// objects have moved or changed colour since the revision last drawn, only their entries and items are made again.
    const DrawList& Survey(std::uint64_t since);
    void PaintWhole(const DrawList& list, const TexturePtr& target);
    void NoteShown(const DrawList& list);
    /// A picture that has gone, or gone back to being a file, takes its copies with it. Its copies at the size shown
    /// stay while it merely left the screen, as a carousel's banners that come round again; its copy at half its size,
    /// cheap to make again, goes with it.
    void ForgetCopiesOfUnloaded(const DrawList& list);
    void RefreshTarget(Camera& camera);
    /// The pictures drawn into the textures that the list shows, and into theirs.
    std::vector<TexturePtr> ShownOffscreen(const DrawList& list);

    TexturePtr picture;
    DamageTracker damage;
    Painter::Kept kept;
    IdleTextures idleTextures;
    std::optional<Surveyed> last;
    std::vector<PixelRect> redrawn;
    std::uint64_t drawnRevision = 0;
    std::vector<Deferred> deferred;
    std::vector<Offscreen> offscreen;
    /// Only compared, never followed.
    std::vector<const Texture*> shown;
    /// Of the textures drawn into slowly since the last frame.
    std::vector<std::uint64_t> slowVersions;
};

}
