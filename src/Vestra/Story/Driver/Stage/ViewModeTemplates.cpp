/*
 * Builds the four framing effects, each as a held template object with shape children, an animator
 * and a controller. Each builder hangs its meshes under the root and returns clips whose tracks
 * reach those children by name, so a shape's name and its track names must agree. The clip names
 * must likewise match the controller's `stateNames`, through which an effect is played by number.
 */
#include "Vestra/Story/Driver/Stage/ViewModeTemplates.h"

#include "Engine/Render/MeshRenderer.h"

namespace Vestra::Story::Driver
{

namespace
{

// The shapes are coloured meshes about the middle of the stage, and reach well beyond any screen.
constexpr float Far = 1200;
// Both are white, so a gradient between them changes in alpha alone, and the hue is left to the
// renderer's colour.
constexpr Color Solid = Color::White(), Gone = Color::White().WithAlpha(0);

/// Fills the room between two curves, which are given for 0..1, with a gradient from one to the other.
void AddBand(Mesh& mesh, const std::function<Vec2(float)>& first, Color firstColor,
             const std::function<Vec2(float)>& second, Color secondColor)
{
    // The count is a power of two, so the steps are exact: the last `to` is 31/32 + 1/32 = 1, and
    // the band ends right at the end of both curves.
    constexpr int Segments = 32;
    for (int segment = 0; segment < Segments; ++segment)
    {
        const float from = static_cast<float>(segment) / Segments, to = from + 1.0f / Segments;
        mesh.AddQuad({Vertex{{first(from), 0}, {}, firstColor}, Vertex{{second(from), 0}, {}, secondColor},
                      Vertex{{second(to), 0}, {}, secondColor}, Vertex{{first(to), 0}, {}, firstColor}});
    }
}

// `name` is what the clips' tracks look for, so renaming a shape means renaming its tracks as
// well.
Ref<SceneObject> AddShape(SceneObject& parent, std::string name, Mesh mesh, Color color)
{
    const Ref<SceneObject> object = parent.AddChild(SceneObject::Make(std::move(name)));
    const Ref<MeshRenderer> renderer = object->AddComponent<MeshRenderer>();
    renderer->SetMesh(std::move(mesh));
    renderer->SetColor(color);
    return object;
}

/// "Upper", and its mirror image "Lower".
void AddPair(SceneObject& root, const Mesh& upper)
{
    AddShape(root, "Upper", upper, Color::Black());
    // The flip is about the shape's own origin and does not move it, which is why PairClip has to
    // negate the positions itself.
    AddShape(root, "Lower", upper, Color::Black())->SetLocalScale({1, -1, 1});
}

/// Moves both of a pair, by the keys of the upper one.
Clip PairClip(std::string state, std::vector<Keyframe> keys)
{
    // The clip lasts until the last key, so `keys` must not be empty and must be in order of time.
    // A single key at 0 gives a still pose of length 0.
    Clip clip(std::move(state), keys.back().time);
    clip.Track("Upper", Property::Y, keys);
    for (Keyframe& key : keys)
        key.value = -key.value;
    return clip.Track("Lower", Property::Y, keys);
}

std::vector<Clip> Cinemascope(SceneObject& root)
{
    // Heights of the bar's inner edge, since the quad starts at its own y of 0. At 500 the upper
    // bar covers 500 to 1700 and the lower one -500 to -1700, which leaves 1000 units open between
    // them; at 900 it is 1800.
    constexpr float Away = 900, Shown = 500;
    AddPair(root, Mesh::Quad({-Far, 0, 2 * Far, Far}));
    return {PairClip("Default", {{0, Away}}), PairClip("FadeIn", {{0, Away}, {0.8f, Shown, Ease::OutCubic}}),
            PairClip("FadeOut", {{0, Shown}, {0.8f, Away, Ease::InCubic}})};
}

// A haze that thickens outwards from a faint middle. There is no clip to fade it out.
std::vector<Clip> Dream(SceneObject& root)
{
    // Gives a closed curve with half axes of 420 and 740 times `size`: 0.55 makes 231 by 407, and
    // 0 shrinks it to the centre point, so that the innermost band is a filled disc.
    const auto oval = [](float size) {
        return [size](float along) {
            const float angle = glm::radians(360 * along);
            return Vec2(420 * std::cos(angle), 740 * std::sin(angle)) * size;
        };
    };
    Mesh haze;
    AddBand(haze, oval(0), Solid.WithAlpha(0.1f), oval(0.55f), Solid.WithAlpha(0.14f));
    // Each band starts with the oval and the alpha that the one before ended with; if they differ,
    // a gap or a hard ring shows.
    AddBand(haze, oval(0.55f), Solid.WithAlpha(0.14f), oval(0.8f), Solid.WithAlpha(0.36f));
    AddBand(haze, oval(0.8f), Solid.WithAlpha(0.36f), oval(1.15f), Solid.WithAlpha(0.9f));
    AddBand(haze, oval(1.15f), Solid.WithAlpha(0.9f), oval(3), Solid);
    AddShape(root, "Haze", haze, Color::Rgb(0xFFF3F6));
    return {Clip("Default", 0).Track("Haze", Property::Alpha, {{0, 0}}),
            Clip("FadeIn", 1.2f).Track("Haze", Property::Alpha, {{0, 0}, {1.2f, 1}})};
}

std::vector<Clip> Eyelid(SceneObject& root)
{
    // Offsets of the lid, whose solid edge peaks at its own y of 0. `Shut` is below 0 so that the
    // lids overlap: the upper one is solid down to -20 in the middle and the lower one up to 20.
    constexpr float Open = 1250, Shut = -20;
    const auto arch = [](float height) {
        return [height](float along) {
            const float x = Lerp(-Far / 2, Far / 2, along);
            // A parabola with its top in the middle. At x = 600 it has dropped by 360000 / 800 =
            // 450, so the opening between the two lids is pointed at the sides like an eye.
            return Vec2(x, height - x * x / 800);
        };
    };
    Mesh lid;
    // The soft rim, 170 units high, hangs below the solid part.
    AddBand(lid, arch(-170), Gone, arch(0), Solid);
    AddBand(lid, arch(0), Solid, arch(Far * 1.5f), Solid);
    AddPair(root, lid);

    const auto paint = [](SceneObject& object, float grey) {
        object.GetComponent<Drawable>()->SetColor({grey, grey, grey});
    };
    // The same lids serve black and white, so every state sets the grey for both, and none
    // inherits it from the state played before.
    const auto lids = [&](std::string state, float grey, std::vector<Keyframe> keys) {
        return PairClip(std::move(state), std::move(keys))
            .Track("Upper", paint, {{0, grey}})
            .Track("Lower", paint, {{0, grey}});
    };
    // The lid drops to 280, lifts again to 380 and then shuts, like a heavy eye. Opening hesitates
    // in the same way, from 380 back to 240.
    const std::vector<Keyframe> closing{{0, Open}, {0.7f, 280}, {0.95f, 380}, {1.5f, Shut}};
    const std::vector<Keyframe> opening{{0, Shut}, {0.55f, 380}, {0.8f, 240}, {1.6f, Open}};
    return {lids("Default", 0, {{0, Open}}), lids("FadeInBlack", 0, closing), lids("FadeOutBlack", 0, opening),
            lids("FadeInWhite", 1, closing), lids("FadeOutWhite", 1, opening)};
}

std::vector<Clip> SideFade(SceneObject& root)
{
    // `Edge` is the width of the soft rim on the curtain's leading side. At `Away` the solid part
    // ends at -900 and the rim at -540; at `Across` they end at 540 and 900.
    constexpr float Edge = 360, Away = -900, Across = 540, Seconds = 0.8f;
    Mesh curtain = Mesh::Quad({-Far, -Far, Far, 2 * Far});
    curtain.AddQuad({Vertex{{0, -Far, 0}, {}, Solid}, Vertex{{0, Far, 0}, {}, Solid}, Vertex{{Edge, Far, 0}, {}, Gone},
                     Vertex{{Edge, -Far, 0}, {}, Gone}});
    AddShape(root, "Curtain", curtain, Color::Black());

    // A `mirror` of -1 flips the whole path, so the right-hand states reuse the same keys: the
    // solid edge then runs from 900 to -540. Each state sets the scale, as the one before may have
    // come from the other side.
    const auto wipe = [&](std::string state, float mirror, float from, float to) {
        return Clip(std::move(state), Seconds)
            .Track("", Property::ScaleX, {{0, mirror}})
            .Track("Curtain", Property::X, {{0, from}, {Seconds, to}});
    };
    return {wipe("Default", 1, Away, Away), wipe("FadeInLeft", 1, Away, Across), wipe("FadeOutLeft", 1, Across, Away),
            wipe("FadeInRight", -1, Away, Across), wipe("FadeOutRight", -1, Across, Away)};
}

/// `build` adds the shapes and gives the clips.
template <class Controller>
Ref<ViewModeEffectController> Hold(SceneObject& holder, std::vector<Clip> (*build)(SceneObject&))
{
    const Ref<SceneObject> root = holder.HoldTemplate(SceneObject::Make());
    // The animator goes on before the controller, which looks for one on its own object in
    // OnCreated.
    root->AddComponent<Animator>(build(*root));
    return root->AddComponent<Controller>();
}

}

// The keys are what ScreenEffectManager::Add searches for. Each pairing of controller and builder
// must keep state names and clip names the same.
std::vector<ViewModeEffectInfo> MakeViewModeTemplates(SceneObject& holder)
{
    return {{"cinemascope", Hold<ViewModeEffectCinemascopeController>(holder, Cinemascope)},
            {"dream", Hold<ViewModeEffectDreamController>(holder, Dream)},
            {"eyelid", Hold<ViewModeEffectEyelidController>(holder, Eyelid)},
            {"fade", Hold<ViewModeEffectFadeController>(holder, SideFade)}};
}

}
