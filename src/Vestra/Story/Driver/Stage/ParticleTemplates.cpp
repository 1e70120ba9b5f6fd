/*
 * Builds the stage's particle effects as templates kept by a holder object. The settings of each
 * effect describe the particles in front of the characters; `Behind` derives the ones at the back
 * from them, so that an effect is tuned in one place. `MakeParticleTemplates` goes through a table
 * of recipes and turns each into an entry with a key, a camera type, a front object and, where its
 * share is above zero, a back object.
 */
#include "Vestra/Story/Driver/Stage/ParticleTemplates.h"

#include "Engine/Render/ParticleSystem.h"

namespace Vestra::Story::Driver
{

namespace
{

using CameraType = ParticleManager::CameraType;

/// Particles behind the characters are this much smaller and slower than those before them.
constexpr float BackScale = 0.6f;

// One row of the table below: an effect's key, the kind of camera it needs and its settings for
// the front.
struct Recipe
{
    const char* key;
    CameraType type;
    ParticleSettings settings;
    /// How many are behind for each that is in front.
    float backShare;
};

// Angles are in degrees, with 90 pointing up, so 261 is 9 short of straight down and the rotation
// of -9 tilts each streak along its path. The offset of 130 shifts the start against the slant, to
// keep the rain centred. Change these three together. In its 0.9 seconds a drop covers 1530 to
// 1890 units, which takes it from its start at 800 to far below the middle.
const ParticleSettings Rain{.shape = ParticleShape::Streak,
                            .loop = true,
                            .prewarm = true,
                            .rate = 80,
                            .box = {1100, 100, 0},
                            .offset = {130, 800, 0},
                            .lifetime = 0.9f,
                            .direction = 261,
                            .speed = {1700, 2100},
                            .size = {4, 7},
                            .aspect = 22,
                            .rotation = -9,
                            .color = Color::Rgb(0xE4EEFF, 0.7f),
                            .fadeOut = 0.05f};

// The box has a depth of 300, as it has for petals and fireflies, because these three are seen by
// the perspective cameras; effects for the orthographic ones keep it at 0. A slow fall needs a
// long life: at a speed of 130, 11 seconds cover 1430 units.
const ParticleSettings Snow{.shape = ParticleShape::Disc,
                            .loop = true,
                            .prewarm = true,
                            .rate = 5,
                            .box = {1000, 40, 300},
                            .offset = {40, 780, 0},
                            .lifetime = 11,
                            .direction = {262, 272},
                            .speed = {130, 190},
                            .sway = 22,
                            .size = {10, 22},
                            .color = Color::Rgb(0xFFFFFF, 0.9f),
                            .fadeOut = 0.1f};

// Falls at more of a slant than the snow, so the start is shifted further to the side, by 300
// rather than 40. Turning and swaying are varied to keep the petals from moving as one.
const ParticleSettings Petals{.shape = ParticleShape::Petal,
                              .loop = true,
                              .prewarm = true,
                              .rate = 4,
                              .box = {1300, 40, 300},
                              .offset = {300, 780, 0},
                              .lifetime = 9,
                              .direction = {240, 256},
                              .speed = {170, 240},
                              .sway = 36,
                              .size = {26, 42},
                              .rotation = {0, 360},
                              .spin = {-110, 110},
                              .color = Color::Rgb(0xFFE3EC),
                              .otherColor = Color::Rgb(0xF9A8C4),
                              .fadeOut = 0.1f};

// These appear all over their box rather than falling in from above, so they fade in as well as
// out, where rain, snow and petals have just a fade at the end.
const ParticleSettings Fireflies{.additive = true,
                                 .loop = true,
                                 .prewarm = true,
                                 .rate = 3,
                                 .box = {780, 1100, 300},
                                 .offset = {0, -60, 0},
                                 .lifetime = {3, 5},
                                 .speed = {10, 36},
                                 .sway = 20,
                                 .size = {28, 54},
                                 .color = Color::Rgb(0xE6FF8A),
                                 .otherColor = Color::Rgb(0xFFE27A),
                                 .fadeIn = 0.4f,
                                 .fadeOut = 0.4f};

// An action rather than weather: it is not prewarmed and opens with a burst, so that its beginning
// can be seen.
const ParticleSettings Sparkle{.shape = ParticleShape::Sparkle,
                               .loop = true,
                               .duration = 2,
                               .burst = 6,
                               .rate = 7,
                               .box = {660, 800, 0},
                               .offset = {0, 170, 0},
                               .lifetime = {0.7f, 1.3f},
                               .direction = 90,
                               .speed = {8, 30},
                               .size = {44, 104},
                               .endScale = 0.4f,
                               .color = Color::White(),
                               .otherColor = Color::Rgb(0xFFE9A0),
                               .fadeIn = 0.25f,
                               .fadeOut = 0.45f};

// Rises within 10 degrees of straight up and grows to 1.3 times its size, while sparkles shrink to
// 0.4.
const ParticleSettings Hearts{.shape = ParticleShape::Heart,
                              .loop = true,
                              .duration = 3,
                              .burst = 4,
                              .rate = 3,
                              .box = {640, 420, 0},
                              .offset = {0, -60, 0},
                              .lifetime = {2, 3},
                              .direction = {80, 100},
                              .speed = {120, 200},
                              .sway = 18,
                              .size = {36, 70},
                              .endScale = 1.3f,
                              .rotation = {-18, 18},
                              .color = Color::Rgb(0xFFB3C9, 0.9f),
                              .otherColor = Color::Rgb(0xF2628F, 0.9f),
                              .fadeIn = 0.15f,
                              .fadeOut = 0.4f};

/// Light that rises round a character of this size; one that is going out lasts a moment only.
ParticleSettings Aura(Vec2 figure, bool isGoingOut)
{
    // The steady aura goes on emitting within 6 degrees of straight up. The one going out has no
    // rate and does not loop, so its burst of 26 is all there is; it flies off in every direction
    // and skips the fade-in to show at once.
    return {.additive = true,
            .loop = !isGoingOut,
            .burst = isGoingOut ? 26 : 6,
            .rate = isGoingOut ? 0.0f : 13,
            .box = {figure, 0},
            .offset = {0, -130, 0},
            .lifetime = {1.1f, 1.9f},
            .direction = isGoingOut ? Spread(0, 360) : Spread(84, 96),
            .speed = {70, 170},
            .size = {40, 96},
            .endScale = 0.3f,
            .color = Color::Rgb(0x81AFFF),
            .otherColor = Color::Rgb(0xD5E6FF),
            .fadeIn = isGoingOut ? 0 : 0.25f,
            .fadeOut = 0.5f};
}

// Derives the particles at the back. Lifetime is divided by the same factor that speed is
// multiplied by, so the distance covered stays the same: rain at 1700 for 0.9 seconds becomes 1020
// for 1.5, and both make 1530. Without that, slower drops would vanish higher up.
ParticleSettings Behind(ParticleSettings settings, float share)
{
    settings.rate *= share;
    // The burst is cut to a whole number: 6 sparkles with a share of 0.6 give 3.6, and so 3.
    settings.burst = static_cast<int>(static_cast<float>(settings.burst) * share);
    settings.size = {settings.size.min * BackScale, settings.size.max * BackScale};
    settings.speed = {settings.speed.min * BackScale, settings.speed.max * BackScale};
    settings.lifetime = {settings.lifetime.min / BackScale, settings.lifetime.max / BackScale};
    return settings;
}

// Makes a new object on each call, so front and back never share a particle system.
Ref<SceneObject> Hold(SceneObject& holder, const ParticleSettings& settings)
{
    const Ref<SceneObject> object = holder.HoldTemplate(SceneObject::Make());
    object->AddComponent<ParticleSystem>()->settings = settings;
    return object;
}

}

ParticleManager::ParticleInfoList MakeParticleTemplates(SceneObject& holder)
{
    // The sizes of the box that an aura fills; the "auraUp" pair uses the larger one.
    constexpr Vec2 FarFigure(340, 760), NearFigure(520, 900);
    const Recipe recipes[] = {
        {"rain", CameraType::Ortho, Rain, 1.2f},
        {"snow", CameraType::Perspective, Snow, 1.2f},
        {"petals", CameraType::Perspective, Petals, 1},
        {"fireflies", CameraType::Perspective, Fireflies, 1},
        {"sparkle", CameraType::Ortho, Sparkle, 0.6f},
        {"hearts", CameraType::Ortho, Hearts, 0.6f},
        {"aura", CameraType::Ortho, Aura(FarFigure, false), 1},
        {"auraOff", CameraType::Ortho, Aura(FarFigure, true), 0},
        {"auraUp", CameraType::Ortho, Aura(NearFigure, false), 1},
        {"auraUpOff", CameraType::Ortho, Aura(NearFigure, true), 0},
    };

    ParticleManager::ParticleInfoList infos;
    // A share of 0 stands for no back object at all, as with the two auras going out, so whoever
    // reads `backObject` must allow for null.
    for (const auto& [key, type, settings, backShare] : recipes)
    {
        infos.push_back({.key = key,
                         .type = type,
                         .backObject = backShare > 0 ? Hold(holder, Behind(settings, backShare)) : nullptr,
                         .frontObject = Hold(holder, settings)});
    }
    return infos;
}

}
